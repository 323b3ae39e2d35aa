/*
 * Checks the text settings dialog together with the sentence options and exceptions dialogs that
 * open from it. An edit passes from the exceptions to the options, then to the working copies in
 * the main dialog, and reaches the settings when the main dialog is confirmed. Cancel at one level
 * stops the edits made there and below. editSentenceOptions scripts the two inner dialogs, so each
 * test picks which level confirms.
 */
#include "gui/dialogs/frm_text_settings.h"
#include "gui/dialogs/sentence_exceptions_form.h"
#include "gui/dialogs/sentence_options_form.h"

#include "dialog_test_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>

namespace {

class TextSettingsDialog : public DialogTest {
protected:
    TextSettingsDialog()
    {
        // "Ab" and "Zz" leave a gap for "Mr": a sorted list has it in the middle, while plain
        // appending would put it last.
        settings.tsSentencesExceptions = {QStringLiteral("Ab"), QStringLiteral("Zz")};
    }

    // "&Options", then in "Sentence Options": new delimiters, "&Exceptions..." adding
    // `exception` and closing with `exceptionsOk`, then closing with `optionsOk`.
    void editSentenceOptions(TfrmTextSettings &dialog, const QString &exception, bool exceptionsOk, bool optionsOk)
    {
        // Each handler is registered before the click that opens its form, because a modal form
        // would hold that click until it closes. The captures are copies, since the handlers run
        // later than they are written.
        whenShown<TSentenceOptionsForm>([=, this](TSentenceOptionsForm &options) {
            EXPECT_EQ(options.windowTitle(), QStringLiteral("Sentence Options"));
            options.DelimitersEdit->setText(QStringLiteral(".;"));
            options.cbCapital->setChecked(true);
            whenShown<TSentenceExceptionsForm>([=, this](TSentenceExceptionsForm &exceptions) {
                // The answer has to be waiting before Add is clicked, because that click is what
                // asks for the text.
                dialogue.setNextText(exception);
                QTest::mouseClick(exceptions.AddBtn, Qt::LeftButton);
                QTest::mouseClick(exceptionsOk ? exceptions.btnOk : exceptions.btnCancel, Qt::LeftButton);
            });
            QTest::mouseClick(options.ExcEditBtn, Qt::LeftButton);
            QTest::mouseClick(optionsOk ? options.btnOk : options.btnCancel, Qt::LeftButton);
        });
        QTest::mouseClick(dialog.SOptionsButton, Qt::LeftButton);
    }
};

TEST_F(TextSettingsDialog, ShowsSectionTextsOnThePageOfTheirType)
{
    settings.tsSectionsType = 1;
    settings.tsSectionsStart = QStringLiteral("Chapter *");
    settings.tsParagraphsStart = QStringLiteral("<p>");
    TfrmTextSettings dialog(session, nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Text Settings"));
    EXPECT_EQ(dialog.edtHeadStart->text(), QStringLiteral("<Header>"));
    EXPECT_EQ(dialog.HeadingsCombo->currentText(), QStringLiteral("Pattern"));
    EXPECT_EQ(dialog.HNotebook->currentIndex(), 1);
    EXPECT_EQ(dialog.HPatternEdit->text(), QStringLiteral("Chapter *"));
    EXPECT_EQ(dialog.HStartTagEdit->text(), QString());
    EXPECT_EQ(dialog.ParagraphsCombo->currentText(), QStringLiteral("Indented"));
    EXPECT_EQ(dialog.PNotebook->currentIndex(), 3);
    // The start text appears in this field although the drop-down stands at Indented, so a marker
    // is shown whatever the type.
    EXPECT_EQ(dialog.PStartTagEdit->text(), QStringLiteral("<p>"));
    EXPECT_EQ(dialog.SentencesCombo->currentText(), QStringLiteral("Automatic recognition"));

    // A drop-down turns its page at once; "OK" then stores the page's (empty) markers.
    dialog.HeadingsCombo->setCurrentIndex(0);
    EXPECT_EQ(dialog.HNotebook->currentIndex(), 0);
    // The section start field was empty above, so after the switch from type 1 to type 0 "Chapter
    // *" is not carried over.
    QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
    EXPECT_EQ(settings.tsSectionsType, 0);
    EXPECT_EQ(settings.tsSectionsStart, QString());
    EXPECT_EQ(settings.tsSectionsStop, QString());
    EXPECT_TRUE(session.NeedToReparceCorpus);
}

TEST_F(TextSettingsDialog, NestedDialogsChangeOnlyTheWorkingCopies)
{
    const QByteArray before = settingsBytes(settings);
    TfrmTextSettings dialog(session, nullptr);
    dialog.show();
    editSentenceOptions(dialog, QStringLiteral("Mr"), true, true);
    EXPECT_EQ(dialog.sentenceOptions().tsSentencesExceptions, QStringList({"Ab", "Mr", "Zz"}));
    EXPECT_EQ(dialog.sentenceOptions().tsSentencesDelimiters, QStringLiteral(".;"));
    EXPECT_EQ(settingsBytes(settings), before);

    QTest::mouseClick(dialog.btnCancel, Qt::LeftButton);
    EXPECT_EQ(settingsBytes(settings), before);
    EXPECT_FALSE(session.NeedToReparceCorpus);
}

TEST_F(TextSettingsDialog, ConfirmingAllThreeStoresTheSortedExceptions)
{
    TfrmTextSettings dialog(session, nullptr);
    dialog.show();
    editSentenceOptions(dialog, QStringLiteral("Mr"), true, true);
    QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
    EXPECT_EQ(settings.tsSentencesExceptions, QStringList({"Ab", "Mr", "Zz"}));
    EXPECT_EQ(settings.tsSentencesDelimiters, QStringLiteral(".;"));
    EXPECT_TRUE(settings.tsSentencesCapital);
    EXPECT_TRUE(session.NeedToReparceCorpus);
}

TEST_F(TextSettingsDialog, CancellingAnInnerDialogKeepsTheWorkingCopies)
{
    // The two rows separate the levels. Cancelled options lose "Mr" and the capital setting
    // together; cancelled exceptions lose "Mr" alone, and the capital setting still arrives as
    // true.
    const struct {
        const char *row;
        bool exceptionsOk, optionsOk;
    } rows[] = {
        {"exceptions confirmed, options cancelled", true, false},
        {"exceptions cancelled, options confirmed", false, true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.row);
        // A new dialog for each row starts from the same settings, because the main OK button is
        // not pressed here.
        TfrmTextSettings dialog(session, nullptr);
        dialog.show();
        editSentenceOptions(dialog, QStringLiteral("Mr"), row.exceptionsOk, row.optionsOk);
        EXPECT_EQ(dialog.sentenceOptions().tsSentencesExceptions, QStringList({"Ab", "Zz"}));
        EXPECT_EQ(dialog.sentenceOptions().tsSentencesCapital, row.optionsOk);
    }
}

// Empty delimiters were taken, and automatic recognition then ended no sentence.
TEST_F(TextSettingsDialog, SentenceOptionsRefuseEmptyDelimitersAndStayOpen)
{
    TSentenceOptionsForm options(nullptr);
    options.show();
    options.DelimitersEdit->clear();
    QTest::mouseClick(options.btnOk, Qt::LeftButton);
    EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::Warning),
              QStringList{QStringLiteral("Incorrect value of \"Sentence Delimiters\", it should not be empty.")});
    EXPECT_TRUE(options.isVisible());
    options.DelimitersEdit->setText(QStringLiteral("."));
    // Return in the edit field has to act as OK, on the same form that refused before.
    QTest::keyClick(options.DelimitersEdit, Qt::Key_Return);
    EXPECT_EQ(options.result(), QDialog::Accepted);
}

} // namespace
