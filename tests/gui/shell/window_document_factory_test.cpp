/*
 * Reopens text viewers from saved window states through TWindowDocumentFactory and checks that
 * they are registered in the order opened, owned by the main window, and filled with their text
 * and placement.
 */
#include "core/common/errors.h"
#include "core/shell/text_window_state.h"
#include "gui/shell/frm_text.h"
#include "gui/shell/window_document_factory.h"
#include "gui_test_fixture.h"
#include "support/qt_print.h"

#include <QPlainTextEdit>

namespace {

TEST_F(ShellGuiTest, DocumentFactoryRestoresTextViewersAsWindows)
{
    TWindowDocumentFactory windows(*main);
    const QString a = writeText(QStringLiteral("a.txt"), "restored text");
    windows.OpenText(TTextWindowState{a, {40, 50, 300, 200, TWindowPlacement::Normal}});
    // The viewer is registered before its file is read, so the error reaches the caller while the
    // empty window remains as the second child.
    EXPECT_THROW(windows.OpenText(TTextWindowState{home.filePath(QStringLiteral("gone.txt"))}), FileError);

    const TChldForms &forms = main->session().ChldForms;
    ASSERT_EQ(forms.MDIChildCount(), 2) << "a viewer whose file is gone stays open, empty";
    auto *restored = dynamic_cast<TfrmText *>(forms.child(0));
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->parentWidget(), main.get());
    EXPECT_EQ(restored->memText->toPlainText(), QStringLiteral("restored text"));
    // The width is the third number of the placement given above.
    EXPECT_EQ(restored->textWindowState().Placement.Width, 300);
    auto *empty = dynamic_cast<TfrmText *>(forms.child(1));
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->memText->toPlainText().isEmpty());
}

} // namespace
