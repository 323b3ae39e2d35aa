// Drop-down boxes are named on the accessibility bus by their label, not by the value
// they show (which is their value there).

#include "gui/dialogs/frm_search_options.h"
#include "gui/dialogs/frm_text_settings.h"
#include "gui/shell/combo_box_accessible.h"

#include "dialog_test_fixture.h"

#include <QAccessible>
#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The replacement has to be installed before a test asks for a box's interface, because Qt keeps
// the interface it first made for an object. The settings and the session are set up by the base
// class's construction, so overriding SetUp loses nothing of them.
class ComboBoxAccessibility : public DialogTest {
protected:
    void SetUp() override { InstallComboBoxAccessibility(); }

    static QString busText(QComboBox *combo, QAccessible::Text kind)
    {
        // Qt returns null when it has no interface for the widget. The text given instead makes a
        // comparison fail with a readable message.
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(combo);
        return face ? face->text(kind) : QStringLiteral("(no interface)");
    }
};

// Each was named by its current value ("HTML/SGML Markers", the last pattern).
TEST_F(ComboBoxAccessibility, TheDialogsDropDownsAreNamedByTheirLabel)
{
    // Set before the search dialog is built, so that its pattern box opens with a value that
    // differs from its label. The last check of the test relies on it.
    settings.stWordTag = QStringLiteral("jury");
    TfrmTextSettings text(session, nullptr);
    TfrmSearchOptions search(nullptr, settings);
    const struct {
        QComboBox *combo;
        const char *name;
    } rows[] = {
        {text.HeadingsCombo, "Sections"},
        {text.ParagraphsCombo, "Paragraphs"},
        {text.SentencesCombo, "Sentences"},
        {search.cbPattern, "Pattern"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(busText(row.combo, QAccessible::Name), QString::fromUtf8(row.name));
        EXPECT_EQ(busText(row.combo, QAccessible::Value), row.combo->currentText());
        EXPECT_EQ(QAccessible::queryAccessibleInterface(row.combo)->role(), QAccessible::ComboBox);
    }
    EXPECT_EQ(busText(search.cbPattern, QAccessible::Value), QStringLiteral("jury"));
}

TEST_F(ComboBoxAccessibility, ABoxWithoutANameTakesItsBuddyLabelAndKeepsItsChildren)
{
    // A bare window with one label and one box, where the buddy link is what ties the name to the
    // box. In the label's text the single & marks the shortcut key and is dropped, while && stands
    // for one real &, so "&Kind && size:" is read as "Kind & size:" with its colon kept.
    QWidget window;
    auto *label = new QLabel(QStringLiteral("&Kind && size:"), &window);
    auto *combo = new QComboBox(&window);
    combo->addItems({QStringLiteral("Small"), QStringLiteral("Large")});
    // Being editable gives the box a line edit, which is expected as its second child after the
    // list view.
    combo->setEditable(true);
    label->setBuddy(combo);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(label);
    layout->addWidget(combo);

    EXPECT_EQ(busText(combo, QAccessible::Name), QStringLiteral("Kind & size:"));
    EXPECT_EQ(busText(combo, QAccessible::Value), QStringLiteral("Small"));
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(combo);
    // Asserted, because the lines below use the pointers for children 0 and 1 without a null
    // check.
    ASSERT_EQ(face->childCount(), 2);
    EXPECT_EQ(face->child(0)->object(), static_cast<QObject *>(combo->view()));
    EXPECT_EQ(face->child(1)->object(), static_cast<QObject *>(combo->lineEdit()));
    // Looking a child up by its interface must give back the index it was fetched with.
    EXPECT_EQ(face->indexOfChild(face->child(1)), 1);
    EXPECT_TRUE(face->state().editable);
}

} // namespace
