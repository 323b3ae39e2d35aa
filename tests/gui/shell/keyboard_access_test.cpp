// The main window from the keyboard: every menu and item has a mnemonic of its own,
// Alt+letter and F10 open the menus, and the common commands have their usual keys.

#include "gui/shell/main_menu.h"
#include "gui_test_fixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

namespace {

// The letters that open the entries of one menu (or of the menu bar), lower-cased, in
// order; an entry without one shows as "?".
QString mnemonicsOf(const QList<QAction *> &actions)
{
    QString letters;
    for (const QAction *action : actions) {
        // A separator can't be chosen, so it is passed over; counted in, it would show as "?" and
        // look like an entry without a letter.
        if (action->isSeparator())
            continue;
        // For "&File" the mnemonic is Alt+F, whose text ends in "F", so the entry adds "f". A
        // caption without an ampersand gives an empty sequence.
        const QKeySequence key = QKeySequence::mnemonic(action->text());
        letters += key.isEmpty() ? QStringLiteral("?") : key.toString().right(1).toLower();
    }
    return letters;
}

// Shows and activates the main window before each test, because QTest sends keys that the menu bar
// and the shortcuts answer only in an active window.
class KeyboardTest : public ShellGuiTest {
protected:
    void SetUp() override
    {
        main->show();
        activate();
    }
    // Keys go to the active window; a progress window that came and went may have
    // taken that from the main window.
    void activate()
    {
        main->activateWindow();
        // A failure here leaves only this helper. Called from SetUp it keeps the test body from
        // running; called from a test body, the test goes on and is marked as failed.
        ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    }
    void TearDown() override
    {
        // A menu left open by a failed expectation would take the keys of whatever runs next, so
        // it is closed while the main window still exists.
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }
};

TEST_F(KeyboardTest, EveryMenuAndItemHasAMnemonicOfItsOwn)
{
    const TMainMenu &m = main->menu();
    // A letter has to be unique only within one open menu, so each submenu is a row of its own,
    // while its caption also counts among the entries of its parent.
    const std::pair<const char *, QList<QAction *>> menus[] = {
        {"menu bar", main->menuBar()->actions()}, {"File", m.mnuFile->actions()},
        {"Tag Settings", m.mnuTagSettings->actions()}, {"Options", m.mnuOptions->actions()},
        {"Search", m.mnuSearch->actions()}, {"Batch jobs", m.mnuBatchJobs->actions()},
        {"Window", m.mnuWindow->actions()}, {"Close all", m.mnuCloseAll->actions()},
        {"Info", m.mnuInfo->actions()},
    };
    for (const auto &[name, actions] : menus) {
        SCOPED_TRACE(name);
        const QString letters = mnemonicsOf(actions);
        EXPECT_FALSE(letters.contains(u'?')) << letters.toStdString();
        // A shared letter is reported once for each entry that has it: "ff" fails twice.
        for (const QChar letter : letters)
            EXPECT_EQ(letters.count(letter), 1) << "twice: " << QString(letter).toStdString();
    }
}

TEST_F(KeyboardTest, AltLettersAndF10OpenTheMenus)
{
    const TMainMenu &m = main->menu();
    struct Row {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QMenu *opens;
    };
    const Row rows[] = {
        {"Alt+F", Qt::Key_F, Qt::AltModifier, m.mnuFile},
        {"Alt+S", Qt::Key_S, Qt::AltModifier, m.mnuSearch},
        {"Alt+B", Qt::Key_B, Qt::AltModifier, m.mnuBatchJobs},
        {"F10", Qt::Key_F10, Qt::NoModifier, m.mnuFile},
    };
    // Each menu must be closed again before the next row, or the open popup would get the next key
    // instead of the menu bar.
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        QTest::keyClick(main.get(), row.key, row.modifiers);
        EXPECT_TRUE(QTest::qWaitFor([&] { return row.opens->isVisible(); }, 1000));
        row.opens->close();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !row.opens->isVisible(); }, 1000));
    }
}

TEST_F(KeyboardTest, AnItemIsChosenByItsLetterInAnOpenMenu)
{
    int searched = 0;
    // Replaced before the corpus is loaded, since the search items need both a plugged-in command
    // and a corpus to be enabled.
    main->commands().DoSearch = [&searched](int syntax) { searched = syntax; };
    loadCorpus({writeText(QStringLiteral("a.txt"))});
    activate();
    QTest::keyClick(main.get(), Qt::Key_S, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return main->menu().mnuSearch->isVisible(); }, 1000));
    // The key goes to the open menu and not to the main window. T is the letter of "Word/&Tag...",
    // which passes syntax 3.
    QTest::keyClick(main->menu().mnuSearch, Qt::Key_T);
    EXPECT_TRUE(QTest::qWaitFor([&] { return searched == 3; }, 1000));
}

TEST_F(KeyboardTest, StandardKeysOpenAndSaveTheWorkspaceAndSearchForAWord)
{
    QStringList saved;
    int searched = 0;
    main->commands().SaveWorkspaceToFile = [&saved](const QString &name) { saved.append(name); };
    // An empty function is enough to enable the item; the test looks only at the dialog that
    // Ctrl+O brings up.
    main->commands().LoadWorkspaceFromFile = [](const QString &) {};
    main->commands().DoSearch = [&searched](int syntax) { searched = syntax; };
    loadCorpus({writeText(QStringLiteral("a.txt"))});
    // With a current workspace Ctrl+S saves to it without asking. That is why the save dialog is
    // listed just once below, for Ctrl+Shift+S.
    main->session().WorkSpaceFile = home.filePath(QStringLiteral("work.twf"));
    activate();

    QTest::keyClick(main.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::OpenFile), QStringList({"Open Workspace"}));
    QTest::keyClick(main.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saved, QStringList({home.filePath(QStringLiteral("work.twf"))}));
    QTest::keyClick(main.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::SaveFile), QStringList({"Save Workspace"}));
    QTest::keyClick(main.get(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(searched, 1);
}

} // namespace
