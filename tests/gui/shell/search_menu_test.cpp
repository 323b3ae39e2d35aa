/*
 * Runs the search commands from the menu item through the options dialog to the distribution
 * windows they open. The fixture plugs in the program's real commands, so the dialog, the progress
 * window and the search itself all take part. The dialog blocks the menu command, so a test
 * prepares its answer with answerSearchOptions before triggering the item. Afterwards the tests
 * look at the registered distributions, the stored settings and the messages, and several also
 * check that no progress window remains and that the main window repaints again.
 */
#include "core/common/progress.h"
#include "core/indexing/indexed_file.h"
#include "core/shell/search_dialog_state.h"
#include "gui/dialogs/frm_search_options.h"
#include "gui/shell/command_plugs.h"
#include "gui/shell/frm_progress.h"
#include "gui/shell/frm_text.h"
#include "gui_test_fixture.h"
#include "support/qt_print.h"
#include "support/registered_distributions.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// The folder is a string literal from the build, joined to the rest at compile time.
QString fixture(const char *name)
{
    return QStringLiteral(TARNVALE_FIXTURES "/search/") + QString::fromLatin1(name);
}

// Finds the first visible top-level window of the given class, or null if there is none. Hidden
// windows are passed over, so null means only that nothing of the class is on screen, not that it
// was deleted.
template <typename Window>
Window *visibleWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<Window *>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

class SearchMenuTest : public ShellGuiTest {
protected:
    // The base constructor has already made the main window, so the commands can be plugged in
    // here.
    SearchMenuTest() { PlugCommands(*main); }
    // Cancel leaves the global flag set. Clearing it here also covers a test that stopped at a
    // failed assertion.
    ~SearchMenuTest() override { StopProcessing = false; }

    // The order matters to the tests: cats.txt becomes corpus file 0 and more_cats.txt file 1.
    void loadFixtureCorpus() { loadCorpus({fixture("cats.txt"), fixture("more_cats.txt")}); }

    // Answers the next "Search Options" dialog: `choose` sets it up, then OK is clicked
    // (or Cancel when `confirm` is false).
    void answerSearchOptions(std::function<void(TfrmSearchOptions &)> choose, bool confirm = true)
    {
        // Has to be called before the search is triggered: the timer fires in the dialog's event
        // loop, and without the click that loop would not end. With the main window as context, a
        // shot still waiting is dropped when the window is destroyed.
        QTimer::singleShot(0, main.get(), [choose = std::move(choose), confirm] {
            TfrmSearchOptions *dialog = visibleWindow<TfrmSearchOptions>();
            ASSERT_NE(dialog, nullptr);
            choose(*dialog);
            (confirm ? dialog->btnOk : dialog->btnCancel)->click();
        });
    }

    static std::function<void(TfrmSearchOptions &)> pattern(const QString &text)
    {
        // The text is copied into the function, because it runs later, when the caller's temporary
        // string may be gone.
        return [text](TfrmSearchOptions &dialog) { dialog.cbPattern->setEditText(text); };
    }

    std::vector<TResultsDocument *> distributions() const
    {
        return registeredDistributions(main->session().ChldForms);
    }
    QStringList distributionTitles() const { return registeredDistributionTitles(main->session().ChldForms); }
};

TEST_F(SearchMenuTest, SearchItemsAreEnabledExactlyWithACorpus)
{
    const TMainMenu &m = main->menu();
    for (const QAction *item : {m.miWordPhrase, m.miRegularExpression, m.miWordTag})
        EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
    loadFixtureCorpus();
    // The real commands are plugged in, so the corpus alone makes the difference between the two
    // checks.
    emit m.mnuSearch->aboutToShow();
    for (const QAction *item : {m.miWordPhrase, m.miRegularExpression, m.miWordTag})
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
}

TEST_F(SearchMenuTest, EachSyntaxOpensItsDistributionsOverTheWholeCorpus)
{
    loadFixtureCorpus();
    const TMainMenu &m = main->menu();
    // Combined texts give one distribution for each of the four units, separate texts four for
    // each file, here 8 in all. The number of matches belongs to the first window, so the 0 in the
    // second row is that of cats.txt in sentences.
    const struct {
        const char *row;
        QAction *item;
        QString pattern;
        bool separateTexts;
        QStringList titles;
        int matches;  // of the first distribution
    } cases[] = {
        {"word/phrase, combined", m.miWordPhrase, "cat", false,
         {"\"cat\" distribution in sentences", "\"cat\" distribution in paragraphs",
          "\"cat\" distribution in sections", "\"cat\" distribution in text(s)"},
         5},
        {"regular expression, separate for each text: a text without matches has its distributions too",
         m.miRegularExpression, "gr[ae]y", true,
         {"\"gr[ae]y\" distribution in sentences of \"cats.txt\" text",
          "\"gr[ae]y\" distribution in paragraphs of \"cats.txt\" text",
          "\"gr[ae]y\" distribution in sections of \"cats.txt\" text",
          "\"gr[ae]y\" distribution in text(s) of \"cats.txt\" text",
          "\"gr[ae]y\" distribution in sentences of \"more_cats.txt\" text",
          "\"gr[ae]y\" distribution in paragraphs of \"more_cats.txt\" text",
          "\"gr[ae]y\" distribution in sections of \"more_cats.txt\" text",
          "\"gr[ae]y\" distribution in text(s) of \"more_cats.txt\" text"},
         0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        // Closes the windows of the row before, so that the titles compared are those of this
        // search alone.
        main->session().ChldForms.CloseAllForms();
        answerSearchOptions([&c](TfrmSearchOptions &dialog) {
            dialog.cbPattern->setEditText(c.pattern);
            (c.separateTexts ? dialog.rbSeparateTexts : dialog.rbCombinedTexts)->click();
        });
        c.item->trigger();
        EXPECT_EQ(distributionTitles(), c.titles);
        ASSERT_FALSE(distributions().empty());
        EXPECT_EQ(distributions().front()->SavedBinSet().TotalMatches, c.matches);
        EXPECT_EQ(visibleWindow<TfrmProgress>(), nullptr);
        // Updates switched off during a search must be on again, or the main window would no
        // longer repaint.
        EXPECT_TRUE(main->updatesEnabled());
    }
    // The last row used the regular expression item, so its 2 has replaced the default of 3.
    EXPECT_EQ(appSettings().swSyntax, 2) << "the menu item's syntax is stored";
    EXPECT_TRUE(QFileInfo::exists(main->session().settingsFile())) << "a confirmed search saves the settings";
}

TEST_F(SearchMenuTest, WordTagSearchAndTheActiveViewersFileOnly)
{
    loadFixtureCorpus();
    TfrmText *viewer = main->LoadFileNewWindow(&main->session().corpusFile(1));
    viewer->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
    // The main window becomes active again, as it does when a user goes to its menu; the search
    // still has to take the file of the viewer.
    main->activateWindow();

    answerSearchOptions([](TfrmSearchOptions &dialog) {
        dialog.cbPattern->setEditText(QStringLiteral("cat"));
        dialog.rbActiveWindow->click();
        // The boxes for all four units start checked, so these three clicks turn theirs off and
        // only the distribution in sentences is left.
        dialog.cbParagraph->click();
        dialog.cbSection->click();
        dialog.cbText->click();
    });
    main->menu().miWordTag->trigger();

    ASSERT_EQ(distributions().size(), 1u);
    EXPECT_EQ(distributions().front()->Title, QStringLiteral("\"cat\" distribution in sentences"));
    EXPECT_EQ(distributions().front()->SavedBinSet().TotalTexts, 1);
    EXPECT_EQ(distributions().front()->SavedBinSet().TotalMatches, 2) << "more_cats.txt only";
}

// On fresh settings (their syntax Word/Tag) "Word/Phrase..." showed the Word/Tag
// examples, and after a search the examples of that search's syntax showed.
TEST_F(SearchMenuTest, TheExamplesAreThoseOfTheMenuItemsSyntax)
{
    loadFixtureCorpus();
    // The rows rely on this start: the stored syntax, 3, differs from that of the first item, 1.
    ASSERT_EQ(appSettings().swSyntax, 3);
    // The order matters. The second row really searches and stores syntax 2, so the third shows
    // whether "Word/Phrase..." still gets the examples of syntax 1.
    const struct {
        QAction *item;
        int syntax;
        bool search;  // or cancel the dialog
    } rows[] = {
        {main->menu().miWordPhrase, 1, false},
        {main->menu().miRegularExpression, 2, true},
        {main->menu().miWordPhrase, 1, false},
        {main->menu().miWordTag, 3, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.syntax);
        QString shown;
        answerSearchOptions(
            [&shown](TfrmSearchOptions &dialog) {
                shown = dialog.lblExample->text();
                dialog.cbPattern->setEditText(QStringLiteral("c.t"));
            },
            row.search);
        row.item->trigger();
        EXPECT_EQ(shown, SearchExamples(appSettings(), row.syntax));
    }
    // The two rows after the search were cancelled, so neither 1 nor 3 has replaced its 2.
    EXPECT_EQ(appSettings().swSyntax, 2) << "the search was made";
}

TEST_F(SearchMenuTest, CancelledDialogSearchesAndStoresNothing)
{
    loadFixtureCorpus();
    answerSearchOptions(pattern(QStringLiteral("cat")), false);
    main->menu().miWordPhrase->trigger();
    EXPECT_TRUE(distributions().empty());
    EXPECT_TRUE(appSettings().swPatternHistory.isEmpty());
    // A confirmed search would have written this file, so its absence shows that Cancel skipped
    // the saving too.
    EXPECT_FALSE(QFileInfo::exists(main->session().settingsFile()));
}

TEST_F(SearchMenuTest, CancelDuringTheSearchLeavesNoWindow)
{
    QStringList files;
    for (const char *name : {"a.txt", "b.txt"})
        files.append(writeText(QString::fromLatin1(name), QByteArray("The cat sat here. ").repeated(3000)));
    loadCorpus(files);
    // Drops what was recorded while loading, so the check for no message at the end covers the
    // search alone.
    dialogue.clearShown();
    // Presses Cancel once the search itself (not the indexing) is under way.
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&watcher] {
        TfrmProgress *progress = visibleWindow<TfrmProgress>();
        // The progress window serves indexing as well, so its text tells the two apart.
        if (progress && progress->lblText->text().startsWith(QStringLiteral("Searching in file"))) {
            progress->btnCancel->click();
            watcher.stop();
        }
    });
    watcher.start(0);
    answerSearchOptions(pattern(QStringLiteral("cat")));

    main->menu().miWordPhrase->trigger();

    // The watcher stops only after it has clicked Cancel. If it were still active, the search
    // would have finished by itself and the other checks would prove nothing.
    EXPECT_FALSE(watcher.isActive()) << "the search was cancelled while it ran";
    EXPECT_TRUE(StopProcessing);
    EXPECT_EQ(main->session().ChldForms.MDIChildCount(), 0);
    EXPECT_EQ(visibleWindow<TfrmProgress>(), nullptr);
    EXPECT_TRUE(main->updatesEnabled());
    EXPECT_TRUE(dialogue.shown().isEmpty()) << "no message";
}

TEST_F(SearchMenuTest, EmptyCorpusWarnsAndSearchesNothing)
{
    answerSearchOptions(pattern(QStringLiteral("cat")));
    // Called directly, because with an empty corpus the menu item is disabled and triggering it
    // would do nothing.
    main->commands().DoSearch(1);
    EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::Warning), QStringList{"There is no files in current corpus."});
    EXPECT_EQ(main->session().ChldForms.MDIChildCount(), 0);
}

TEST_F(SearchMenuTest, InvalidRegularExpressionIsReportedAndOpensNothing)
{
    loadFixtureCorpus();
    // The group is never closed, so the expression can't be compiled.
    answerSearchOptions(pattern(QStringLiteral("ca(t")));
    main->menu().miRegularExpression->trigger();
    ASSERT_EQ(dialogue.texts(ScriptedDialogue::Kind::Error).size(), 1);
    EXPECT_TRUE(dialogue.texts(ScriptedDialogue::Kind::Error).front().contains(QStringLiteral("ca(t")));
    EXPECT_EQ(main->session().ChldForms.MDIChildCount(), 0);
    // The error must not leave the progress window open or the main window without updates.
    EXPECT_EQ(visibleWindow<TfrmProgress>(), nullptr);
    EXPECT_TRUE(main->updatesEnabled());
}

// Past the engine's match limit, on a word or (in character mode) on the text of a
// file, the search stops with the standard error message and opens no window, instead
// of counting what the engine gave up on as no match.
TEST_F(SearchMenuTest, AnExpressionTheEngineCannotFinishIsReportedAndOpensNothing)
{
    // The 39 letters a can be split into groups in 2 to the power of 38 ways, and the c after them
    // makes each attempt at the end of the word fail. The two words b do match, so a search that
    // passed over the failure would show a believable count.
    const QString corpus = writeText(QStringLiteral("many-a.txt"), "b " + QByteArray(39, 'a') + "c b.\n");
    const QString tooComplex = QStringLiteral("regular expression \"(a+)+$|b\" is too complex: the expression engine "
                                              "could not finish matching it on ");
    // Counting words, the message names the word, in upper case; counting characters, it starts
    // with the file's path and speaks of the whole text.
    const struct {
        const char *name;
        bool words;
        QString message;
    } rows[] = {
        {"counting words", true, tooComplex + QStringLiteral("the word \"%1C\"").arg(QString(39, u'A'))},
        {"counting characters", false, corpus + QStringLiteral(": ") + tooComplex + QStringLiteral("the text of the file")},
    };
    loadCorpus({corpus});
    for (const auto &row : rows) {
        // Both rows use the same dialogue, so the first row's message is cleared before the second
        // is compared.
        dialogue.clearShown();
        main->session().Settings.soWords = row.words;
        answerSearchOptions(pattern(QStringLiteral("(a+)+$|b")));
        main->menu().miRegularExpression->trigger();
        EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::Error), QStringList{row.message}) << row.name;
        EXPECT_EQ(main->session().ChldForms.MDIChildCount(), 0) << row.name;
        EXPECT_EQ(visibleWindow<TfrmProgress>(), nullptr) << row.name;
    }
}

} // namespace
