#pragma once
// Settings dialogs on a session of their own, with a scripted user dialogue, for the
// dialogs' GUI tests; and a way to act on a modal dialog once it is shown.

#include "core/settings/app_settings.h"
#include "core/settings/xml_document.h"
#include "core/shell/scripted_dialogue.h"
#include "core/shell/session.h"
#include "gui/shell/dialogue_service.h"
#include "support/qt_print.h"

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

class DialogTest : public ::testing::Test {
protected:
    DialogTest() { settings.SetDefaults(); }

    // Every setting, as the settings file would hold it.
    static QByteArray settingsBytes(const TAppSettings &of)
    {
        XmlDocument document;
        of.ToXml(document);
        return document.toBytes();
    }

    QTemporaryDir folder;
    TAppSettings settings;
    TSession session{settings, folder.filePath(QStringLiteral("settings3.xml"))};
    ScriptedDialogue dialogue;
    ScopedUserDialogue scripted{dialogue};
};

// Runs `act` on the modal dialog of class `Dialog` as soon as it is shown (call it just
// before the call that shows it). A dialog that `act` leaves open is cancelled, so a
// failed expectation never blocks the test.
template <class Dialog>
void whenShown(std::function<void(Dialog &)> act)
{
    QTimer::singleShot(0, [act = std::move(act)] {
        QWidget *modal = QApplication::activeModalWidget();
        auto *dialog = qobject_cast<Dialog *>(modal);
        if (!dialog) {
            ADD_FAILURE() << "the expected dialog is not shown";
            if (modal)
                modal->close();
            return;
        }
        act(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}
