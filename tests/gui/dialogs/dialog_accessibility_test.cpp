/*
 * Constructs seven settings dialogs and holds each to two rules: unnamedControls reports nothing,
 * and the only default push button reads "OK". The dialogs are never shown, so both rules must
 * already hold when the constructors return.
 */
#include "core/dialogs/text_settings_values.h"
#include "gui/dialogs/frm_normal_tags.h"
#include "gui/dialogs/frm_options.h"
#include "gui/dialogs/frm_part_of_speech_tags.h"
#include "gui/dialogs/frm_text_settings.h"
#include "gui/dialogs/frm_xml_settings.h"
#include "gui/dialogs/sentence_exceptions_form.h"
#include "gui/dialogs/sentence_options_form.h"

#include "dialog_test_fixture.h"
#include "support/unnamed_controls.h"

#include <QPushButton>
#include <memory>

namespace {

using DialogAccessibility = DialogTest;

TEST_F(DialogAccessibility, EveryControlIsNamedAndOkIsTheDefaultButton)
{
    std::vector<std::unique_ptr<QDialog>> dialogs;
    dialogs.push_back(std::make_unique<TfrmOptions>(session, nullptr));
    dialogs.push_back(std::make_unique<TfrmTextSettings>(session, nullptr));
    dialogs.push_back(std::make_unique<TSentenceOptionsForm>(nullptr));
    dialogs.push_back(std::make_unique<TSentenceExceptionsForm>(nullptr));
    dialogs.push_back(std::make_unique<TfrmNormalTags>(session, nullptr));
    dialogs.push_back(std::make_unique<TfrmPartOfSpeechTags>(session, nullptr));
    dialogs.push_back(std::make_unique<TfrmXMLSettings>(session, nullptr));
    for (const auto &dialog : dialogs) {
        // Adds the window title to a failure message, since the loop body is the same for each
        // dialog.
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        EXPECT_EQ(unnamedControls(*dialog), QStringList());
        // Collecting the labels instead of counting them makes a failure name the wrong buttons.
        // No default button, two of them, or another label all fail.
        QStringList defaults;
        for (const QPushButton *button : dialog->findChildren<QPushButton *>())
            if (button->isDefault())
                defaults.append(button->text());
        EXPECT_EQ(defaults, QStringList({"OK"})) << "Enter in a field confirms";
    }
}

} // namespace
