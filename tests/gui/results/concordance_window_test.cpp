// The concordance window: opening, the list and its model, the preview, the Sort menu,
// copying, the resize timer and the status text.
#include "concordance_fixture.h"

#include "core/shell/chld_forms.h"
#include "gui/results/concordance_line_delegate.h"
#include "gui/results/preview_browser.h"
#include "support/qt_print.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTimer>

namespace {

using ConcordanceWindow = ConcordanceGuiTest;

// Walks one window from opening to closing. The caption has to come out the same from the window
// title and from the main window's MDI list, where the window stands as child 0 of kind
// Concordance. Opening alone has to select row 0 and fill the preview; the test chooses no line
// itself.
TEST_F(ConcordanceWindow, OpensRegisteredWithItsCaptionAndTheFirstLineSelectedAndPreviewed)
{
    open(corpusBin(), QStringLiteral("Sentence, position: 1"));
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Sentence, position: 1"));
    const TChldForms &forms = main->session().ChldForms;
    ASSERT_EQ(forms.MDIChildCount(), 1);
    EXPECT_EQ(forms.child(0)->childKind(), TChildKind::Concordance);
    EXPECT_EQ(forms.child(0)->windowMenuCaption(), QStringLiteral("Sentence, position: 1"));

    EXPECT_EQ(shownLines().at(0),
              QStringLiteral("kilo bravo [cat] yankee mike. lima alpha ant zulu juliet. juliet c"));
    EXPECT_EQ(shownLines().at(3),
              QStringLiteral(" juliet. juliet charlie Cat xray lima. mike alpha [bee] whiskey kilo."));
    EXPECT_EQ(selectedRow(), 0);
    EXPECT_FALSE(window->lblUnreadable->isVisible());

    // The preview is the file around the selected match, the match in blue bold.
    EXPECT_EQ(window->wbPreview->toPlainText().simplified(), QString::fromLatin1(kCorpusText).simplified());
    // QTextCursor::charFormat() describes the character before the cursor. The position therefore
    // goes one past the first letter of the match; at the index itself it would give the format of
    // the space in front. The search counts letter case, so it finds "cat" and not "Cat".
    QTextCursor cursor(window->wbPreview->document());
    cursor.setPosition(window->wbPreview->toPlainText().indexOf(QStringLiteral("cat")) + 1);
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(Qt::blue));

    // Closing has to delete the window, not just hide it. The deletion is deferred, so it is
    // flushed before the pointer is expected to read null and the MDI list to be empty.
    window->close();
    flushDeletes();
    EXPECT_FALSE(window);
    EXPECT_EQ(forms.MDIChildCount(), 0);
}

// The keyboard way to another line: Ctrl+End jumps from row 0 to the last row, whose match is
// "bee". The preview has to follow the selection without a click.
TEST_F(ConcordanceWindow, ChoosingALinePreviewsIt)
{
    open(corpusBin());
    window->stgList->setFocus();
    QTest::keyClick(window->stgList, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(selectedRow(), 3);
    QTextCursor cursor(window->wbPreview->document());
    cursor.setPosition(window->wbPreview->toPlainText().indexOf(QStringLiteral("bee")) + 1);
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
}

// Whether the preview shows `word` (a text found once in the corpus, letter case
// counting) as the hit.
bool previewsHit(const TfrmConcordance &window, const QString &word)
{
    // Offsets in the plain text serve as cursor positions below, because a paragraph break counts
    // as one character in both.
    const QString shown = window.wbPreview->toPlainText();
    const qsizetype at = shown.indexOf(word);
    // A missing word would otherwise give position 0 (-1 + 1), and the format at the start of the
    // document would decide the result.
    if (at < 0)
        return false;
    QTextCursor cursor(window.wbPreview->document());
    cursor.setPosition(int(at) + 1);
    return cursor.charFormat().fontWeight() == QFont::Bold;
}

TEST_F(ConcordanceWindow, MouseClickPreviewsTheLineClicked)
{
    // The preview used to show the line chosen before the click.
    open(corpusBin());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QTableView *list = window->stgList;
    // No row follows itself, and the first click leaves row 0, which opening selected. A preview
    // that lags one click behind would thus show the wrong word each time: after the click on row
    // 2 it would still have "cat" in bold and not "Cat".
    const struct {
        int row;
        const char *hit;
    } clicks[] = {{2, "Cat"}, {1, "ant"}, {3, "bee"}, {0, "cat"}};
    for (const auto &click : clicks) {
        // visualRect() is in viewport coordinates, so the click goes to the viewport and not to
        // the table itself.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(click.row, 0)).center());
        EXPECT_EQ(selectedRow(), click.row);
        EXPECT_TRUE(previewsHit(*window, QString::fromLatin1(click.hit))) << click.row;
    }
}

TEST_F(ConcordanceWindow, EveryMatchStartsInOneColumnOfAFixedPitchFont)
{
    // Matches of two lengths, tabs before and after them, a match at the start of its
    // file and one after more than fifty characters.
    const QByteArray text = "cat\tone two\n"
                            "three four five six seven eight nine ten eleven twelve caterpillar\tthirteen\n"
                            "\tfourteen cat end\n";
    writeText(QStringLiteral("corpus.txt"), text);
    TBin bin;
    // The search resumes behind the previous match. Without this the third word, "cat" again,
    // would be found at offset 0 once more, and "caterpillar" also begins with it.
    qsizetype from = 0;
    for (const QByteArray word : {"cat", "caterpillar", "cat"}) {
        const qsizetype at = text.indexOf(word, from);
        TMatch match;
        match.FileNameIndex = CacheFileName(corpusPath);
        // Offsets count from 1 and the end is inclusive, while indexOf() counts from 0. "cat" at
        // index 0 becomes 1 to 3, and "caterpillar" at index 67 becomes 68 to 78.
        match.BeginOffest = at + 1;
        match.EndOffset = at + word.size();
        bin.AddMatch(match);
        from = at + word.size();
    }
    open(bin);
    QTableView *list = window->stgList;
    // Fixed pitch: fonts that are may still not say so (QFontInfo::fixedPitch).
    const QFontMetrics metrics(list->font());
    // A narrow letter, a wide one, the bracket that marks the match and a letter outside ASCII
    // must all be as wide as a space, since the alignment rests on equal widths.
    for (const QChar c : QStringLiteral("iW[\u00E9"))
        EXPECT_EQ(metrics.horizontalAdvance(c), metrics.horizontalAdvance(u' ')) << QString(c).toStdString();
    auto *delegate = qobject_cast<TConcordanceLineDelegate *>(list->itemDelegate());
    ASSERT_TRUE(delegate);
    // The same lines are measured in a wide and in a narrow window, because the text drawn depends
    // on the room in the row: the match has to stay in sight at both widths.
    for (const int width : {1000, 320}) {
        window->resize(width, 400);
        // The column takes its new width when the resize timer has run out; measuring earlier
        // would use the old row rectangle.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !window->tResize->isActive(); }, 2000));
        QList<int> hitColumns;
        for (int row = 0; row < 3; ++row) {
            // The delegate is asked directly for the text it would draw, with an option built as a
            // view would build it. initFrom() sets the rectangle to the whole widget, so the
            // rectangle of the row has to be put in afterwards.
            QStyleOptionViewItem option;
            option.initFrom(list);
            option.widget = list;
            option.font = list->font();
            option.fontMetrics = QFontMetrics(list->font());
            const QModelIndex index = list->model()->index(row, 0);
            option.rect = list->visualRect(index);
            const QString shown = delegate->shownText(option, index);
            EXPECT_FALSE(shown.contains(u'\t')) << row;
            // The pixel position where the match begins: the width of the drawn text up to and
            // including the opening bracket.
            const int x = option.fontMetrics.horizontalAdvance(shown.left(shown.indexOf(u'[') + 1));
            hitColumns.append(x);
            EXPECT_LT(x, list->viewport()->width()) << "the hit is out of sight at " << width;
            // Screen readers and Copy keep the line as it is.
            EXPECT_EQ(index.data().toString(), window->document().LineText(row)) << row;
        }
        // Three equal entries mean that the three matches start at the same x. The value itself
        // may differ between the two window widths.
        EXPECT_EQ(hitColumns.count(hitColumns.front()), 3) << width << ": " << hitColumns.front() << " "
                                                           << hitColumns.back();
    }
}

TEST_F(ConcordanceWindow, PreviewJoinsLinesWithASpaceAndShowsTheHitInView)
{
    // 40 short lines on each side of the hit, joined by spaces in the preview.
    QByteArray text;
    for (int i = 0; i < 40; ++i)
        text += "line " + QByteArray::number(i) + "\n";
    text += "the cat sat\n";
    for (int i = 0; i < 40; ++i)
        text += "more " + QByteArray::number(i) + "\n";
    writeText(QStringLiteral("corpus.txt"), text);
    TBin bin;
    TMatch match;
    match.FileNameIndex = CacheFileName(corpusPath);
    // The text before the hit is 10 lines of 7 bytes, 30 of 8 and "the ", 314 bytes in all. The
    // match therefore runs from 315 to 317, both ends included.
    match.BeginOffest = text.indexOf("cat") + 1;
    match.EndOffset = match.BeginOffest + 2;
    bin.AddMatch(match);
    open(bin);
    // Lets pending layout and scroll events run, so that the position read below is the settled
    // one.
    QCoreApplication::processEvents();

    // The expected piece spans both joints, before and after the line of the hit, so a line break
    // kept on either side would fail it.
    EXPECT_TRUE(window->wbPreview->toPlainText().contains(QStringLiteral("line 39 the cat sat more 0 ")));
    // cursorRect() is relative to the viewport, so it can be compared with the viewport's own
    // rectangle. The test relies on the window leaving the browser's text cursor at the hit.
    const QRect hit = window->wbPreview->cursorRect();
    EXPECT_TRUE(window->wbPreview->viewport()->rect().contains(hit)) << "the hit is scrolled out of view";
}

TEST_F(ConcordanceWindow, SortMenuOrdersTheLinesStablyByTwoKeys)
{
    struct Case {
        const char *name;
        QList<QStringList> choices;   // menu paths below "Concordance", chosen in turn
        QList<int> order;             // the lines as loaded, top to bottom
    };
    const QStringList original{"Sort", "&Original Order"};
    // The keys of the lines, from 2nd Left to 2nd Right, are: 0 kilo, bravo, cat, yankee, mike; 1
    // lima, alpha, ant, zulu, juliet; 2 juliet, charlie, Cat, xray, lima; 3 mike, alpha, bee,
    // whiskey, kilo. 1st Left then 1st Right gives 3 before 1, as whiskey precedes zulu. For
    // Search Term, "cat" and "Cat" are equal and stay 0, 2; a comparison by letter case would put
    // 2 first.
    const Case cases[] = {
        {"2nd Left", {{"Sort", "2nd Left", "No Second Sort"}}, {2, 0, 1, 3}},
        {"1st Left", {{"Sort", "1st &Left", "No Second Sort"}}, {1, 3, 0, 2}},
        {"1st Left, then 1st Right", {{"Sort", "1st &Left", "1st Right"}}, {3, 1, 0, 2}},
        {"Search Term ignores the case of A-Z", {{"Sort", "&Search Term", "No Second Sort"}}, {1, 3, 0, 2}},
        {"Search Term, then 2nd Left", {{"Sort", "&Search Term", "2nd Left"}}, {1, 3, 2, 0}},
        {"1st Right", {{"Sort", "1st &Right", "No Second Sort"}}, {3, 2, 0, 1}},
        {"2nd Right", {{"Sort", "2nd Right", "No Second Sort"}}, {1, 3, 2, 0}},
        {"1st Right, 1st Left", {{"Sort", "1st Right, 1st Left"}}, {3, 2, 0, 1}},
        {"1st Left, 1st Right", {{"Sort", "1st Left, 1st Right"}}, {3, 1, 0, 2}},
        {"equal terms keep the order shown",
         {{"Sort", "2nd Left", "No Second Sort"}, {"Sort", "&Search Term", "No Second Sort"}},
         {1, 3, 2, 0}},
        {"Original Order restores the load order",
         {{"Sort", "2nd Right", "1st Left"}, original}, {0, 1, 2, 3}},
    };
    // The model is watched from before it is filled; a broken contract aborts the run.
    window = new TfrmConcordance(main.get());
    QAbstractItemModelTester tester(window->stgList->model(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    window->GetInfoFromBin(corpusBin());
    for (const Case &c : cases) {
        // A sort starts from the order shown, so what the previous case left behind would decide
        // ties in this one. Going back to the load order makes the cases independent of each
        // other.
        menuItem(original)->trigger();
        for (const QStringList &path : c.choices) {
            QAction *item = menuItem(path);
            ASSERT_TRUE(item) << c.name << ": no item " << path.join(" > ").toStdString();
            item->trigger();
        }
        EXPECT_EQ(shownOrder(), c.order) << c.name;
        // Sorting puts the selection on the top row; it does not follow the line that was selected
        // before.
        EXPECT_EQ(selectedRow(), 0) << c.name;
        // The list shows the document's new order.
        EXPECT_EQ(shownLines().at(0), window->document().LineText(0)) << c.name;
    }
}

// The menus are flattened into one list, with submenu items indented by two spaces and separators
// as "-". Each of the five first keys offers "No Second Sort" and the four other keys, but not
// itself, in the same left-to-right order.
TEST_F(ConcordanceWindow, SortMenuHasEveryFirstKeyWithItsSecondKeysAndTheShortcuts)
{
    open(corpusBin());
    QStringList captions;
    for (QAction *action : window->mnuSort->actions()) {
        captions.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        if (action->menu())
            for (QAction *item : action->menu()->actions())
                captions.append(QStringLiteral("  ") + item->text());
    }
    EXPECT_EQ(captions, (QStringList{
                            "2nd Left",
                            "  No Second Sort", "  1st Left", "  Search Term", "  1st Right", "  2nd Right",
                            "1st &Left",
                            "  No Second Sort", "  2nd Left", "  Search Term", "  1st Right", "  2nd Right",
                            "&Search Term",
                            "  No Second Sort", "  2nd Left", "  1st Left", "  1st Right", "  2nd Right",
                            "1st &Right",
                            "  No Second Sort", "  2nd Left", "  1st Left", "  Search Term", "  2nd Right",
                            "2nd Right",
                            "  No Second Sort", "  2nd Left", "  1st Left", "  Search Term", "  1st Right",
                            "-",
                            "1st Right, 1st Left",
                            "1st Left, 1st Right",
                            "-",
                            "&Original Order",
                        }));
    EXPECT_EQ(menuItem({"Sort", "1st Right, 1st Left"})->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F1));
    EXPECT_EQ(menuItem({"Sort", "1st Left, 1st Right"})->shortcut(),
              QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F1));
    EXPECT_EQ(window->mnuConcordance->title(), QStringLiteral("&Concordance"));
    QStringList items;
    for (QAction *action : window->mnuConcordance->actions())
        items.append(action->text());
    EXPECT_EQ(items, (QStringList{"Sort", "Print...", "Save To File..."}));
}

TEST_F(ConcordanceWindow, ShortcutKeysSortWhileTheWindowIsActive)
{
    open(corpusBin());
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window->stgList, Qt::Key_F1, Qt::ControlModifier);
    EXPECT_EQ(shownOrder(), (QList<int>{3, 2, 0, 1}));
    QTest::keyClick(window->stgList, Qt::Key_F1, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(shownOrder(), (QList<int>{3, 1, 0, 2}));
}

TEST_F(ConcordanceWindow, CopyPutsTheSelectedLineOnTheClipboard)
{
    open(corpusBin());
    // Emptied first, so that text left on the clipboard by an earlier test cannot pass for the
    // copy.
    QGuiApplication::clipboard()->clear();
    window->stgList->setFocus();
    QTest::keyClick(window->stgList, Qt::Key_Down);
    QTest::keySequence(window->stgList, QKeySequence::Copy);
    // The copy has the same brackets and the same limit of 50 characters as the list: the text
    // after "[ant]" ends with the first letter of "alpha".
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QStringLiteral("kilo bravo cat yankee mike. lima alpha [ant] zulu juliet. juliet charlie Cat xray "
                             "lima. mike a"));
}

TEST_F(ConcordanceWindow, ContextMenuCopiesTheChosenLinesAndSorts)
{
    open(corpusBin());
    QTableView *list = window->stgList;
    // The keys select rows 1 and 2, then jump to row 3 and extend up to row 2. The copy below thus
    // shows that the first range is gone, and that lines selected from the bottom up still come
    // out from top to bottom.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(list, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(list, Qt::Key_Up, Qt::ShiftModifier);
    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(window->pmList->actions().contains(window->miCopy));
    window->miCopy->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              window->document().LineText(2) + u'\n' + window->document().LineText(3));

    // Adds row 0 to the selection without clearing it. It is selected last and lies apart from the
    // other two, yet has to come first in the copy.
    list->selectionModel()->select(list->model()->index(0, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QTest::keySequence(list, QKeySequence::Copy);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), window->document().LineText(0) + u'\n'
                                                         + window->document().LineText(2) + u'\n'
                                                         + window->document().LineText(3))
        << "lines in the order shown";

    QStringList captions;
    for (QAction *action : window->pmList->actions())
        captions.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(captions, (QStringList{"&Copy", "-", "2nd Left", "1st &Left", "&Search Term", "1st &Right",
                                     "2nd Right", "-", "1st Right, 1st Left", "1st Left, 1st Right", "-",
                                     "&Original Order"}));
    // The first two actions are Copy and a separator, so the sort keys begin at index 2 and "1st
    // Left" is at 3. Triggering its item shows that the context menu sorts as the menu bar does.
    window->pmList->actions().at(3)->menu()->actions().at(0)->trigger();   // 1st Left, No Second Sort
    EXPECT_EQ(shownOrder(), (QList<int>{1, 3, 0, 2}));
}

// Six rounds, three keys with the focus in the list and in the preview. The preview is a text
// widget that handles keys of its own, so closing has to work from there too. Each round opens a
// new window because the last one was deleted.
TEST_F(ConcordanceWindow, EscapeCtrlWAndCtrlF4CloseTheWindow)
{
    const QKeySequence keys[] = {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W),
                                 QKeySequence(Qt::CTRL | Qt::Key_F4)};
    for (const QKeySequence &key : keys) {
        for (const bool inPreview : {false, true}) {
            open(corpusBin());
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
            // The cast gives both branches the common type QWidget *; the two widget classes do
            // not convert to each other.
            QWidget *focus = inPreview ? static_cast<QWidget *>(window->wbPreview) : window->stgList;
            focus->setFocus();
            QTest::keySequence(focus, key);
            flushDeletes();
            EXPECT_FALSE(window) << key.toString().toStdString() << (inPreview ? " in the preview" : " in the list");
            EXPECT_EQ(main->session().ChldForms.MDIChildCount(), 0);
        }
    }
}

TEST_F(ConcordanceWindow, ActivationShowsTheCaptionInTheStatusBar)
{
    open(corpusBin(), QStringLiteral("Text, position: 34-67"));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    EXPECT_EQ(main->lblStatus1->text(), QStringLiteral("Text, position: 34-67"));
    // The status text belongs to the main window, and closing the concordance must not clear it.
    window->close();
    flushDeletes();
    EXPECT_EQ(main->lblStatus1->text(), QStringLiteral("Text, position: 34-67")) << "closing keeps the text";
}

TEST_F(ConcordanceWindow, ColumnFollowsTheListWidthOnceResizingStops)
{
    open(corpusBin());
    window->resize(500, 300);
    // The timer has to be running right after the resize: the column is adjusted when it runs out,
    // not at each size event.
    EXPECT_TRUE(window->tResize->isActive());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->tResize->isActive(); }, 2000));
    // The single column has to fill the viewport exactly. The check is repeated at a larger size,
    // so that a column that merely stayed wide enough would not pass.
    EXPECT_EQ(window->stgList->columnWidth(0), window->stgList->viewport()->width());
    window->resize(900, 500);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->tResize->isActive(); }, 2000));
    EXPECT_EQ(window->stgList->columnWidth(0), window->stgList->viewport()->width());
}

TEST_F(ConcordanceWindow, PreviewFetchesNoResourceNamedInTheText)
{
    // An image on disk that markup in a corpus could name.
    const QString image = writeText(QStringLiteral("dot.png"), QByteArray::fromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwAEhQGAhKmMIQAAAABJRU5ErkJggg=="));
    TPreviewBrowser browser;
    const QUrl url = QUrl::fromLocalFile(image);
    // Names the image by its full URL and by its bare file name, so both an absolute and a
    // relative reference are tried.
    browser.setHtml(QStringLiteral("<img src=\"%1\"><img src=\"dot.png\">").arg(url.toString()));
    // Showing the browser makes it lay out the page, which is when a text browser would ask for
    // its images.
    browser.show();
    QCoreApplication::processEvents();
    // Asks by way of the document and then calls the browser's loader directly. The file exists,
    // so an invalid result means that it was refused, not that it was not found.
    EXPECT_FALSE(browser.document()->resource(QTextDocument::ImageResource, url).isValid());
    EXPECT_FALSE(browser.loadResource(QTextDocument::ImageResource, url).isValid());
    EXPECT_FALSE(browser.openLinks());
    EXPECT_FALSE(browser.openExternalLinks());
}

}  // namespace
