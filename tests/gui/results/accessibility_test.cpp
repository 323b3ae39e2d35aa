// The result windows on the accessibility bus: every child window a frame named by its
// caption, every bar of a histogram an element of its own, named, placed where it is
// drawn and reached and pressed from the keyboard.
#include "results_window_fixture.h"

#include "gui/results/histogram_area.h"
#include "gui/results/histogram_chart.h"
#include "gui/shell/frm_text.h"

#include <QAccessible>
#include <QTest>

namespace {

using ResultsAccessibility = ResultsWindowTest;

// Three kinds of child window go through the same checks, so a new kind needs only one more row in
// the table.
TEST_F(ResultsAccessibility, EveryChildWindowIsAFrameNamedByItsCaption)
{
    // Before, a child window was a plain client area (AT-SPI "filler") without a name.
    TfrmResults *results = searchCat();
    ASSERT_TRUE(results);
    // Bins are numbered from 0, so bin 1 is the one labelled "2" and its caption ends in
    // "position: 2".
    QWidget *concordance = OpenConcordanceWindow(main.get(), results->document().SavedBinSet().GetBin(1),
                                                  results->document().ConcordanceCaption(1));
    auto *text = new TfrmText(main.get());
    text->LoadFromFile(writeText(QStringLiteral("b.txt")));
    text->show();

    const struct {
        const char *kind;
        QWidget *window;
        QString caption;
    } windows[] = {
        {"distribution", results, QStringLiteral("\"cat\" distribution in sentences")},
        {"concordance", concordance, QStringLiteral("\"cat\" distribution in sentences, position: 2")},
        {"text", text, text->windowTitle()},
    };
    // The text window's expected caption is read from the window itself, so an empty title would
    // match an empty name. The last check in the loop rules that out.
    for (const auto &w : windows) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(w.window);
        ASSERT_TRUE(accessible) << w.kind;
        EXPECT_EQ(accessible->role(), QAccessible::Window) << w.kind;
        EXPECT_EQ(accessible->text(QAccessible::Name), w.caption) << w.kind;
        EXPECT_FALSE(w.caption.isEmpty()) << w.kind;
    }
}

// Compares what the accessibility interface reports with the chart's real geometry. The size is
// fixed and the window exposed first, because the bars have no dependable screen position before
// the layout has run.
TEST_F(ResultsAccessibility, EveryBarIsAnElementNamedByItsLabelAndCountWhereItIsDrawn)
{
    TfrmResults *window = searchCat();
    ASSERT_TRUE(window);
    window->resize(700, 450);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    THistogramChart *chart = window->pnlHystogram->crtMain;
    QAccessibleInterface *histogram = QAccessible::queryAccessibleInterface(chart);
    ASSERT_TRUE(histogram);
    EXPECT_EQ(histogram->role(), QAccessible::Chart);
    EXPECT_EQ(histogram->text(QAccessible::Name), QStringLiteral("Histogram"));
    ASSERT_EQ(histogram->childCount(), 5);

    // Each name is the bin's label and its count. The two empty bins, "P" and "1#", must still
    // have an element, so there are five children although only three bins hold matches.
    const QStringList names = {"1: 1", "2: 2", "P: 0", "1#: 0", "#: 1"};
    const QRect chartOnScreen(chart->viewport()->mapToGlobal(QPoint(0, 0)), chart->viewport()->size());
    // Starting from the chart's left edge makes the first bar obey the same rule as the others: it
    // must begin strictly to the right of what came before, so bars can't overlap or touch.
    int previousRight = chartOnScreen.left();
    for (int bar = 0; bar < 5; ++bar) {
        QAccessibleInterface *element = histogram->child(bar);
        ASSERT_TRUE(element) << bar;
        EXPECT_EQ(element->text(QAccessible::Name), names[bar]);
        EXPECT_EQ(element->role(), QAccessible::ListItem) << bar;
        EXPECT_EQ(element->parent(), histogram) << bar;
        EXPECT_EQ(histogram->indexOfChild(element), bar);
        // A second request must return the same pointer, since assistive tools compare elements by
        // identity and the parent and focus checks here do too.
        EXPECT_EQ(histogram->child(bar), element) << "one element per bar";
        const QRect place = element->rect();
        EXPECT_TRUE(chartOnScreen.contains(place)) << bar;
        EXPECT_GT(place.left(), previousRight) << "bars from left to right";
        previousRight = place.right();
        // QRect::bottom() is top + height - 1, so the probed point lies on the last pixel row
        // inside the bar's rectangle. That row exists even for a very low bar.
        EXPECT_EQ(histogram->childAt(place.center().x(), place.bottom()), element) << bar;
        EXPECT_TRUE(element->state().focusable) << bar;
    }
}

// Follows one current bar through focus, arrow keys and accessible actions, then checks which
// concordances were asked for. The order of steps matters, as each move starts from the bar the
// previous one left.
TEST_F(ResultsAccessibility, KeyboardMovesFromBarToBarAndOpensItsConcordance)
{
    TfrmResults *window = searchCat();
    ASSERT_TRUE(window);
    window->activateWindow();
    // Qt gives a widget the keyboard focus only in the active window, so hasFocus() below would
    // fail without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    THistogramChart *chart = window->pnlHystogram->crtMain;
    QAccessibleInterface *histogram = QAccessible::queryAccessibleInterface(chart);

    chart->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(chart->hasFocus()) << "the chart takes the focus";
    EXPECT_EQ(histogram->focusChild(), histogram->child(0));
    EXPECT_TRUE(histogram->child(0)->state().focused);
    // Without the keyboard focus no bar may report itself focused, and the chart must name no
    // focused child.
    chart->clearFocus();
    EXPECT_FALSE(histogram->child(0)->state().focused);
    EXPECT_EQ(histogram->focusChild(), nullptr);
    chart->setFocus(Qt::TabFocusReason);
    // Each row is a key and the bar expected after it, starting from bar 0. Right on the last bar
    // stays at 4 and Left on the first stays at 0: the movement doesn't wrap around.
    const struct {
        Qt::Key key;
        int bar;
    } moves[] = {{Qt::Key_Right, 1}, {Qt::Key_Right, 2}, {Qt::Key_Left, 1}, {Qt::Key_End, 4},
                 {Qt::Key_Right, 4}, {Qt::Key_Home, 0}, {Qt::Key_Left, 0}, {Qt::Key_Right, 1}};
    for (const auto &move : moves) {
        QTest::keyClick(chart, move.key);
        EXPECT_EQ(chart->currentBar(), move.bar);
        EXPECT_EQ(histogram->focusChild(), histogram->child(move.bar)) << move.bar;
        EXPECT_TRUE(histogram->child(move.bar)->state().focused) << move.bar;
        // Bar 0 was the first to be focused, so this catches a bar that keeps its focused state
        // after the current bar has moved on.
        EXPECT_EQ(histogram->child(0)->state().focused, move.bar == 0);
    }
    EXPECT_TRUE(concordances.empty()) << "moving opens nothing";
    // The focus is dropped so that the accessible action has to do both jobs: give the chart the
    // focus and make bar 3 current.
    chart->clearFocus();
    histogram->child(3)->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    EXPECT_TRUE(chart->hasFocus());
    EXPECT_EQ(chart->currentBar(), 3);
    QTest::keyClick(chart, Qt::Key_Left);
    EXPECT_EQ(chart->currentBar(), 2);
    // The current bar goes from 2 to 1, the bar labelled "2", which Return opens next.
    QTest::keyClick(chart, Qt::Key_Left);

    QTest::keyClick(chart, Qt::Key_Return);
    QTest::keyClick(chart, Qt::Key_End);
    QTest::keyClick(chart, Qt::Key_Space);
    QTest::keyClick(chart, Qt::Key_Home);
    QTest::keyClick(chart, Qt::Key_Enter, Qt::KeypadModifier);
    // The press action opens bar 2 ("P") directly, although Home left the current bar at 0.
    histogram->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QStringList opened;
    for (const ConcordanceCall &call : concordances)
        opened.append(call.caption.section(QStringLiteral("position: "), 1));
    // In order: Return on bar 1, Space on bar 4 after End, keypad Enter on bar 0 after Home, and
    // the press action on bar 2. An empty bin such as "P" opens as well.
    EXPECT_EQ(opened, (QStringList{"2", "#", "1", "P"}));
    EXPECT_EQ(concordances[0].matches, 2);
}

}  // namespace
