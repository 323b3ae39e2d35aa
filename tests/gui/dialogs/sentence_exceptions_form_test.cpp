/*
 * Works the sentence exceptions list through its buttons, with scripted answers standing for the
 * input box and the file dialogs. Each answer is queued before the click that uses it. The tests
 * hold the form to a sorted list, to whole-list replacement on loading, and to an unchanged list
 * when a file cannot be read.
 */
#include "gui/dialogs/sentence_exceptions_form.h"

#include "dialog_test_fixture.h"
#include "support/test_files.h"

#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

using ExceptionsDialog = DialogTest;

// Reads the texts from the widget in row order, so a test can compare what is displayed with what
// entries() returns.
QStringList shown(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

TEST_F(ExceptionsDialog, EditsKeepTheListSorted)
{
    TSentenceExceptionsForm form(nullptr);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Sentence Delimiters Exceptions List"));
    form.setEntries({QStringLiteral("Zz"), QStringLiteral("Ab")});
    EXPECT_EQ(shown(form.WordList), QStringList({"Ab", "Zz"}));

    dialogue.setNextText(QStringLiteral("Mr"));
    QTest::mouseClick(form.AddBtn, Qt::LeftButton);
    dialogue.setNextText(std::nullopt);   // the input box cancelled
    QTest::mouseClick(form.AddBtn, Qt::LeftButton);
    dialogue.setNextText(QString());      // an empty text confirmed
    QTest::mouseClick(form.AddBtn, Qt::LeftButton);
    // The cancelled prompt is recorded like the confirmed ones, hence three titles for two added
    // entries.
    EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::InputText), QStringList(3, QStringLiteral("Add exception")));
    // A confirmed empty text is a real entry and sorts first.
    EXPECT_EQ(shown(form.WordList), QStringList({"", "Ab", "Mr", "Zz"}));

    form.WordList->clearSelection();
    QTest::mouseClick(form.RemoveBtn, Qt::LeftButton);
    EXPECT_EQ(form.entries().size(), 4) << "nothing selected, nothing removed";
    // Row 2 of "", "Ab", "Mr", "Zz" is "Mr".
    form.WordList->setCurrentRow(2);
    QTest::mouseClick(form.RemoveBtn, Qt::LeftButton);
    EXPECT_EQ(shown(form.WordList), QStringList({"", "Ab", "Zz"}));
    EXPECT_EQ(form.entries(), shown(form.WordList));

    QTest::mouseClick(form.ClearBtn, Qt::LeftButton);
    EXPECT_EQ(form.WordList->count(), 0);
}

TEST_F(ExceptionsDialog, SavesAndLoadsFiles)
{
    TSentenceExceptionsForm form(nullptr);
    form.setEntries({QStringLiteral("M\u00FCller"), QStringLiteral("Dr.")});
    const QString path = folder.filePath(QStringLiteral("exceptions.txt"));
    dialogue.setNextFileName(path);
    QTest::mouseClick(form.SaveBtn, Qt::LeftButton);
    // The file starts with the UTF-8 mark and ends each entry with a newline. The literal is split
    // after \xBF because the "D" of "Dr." is a hex digit and would be read as part of the escape.
    EXPECT_EQ(readTestFile(path), QByteArray("\xEF\xBB\xBF" "Dr.\nM\xC3\xBCller\n"));
    EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::SaveFile), QStringList({"Save Sentence Delimiters Exceptions"}));

    // Loading replaces the entries, sorted; UTF-16 is read by its mark.
    writeTestFile(path, QByteArray("\xFF\xFEz\0\n\0a\0", 8));
    dialogue.setNextFileName(path);
    QTest::mouseClick(form.LoadBtn, Qt::LeftButton);
    // The eight bytes are the mark, "z", a newline and "a". The last line counts without a newline
    // of its own, and both earlier entries are gone.
    EXPECT_EQ(shown(form.WordList), QStringList({"a", "z"}));
    EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::OpenFile), QStringList({"Load New Sentence Delimiters Exceptions"}));
}

TEST_F(ExceptionsDialog, AFileThatCannotBeReadIsReportedAndTheListStays)
{
    TSentenceExceptionsForm form(nullptr);
    form.setEntries({QStringLiteral("Ab")});
    dialogue.setNextFileName(folder.filePath(QStringLiteral("missing.txt")));
    QTest::mouseClick(form.LoadBtn, Qt::LeftButton);
    ASSERT_EQ(dialogue.texts(ScriptedDialogue::Kind::Error).size(), 1);
    EXPECT_TRUE(dialogue.texts(ScriptedDialogue::Kind::Error).front().startsWith(QStringLiteral("cannot open ")));
    EXPECT_EQ(shown(form.WordList), QStringList({"Ab"}));

    // The parent folder does not exist, so the file cannot be created. Recorded errors add up
    // within a test, which makes this the second.
    dialogue.setNextFileName(folder.filePath(QStringLiteral("no folder/list.txt")));
    QTest::mouseClick(form.SaveBtn, Qt::LeftButton);
    EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::Error).size(), 2);
}

} // namespace
