/*
 * Drives the options dialog through its real controls and compares the result with the settings
 * object and the session that the fixture supplies. A test changes settings before it builds the
 * dialog, since the controls are expected to show them from the start, then edits controls and
 * clicks OK or Cancel. Whole-settings comparisons use the serialized bytes, so a change to any
 * saved setting shows up. Warnings go to the scripted dialogue, which records them, so a refused
 * OK can be checked without a message box waiting for an answer.
 */
#include "gui/dialogs/frm_options.h"

#include "dialog_test_fixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

using OptionsDialog = DialogTest;

// The values set here are to be told apart from the defaults that the fixture has put in the other
// settings, such as the wildcards and the 3 bins for sentences.
TEST_F(OptionsDialog, ShowsTheSettings)
{
    settings.soWords = false;
    settings.soSkipTags = false;
    settings.sdAtMaxWords = 7;
    settings.ExclParaLessThan = 2;
    settings.ParaType = 2;
    // Type 3 is neither percentage nor positions, so both of those buttons must be off for
    // sections, as checked below.
    settings.SectType = 3;
    settings.TextPositions = QStringLiteral("1 #");
    TfrmOptions dialog(session, nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Options"));
    EXPECT_EQ(dialog.edtStar->text(), QStringLiteral("*"));
    EXPECT_EQ(dialog.edtAmpersant->text(), QStringLiteral("&"));
    EXPECT_EQ(dialog.edtAtMax->text(), QStringLiteral("7"));
    EXPECT_EQ(dialog.edtExclPara->text(), QStringLiteral("2"));
    EXPECT_EQ(dialog.edtWrdDelims->text(), settings.WrdDelims);
    EXPECT_FALSE(dialog.rbWords->isChecked());
    EXPECT_TRUE(dialog.rbCharacters->isChecked());
    EXPECT_FALSE(dialog.cbSkipTags->isChecked());
    EXPECT_TRUE(dialog.cbNoBndrsCross->isChecked());
    const auto &d = dialog.Distributions;
    EXPECT_TRUE(d[diSentences].rbPercent->isChecked());
    EXPECT_EQ(d[diSentences].edtPerc->text(), QStringLiteral("3"));
    EXPECT_TRUE(d[diParagraphs].rbPos->isChecked());
    EXPECT_FALSE(d[diSections].rbPercent->isChecked());
    EXPECT_FALSE(d[diSections].rbPos->isChecked());
    EXPECT_EQ(d[diTexts].edtPos->text(), QStringLiteral("1 #"));
    EXPECT_EQ(d[diTexts].rbPos->objectName(), QStringLiteral("rbTextPos"));
}

// Goes through three states of one dialog: the limit disabled while the switch is off, a refused
// OK, and an accepted one.
TEST_F(OptionsDialog, TheIndexCacheSwitchAndLimitAreShownAndStored)
{
    settings.maUseIndexCache = false;
    settings.maIndexCacheLimitMB = 300;
    TfrmOptions dialog(session, nullptr);
    dialog.show();
    EXPECT_FALSE(dialog.cbUseIndexCache->isChecked());
    EXPECT_EQ(dialog.edtIndexCacheLimit->text(), QStringLiteral("300"));
    EXPECT_FALSE(dialog.edtIndexCacheLimit->isEnabled()) << "no limit to set while nothing is kept";
    EXPECT_EQ(QKeySequence::mnemonic(dialog.cbUseIndexCache->text()), QKeySequence(Qt::ALT | Qt::Key_K));
    dialog.cbUseIndexCache->setChecked(true);
    EXPECT_TRUE(dialog.edtIndexCacheLimit->isEnabled());
    // A negative limit is refused as a whole: the switch was turned on in the same dialog, yet the
    // setting stays off until the limit is mended and OK is clicked again.
    dialog.edtIndexCacheLimit->setText(QStringLiteral("-5"));
    QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
    EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::Warning),
              QStringList({"Incorrect value of \"Index cache limit, MB\", it should be positive number."}));
    EXPECT_FALSE(settings.maUseIndexCache);
    dialog.edtIndexCacheLimit->setText(QStringLiteral("2048"));
    QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(settings.maUseIndexCache);
    EXPECT_EQ(settings.maIndexCacheLimitMB, 2048);
    EXPECT_FALSE(session.NeedToReparceCorpus) << "no index changes";
}

TEST_F(OptionsDialog, CancelStoresNothing)
{
    // The full settings are compared and not just the three edited ones, so a value stored while
    // the user is still typing or clicking would be noticed as well.
    const QByteArray before = settingsBytes(settings);
    TfrmOptions dialog(session, nullptr);
    dialog.show();
    dialog.edtWrdDelims->setText(QStringLiteral(" "));
    dialog.cbSkipTags->setChecked(false);
    dialog.Distributions[diTexts].rbPos->setChecked(true);
    QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(settingsBytes(settings), before);
    EXPECT_FALSE(session.NeedToReparceCorpus);
}

// Mixes text fields, radio buttons and check boxes, so that each kind of control is seen to reach
// its setting. Unlike the cache options above, these edits must also mark the corpus for indexing
// again.
TEST_F(OptionsDialog, OkStoresTheControlsAndMarksTheCorpusWhenIndexingChanges)
{
    TfrmOptions dialog(session, nullptr);
    dialog.show();
    dialog.edtStar->setText(QStringLiteral("+"));
    // Zero is a valid minimum, whereas a maximum of 0 is refused in a later test when the minimum
    // is 1.
    dialog.edtAtMin->setText(QStringLiteral("0"));
    dialog.rbCharacters->setChecked(true);
    dialog.cbCaseSensitive->setChecked(true);
    dialog.Distributions[diParagraphs].rbPos->setChecked(true);
    dialog.Distributions[diParagraphs].edtPos->setText(QStringLiteral("1 Other #"));
    dialog.Distributions[diSections].edtPerc->setText(QStringLiteral("10"));
    QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(settings.wcStar, QStringLiteral("+"));
    EXPECT_EQ(settings.sdAtMinWords, 0);
    EXPECT_FALSE(settings.soWords);
    EXPECT_TRUE(settings.soCaseSensitive);
    EXPECT_EQ(settings.ParaType, 2);
    EXPECT_EQ(settings.ParaPositions, QStringLiteral("1 Other #"));
    EXPECT_EQ(settings.SectPercentBins, 10);
    EXPECT_TRUE(session.NeedToReparceCorpus);
}

// Storing is all or nothing: one bad field keeps every other edit out of the settings too.
TEST_F(OptionsDialog, AFailedCheckWarnsAndKeepsTheDialogOpen)
{
    const QByteArray before = settingsBytes(settings);
    TfrmOptions dialog(session, nullptr);
    dialog.show();
    // A valid edit made beside the bad one. If the controls were stored one by one as they are
    // checked, this one could slip into the settings before the warning, and the byte comparison
    // below would fail.
    dialog.cbSkipTags->setChecked(false);
    // 101 is the first value over the limit, and 100, entered further down, is the last one
    // allowed.
    dialog.Distributions[diSentences].edtPerc->setText(QStringLiteral("101"));
    QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
    EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::Warning),
              QStringList({"Incorrect value of \"Number of bins for sentences\", it should be positive number not "
                           "greater than 100."}));
    EXPECT_TRUE(dialog.isVisible());
    // The rejected text stays in the field for the user to correct and is not reset to the stored
    // value.
    EXPECT_EQ(dialog.Distributions[diSentences].edtPerc->text(), QStringLiteral("101"));
    EXPECT_EQ(settingsBytes(settings), before);
    EXPECT_FALSE(session.NeedToReparceCorpus);

    // Mended, the same dialog stores.
    dialog.Distributions[diSentences].edtPerc->setText(QStringLiteral("100"));
    // Return pressed inside the field must run the same check and store as a click on OK.
    QTest::keyClick(dialog.Distributions[diSentences].edtPerc, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(settings.SentPercentBins, 100);
}

// Each was accepted with no word, and every search then found nothing or less.
TEST_F(OptionsDialog, ValuesThatSpoilEverySearchAreRefusedWithTheDialogOpen)
{
    const QByteArray before = settingsBytes(settings);
    TfrmOptions dialog(session, nullptr);
    dialog.show();
    // Each row spoils one field. In "1 # 2" the 2 counts from the beginning but comes after the #,
    // which counts from the end. The "*" of the third row is what the other wildcard already holds
    // by default, so the two could not be told apart.
    const struct {
        QLineEdit *field;
        const char *text;
        const char *warning;
    } rows[] = {
        {dialog.Distributions[diParagraphs].edtPos, "1 # 2",
         "Incorrect value of \"Positions for paragraphs\", it should list the positions from the beginning before "
         "the positions with # at end."},
        {dialog.edtAtMax, "0",
         "Incorrect value of \"Maximal number of words\", it should not be less than \"Minimal number of words\"."},
        {dialog.edtPercent, "*", "Incorrect value of \"Wildcard: 0 or 1\", it should differ from \"Wildcard: 0 or more\"."},
        {dialog.edtWrdDelims, "", "Incorrect value of \"Word delimiters\", it should not be empty."},
    };
    // Paragraph positions are put in use before the first row spoils their list, and the minimum
    // is set to 1 so that the maximum of 0 in the second row falls below it.
    dialog.Distributions[diParagraphs].rbPos->click();
    dialog.edtAtMin->setText(QStringLiteral("1"));
    for (const auto &row : rows) {
        SCOPED_TRACE(row.warning);
        // The good text is put back at the end of the row, so the next OK meets one bad field and
        // gives exactly one warning.
        const QString kept = row.field->text();
        row.field->setText(QString::fromUtf8(row.text));
        // Warnings pile up in the dialogue, so the earlier row's has to be cleared before the list
        // is compared with a single text.
        dialogue.clearShown();
        QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
        // The exact list is compared, so a second warning for the same mistake would fail as well
        // as a missing one.
        EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::Warning), QStringList{QString::fromUtf8(row.warning)});
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(settingsBytes(settings), before);
        row.field->setText(kept);
    }
}

// "1000" showed as "000".
TEST_F(OptionsDialog, BinFieldsShowFourDigits)
{
    TfrmOptions dialog(session, nullptr);
    dialog.show();
    // Measures how far the cursor moves from an empty field to the end of "1000". If all four
    // digits fit, that is the full width of the text. If the field had scrolled by one digit, the
    // distance would be about one digit short.
    for (const TfrmOptions::TDistributionControls &controls : dialog.Distributions) {
        QLineEdit *field = controls.edtPerc;
        field->clear();
        field->grab();  // the scrolling follows the text when the field is painted
        const int start = field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
        field->setText(QStringLiteral("1000"));
        // Position 4 is behind the last digit, the place that forces scrolling when the field is
        // too narrow.
        field->setCursorPosition(4);
        field->grab();
        // A text that does not fit is scrolled to keep the cursor in view, which moves
        // its end left of where it would stand.
        EXPECT_EQ(field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() - start, field->fontMetrics().horizontalAdvance(QStringLiteral("1000")))
            << field->objectName().toStdString();
    }
}

} // namespace
