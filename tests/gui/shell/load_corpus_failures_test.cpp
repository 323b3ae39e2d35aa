#include "gui_test_fixture.h"
#include "support/qt_print.h"

#include <QDir>
#include <QLabel>

namespace {

// Regression: the first file of the selection that could not be loaded ended the
// command, and the files chosen after it were never loaded.
TEST_F(ShellGuiTest, LoadCorpusLoadsEveryFileItCanAndNamesEachFailureInOneMessage)
{
    const QString gone = home.filePath(QStringLiteral("gone.txt"));
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("folder.txt")));
    const QString folder = home.filePath(QStringLiteral("folder.txt"));

    loadCorpus({writeText(QStringLiteral("a.txt")), gone, folder, writeText(QStringLiteral("b.txt"))});

    EXPECT_EQ(main->session().corpusCount(), 2);
    EXPECT_EQ(main->lblStatus0->text(), QStringLiteral("2 files in current corpus"));
    EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::Error),
              QStringList{QStringLiteral("These files could not be loaded:\n"
                                         "cannot open %1: No such file or directory\n"
                                         "cannot open %2: it is not a regular file")
                              .arg(gone, folder)});
}

// A file loaded again was added without a word and counted twice.
TEST_F(ShellGuiTest, FilesAlreadyInTheCorpusAreNamedInOneMessageAndLoadedOnce)
{
    const QString a = writeText(QStringLiteral("a.txt"));
    const QString b = writeText(QStringLiteral("b.txt"));
    loadCorpus({a});
    EXPECT_TRUE(dialogue.texts(ScriptedDialogue::Kind::Information).isEmpty());

    loadCorpus({a, b, b});

    EXPECT_EQ(main->lblStatus0->text(), QStringLiteral("2 files in current corpus"));
    EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::Information),
              QStringList{QStringLiteral("These files are already in the corpus and were not loaded again:\n") + a
                          + u'\n' + b});
}

} // namespace
