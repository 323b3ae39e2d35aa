// The comparison window: grouped bars with a legend, shares or counts, the table and
// test line, a click on a group's bar opening that group's concordance, its output, and
// Search > "Compare..." with its dialog.

#include "core/comparison/compare_command.h"
#include "core/common/progress.h"
#include "core/common/text_lines_file.h"
#include "gui/dialogs/frm_compare_options.h"
#include "gui/results/comparison_area.h"
#include "gui/results/comparison_chart.h"
#include "gui/results/frm_comparison.h"
#include "gui/shell/app_printer.h"
#include "gui/shell/command_plugs.h"
#include "gui/shell/gui_test_fixture.h"
#include "gui/shell/window_document_factory.h"
#include "modal_script.h"
#include "support/qt_print.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCheckBox>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QValueAxis>

#include <algorithm>

namespace {

// Runs a real comparison over two tiny texts and hands the tests its window. Concordances asked
// for from that window are recorded in a list instead of being opened, so a test can check owner,
// match count and caption. The expected figures in the tests all follow from the two texts written
// in the constructor, so changing a word there changes shares, rates and test statistics alike.
class ComparisonWindowTest : public ShellGuiTest {
protected:
    ComparisonWindowTest()
    {
        // Bins "1 Other #": "cat" first, other, last, first in ca01; last three times
        // and first once in cb01.
        A = writeText(QStringLiteral("ca01.txt"), "cat sat here. the cat sat. a cat. cat on mat.\n");
        // By bin "1", other, "#", the first text has 2, 1, 1 matches in 11 words and this one 1,
        // 0, 3 in 8 words.
        B = writeText(QStringLiteral("cb01.txt"), "the cat. a cat. my cat. cat here.\n");
        // Both settings have to be in place before compareByGenre(), which passes appSettings() on
        // when it confirms the options.
        appSettings().SentType = 2;
        appSettings().SentPositions = QStringLiteral("1 Other #");
    }
    // The printing test points the application's printer at a PDF. Clearing the name here, rather
    // than at the end of that test, also covers a test that stops at a failed assertion.
    ~ComparisonWindowTest() override { appPrinter().setOutputFileName(QString()); }

    // Keeps the order of the session's child list and skips windows of other kinds. The last test
    // relies on that order when it takes the sentence window first.
    std::vector<TfrmComparison *> openComparisons() const
    {
        std::vector<TfrmComparison *> windows;
        const TChldForms &forms = main->session().ChldForms;
        for (int i = 0; i < forms.MDIChildCount(); ++i)
            if (auto *window = dynamic_cast<TfrmComparison *>(forms.child(i)))
                windows.push_back(window);
        return windows;
    }

    // The comparison of "cat" by genre letter, in sentences, as a window.
    TfrmComparison *compareByGenre()
    {
        for (const QString &file : {A, B})
            main->session().AddFileToCorpus(file, nullptr);
        TCompareOptions options;
        options.search.syntax = 1;
        options.search.area = 1;
        options.search.sentences = true;
        options.patterns = QStringList{"cat"};
        // The captured letter after "c" names the group: "ca01.txt" falls into "a" and "cb01.txt"
        // into "b".
        options.grouping = {TComparisonGrouping::Kind::FileName, QStringLiteral("^c(.)")};
        ConfirmCompareOptions(options, appSettings());
        TWindowDocumentFactory windows(*main);
        ProgressSink progress;
        DoCompare(main->session(), options, windows, progress, dialogue);
        const std::vector<TfrmComparison *> opened = openComparisons();
        // The fatal ASSERT macros can't be used in a function that returns a value, so a failure
        // is recorded here and null returned. Callers must check the pointer.
        EXPECT_EQ(opened.size(), 1u);
        if (opened.empty())
            return nullptr;
        // The match count is taken at once and the bin itself isn't kept. Returning null means no
        // concordance window exists for these calls.
        opened.front()->setConcordanceOpener([this](QWidget *owner, const TBin &bin, const QString &caption) {
            concordances.push_back({owner, bin.Count(), caption});
            return nullptr;
        });
        return opened.front();
    }

    // Where the bar of `group` over bin `bin` stands in the chart's view: the bars of a
    // group are the rectangles of its colour, left to right, outside the legend.
    static QPoint barCentre(const TComparisonChart &chart, int group, int bin)
    {
        // The view has to be laid out before this is called, so callers wait for the window to be
        // exposed.
        std::vector<QRectF> bars;
        for (QGraphicsItem *item : chart.scene()->items()) {
            auto *rect = dynamic_cast<QGraphicsRectItem *>(item);
            if (rect && rect->brush().color() == TComparisonChart::groupColour(group) &&
                !chart.chart()->legend()->isAncestorOf(rect))
                bars.push_back(rect->sceneBoundingRect());
        }
        // The scene lists items by stacking order, so sorting by x is what turns an index into a
        // bin. An empty bin must still have its rectangle: group "b" has nothing in "P", yet index
        // 2 has to mean "#".
        std::sort(bars.begin(), bars.end(), [](const QRectF &a, const QRectF &b) { return a.x() < b.x(); });
        if (bin >= int(bars.size())) {
            ADD_FAILURE() << "no bar " << bin << " of group " << group;
            return QPoint();
        }
        // The result is in viewport coordinates, which is what a mouse click sent to
        // chart.viewport() expects.
        return chart.mapFromScene(bars[size_t(bin)].center());
    }

    static QList<qreal> values(const QBarSet &set)
    {
        QList<qreal> list;
        for (int i = 0; i < set.count(); ++i)
            list.append(set.at(i));
        return list;
    }

    struct Concordance {
        QWidget *owner;
        int matches;
        QString caption;
    };
    std::vector<Concordance> concordances;
    QString A, B;
};

} // namespace

// Checks the same figures in each place they appear: test line, group lines, bars and table.
TEST_F(ComparisonWindowTest, ShowsGroupedBarsALegendTheTableAndTheTest)
{
    TfrmComparison *window = compareByGenre();
    ASSERT_TRUE(window);
    const QString title = QStringLiteral("\"cat\" compared by name:^c(.) in sentences");
    EXPECT_EQ(window->windowTitle(), title);
    EXPECT_EQ(window->pnlHystogram->lblTitle->text(), title);
    // Column totals are 3, 1 and 4 of 8 matches, so each group expects 1.5, 0.5 and 2. The squared
    // differences give 0.333 + 1 + 1 = 2.33, with (2 - 1) * (3 - 1) = 2 degrees of freedom, and V
    // is the square root of 2.33 / 8, or 0.54.
    EXPECT_EQ(window->pnlHystogram->lblTest->text(),
              QStringLiteral("chi-square: 2.33; df 2; p 0.311 \u00b7 Cramer's V: 0.54"));
    // The rate is matches per word scaled to a million: 4 / 11 gives 363636 and 4 / 8 gives
    // 500000.
    EXPECT_EQ(window->pnlHystogram->lblGroups->text(),
              QStringLiteral("a: 4 matches, 11 words, 363636 per million words\n"
                             "b: 4 matches, 8 words, 500000 per million words"));

    TComparisonChart *chart = window->pnlHystogram->crtMain;
    const QList<QBarSet *> sets = chart->series()->barSets();
    ASSERT_EQ(sets.size(), 2);
    // Shares are taken within a group, so 2, 1 and 1 of 4 matches become 50, 25 and 25, and each
    // group adds up to 100.
    EXPECT_EQ(values(*sets[0]), (QList<qreal>{50, 25, 25}));
    EXPECT_EQ(values(*sets[1]), (QList<qreal>{25, 0, 75}));
    EXPECT_NE(sets[0]->color(), sets[1]->color());
    EXPECT_EQ(chart->binAxis()->categories(), (QStringList{"1", "P", "#"}));
    EXPECT_EQ(chart->valueAxis()->titleText(), QStringLiteral("Share of the group's matches (%)"));
    ASSERT_TRUE(chart->chart()->legend()->isVisible());
    QStringList legend;
    for (QLegendMarker *marker : chart->chart()->legend()->markers())
        legend.append(marker->label());
    EXPECT_EQ(legend, (QStringList{"a", "b"}));

    // The bar set pointers fetched earlier are read again after the switch, so the chart has to
    // change the values in its existing sets and not replace the sets.
    window->miCounts->trigger();
    EXPECT_TRUE(window->document().ShowCounts);
    EXPECT_EQ(values(*sets[0]), (QList<qreal>{2, 1, 1}));
    EXPECT_EQ(values(*sets[1]), (QList<qreal>{1, 0, 3}));
    EXPECT_EQ(chart->valueAxis()->titleText(), QStringLiteral("Frequency"));

    // One row per group and bin, group by group: 2 * 3 = 6. Row 5 is therefore group "b", bin "#".
    ASSERT_EQ(window->stgMain->rowCount(), 6);
    QStringList row;
    for (int column = 0; column < window->stgMain->columnCount(); ++column)
        row.append(window->stgMain->item(5, column)->text());
    // Observed 3 against expected 2, with half of all matches in this group and half in this bin:
    // 1 / sqrt(2 * 0.5 * 0.5) = 1.41.
    EXPECT_EQ(row, (QStringList{"b", "#", "3", "75", "2", "1.41"}));
    EXPECT_EQ(window->stgMain->horizontalHeaderItem(5)->text(), QStringLiteral("Adjusted residual"));
}

TEST_F(ComparisonWindowTest, AClickOnAGroupsBarOpensTheConcordanceOfThatGroupsBin)
{
    TfrmComparison *window = compareByGenre();
    ASSERT_TRUE(window);
    window->resize(800, 500);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    TComparisonChart *chart = window->pnlHystogram->crtMain;
    // Group 1, bin 2 is "b" at "#" with 3 matches; the next click, group 0, bin 0, is "a" at "1"
    // with 2.
    QTest::mouseClick(chart->viewport(), Qt::LeftButton, {}, barCentre(*chart, 1, 2));
    QTest::mouseClick(chart->viewport(), Qt::LeftButton, {}, barCentre(*chart, 0, 0));
    ASSERT_EQ(concordances.size(), 2u);
    EXPECT_EQ(concordances[0].caption,
              QStringLiteral("\"cat\" compared by name:^c(.) in sentences, group: b, position: #"));
    EXPECT_EQ(concordances[0].matches, 3);
    // The opener is given the main window as owner, not the comparison window that was clicked.
    EXPECT_EQ(concordances[0].owner, main.get());
    EXPECT_EQ(concordances[1].caption,
              QStringLiteral("\"cat\" compared by name:^c(.) in sentences, group: a, position: 1"));
    EXPECT_EQ(concordances[1].matches, 2);

    // The keyboard walks the bars left to right and opens the current one.
    chart->setFocus();
    // End goes to the last bar on the right. Bars of one bin stand side by side, so Left from "b,
    // #" reaches "a, #" and not the previous bin of "b".
    QTest::keyClick(chart, Qt::Key_End);
    EXPECT_EQ(chart->accessibleDescription(), QStringLiteral("b, #: 75% (3)"));
    QTest::keyClick(chart, Qt::Key_Left);
    EXPECT_EQ(chart->accessibleDescription(), QStringLiteral("a, #: 25% (1)"));
    QTest::keyClick(chart, Qt::Key_Return);
    ASSERT_EQ(concordances.size(), 3u);
    EXPECT_EQ(concordances[2].caption,
              QStringLiteral("\"cat\" compared by name:^c(.) in sentences, group: a, position: #"));
    // Dropping the keyboard's entry lets the double click below be checked as the third one again.
    concordances.pop_back();

    // A double click on row 4 (group b, bin P) opens its concordance too.
    emit window->stgMain->cellDoubleClicked(4, 0);
    ASSERT_EQ(concordances.size(), 3u);
    EXPECT_EQ(concordances[2].caption,
              QStringLiteral("\"cat\" compared by name:^c(.) in sentences, group: b, position: P"));
    // A bin without matches still opens, as an empty concordance.
    EXPECT_EQ(concordances[2].matches, 0);
}

TEST_F(ComparisonWindowTest, SavesTheDataTheImageAndPrints)
{
    TfrmComparison *window = compareByGenre();
    ASSERT_TRUE(window);
    const QString csv = home.filePath(QStringLiteral("compare.csv"));
    // The file name has to be queued before the action is triggered, as the scripted dialogue
    // answers the save request during the trigger.
    dialogue.setNextFileName(csv);
    window->miSaveData->trigger();
    EXPECT_EQ(readTestFile(csv), textLinesBytes(window->document().DataLines()));
    // The file starts with the UTF-8 byte order mark. The last hex escape ends at "g" only because
    // that is no hex digit; a heading beginning with a to f would be swallowed by it.
    EXPECT_TRUE(readTestFile(csv).startsWith("\xEF\xBB\xBFgroup,position,observed,share %,expected,adjusted residual\n"));

    const QString png = home.filePath(QStringLiteral("compare.png"));
    dialogue.setNextFileName(png);
    window->miSaveHistogram->trigger();
    const QImage image(png);
    ASSERT_EQ(image.size(), QSize(1200, 900));
    // Every fourth pixel in both directions is enough to hit a filled bar, and the search stops at
    // the first exact match with the second group's colour.
    bool coloured = false;
    for (int y = 0; y < image.height() && !coloured; y += 4)
        for (int x = 0; x < image.width() && !coloured; x += 4)
            coloured = QColor(image.pixel(x, y)) == TComparisonChart::groupColour(1);
    EXPECT_TRUE(coloured) << "no bar of the second group in the image";

    for (QAction *action : {window->miPrintHistogram, window->miPrintTable, window->miPrintBoth}) {
        // The menu caption without its "&" names the PDF, so each of the three actions writes its
        // own file.
        const QString pdf = home.filePath(action->text().remove(u'&') + QStringLiteral(".pdf"));
        appPrinter().setOutputFormat(QPrinter::PdfFormat);
        appPrinter().setOutputFileName(pdf);
        // The print dialog blocks trigger() in its own event loop. A timer set beforehand fires
        // inside that loop and accepts the dialog; if none is open it does nothing.
        QTimer::singleShot(0, [] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->accept();
        });
        action->trigger();
        EXPECT_TRUE(readTestFile(pdf).startsWith("%PDF")) << pdf.toStdString();
    }
    EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::Error), QStringList());
}

TEST_F(ComparisonWindowTest, CompareMenuItemAsksForPatternsAndOpensOneWindowPerDistribution)
{
    PlugCommands(*main);
    loadCorpus({A, B});
    QAction *compare = main->menu().miCompare;
    EXPECT_EQ(compare->text(), QStringLiteral("&Compare..."));
    // The menu is never really opened here, so the signal is sent by hand to let it refresh its
    // items before the enabled state is read.
    emit main->menu().mnuSearch->aboutToShow();
    ASSERT_TRUE(compare->isEnabled());
    bool warned = false;
    // The script must be set before the trigger, which returns only after the dialog has closed.
    // That is also why capturing the local flag by reference works.
    answerNextModal<TfrmCompareOptions>([this, &warned](TfrmCompareOptions &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Compare Options"));
        dialog.memPatterns->setPlainText(QStringLiteral("cat"));
        dialog.btnOk->click();
        // One pattern with nothing to compare it to is refused. The dialog stays open, so the same
        // script can correct the input and press OK again.
        warned = dialogue.texts(ScriptedDialogue::Kind::Warning) ==
                 QStringList{"Give two or more patterns, one per line, to compare patterns."};
        EXPECT_TRUE(dialog.isVisible()) << "a warning keeps the dialog open";
        dialog.memPatterns->setPlainText(QStringLiteral("cat\nsat\n"));
        // All four boxes are set explicitly, so the number of windows doesn't depend on which ones
        // start out checked: two checked, two windows.
        dialog.cbSentence->setChecked(true);
        dialog.cbParagraph->setChecked(true);
        dialog.cbSection->setChecked(false);
        dialog.cbText->setChecked(false);
        dialog.btnOk->click();
    });
    compare->trigger();
    // Stays false if the script never ran or the warning had another text.
    EXPECT_TRUE(warned);
    const std::vector<TfrmComparison *> windows = openComparisons();
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[0]->windowTitle(), QStringLiteral("\"cat\", \"sat\" compared in sentences"));
    EXPECT_EQ(windows[1]->windowTitle(), QStringLiteral("\"cat\", \"sat\" compared in paragraphs"));
    QStringList legend;
    for (QLegendMarker *marker : windows[0]->pnlHystogram->crtMain->chart()->legend()->markers())
        legend.append(marker->label());
    // When patterns are compared, each one is a group of its own. The line break after "sat" must
    // not add an empty third one.
    EXPECT_EQ(legend, (QStringList{"cat", "sat"}));
}
