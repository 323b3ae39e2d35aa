/*
 * Checks the windows that belong to the main window: text viewers with real files, and the
 * bookkeeping shared by all kinds of child window. Tests load files into the session's corpus,
 * open viewers on them and then act through the menus or the file list. The results are read back
 * mostly from the session's ChldForms, where a window is entered on opening and dropped on
 * closing. That registry keeps the order of opening, and the expected lists depend on it. Text
 * viewers are also made directly, without a corpus file, to cover restoring from XML and names
 * that differ only in case.
 */
#include "core/common/native_file_name.h"
#include "core/indexing/indexed_file.h"
#include "core/settings/xml_document.h"
#include "core/shell/text_window_state.h"
#include "gui/shell/child_window.h"
#include "gui/shell/frm_files.h"
#include "gui/shell/frm_text.h"
#include "gui_test_fixture.h"
#include "support/qt_print.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Stands in for the distribution and concordance windows, which register the same way.
class KindWindow : public TChildWindow {
public:
    // Shows itself at once, because CloseAllByKind counts visible windows. FKind is set only after
    // the base constructor has run, and virtual calls made there do not reach this class, so kind
    // and caption can be asked for only once construction is over.
    KindWindow(QWidget *owner, TChildKind kind, QString title) : TChildWindow(owner), FKind(kind)
    {
        setWindowTitle(title);
        show();
    }
    TChildKind childKind() const override { return FKind; }
    QString windowMenuCaption() const override { return windowTitle(); }

private:
    TChildKind FKind;
};

class ChildWindowsTest : public ShellGuiTest {
protected:
    // Captions of the registered windows in registry order. A viewer gives its bare file name
    // here, such as "a.txt", while its window title has the whole path.
    QStringList registered() const
    {
        QStringList names;
        const TChldForms &forms = main->session().ChldForms;
        for (int i = 0; i < forms.MDIChildCount(); ++i)
            names.append(forms.child(i)->windowMenuCaption());
        return names;
    }
    QStringList windowEntries() const
    {
        QStringList names;
        // Entries for windows carry a number other than 0 as their data. An action without data
        // gives 0 from toInt(), so the menu's fixed commands drop out.
        for (const QAction *action : main->menu().mnuWindow->actions())
            if (action->data().toInt() != 0)
                names.append(action->text());
        return names;
    }
    // The viewer is given the address of the corpus's own entry, so its IndexedFile points into
    // the session. The index must be below corpusCount().
    TfrmText *viewer(int corpusIndex)
    {
        return main->LoadFileNewWindow(&main->session().corpusFile(corpusIndex));
    }
    // The kinds are interleaved, viewers at 0 and 2 with the others at 1 and 3, so closing one
    // kind has to step over windows of another.
    void openOneOfEachKind()
    {
        loadCorpus({writeText(QStringLiteral("a.txt")), writeText(QStringLiteral("b.txt"))});
        viewer(0);
        new KindWindow(main.get(), TChildKind::Results, QStringLiteral("Sentence"));
        viewer(1);
        new KindWindow(main.get(), TChildKind::Concordance, QStringLiteral("Concordance"));
    }
};

TEST_F(ChildWindowsTest, TextViewerShowsItsFile)
{
    loadCorpus({writeText(QStringLiteral("a.txt"), "caf\xC3\xA9 au lait")});
    TfrmText *text = viewer(0);
    EXPECT_EQ(text->windowTitle(), QStringLiteral("Text file - [") + home.filePath(QStringLiteral("a.txt")) + "]");
    EXPECT_EQ(text->memText->toPlainText(), QStringLiteral("caf\u00e9 au lait"));
    EXPECT_TRUE(text->memText->isReadOnly());
    EXPECT_EQ(text->IndexedFile, &main->session().corpusFile(0));

    // Copying depends on a selection, and a freshly loaded text has none.
    EXPECT_FALSE(text->miCopy->isEnabled());
    text->memText->selectAll();
    EXPECT_TRUE(text->miCopy->isEnabled());

    // Called directly, so the check does not hang on the window system making the viewer active.
    main->TextWindowActivated(text);
    EXPECT_EQ(main->lblStatus1->text(), QStringLiteral("Text File: ") + text->FileName());
    EXPECT_EQ(main->ActiveTextWindow(), text);
    text->close();
    EXPECT_TRUE(main->lblStatus1->text().isEmpty());
    EXPECT_EQ(main->ActiveTextWindow(), nullptr);
}

// A name whose bytes are not UTF-8 opens, and is shown with U+FFFD for each such byte.
TEST_F(ChildWindowsTest, AFileNamedInLatin1IsLoadedViewedAndListedAsShown)
{
    // Byte E9 is an e with acute accent in Latin-1, but followed by "." it is no valid UTF-8. The
    // name is kept as raw bytes and the file made with POSIX calls, since a QString could not
    // carry that byte unchanged.
    const QByteArray native = home.path().toUtf8() + "/caf\xE9.txt";
    const int handle = ::open(native.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(handle, 0);
    // Removes the file by its raw name on every way out from here, including the early return of a
    // failed ASSERT.
    const auto removed = qScopeGuard([&] { ::unlink(native.constData()); });
    // Ten bytes: the accented letter takes two in UTF-8, and the full stop and the line end count
    // as well.
    ASSERT_EQ(::write(handle, "Un caf\xC3\xA9.\n", 10), 10);
    ::close(handle);
    const QString shown = home.filePath(QStringLiteral("caf\uFFFD.txt"));

    loadCorpus({FileNameFromNative(native)});
    ASSERT_EQ(main->session().corpusCount(), 1);
    TfrmText *text = viewer(0);
    // The shown name with U+FFFD matches no file on disk, so getting the text proves that the
    // native bytes were found again for opening.
    EXPECT_EQ(text->memText->toPlainText(), QStringLiteral("Un caf\u00e9.\n"));
    EXPECT_EQ(text->windowTitle(), "Text file - [" + shown + "]");
    EXPECT_EQ(registered(), QStringList{QStringLiteral("caf\uFFFD.txt")});
    main->TextWindowActivated(text);
    EXPECT_EQ(main->lblStatus1->text(), "Text File: " + shown);
    TfrmFiles files(*main);
    files.show();
    ASSERT_EQ(files.lbMain->count(), 1);
    EXPECT_EQ(files.lbMain->item(0)->text(), shown);
}

TEST_F(ChildWindowsTest, WindowMenuListsWindowsInOpeningOrderWithoutDuplicates)
{
    openOneOfEachKind();
    QMenu *window = main->menu().mnuWindow;
    emit window->aboutToShow();
    // A second showing must replace the window entries of the first, not add to them.
    emit window->aboutToShow();
    EXPECT_EQ(windowEntries(), QStringList({"a.txt", "Sentence", "b.txt", "Concordance"}));

    // Child 1 is "Sentence". The menu catches up when it is next about to show.
    main->session().ChldForms.child(1)->closeChild();
    emit window->aboutToShow();
    EXPECT_EQ(windowEntries(), QStringList({"a.txt", "b.txt", "Concordance"}));
}

TEST_F(ChildWindowsTest, CloseAllByKind)
{
    struct Row {
        const char *name;
        // A pointer to member, so the table can name a menu item before any particular menu is at
        // hand.
        QAction *TMainMenu::*item;
        QStringList left;
    };
    const Row rows[] = {
        {"Texts", &TMainMenu::miCloseTexts, {"Sentence", "Concordance"}},
        {"Results", &TMainMenu::miCloseResults, {"a.txt", "b.txt", "Concordance"}},
        {"Concordances", &TMainMenu::miCloseConcordances, {"a.txt", "Sentence", "b.txt"}},
        {"All", &TMainMenu::miCloseAll, {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Clears away what the previous row left. After "Texts", for example, "Sentence" and
        // "Concordance" are still open and would turn up twice in the next row's list.
        main->menu().miUnloadCorpus->trigger();
        flushDeletes();
        openOneOfEachKind();

        (main->menu().*row.item)->trigger();

        // Checked before the deletes are flushed: a closed window has to leave the registry at
        // once, not when it is destroyed.
        EXPECT_EQ(registered(), row.left);
        flushDeletes();
        int visibleChildren = 0;
        for (QWidget *widget : main->findChildren<TChildWindow *>())
            visibleChildren += widget->isVisible() ? 1 : 0;
        EXPECT_EQ(visibleChildren, row.left.size());
    }
}

TEST_F(ChildWindowsTest, TileAndCascadeArrangeTheChildWindows)
{
    openOneOfEachKind();
    // Child windows are arranged over the free area of the screen, not inside the main window.
    const QRect area = main->screen()->availableGeometry();
    QList<TChildWindow *> windows;
    for (int i = 0; i < main->session().ChldForms.MDIChildCount(); ++i)
        windows.append(dynamic_cast<TChildWindow *>(main->session().ChldForms.child(i)));

    main->menu().miTile->trigger();
    for (int i = 0; i < windows.size(); ++i) {
        EXPECT_TRUE(area.contains(windows[i]->frameGeometry())) << i;
        // Compares each pair once, 6 pairs for 4 windows. Frames that merely touch do not
        // intersect, so tiles may stand edge to edge.
        for (int j = 0; j < i; ++j)
            EXPECT_FALSE(windows[i]->frameGeometry().intersects(windows[j]->frameGeometry())) << i << "," << j;
    }

    main->menu().miCascade->trigger();
    // Each step of the cascade goes 28 pixels right and down; one pair is checked, and the first
    // and last window must be equal in size.
    EXPECT_EQ(windows[1]->frameGeometry().topLeft() - windows[0]->frameGeometry().topLeft(), QPoint(28, 28));
    EXPECT_EQ(windows[0]->frameGeometry().size(), windows[3]->frameGeometry().size());
}

TEST_F(ChildWindowsTest, ViewFilesRemoveClosesTheViewersOfThatFileOnly)
{
    const QString a = writeText(QStringLiteral("a.txt"));
    loadCorpus({a, writeText(QStringLiteral("b.txt"))});
    viewer(0);
    viewer(1);
    // Opened straight from disk and never put in the corpus. Its name differs from a.txt only in
    // case, so a comparison that ignored case would close it as well.
    auto *otherCase = new TfrmText(main.get());
    otherCase->LoadFromFile(writeText(QStringLiteral("A.TXT")));
    new KindWindow(main.get(), TChildKind::Results, QStringLiteral("Sentence"));

    TfrmFiles files(*main);
    files.show();
    ASSERT_EQ(files.lbMain->count(), 2);
    EXPECT_FALSE(files.btnRemove->isEnabled());
    files.lbMain->setCurrentRow(0);
    EXPECT_TRUE(files.btnRemove->isEnabled());
    files.btnRemove->click();

    // The viewer of a.txt is gone, while the window of another kind is left alone although a
    // corpus file was removed.
    EXPECT_EQ(registered(), QStringList({"b.txt", "A.TXT", "Sentence"})) << "A.TXT is another file";
    EXPECT_EQ(main->session().corpusCount(), 1);
    EXPECT_EQ(files.lbMain->count(), 1);
    EXPECT_EQ(main->lblStatus0->text(), QStringLiteral("1 file in current corpus"));
}

TEST_F(ChildWindowsTest, ViewFilesShowRaisesAnOpenViewerAndOpensMissingOnesLaterEntryFirst)
{
    loadCorpus({writeText(QStringLiteral("a.txt")), writeText(QStringLiteral("b.txt")),
                writeText(QStringLiteral("c.txt"))});
    // Only the middle file has a viewer beforehand, so Show meets both cases: one to raise and two
    // to open.
    viewer(1);
    TfrmFiles files(*main);
    files.show();
    for (int row = 0; row < 3; ++row)
        files.lbMain->item(row)->setSelected(true);
    // Moves the current row without a Select or Clear flag, so all three rows stay selected.
    files.lbMain->setCurrentRow(2, QItemSelectionModel::Current);
    files.btnShow->click();
    // b.txt appears once, as its open viewer is used again. The missing ones follow from the
    // bottom of the list up: c.txt, then a.txt.
    EXPECT_EQ(registered(), QStringList({"b.txt", "c.txt", "a.txt"}));
}

TEST_F(ChildWindowsTest, ViewerOfAFileThatCannotBeReadStaysOpenAndTheErrorIsShown)
{
    loadCorpus({writeText(QStringLiteral("gone.txt"))});
    ASSERT_EQ(main->session().corpusCount(), 1);
    // Removed only after loading, so the corpus still lists the file and the failure comes when
    // the viewer reads it.
    ASSERT_TRUE(QFile::remove(home.filePath(QStringLiteral("gone.txt"))));
    TfrmFiles files(*main);
    files.show();
    files.lbMain->setCurrentRow(0);
    files.btnShow->click();

    ASSERT_EQ(dialogue.texts(ScriptedDialogue::Kind::Error).size(), 1);
    EXPECT_TRUE(dialogue.texts(ScriptedDialogue::Kind::Error)[0].startsWith(QStringLiteral("cannot open")));
    // The failed viewer stays registered, but its title is plain "Corpus" without a file name.
    ASSERT_EQ(registered().size(), 1);
    EXPECT_EQ(dynamic_cast<TfrmText *>(main->session().ChldForms.child(0))->windowTitle(),
              QStringLiteral("Corpus"));
}

TEST_F(ChildWindowsTest, ViewerRestoredFromAWorkspaceElement)
{
    const QString a = writeText(QStringLiteral("a.txt"), "restored text");
    XmlElement node(QStringLiteral("TextForm"));
    // The numbers are left, top, width and height, as the QRect comparison below reads them back.
    TTextWindowState{a, {40, 50, 300, 200, TWindowPlacement::Normal}}.SaveSettingsToXML(node);
    auto *normal = new TfrmText(main.get());
    normal->LoadSettingsFromXML(node);
    EXPECT_EQ(normal->memText->toPlainText(), QStringLiteral("restored text"));
    // The file is loaded by name and no corpus is involved, so there is no entry to point to.
    EXPECT_EQ(normal->IndexedFile, nullptr);
    const TTextWindowState kept = normal->textWindowState();
    EXPECT_EQ(QRect(kept.Placement.Left, kept.Placement.Top, kept.Placement.Width, kept.Placement.Height),
              QRect(40, 50, 300, 200));
    EXPECT_EQ(kept.FileName, a);

    // Writes into the same element again; the second viewer must find the new state there and not
    // the Normal one saved before.
    TTextWindowState{a, {40, 50, 300, 200, TWindowPlacement::Maximised}}.SaveSettingsToXML(node);
    auto *maximised = new TfrmText(main.get());
    maximised->LoadSettingsFromXML(node);
    EXPECT_TRUE(maximised->isMaximized());
    EXPECT_EQ(maximised->textWindowState().Placement.WindowState, TWindowPlacement::Maximised);
}

TEST_F(ChildWindowsTest, UnloadedCorpusFileIsLetGoByItsViewer)
{
    loadCorpus({writeText(QStringLiteral("a.txt"))});
    TfrmText *text = viewer(0);
    main->session().UnloadCorpus();
    // The viewer outlives the corpus entry it pointed to, so the pointer has to be reset or it
    // would be left dangling.
    EXPECT_EQ(text->IndexedFile, nullptr);
}

} // namespace
