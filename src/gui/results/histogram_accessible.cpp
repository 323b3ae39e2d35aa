/*
 * Presents the histogram to screen readers as a chart whose children are its bars. Once installed,
 * the factory makes a HistogramInterface for a chart, which in turn makes a HistogramBarInterface
 * when a bar is first asked for. A bar interface keeps just the chart and an index; it asks the
 * chart for name, place and state at each call and sends actions back to it.
 */
#include "gui/results/histogram_accessible.h"

#include "gui/results/histogram_chart.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>
#include <vector>

namespace {

class HistogramBarInterface : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    HistogramBarInterface(THistogramChart *chart, int bar) : FChart(chart), FBar(bar) {}

    // The QPointer turns null when the chart is destroyed, and the chart may come to have fewer
    // bars. An interface for bar 7 is invalid once only 5 bars are left.
    bool isValid() const override { return FChart && FBar < FChart->barCount(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return FChart ? FChart->window()->windowHandle() : nullptr; }

    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(FChart.data()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        switch (t) {
        case QAccessible::Name: return FChart->barName(FBar);
        case QAccessible::Help: return QStringLiteral("Press to open the concordance of the bar");
        default: return QString();
        }
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        // The bar's rectangle is in viewport coordinates, while accessibility clients expect
        // screen coordinates.
        const QRect bar = FChart->barRect(FBar);
        return QRect(FChart->viewport()->mapToGlobal(bar.topLeft()), bar.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid())
            return state;
        state.focusable = true;
        state.selectable = true;
        const bool current = FChart->currentBar() == FBar;
        state.selected = current;
        // The current bar stays selected when the chart loses the keyboard focus, but no longer
        // counts as focused.
        state.focused = current && FChart->hasFocus();
        state.invisible = !FChart->isVisible();
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast matters: the action base lies at another address within the object than the
        // first base, and the caller turns the void pointer straight back into an action
        // interface.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString &name) override
    {
        if (!isValid())
            return;
        if (name == pressAction())
            FChart->activateBar(FBar);
        else if (name == setFocusAction())
            FChart->focusBar(FBar);
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        return name == pressAction() ? QStringList{QStringLiteral("Return"), QStringLiteral("Space")} : QStringList();
    }

private:
    QPointer<THistogramChart> FChart;
    int FBar;
};

class HistogramInterface : public QAccessibleWidget {
public:
    explicit HistogramInterface(THistogramChart *chart) : QAccessibleWidget(chart, QAccessible::Chart) {}
    // QAccessible owns the registered bar interfaces, and they have no QObject whose end would
    // remove them, so they are deleted here by id. An id of 0 marks a bar that was never asked
    // for.
    ~HistogramInterface() override
    {
        for (const QAccessible::Id id : FBars) {
            if (id)
                QAccessible::deleteAccessibleInterface(id);
        }
    }

    int childCount() const override { return chart()->barCount(); }
    // Creates a bar's interface on first request and returns the same one afterwards. The id list
    // grows but never shrinks: going from 3 to 5 bars keeps the three ids and adds two zeros.
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (FBars.size() < size_t(childCount()))
            FBars.resize(size_t(childCount()), 0);
        QAccessible::Id &id = FBars[size_t(index)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new HistogramBarInterface(chart(), index));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int index = 0; index < int(FBars.size()); ++index) {
            if (FBars[size_t(index)] && QAccessible::accessibleInterface(FBars[size_t(index)]) == child)
                return index;
        }
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // The reverse of the mapping in the bar's rect().
        const QPoint at = chart()->viewport()->mapFromGlobal(QPoint(x, y));
        for (int bar = 0; bar < childCount(); ++bar) {
            if (chart()->barRect(bar).contains(at))
                return child(bar);
        }
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        // child() checks the range, so a current bar of -1 gives no focused child.
        return chart()->hasFocus() ? child(chart()->currentBar()) : nullptr;
    }

private:
    THistogramChart *chart() const { return static_cast<THistogramChart *>(widget()); }

    mutable std::vector<QAccessible::Id> FBars;
};

QAccessibleInterface *histogramInterface(const QString &className, QObject *object)
{
    // Qt offers class names to the factory; a null result leaves other classes to other factories.
    if (className != QLatin1String("THistogramChart") || !object)
        return nullptr;
    return new HistogramInterface(static_cast<THistogramChart *>(object));
}

}  // namespace

// Has to run before a chart's interface is first requested, since Qt keeps the interface it made
// for an object.
void installHistogramAccessibility()
{
    QAccessible::installFactory(histogramInterface);
}
