/*
 * Clicks through the two tag dialogs and checks what reaches the settings and when the session is
 * marked for parsing the corpus again. Settings, session and the scripted dialogue that records
 * warnings come from the shared DialogTest fixture. A settingsBytes snapshot taken before a dialog
 * acts lets one comparison show that a cancelled or refused dialog stored nothing. A refused OK
 * must also leave the dialog open, and some tests then correct the field and confirm the same
 * dialog.
 */
#include "gui/dialogs/frm_normal_tags.h"
#include "gui/dialogs/frm_part_of_speech_tags.h"

#include "dialog_test_fixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

namespace {

using TagDialogs = DialogTest;

// Names the colour group from the label's own enabled state, so the result does not change when
// the window is inactive, as the palette's current group could.
QColor labelColour(const QLabel *label)
{
    return label->palette().color(label->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText);
}

TEST_F(TagDialogs, NormalTagsAreStoredAsTypedOnOkOnly)
{
    const QByteArray before = settingsBytes(settings);
    {
        TfrmNormalTags dialog(session, nullptr);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tag Setting"));
        EXPECT_EQ(dialog.edtTagStart->text(), QStringLiteral("<"));
        EXPECT_EQ(dialog.edtTagStop->text(), QStringLiteral(">"));
        dialog.edtTagStart->setText(QStringLiteral("[["));
        QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
    }
    EXPECT_EQ(settingsBytes(settings), before);
    // Checked before the first OK, because nothing in this test sets the flag back: after the
    // unchanged OK below it stays true for the rest.
    EXPECT_FALSE(session.NeedToReparceCorpus);

    TfrmNormalTags dialog(session, nullptr);
    QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
    EXPECT_TRUE(session.NeedToReparceCorpus) << "OK without changes";
    TfrmNormalTags changed(session, nullptr);
    changed.show();
    changed.edtTagStart->setText(QStringLiteral("[["));
    changed.edtTagStop->setText(QStringLiteral("]]"));
    QTest::mouseClick(changed.btnOk, Qt::LeftButton);
    EXPECT_EQ(settings.TagStart, QStringLiteral("[["));
    EXPECT_EQ(settings.TagStop, QStringLiteral("]]"));
    EXPECT_TRUE(dialogue.shown().isEmpty());
}

// An empty tag start was stored, and then no tag was ever recognised.
TEST_F(TagDialogs, AnEmptyTagStartIsRefusedAndTheDialogStaysOpen)
{
    const QByteArray before = settingsBytes(settings);
    TfrmNormalTags dialog(session, nullptr);
    // The dialog must be shown first, since isVisible() would be false for one that never opened,
    // whatever OK did.
    dialog.show();
    dialog.edtTagStart->clear();
    QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
    // The whole list is compared, so a second warning would fail the test as well as a missing
    // one.
    EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::Warning),
              QStringList{QStringLiteral("Incorrect value of \"Tag Start\", it should not be empty.")});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(settingsBytes(settings), before);
    EXPECT_FALSE(session.NeedToReparceCorpus);
}

TEST_F(TagDialogs, PartOfSpeechShowsTheDefaults)
{
    TfrmPartOfSpeechTags dialog(session, nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Part of Speech Tags Setting"));
    EXPECT_FALSE(dialog.EmbededCB->isChecked());
    EXPECT_TRUE(dialog.OutsideCB->isChecked());
    // Four rows match the four strings of psTagsStart, one array element for each grid row.
    EXPECT_EQ(dialog.TagStartGrid->rowCount(), 4);
    EXPECT_EQ(dialog.TagStartGrid->item(0, 0)->text(), QStringLiteral("<w"));
    for (int row = 1; row < 4; ++row)
        EXPECT_EQ(dialog.TagStartGrid->item(row, 0)->text(), QString()) << row;
    EXPECT_EQ(dialog.TagStopEdit->text(), QStringLiteral(">"));
    EXPECT_EQ(dialog.DelimiterEdit->text(), QStringLiteral(" "));
    EXPECT_FALSE(dialog.DelimiterEdit->isEnabled());
    EXPECT_EQ(labelColour(dialog.DelimiterLabel), QColor(0x80, 0x80, 0x80));
    EXPECT_TRUE(dialog.TagStopEdit->isEnabled());
    EXPECT_EQ(labelColour(dialog.TagStopLabel), QColor(0, 0, 0));
}

TEST_F(TagDialogs, PartOfSpeechSectionsFollowTheChosenLayout)
{
    settings.psEmbeddedInWord = true;
    settings.psOutsideOfWord = true;
    TfrmPartOfSpeechTags dialog(session, nullptr);
    dialog.show();
    // Both stored true: shown with only "Embedded in Word" checked.
    EXPECT_TRUE(dialog.EmbededCB->isChecked());
    EXPECT_FALSE(dialog.OutsideCB->isChecked());

    // The steps build on each other. The dialog opens as Embedded in Word, so Outside Word comes
    // first to make a real change, and the last step repeats a choice.
    const struct {
        const char *step;
        QRadioButton *box;
        bool embedded, outside;
    } steps[] = {
        {"choose Outside Word", dialog.OutsideCB, false, true},
        {"choose Embedded in Word", dialog.EmbededCB, true, false},
        {"click Embedded in Word again", dialog.EmbededCB, true, false},  // a radio pair: one stays chosen
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.step);
        // Clicks 4 pixels from the left edge at half height, where the round indicator is. The
        // default click position is the widget's centre, which can lie beyond the text of a wide
        // button and would then miss.
        QTest::mouseClick(step.box, Qt::LeftButton, {}, QPoint(4, step.box->height() / 2));
        EXPECT_EQ(dialog.EmbededCB->isChecked(), step.embedded);
        EXPECT_EQ(dialog.OutsideCB->isChecked(), step.outside);
        EXPECT_EQ(dialog.DelimiterEdit->isEnabled(), step.embedded);
        EXPECT_EQ(dialog.EmbededPanel->isEnabled(), step.embedded);
        EXPECT_EQ(labelColour(dialog.DelimiterLabel), step.embedded ? QColor(0, 0, 0) : QColor(0x80, 0x80, 0x80));
        // A braced list in a range-for needs a single element type, hence the casts to QWidget.
        // These controls belong to the outside layout, so they must be off while the embedded one
        // is chosen.
        for (QWidget *control : {static_cast<QWidget *>(dialog.TagStartGrid), static_cast<QWidget *>(dialog.TagStopEdit),
                                 static_cast<QWidget *>(dialog.OutsideBeforeCB), dialog.OutsidePanel})
            EXPECT_EQ(control->isEnabled(), step.outside) << control->objectName().toStdString();
        for (const QLabel *label : {dialog.TagStartLabel, dialog.TagStopLabel})
            EXPECT_EQ(labelColour(label), step.outside ? QColor(0, 0, 0) : QColor(0x80, 0x80, 0x80));
    }

    // The disabled fields are stored as they stand.
    dialog.TagStartGrid->item(2, 0)->setText(QStringLiteral("[w"));
    dialog.DelimiterEdit->setText(QStringLiteral("/"));
    QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
    EXPECT_TRUE(settings.psEmbeddedInWord);
    EXPECT_FALSE(settings.psOutsideOfWord);
    // Row 2 of the grid lands in element 2 although the grid was disabled when it was edited, and
    // rows 1 and 3 stay empty. The outer parentheses keep the commas inside the braces from
    // splitting the macro's arguments.
    EXPECT_EQ(settings.psTagsStart, (std::array<QString, 4>{QStringLiteral("<w"), {}, QStringLiteral("[w"), {}}));
    EXPECT_EQ(settings.psDelimeter, QStringLiteral("/"));
    EXPECT_TRUE(session.NeedToReparceCorpus);
}

// Each was stored as typed, and the indexer then found no tags (or no words) in a
// tagged corpus.
TEST_F(TagDialogs, PartOfSpeechRefusesNoLayoutAndADelimiterThatIsNotOneCharacter)
{
    // Clicks cannot bring a radio pair back to no choice, so this state has to come from the
    // settings.
    settings.psEmbeddedInWord = false;
    settings.psOutsideOfWord = false;
    const QByteArray before = settingsBytes(settings);
    TfrmPartOfSpeechTags dialog(session, nullptr);
    dialog.show();
    EXPECT_FALSE(dialog.EmbededCB->isChecked());
    EXPECT_FALSE(dialog.OutsideCB->isChecked());
    // The "neither" row must stay first: once a later row has clicked a button, one of the pair
    // remains chosen. Its delimiter is a single blank, so the layout is the one thing left to warn
    // about.
    const struct {
        const char *row;
        QRadioButton *choose;
        const char *delimiter;
        const char *warning;
    } rows[] = {
        {"neither", nullptr, " ",
         "Incorrect value of \"General Settings\", it should be \"Embedded in Word\" or \"Outside Word\"."},
        {"empty delimiter", dialog.EmbededCB, "",
         "Incorrect value of \"Delimiter Character\", it should be one character."},
        {"two characters", dialog.EmbededCB, "/_",
         "Incorrect value of \"Delimiter Character\", it should be one character."},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.row);
        if (row.choose)
            row.choose->click();
        dialog.DelimiterEdit->setText(QString::fromUtf8(row.delimiter));
        // Drops the previous row's message. Otherwise the second row would find two warnings where
        // the list is expected to hold one.
        dialogue.clearShown();
        QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
        EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::Warning), QStringList{QString::fromUtf8(row.warning)});
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(settingsBytes(settings), before);
    }
    dialog.DelimiterEdit->setText(QStringLiteral("/"));
    QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
    EXPECT_TRUE(settings.psEmbeddedInWord);
    EXPECT_EQ(settings.psDelimeter, QStringLiteral("/"));
}

TEST_F(TagDialogs, PartOfSpeechCancelStoresNothing)
{
    const QByteArray before = settingsBytes(settings);
    TfrmPartOfSpeechTags dialog(session, nullptr);
    dialog.EmbededCB->setChecked(true);
    dialog.TagStopEdit->setText(QStringLiteral("/>"));
    QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
    EXPECT_EQ(settingsBytes(settings), before);
    EXPECT_FALSE(session.NeedToReparceCorpus);
}

TEST_F(TagDialogs, PartOfSpeechColumnBelowOneWarnsAndKeepsTheDialogOpen)
{
    const QByteArray before = settingsBytes(settings);
    TfrmPartOfSpeechTags dialog(session, nullptr);
    dialog.show();
    EXPECT_EQ(dialog.edtVrtPOSColumn->text(), QStringLiteral("2"));
    EXPECT_EQ(dialog.edtConlluPOSColumn->text(), QStringLiteral("4"));
    // Zero is the edge of the rule, the largest whole number that is not positive. The other
    // column keeps its valid 2, so one warning is expected.
    dialog.edtConlluPOSColumn->setText(QStringLiteral("0"));
    QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
    EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::Warning),
              QStringList({"Incorrect value of \"Part of speech column in CoNLL-U files (.conllu):\", it should be "
                           "positive number."}));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(settingsBytes(settings), before);
    EXPECT_FALSE(session.NeedToReparceCorpus);

    // Two different new values, 5 and 3, so a mix-up of the two columns would show in the stored
    // settings.
    dialog.edtConlluPOSColumn->setText(QStringLiteral("5"));
    dialog.edtVrtPOSColumn->setText(QStringLiteral("3"));
    QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(settings.psVrtPOSColumn, 3);
    EXPECT_EQ(settings.psConlluPOSColumn, 5);
    EXPECT_TRUE(session.NeedToReparceCorpus);
}

} // namespace
