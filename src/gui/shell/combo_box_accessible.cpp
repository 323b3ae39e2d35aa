/*
 * Puts its own accessible interface between Qt's accessibility layer and combo boxes. Qt offers
 * the factory the class names of an object from its own class upwards, so subclasses of QComboBox
 * are served too. The interface keeps no copy of text or state but asks the widget at each query,
 * so nothing has to be updated when the box changes.
 */
#include "gui/shell/combo_box_accessible.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// A label's text as read aloud: "&&" is an ampersand, a single "&" marks the mnemonic.
QString withoutMnemonic(const QString &text)
{
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skipping one "&" and copying what follows handles both cases: "Find && &replace" becomes
        // "Find & replace". A lone "&" at the very end has nothing after it and is kept.
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        plain += text[i];
    }
    return plain;
}

// Searches the whole window, since the label need not be a sibling of the box. The first buddy
// with text wins; without one the name is empty.
QString buddyLabelText(const QComboBox &combo)
{
    for (const QLabel *label : combo.window()->findChildren<QLabel *>())
        if (label->buddy() == &combo && !label->text().isEmpty())
            return withoutMnemonic(label->text());
    return QString();
}

class ComboBoxAccessible : public QAccessibleWidget {
public:
    explicit ComboBoxAccessible(QComboBox *combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name: {
            const QString name = combo()->accessibleName();
            return name.isEmpty() ? buddyLabelText(*combo()) : name;
        }
        case QAccessible::Value:
            return combo()->isEditable() ? combo()->lineEdit()->text() : combo()->currentText();
        default:
            return QAccessibleWidget::text(kind);
        }
    }

    // As Qt's own: the list of choices, then the edit field of an editable box.
    int childCount() const override { return combo()->isEditable() ? 2 : 1; }
    QAccessibleInterface *child(int index) const override
    {
        // The indexes here, in childCount() and in indexOfChild() must agree: 0 is the list, 1 the
        // edit field, which exists only while the box is editable.
        if (index == 0)
            return QAccessible::queryAccessibleInterface(combo()->view());
        if (index == 1 && combo()->isEditable())
            return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        if (!child)
            return -1;
        if (child->object() == combo()->view())
            return 0;
        if (combo()->isEditable() && child->object() == combo()->lineEdit())
            return 1;
        return -1;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.expandable = true;
        state.expanded = combo()->view()->isVisible();
        state.editable = combo()->isEditable();
        return state;
    }

    QStringList actionNames() const override
    {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action != showMenuAction() && action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // Both action names toggle the popup, by the same visibility test that state() reports as
        // expanded.
        if (combo()->view()->isVisible())
            combo()->hidePopup();
        else
            combo()->showPopup();
    }

private:
    QComboBox *combo() const { return static_cast<QComboBox *>(widget()); }
};

QAccessibleInterface *comboBoxFactory(const QString &className, QObject *object)
{
    if (className != QLatin1String("QComboBox"))
        return nullptr;
    auto *combo = qobject_cast<QComboBox *>(object);
    return combo ? new ComboBoxAccessible(combo) : nullptr;
}

} // namespace

void InstallComboBoxAccessibility()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(comboBoxFactory);
}
