// A small or tiled distribution window: the histogram gets the room first and shows
// every bar; the table keeps what its columns need and the lines above the chart scroll.
#include "results_window_fixture.h"

#include "gui/results/histogram_area.h"
#include "gui/results/histogram_chart.h"
#include "gui/results/results_table.h"

#include <QBarSeries>
#include <QHeaderView>
#include <QLineEdit>
#include <QBarSet>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTest>

namespace {

// Lets the splitter, the scrolling areas and the chart's axes settle at a new size.
void settle()
{
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCoreApplication::processEvents();
    }
}

// Why `window` does not show every bar of its histogram whole, or an empty text.
QString hiddenBars(const TfrmResults &window)
{
    const THistogramChart *chart = window.pnlHystogram->crtMain;
    const QWidget *view = window.sbHystogram->viewport();
    if (!view->rect().contains(QRect(chart->mapTo(view, QPoint(0, 0)), chart->size())))
        return QStringLiteral("the chart is partly scrolled or cut away");
    const QBarSet *bars = chart->series()->barSets().front();
    for (int bar = 0; bar < chart->barCount(); ++bar) {
        const QRect place = chart->barRect(bar);
        if (!chart->viewport()->rect().contains(place) || place.width() < 2)
            return QStringLiteral("bar %1 is out of sight or too thin").arg(bar);
        if (bars->at(bar) > 0 && place.height() < 2)
            return QStringLiteral("bar %1 is too low to see").arg(bar);
    }
    return QString();
}

using ResultsWindowRoom = ResultsWindowTest;

TEST_F(ResultsWindowRoom, At400By300TheChartGetsTheRoomAndShowsEveryBar)
{
    // The histogram used to scroll away while the table kept half the width.
    TfrmResults *window = searchCat();
    ASSERT_TRUE(window);
    window->resize(400, 300);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    settle();
    EXPECT_EQ(hiddenBars(*window), QString());
    const QList<int> panes = window->splMain->sizes();
    EXPECT_GT(panes[0], 2 * panes[1] - 40) << panes[0] << " " << panes[1];
    EXPECT_LE(panes[1], window->stgMain->neededWidth() + 1) << "the table shrinks to its columns";
    // Every header and cell still whole.
    EXPECT_GE(window->stgMain->columnWidth(1), window->stgMain->horizontalHeader()->sectionSizeHint(1));
    // The lines above the chart are all there to scroll to.
    ASSERT_TRUE(window->pnlHystogram->sbInformation);
    EXPECT_TRUE(window->pnlHystogram->sbInformation->isAncestorOf(window->pnlHystogram->lblTotal2));
}

TEST_F(ResultsWindowRoom, TwentyTiledWindowsEachShowEveryBar)
{
    std::vector<TfrmResults *> windows;
    for (int i = 0; i < 20; ++i) {
        TfrmResults *window = searchCat();
        ASSERT_TRUE(window);
        windows.push_back(window);
        main->session().UnloadCorpus();
    }
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize tile(screen.width() / 5, screen.height() / 4);
    for (int i = 0; i < 20; ++i) {
        windows[size_t(i)]->setGeometry(QRect(screen.topLeft() + QPoint(i % 5 * tile.width(), i / 5 * tile.height()), tile));
        windows[size_t(i)]->show();
    }
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windows.back()));
    settle();
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(windows[size_t(i)]->size(), tile) << i;
        EXPECT_EQ(hiddenBars(*windows[size_t(i)]), QString()) << "window " << i << " of " << tile.width() << " x "
                                                              << tile.height();
    }
}

TEST_F(ResultsWindowRoom, ARoomyWindowKeepsTheDesignTable)
{
    TfrmResults *window = searchCat();
    ASSERT_TRUE(window);
    window->resize(900, 500);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    settle();
    EXPECT_EQ(window->splMain->sizes()[1], TResultsTable::DesignWidth);
    EXPECT_EQ(window->stgMain->columnWidth(0), 112);
    EXPECT_EQ(window->stgMain->columnWidth(1), 74);
    EXPECT_EQ(hiddenBars(*window), QString());
    EXPECT_FALSE(window->pnlHystogram->sbInformation->verticalScrollBar()->isVisible())
        << "every line shows without scrolling";
}

}  // namespace
