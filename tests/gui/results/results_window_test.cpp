// The distribution window over a real search: what it shows, copying, opening
// concordances, status texts, registration and placement.
#include "results_window_fixture.h"

#include "core/search/file_name_cache.h"
#include "core/settings/xml_document.h"
#include "gui/results/histogram_area.h"
#include "gui/results/histogram_chart.h"
#include "gui/results/results_table.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QValueAxis>

namespace {

// Texts of one column from top to bottom, read from the model and not the view, so rows scrolled
// out of sight are included.
QStringList tableColumn(const TResultsTable &table, int column)
{
    QStringList cells;
    for (int row = 0; row < table.model()->rowCount(); ++row)
        cells.append(table.model()->index(row, column).data().toString());
    return cells;
}

// Null when the chart has no series or its first one is not a bar series: value(0) gives a null
// pointer on an empty list, and qobject_cast passes null through.
QBarSeries *barSeries(const TfrmResults &window)
{
    return qobject_cast<QBarSeries *>(window.pnlHystogram->crtMain->chart()->series().value(0));
}

// The centre of bar `index` in the chart view's viewport.
QPoint barCentre(const TfrmResults &window, int index)
{
    THistogramChart *view = window.pnlHystogram->crtMain;
    QBarSeries *series = barSeries(window);
    // A bar's index is its x value and the bar rises from 0, so half its count is its middle. For
    // "cat", bar 1 holds 2 and gives (1, 1.0); bar 0 holds 1 and gives (0, 0.5).
    const QPointF value(index, series->barSets().front()->at(index) / 2.0);
    // mapToPosition answers in the chart item's own coordinates, so the point still has to go
    // through the scene to the view before a mouse event can use it. The result holds only for the
    // chart's present layout, so size and show the window first.
    const QPointF scene = view->chart()->mapToScene(view->chart()->mapToPosition(value, series));
    return view->mapFromScene(scene);
}

TEST_F(ResultsWindowTest, SearchOpensAWindowShowingTheDistribution)
{
    TfrmResults *window = searchCat();
    ASSERT_TRUE(window);
    const QString title = QStringLiteral("\"cat\" distribution in sentences");
    EXPECT_EQ(window->windowTitle(), title);
    EXPECT_EQ(window->pnlHystogram->lblTitle->text(), title);
    // Both figures are taken over the five bins, empty ones included: 4 matches / 5 bins = 0.8,
    // and the middle of 0, 0, 1, 1, 2 is 1.
    EXPECT_EQ(window->pnlHystogram->lblMM->text(), QStringLiteral("Mean: 0.8 Median: 1"));
    // The sentences of kText have 3, 3, 5 and 2 words, which makes 13.
    EXPECT_EQ(window->pnlHystogram->lblTotal1->text(), QStringLiteral("Total Corpus/Results: Matches: 4; Words: 13;"));
    EXPECT_EQ(window->pnlHystogram->lblTotal2->text(),
              QStringLiteral("Sentences: 4; Paragraphs: 1; Sections: 1; Texts: 1"));

    // "The cat sat" has its match second and also next to last, yet it counts under "2" and leaves
    // "1#" at 0. A position that fits two bins is therefore expected in the one counted from the
    // start, and only in that one.
    const QStringList labels = {"1", "2", "P", "1#", "#"};
    const QStringList counts = {"1", "2", "0", "0", "1"};
    EXPECT_EQ(window->stgMain->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Position"));
    EXPECT_EQ(window->stgMain->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Frequency"));
    EXPECT_EQ(tableColumn(*window->stgMain, 0), labels);
    EXPECT_EQ(tableColumn(*window->stgMain, 1), counts);

    QBarSeries *series = barSeries(*window);
    ASSERT_TRUE(series);
    ASSERT_EQ(series->count(), 1);
    // The chart has to agree with the table bin for bin. QString::number writes the value 2.0 as
    // "2", so the bars can be compared with the same list of texts.
    QStringList bars;
    for (int i = 0; i < series->barSets().front()->count(); ++i)
        bars.append(QString::number(series->barSets().front()->at(i)));
    EXPECT_EQ(bars, counts);
    EXPECT_TRUE(window->pnlHystogram->crtMain->valueMarksVisible());
    const QChart *chart = window->pnlHystogram->crtMain->chart();
    auto *bins = qobject_cast<QCategoryAxis *>(chart->axes(Qt::Horizontal).value(0));
    ASSERT_TRUE(bins);
    EXPECT_EQ(bins->categoriesLabels(), labels);
    EXPECT_EQ(bins->titleText(), QStringLiteral("position of word in sentence"));
    auto *frequency = qobject_cast<QValueAxis *>(chart->axes(Qt::Vertical).value(0));
    ASSERT_TRUE(frequency);
    EXPECT_EQ(frequency->titleText(), QStringLiteral("Frequency"));
    EXPECT_FALSE(chart->legend()->isVisible());

    // Opening the window also registers it with the session, under the same caption as its title.
    ASSERT_EQ(main->session().ChldForms.MDIChildCount(), 1);
    EXPECT_EQ(main->session().ChldForms.child(0), static_cast<TChildDocument *>(window));
    EXPECT_EQ(window->windowMenuCaption(), title);
}

TEST_F(ResultsWindowTest, OneWindowPerDistributionInSearchOrder)
{
    const auto windows = search({writeText(QStringLiteral("a.txt"), kText)}, QStringLiteral("cat"), true);
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[0]->windowTitle(), QStringLiteral("\"cat\" distribution in sentences"));
    EXPECT_EQ(windows[1]->windowTitle(), QStringLiteral("\"cat\" distribution in paragraphs"));
    // Here the unit is the sentence within the paragraph, not the word. The four sentences hold
    // one "cat" each and are first, second, next to last and last, so four bins get 1 and "P"
    // stays empty.
    EXPECT_EQ(tableColumn(*windows[1]->stgMain, 1), QStringList({"1", "1", "0", "1", "1"}));
}

TEST_F(ResultsWindowTest, TableModelIsSound)
{
    TfrmResults *window = searchCat();
    ASSERT_TRUE(window);
    // The tester walks through the model as soon as it is constructed and logs what it finds as
    // warnings.
    QAbstractItemModelTester tester(window->stgMain->model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_EQ(window->stgMain->model()->columnCount(), 2);
    EXPECT_EQ(window->stgMain->columnWidth(0), 112);
    EXPECT_EQ(window->stgMain->columnWidth(1), 74);
}

TEST_F(ResultsWindowTest, CopyPutsTheExactTableTextOnTheClipboard)
{
    TfrmResults *window = searchCat();
    ASSERT_TRUE(window);
    // Tabs part the cells and CR LF parts the rows, headings first, with no line end after the
    // last row.
    const QString expected = QStringLiteral("Position\tFrequency\r\n1\t1\r\n2\t2\r\nP\t0\r\n1#\t0\r\n#\t1");
    const struct {
        const char *how;
        std::function<void()> copy;
    } ways[] = {
        {"button Copy", [&] { QTest::mouseClick(window->btnCopy, Qt::LeftButton); }},
        {"Copy list to clipboard", [&] { window->miCopyList->trigger(); }},
    };
    for (const auto &way : ways) {
        // Cleared before each way, so that the second one cannot pass on the text the first one
        // left behind.
        QGuiApplication::clipboard()->clear();
        way.copy();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), expected) << way.how;
    }
    EXPECT_TRUE(window->pmTable->actions().contains(window->miCopyList));
}

TEST_F(ResultsWindowTest, BarClickOpensTheConcordanceOfThatBin)
{
    TfrmResults *window = searchCat();
    ASSERT_TRUE(window);
    // barCentre maps through the laid out chart, so the window needs its size and must be on
    // screen before the clicks are worked out.
    window->resize(700, 450);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QTest::mouseClick(window->pnlHystogram->crtMain->viewport(), Qt::LeftButton, {}, barCentre(*window, 0));
    QTest::mouseClick(window->pnlHystogram->crtMain->viewport(), Qt::LeftButton, {}, barCentre(*window, 1));
    ASSERT_EQ(concordances.size(), 2u);
    EXPECT_EQ(concordances[0].caption, QStringLiteral("\"cat\" distribution in sentences, position: 1"));
    EXPECT_EQ(concordances[0].matches, 1);
    // The concordance is opened for the main window, not for the distribution window that was
    // clicked.
    EXPECT_EQ(concordances[0].owner, main.get());
    EXPECT_EQ(concordances[1].caption, QStringLiteral("\"cat\" distribution in sentences, position: 2"));
    EXPECT_EQ(concordances[1].matches, 2);
}

TEST_F(ResultsWindowTest, DoubleClickOrEnterOnASelectedRowOpensItsConcordance)
{
    TfrmResults *window = searchCat();
    ASSERT_TRUE(window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    TResultsTable *table = window->stgMain;

    // Nothing selected: a double click below the rows chooses nothing.
    const QPoint belowRows(10, table->viewport()->height() - 2);
    // The table is taller than its five rows here, so a point 2 pixels above the bottom of the
    // viewport hits no row.
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, belowRows);
    EXPECT_TRUE(concordances.empty());

    const QRect row4 = table->visualRect(table->model()->index(4, 0));
    // The single click only selects the row. The double click that follows must add exactly one
    // concordance, so the count of 1 also shows that selecting opens nothing.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, row4.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, row4.center());
    ASSERT_EQ(concordances.size(), 1u);
    EXPECT_EQ(concordances[0].caption, QStringLiteral("\"cat\" distribution in sentences, position: #"));
    EXPECT_EQ(concordances[0].matches, 1);

    table->setFocus();
    // Row 1 is the bin "2". The list still holds the call from the double click, so one more makes
    // 2.
    table->selectRow(1);
    QTest::keyClick(table, Qt::Key_Return);
    ASSERT_EQ(concordances.size(), 2u);
    EXPECT_EQ(concordances[1].caption, QStringLiteral("\"cat\" distribution in sentences, position: 2"));
}

TEST_F(ResultsWindowTest, ActivationShowsTheTitleAndClosingLeavesTheSession)
{
    TfrmResults *window = searchCat();
    ASSERT_TRUE(window);
    QApplication::setActiveWindow(window);
    EXPECT_EQ(main->lblStatus1->text(), window->windowTitle());
    window->close();
    // Closing may leave the deletion of the window to the event loop; flushing it first lets the
    // checks see the state once the window is gone.
    flushDeletes();
    EXPECT_TRUE(main->lblStatus1->text().isEmpty());
    EXPECT_EQ(main->session().ChldForms.MDIChildCount(), 0);
}

TEST_F(ResultsWindowTest, EscapeCtrlWAndCtrlF4CloseTheWindowWhereverTheFocusIs)
{
    const QKeySequence keys[] = {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W),
                                 QKeySequence(Qt::CTRL | Qt::Key_F4)};
    for (const QKeySequence &key : keys) {
        // An index and not a widget, since the widgets belong to a window that is made anew inside
        // the loop. Three keys in three places make nine windows.
        for (const int focusAt : {0, 1, 2}) {
            // QPointer turns null when the window is destroyed, which is how the test tells a
            // closed and deleted window from one that is merely hidden.
            QPointer<TfrmResults> window = searchCat();
            ASSERT_TRUE(window);
            window->activateWindow();
            // Qt matches shortcuts only in the active window, so a key sent earlier could go
            // unanswered.
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            QWidget *const focus[] = {window->stgMain, window->pnlHystogram->crtMain, window->pnlHystogram->lblMM};
            focus[focusAt]->setFocus();
            QTest::keySequence(focus[focusAt], key);
            flushDeletes();
            EXPECT_FALSE(window) << key.toString().toStdString() << " in " << focusAt;
            EXPECT_EQ(main->session().ChldForms.MDIChildCount(), 0);
            // searchCat adds a.txt on every round; emptying the corpus keeps the nine rounds
            // alike.
            main->session().UnloadCorpus();
        }
    }
}

TEST_F(ResultsWindowTest, SearchWindowIsFittedIntoTheMainWindowButARestoredOneIsNot)
{
    // The main window gets its size before the search, because the new window is fitted to the
    // central widget as it is on opening.
    main->resize(500, 300);
    TfrmResults *window = searchCat();
    ASSERT_TRUE(window);
    const QSize client = main->centralWidget()->size();
    EXPECT_EQ(window->width(), client.width() - 30);
    EXPECT_EQ(window->height(), client.height() - 30);

    // What a workspace keeps, then a window restored from it.
    window->move(40, 50);
    // Larger than the 500 x 300 main window on purpose: if a restored window were fitted too, it
    // would come back smaller and the size check below would fail.
    window->resize(610, 420);
    XmlDocument workspace;
    XmlElement &names = workspace.appendTop(QStringLiteral("FNCache"));
    // The file name cache is written ahead of the results and read back before the restored
    // document loads. Keep this order on both sides.
    SaveFileNamesCacheToXml(names);
    XmlElement &element = workspace.appendTop(QStringLiteral("ResultsForm"));
    window->resultsDocument().SaveSettingsToXML(element);
    LoadFileNamesCacheFromXml(names);
    EXPECT_EQ(element.readInt(QStringLiteral("Width")), 610);
    EXPECT_EQ(element.readInt(QStringLiteral("Height")), 420);

    auto restored = std::make_unique<TResultsDocument>();
    restored->LoadSettingsFromXML(element);
    // The document moves into the new window, so `restored` is empty from here on and its content
    // can be reached only through `reopened`.
    auto *reopened = qobject_cast<TfrmResults *>(OpenResultsWindow(main.get(), std::move(restored)));
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->size(), QSize(610, 420));
    EXPECT_EQ(reopened->windowTitle(), window->windowTitle());
    EXPECT_EQ(tableColumn(*reopened->stgMain, 1), tableColumn(*window->stgMain, 1));
    // The first window was never closed, so both are registered.
    EXPECT_EQ(main->session().ChldForms.MDIChildCount(), 2);
}

} // namespace
