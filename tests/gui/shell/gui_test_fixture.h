#pragma once
// A main window on a temporary home folder, with a scripted user dialogue, for the
// shell's GUI tests. The settings file lives in <home>/Tarnvale/settings3.xml; HOME
// points at the temporary folder while the fixture exists, and XDG_CACHE_HOME at
// <home>/cache, so a test that turns the index cache on never touches the user's.

#include "core/settings/app_settings.h"
#include "core/shell/scripted_dialogue.h"
#include "gui/shell/dialogue_service.h"
#include "gui/shell/frm_main.h"
#include "support/test_files.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

class ShellGuiTest : public ::testing::Test {
protected:
    ShellGuiTest() : FOldHome(qgetenv("HOME")), FOldCacheHome(qgetenv("XDG_CACHE_HOME"))
    {
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(home.filePath(QStringLiteral("cache"))));
        appSettings().SetDefaults();
        main = std::make_unique<TfrmMain>();
    }
    ~ShellGuiTest() override
    {
        main.reset();
        flushDeletes();
        qputenv("HOME", FOldHome);
        qputenv("XDG_CACHE_HOME", FOldCacheHome);
    }

    // Windows closed by a command delete themselves once events run.
    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    QString writeText(const QString &name, const QByteArray &text = "One sentence. Another one.\n")
    {
        return writeTestFile(home.filePath(name), text);
    }

    // "Load Corpus File(s)..." answering the file dialog with `files`.
    void loadCorpus(const QStringList &files)
    {
        dialogue.setNextFileNames(files);
        main->menu().miLoadCorpus->trigger();
    }

    QTemporaryDir home;
    ScriptedDialogue dialogue;
    ScopedUserDialogue scripted{dialogue};
    std::unique_ptr<TfrmMain> main;

private:
    QByteArray FOldHome;
    QByteArray FOldCacheHome;
};
