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

#include "../shell/gui_test_fixture.h"
#include "dialog_test_fixture.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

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
        session.ChldForms.CloseAllForms();
        THeadlessDocumentFactory factory;
        ProgressSink progress;
        DoSearch(session, options, nullptr, factory, progress, dialogue);
        if (session.ChldForms.MDIChildCount() != 1) {
            ADD_FAILURE() << "one distribution expected";
            return -1;
        }
        auto *results = dynamic_cast<TResultsDocumentAccess *>(session.ChldForms.child(0));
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
    EXPECT_FALSE(main->session().NeedToReparceCorpus);
}

// Regression: with "XML Settings..." hidden, an XML corpus the default settings do not
// read could not be set up from the main window, and loading it said nothing.
TEST_F(SettingsMenus, AnXmlCorpusIsReadOnceItsPresetIsChosenFromTheMenu)
{
    const QString bnc = QStringLiteral(TARNVALE_FIXTURES "/xml/bnc.xml");
    loadCorpus({bnc});
    EXPECT_EQ(dialogue.texts(ScriptedDialogue::Kind::Warning), QStringList({NoWordsWarning(bnc)}));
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

} // namespace
