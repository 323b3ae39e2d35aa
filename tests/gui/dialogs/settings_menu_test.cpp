/*
 * Opens the settings dialogs from the main window's menu and follows what they change: the
 * settings file, the word counts of the next search, and the index cache of a later session. Each
 * test arms whenShown before it triggers the menu item, because the dialog is handled while
 * trigger() is still running. A change to how text is split into words raises NeedToReparceCorpus;
 * the next search then parses the loaded corpus anew and clears the flag.
 */
#include "core/common/progress.h"
#include "core/results/results_document.h"
#include "core/shell/document_access.h"
#include "core/shell/headless_documents.h"
#include "core/shell/search_command.h"
#include "core/shell/search_options.h"
#include "gui/dialogs/frm_options.h"
#include "gui/dialogs/frm_xml_settings.h"
#include "core/shell/shell_texts.h"
#include "gui/shell/command_plugs.h"
#include "core/indexing/index_cache.h"
#include "support/private_folder_files.h"

#include "../shell/gui_test_fixture.h"
#include "dialog_test_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <sys/stat.h>

namespace {

class SettingsMenus : public ShellGuiTest {
protected:
    SettingsMenus()
    {
        PlugCommands(*main);
        main->show();
    }

    QString settingsFile() const { return main->session().settingsFile(); }

    // The words of the searched text, as a search for `pattern` over the corpus counts them.
    int searchedWords(const QString &pattern)
    {
        TSearchOptions options;
        options.syntax = 1;
        options.pattern = pattern;
        options.area = 1;
        options.texts = true;
        ConfirmSearchOptions(options, appSettings());
        TSession &session = main->session();
        // Leftover windows would spoil the check for exactly one child and could make child(0) the
        // result of an earlier search.
        session.ChldForms.CloseAllForms();
        THeadlessDocumentFactory factory;
        ProgressSink progress;
        DoSearch(session, options, nullptr, factory, progress, dialogue);
        if (session.ChldForms.MDIChildCount() != 1) {
            ADD_FAILURE() << "one distribution expected";
            // ASSERT macros cannot be used in a function that returns a value, hence the explicit
            // failure. The -1 matches no word count a caller expects.
            return -1;
        }
        auto *results = dynamic_cast<TResultsDocumentAccess *>(session.ChldForms.child(0));
        // TotalWords counts the words searched, not the hits: "stay" occurs once in the text used
        // below and yields 6.
        return results->resultsDocument().SavedBinSet().TotalWords;
    }
};

TEST_F(SettingsMenus, EachSettingsItemOpensItsDialogAndTheSettingsAreSavedAfterwards)
{
    const TMainMenu &m = main->menu();
    const struct {
        QAction *item;
        const char *caption;
        bool saves;
    } rows[] = {
        {m.miTextSettings, "Text Settings", true},
        {m.miOptionsTextSettings, "Text Settings", true},
        {m.miGeneralOptions, "Options", true},
        {m.miNormalTags, "Tag Setting", true},
        {m.miPartOfSpeechTags, "Part of Speech Tags Setting", true},
        {m.miXMLSettings, "XML Settings", true},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.caption);
        // With the file gone beforehand, finding it afterwards proves that this item wrote it. The
        // dialog is rejected, so saving does not depend on OK.
        QFile::remove(settingsFile());
        EXPECT_TRUE(row.item->isVisible() && row.item->isEnabled());
        QString shownCaption;
        whenShown<QDialog>([&shownCaption](QDialog &dialog) {
            shownCaption = dialog.windowTitle();
            dialog.reject();
        });
        row.item->trigger();
        EXPECT_EQ(shownCaption, QLatin1String(row.caption));
        EXPECT_EQ(QFileInfo::exists(settingsFile()), row.saves);
    }
}

TEST_F(SettingsMenus, AChangedWordDelimiterReachesTheNextSearch)
{
    loadCorpus({writeText(QStringLiteral("a.txt"), "Well-known words stay well-known.\n")});
    // With the hyphen as a delimiter, Well, known, words, stay, well, known make 6. Once it is
    // removed, the same line gives Well-known, words, stay, well-known, which is 4.
    EXPECT_EQ(searchedWords(QStringLiteral("stay")), 6);

    // Without the hyphen among the delimiters, "well-known" is one word.
    whenShown<TfrmOptions>([](TfrmOptions &options) {
        options.edtWrdDelims->setText(options.edtWrdDelims->text().remove(QLatin1Char('-')));
        QTest::mouseClick(options.btnOk, Qt::LeftButton);
    });
    main->menu().miGeneralOptions->trigger();
    EXPECT_TRUE(main->session().NeedToReparceCorpus);
    EXPECT_TRUE(QFile(settingsFile()).exists());
    EXPECT_EQ(searchedWords(QStringLiteral("stay")), 4);
    // The search above parsed the corpus with the new delimiters and lowered the flag; the file
    // was not loaded again.
    EXPECT_FALSE(main->session().NeedToReparceCorpus);
}

// Regression: with "XML Settings..." hidden, an XML corpus the default settings do not
// read could not be set up from the main window, and loading it said nothing.
TEST_F(SettingsMenus, AnXmlCorpusIsReadOnceItsPresetIsChosenFromTheMenu)
{
    const QString bnc = QStringLiteral(TARNVALE_FIXTURES "/xml/bnc.xml");
    loadCorpus({bnc});
    EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::Warning), QStringList({NoWordsWarning(bnc)}));
    // The same loaded corpus is searched before and after the preset is chosen: 0 words with the
    // defaults, 12 once the next search has parsed it with the preset's settings.
    EXPECT_EQ(searchedWords(QStringLiteral("the")), 0);

    whenShown<TfrmXMLSettings>([](TfrmXMLSettings &dialog) {
        for (QAction *choice : dialog.btnLoadPreset->menu()->actions())
            if (choice->text() == QStringLiteral("BNC XML (bnc.xxs)"))
                choice->trigger();
        QTest::mouseClick(dialog.btnOk, Qt::LeftButton);
    });
    main->menu().miXMLSettings->trigger();
    EXPECT_TRUE(main->session().NeedToReparceCorpus);
    EXPECT_TRUE(QFile(settingsFile()).exists());
    EXPECT_EQ(searchedWords(QStringLiteral("the")), 12);
}

// The desktop program keeps indexes between sessions: a corpus loaded again in a fresh
// session is read from the index cache, until "General Options" turns it off; then the
// index files are temporary ones again.
TEST_F(SettingsMenus, AFreshSessionTakesTheCachedIndexesUntilTheOptionsTurnTheCacheOff)
{
    indexCacheOptions().Enabled = true;  // as the desktop program starts
    // The options object outlives the test, and an ASSERT can leave the test early; the guard
    // resets the options on either way out.
    const auto off = qScopeGuard([] { indexCacheOptions() = TIndexCacheOptions{}; });
    const QString cache = home.filePath(QStringLiteral("cache/tarnvale"));
    const QStringList corpus{writeText(QStringLiteral("a.txt")), writeText(QStringLiteral("b.txt"), "Two more.\n")};
    // Counts the cache entries a session has taken. Taking one adds a hard link to the same file,
    // so st_nlink rises above 1, while an entry that merely lies in the cache has one name. The
    // comparison converts to int, so each match adds 1.
    const auto entriesTaken = [&] {
        int taken = 0;
        for (const QFileInfo &entry : QDir(cache).entryInfoList({QStringLiteral("*.tvc")}, QDir::Files)) {
            struct stat status {};
            taken += stat(QFile::encodeName(entry.filePath()).constData(), &status) == 0 && status.st_nlink > 1;
        }
        return taken;
    };
    // Imitates a restart of the program. The old window and its pending deletes go first, then the
    // settings are reset, then a new window is built. The reset has to come before the new window,
    // or it would wipe what the start has read from the settings file.
    const auto freshSession = [&] {
        main.reset();
        flushDeletes();
        appSettings().SetDefaults();  // a new process: only the settings file says otherwise
        main = std::make_unique<TfrmMain>();
        PlugCommands(*main);
        main->show();
    };
    loadCorpus(corpus);
    EXPECT_EQ(QDir(cache).entryList({QStringLiteral("*.tvc")}, QDir::Files).size(), 2) << "kept";
    freshSession();
    loadCorpus(corpus);
    EXPECT_EQ(main->session().corpusCount(), 2);
    EXPECT_EQ(entriesTaken(), 2) << "read from the cache";
    // The two words of b.txt are part of these 6; the same total must come out at the end with the
    // cache off.
    EXPECT_EQ(searchedWords(QStringLiteral("more")), 6);

    whenShown<TfrmOptions>([](TfrmOptions &options) {
        EXPECT_TRUE(options.cbUseIndexCache->isChecked());
        EXPECT_EQ(options.edtIndexCacheLimit->text(), QStringLiteral("0"));
        options.cbUseIndexCache->setChecked(false);
        EXPECT_FALSE(options.edtIndexCacheLimit->isEnabled());
        QTest::mouseClick(options.btnOk, Qt::LeftButton);
    });
    main->menu().miGeneralOptions->trigger();
    EXPECT_FALSE(main->session().NeedToReparceCorpus) << "the indexes stay as they are";
    // With the folder gone, its absence at the end shows that the new session wrote nothing to the
    // cache.
    ASSERT_TRUE(QDir(cache).removeRecursively());
    freshSession();
    EXPECT_FALSE(appSettings().maUseIndexCache) << "read from the saved settings";
    loadCorpus(corpus);
    EXPECT_EQ(searchedWords(QStringLiteral("more")), 6);
    EXPECT_FALSE(QFileInfo::exists(cache)) << "nothing kept";
    const QStringList indexFiles = temporaryIndexFiles();
    // An empty list would let the loop below pass without checking a file.
    EXPECT_FALSE(indexFiles.isEmpty());
    for (const QString &name : indexFiles) {
        struct stat status {};
        ASSERT_EQ(stat(QFile::encodeName(privateFolderPath() + u'/' + name).constData(), &status), 0);
        EXPECT_EQ(status.st_nlink, 1u) << "a temporary file of its own, no cache entry's link";
    }
}

} // namespace
