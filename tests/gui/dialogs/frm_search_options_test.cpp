/*
 * Drives a real TfrmSearchOptions with key events and clicks, then compares its controls with the
 * TAppSettings it was built from, or those settings with the choices made. The fixture owns one
 * settings object, which a dialog reads when built and writes when confirmed, so a confirmed
 * dialog leaves its pattern and history to the next one in the same test. Settings must therefore
 * be changed before the dialog is constructed. typeAndPress goes through exec(); elsewhere the
 * tests act on the dialog directly.
 */
#include "core/settings/app_settings.h"
#include "gui/dialogs/frm_search_options.h"
#include "support/qt_print.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

class SearchOptionsDialog : public ::testing::Test {
protected:
    SearchOptionsDialog()
    {
        // The defaults go in first because the lines below override some of them. The two patterns
        // differ, so the text in the box shows which syntax it came from.
        settings.SetDefaults();
        settings.swSyntax = 1;
        settings.stWordPhrase = QStringLiteral("post office?");
        settings.stRegEx = QStringLiteral("ca.");
        settings.stWordTag.clear();
    }

    static QStringList items(const QComboBox &box)
    {
        QStringList list;
        for (int i = 0; i < box.count(); ++i)
            list.append(box.itemText(i));
        return list;
    }

    // Gives a null string when no button is checked. It compares equal to "", which the
    // out-of-range row of the first table expects.
    static QString checkedSyntax(const TfrmSearchOptions &dialog)
    {
        for (const QRadioButton *button : {dialog.rbWordPhrase, dialog.rbRegularExpression, dialog.rbWordTag})
            if (button->isChecked())
                return button->text();
        return QString();
    }

    // One confirmed dialog: the box gets `pattern` as if typed, then OK.
    void confirmPattern(const QString &pattern)
    {
        TfrmSearchOptions dialog(nullptr, settings);
        // With the old text selected, the first key typed replaces it. Without this, "cat" would
        // be joined to the pattern loaded from the settings.
        dialog.cbPattern->lineEdit()->selectAll();
        QTest::keyClicks(dialog.cbPattern->lineEdit(), pattern);
        dialog.btnOk->click();
        // A failed ASSERT returns from this helper only; the calling test goes on to its next
        // line.
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
    }

    // Shows `dialog` modally, types `text` over the pattern and presses `key`. A dialog
    // that the key did not close is cancelled, so a fault fails the test instead of
    // hanging it.
    static int typeAndPress(TfrmSearchOptions &dialog, const QString &text, Qt::Key key,
                            const std::function<void()> &before = {})
    {
        // exec() blocks, so the typing is queued first and runs once the event loop starts. Text,
        // key and callback are copied; with the dialog as context, the timer dies with it.
        QTimer::singleShot(0, &dialog, [&dialog, text, key, before] {
            dialog.cbPattern->lineEdit()->selectAll();
            QTest::keyClicks(dialog.cbPattern->lineEdit(), text);
            if (before)
                before();
            QTest::keyClick(dialog.cbPattern->lineEdit(), key);
            // Looks again after the key has been handled, when a key that worked has hidden the
            // dialog. The code -1 differs from Accepted (1) and Rejected (0), so it fails
            // whichever result is expected.
            QTimer::singleShot(0, &dialog, [&dialog] {
                if (dialog.isVisible())
                    dialog.done(-1);
            });
        });
        return dialog.exec();
    }

    TAppSettings settings;
};

TEST_F(SearchOptionsDialog, FillsEveryControlFromTheSettings)
{
    const struct {
        const char *row;
        std::function<void(TAppSettings &)> change;
        QString pattern;
        QString syntax;
        bool wholeCorpus, activeWindow;
        bool sentence, paragraph, section, text;
        bool separateTexts, separateSections;
    } cases[] = {
        {"word/phrase, defaults otherwise", [](TAppSettings &) {}, "post office?", "Word/Phrase", true, false,
         true, true, true, true, false, false},
        {"regular expression, active window, some distributions, separate counts",
         [](TAppSettings &s) {
             s.swSyntax = 2;
             s.swArea = 2;
             s.srPara = s.srText = false;
             s.SeparateBinSetsForEachText = s.SeparateBinSetsForEachSection = true;
         },
         "ca.", "Regular Expression", false, true, true, false, true, false, true, true},
        {"syntax and area out of range check nothing",
         [](TAppSettings &s) {
             // Neither value is turned into a default: both radio groups stay unchecked and the
             // box stays empty.
             s.swSyntax = 9;
             s.swArea = 3;
         },
         "", "", false, false, true, true, true, true, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        // Rows share the fixture's settings, so without this reset the flags changed in row two
        // would still be set in row three.
        settings.SetDefaults();
        settings.swSyntax = 1;
        settings.stWordPhrase = QStringLiteral("post office?");
        settings.stRegEx = QStringLiteral("ca.");
        settings.swPatternHistory = {"post office?", "Cat", "ca."};
        c.change(settings);
        TfrmSearchOptions dialog(nullptr, settings);

        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Search Options"));
        EXPECT_EQ(items(*dialog.cbPattern), settings.swPatternHistory);
        EXPECT_EQ(dialog.cbPattern->currentText(), c.pattern);
        EXPECT_EQ(dialog.TermEdited(), !c.pattern.isEmpty());
        EXPECT_EQ(checkedSyntax(dialog), c.syntax);
        EXPECT_EQ(dialog.lblExample->text(), SearchExamples(settings, settings.swSyntax));
        EXPECT_EQ(dialog.rbWholeCorpus->isChecked(), c.wholeCorpus);
        EXPECT_EQ(dialog.rbActiveWindow->isChecked(), c.activeWindow);
        EXPECT_EQ(dialog.cbSentence->isChecked(), c.sentence);
        EXPECT_EQ(dialog.cbParagraph->isChecked(), c.paragraph);
        EXPECT_EQ(dialog.cbSection->isChecked(), c.section);
        EXPECT_EQ(dialog.cbText->isChecked(), c.text);
        EXPECT_TRUE(dialog.cbText->isEnabled()) << "the sections rule applies only on clicks";
        EXPECT_EQ(dialog.rbSeparateTexts->isChecked(), c.separateTexts);
        EXPECT_EQ(dialog.rbCombinedTexts->isChecked(), !c.separateTexts);
        EXPECT_EQ(dialog.rbSeparateSections->isChecked(), c.separateSections);
        EXPECT_EQ(dialog.rbCombinedSections->isChecked(), !c.separateSections);
    }
}

// The settings hold the word/phrase pattern "post office?" (syntax 1) and the regular
// expression "ca."; a row may empty the word/phrase pattern first.
TEST_F(SearchOptionsDialog, SyntaxButtonsRestorePatternsAndExamples)
{
    using Dialog = TfrmSearchOptions;
    // emptyWordPhrase decides how the box opens: with "post office?", which later syntax changes
    // must keep, or empty, which lets a click load the new syntax's pattern.
    const struct {
        const char *row;
        bool emptyWordPhrase;
        std::function<void(Dialog &)> events;
        QString pattern;
        int exampleSyntax;
    } cases[] = {
        // The examples stayed the word/phrase ones.
        {"opened from Regular Expression...: the word/phrase pattern stays, the examples are its own", false,
         [](Dialog &d) { d.CheckSyntax(2); }, "post office?", 2},
        {"a click keeps the restored pattern and refreshes the examples", false,
         [](Dialog &d) {
             d.CheckSyntax(2);
             d.rbWordTag->click();
         },
         "post office?", 3},
        {"with nothing restored a click loads that syntax's pattern", true,
         [](Dialog &d) { d.rbRegularExpression->click(); }, "ca.", 2},
        {"typed text survives a click", true,
         [](Dialog &d) {
             QTest::keyClicks(d.cbPattern->lineEdit(), QStringLiteral("dog"));
             d.rbRegularExpression->click();
         },
         "dog", 2},
        {"a key that leaves the text alone still counts as an edit", true,
         [](Dialog &d) {
             // The box is empty, so Left moves nothing. If the key did not count, the click would
             // load "ca."; the expected empty pattern shows that it does.
             QTest::keyClick(d.cbPattern->lineEdit(), Qt::Key_Left);
             d.rbRegularExpression->click();
         },
         "", 2},
        {"arrow keys in the syntax group click too", true,
         [](Dialog &d) {
             // Qt moves an arrow key through a radio group from the button that has focus. Down
             // then goes from Word/Phrase to Regular Expression.
             d.rbWordPhrase->setFocus();
             QTest::keyClick(d.rbWordPhrase, Qt::Key_Down);
         },
         "ca.", 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        if (c.emptyWordPhrase)
            settings.stWordPhrase.clear();
        Dialog dialog(nullptr, settings);
        dialog.show();
        dialog.activateWindow();
        // A widget gets keyboard focus only in an active window, and the arrow key row depends on
        // that focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        c.events(dialog);
        EXPECT_EQ(dialog.cbPattern->currentText(), c.pattern);
        EXPECT_EQ(dialog.lblExample->text(), SearchExamples(settings, c.exampleSyntax));
        // Undoes the clearing above, so a row that needs the pattern can follow one that emptied
        // it.
        settings.stWordPhrase = QStringLiteral("post office?");
    }
}

TEST_F(SearchOptionsDialog, SeparateSectionsDisableAndUncheckText)
{
    TfrmSearchOptions dialog(nullptr, settings);
    ASSERT_TRUE(dialog.cbText->isChecked());

    dialog.rbSeparateSections->click();
    EXPECT_FALSE(dialog.cbText->isEnabled());
    EXPECT_FALSE(dialog.cbText->isChecked());

    dialog.rbCombinedSections->click();
    EXPECT_TRUE(dialog.cbText->isEnabled());
    EXPECT_FALSE(dialog.cbText->isChecked()) << "enabled again, still unchecked";
}

TEST_F(SearchOptionsDialog, OkStoresTheChoicesAndTheHistory)
{
    TfrmSearchOptions dialog(nullptr, settings);
    dialog.CheckSyntax(3);
    dialog.cbPattern->setEditText(QStringLiteral("&NN1"));
    dialog.rbActiveWindow->click();
    // Paragraph is checked by default, so one click turns it off and srPara must become false.
    dialog.cbParagraph->click();
    dialog.rbSeparateTexts->click();
    dialog.btnOk->click();

    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(settings.swSyntax, 3);
    // The stored word tag gets a leading "*": "&NN1" becomes "*&NN1", while the box and the
    // history keep the typed form.
    EXPECT_EQ(settings.stWordTag, QStringLiteral("*&NN1"));
    EXPECT_EQ(dialog.cbPattern->currentText(), QStringLiteral("&NN1")) << "the box keeps the text as typed";
    EXPECT_EQ(settings.swPatternHistory.first(), QStringLiteral("&NN1"));
    EXPECT_EQ(settings.swArea, 2);
    EXPECT_FALSE(settings.srPara);
    EXPECT_TRUE(settings.srSent);
    EXPECT_TRUE(settings.SeparateBinSetsForEachText);
    EXPECT_FALSE(settings.SeparateBinSetsForEachSection);
}

TEST_F(SearchOptionsDialog, HistoryIsNewestFirstWithoutCaseDuplicatesAndAtMostTwenty)
{
    // The comparison ignores case but the new spelling wins: typing "cat" over {"dog", "CAT"}
    // drops "CAT" and puts "cat" in front.
    const struct {
        const char *row;
        QStringList before;
        QString typed;
        QStringList after;
    } cases[] = {
        {"new pattern goes to the front", {"dog"}, "cat", {"cat", "dog"}},
        {"same pattern in other case replaces the old entry", {"dog", "CAT"}, "cat", {"cat", "dog"}},
        {"blanks only are not remembered", {"dog"}, "   ", {"dog"}},
    };
    for (const auto &c : cases) {
        settings.swPatternHistory = c.before;
        confirmPattern(c.typed);
        EXPECT_EQ(settings.swPatternHistory, c.after) << c.row;
    }

    settings.swPatternHistory.clear();
    // One more than the limit. Every pass builds a new dialog, so the list travels through the
    // settings; the 21st pattern pushes out "p1" and leaves "p2" last.
    for (int i = 1; i <= 21; ++i)
        confirmPattern(QStringLiteral("p%1").arg(i));
    EXPECT_EQ(settings.swPatternHistory.size(), 20);
    EXPECT_EQ(settings.swPatternHistory.first(), QStringLiteral("p21"));
    EXPECT_EQ(settings.swPatternHistory.last(), QStringLiteral("p2"));
    TfrmSearchOptions reopened(nullptr, settings);
    EXPECT_EQ(items(*reopened.cbPattern), settings.swPatternHistory);
    EXPECT_EQ(reopened.cbPattern->currentText(), QStringLiteral("p21"));
}

TEST_F(SearchOptionsDialog, EnterConfirmsAndEscapeCancelsWithoutChanges)
{
    {
        TfrmSearchOptions dialog(nullptr, settings);
        EXPECT_EQ(typeAndPress(dialog, QStringLiteral("dog"), Qt::Key_Return), QDialog::Accepted);
        EXPECT_EQ(settings.stWordPhrase, QStringLiteral("dog"));
    }
    {
        // Regression: the box completed a typed prefix from the history, so Enter searched
        // for a pattern the user had not typed.
        settings.swPatternHistory = {"category"};
        TfrmSearchOptions dialog(nullptr, settings);
        EXPECT_EQ(typeAndPress(dialog, QStringLiteral("cat"), Qt::Key_Return), QDialog::Accepted);
        EXPECT_EQ(settings.stWordPhrase, QStringLiteral("cat"));
    }
    // Copied after the two confirmed dialogs, so the cancelled one is measured against "cat", not
    // the fixture's first pattern.
    const TAppSettings before = settings;
    {
        TfrmSearchOptions dialog(nullptr, settings);
        EXPECT_EQ(typeAndPress(dialog, QStringLiteral("bird"), Qt::Key_Escape,
                               [&dialog] { dialog.rbSeparateSections->click(); }),
                  QDialog::Rejected);
    }
    EXPECT_EQ(settings.stWordPhrase, before.stWordPhrase);
    EXPECT_EQ(settings.swPatternHistory, before.swPatternHistory);
    EXPECT_EQ(settings.SeparateBinSetsForEachSection, before.SeparateBinSetsForEachSection);
}

// The example line doubles a single "&" separator; on the screen it reads as one "&".
TEST_F(SearchOptionsDialog, ExampleLineShowsASingleAmpersand)
{
    settings.swSyntax = 3;
    TfrmSearchOptions dialog(nullptr, settings);
    dialog.show();
    ASSERT_TRUE(dialog.lblExample->text().contains(QStringLiteral("&&")));

    // A QLabel with no buddy draws "&" as written, so this label shows the wanted look.
    QLabel plain(dialog.lblExample->text().replace(QStringLiteral("&&"), QStringLiteral("&")));
    plain.setFont(dialog.lblExample->font());
    plain.resize(dialog.lblExample->size());
    // The comparison is pixel by pixel, so the reference label needs the same font and size, and
    // both images one common format.
    const auto pixels = [](QLabel &label) { return label.grab().toImage().convertToFormat(QImage::Format_RGB32); };
    EXPECT_EQ(pixels(*dialog.lblExample), pixels(plain));
}

} // namespace
