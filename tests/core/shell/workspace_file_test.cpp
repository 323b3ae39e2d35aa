/*
 * Checks that a session's workspace can be saved to one file and rebuilt from it, and what happens
 * when the file is unusual or cannot be used. SaveWorkspaceToFile writes settings, cached file
 * names, windows and corpus; LoadWorkspaceFromFile puts them back, opening windows through Factory
 * and reporting through Dialogue, both from SessionFixture. After the round trip come hand-written
 * files: odd letter case, damaged content, an older format, a missing file and unreadable corpus
 * files. For a refused workspace the tests set up a session first and then check that it is
 * unchanged.
 */
#include "core/shell/workspace_file.h"

#include "core/common/errors.h"
#include "core/jobs/session_fixture.h"
#include "core/search/file_name_cache.h"
#include "core/settings/xml_document.h"
#include "support/qt_print.h"

#include <QDir>

namespace {

// Adds a ready-made distribution and a look into saved files to the session fixture.
class WorkspaceFile : public SessionFixture {
protected:
    // A distribution of two position bins, with one match in the corpus file `file`.
    std::unique_ptr<TResultsDocument> distribution(const QString &pattern, const QString &file)
    {
        TBinSet binSet;
        binSet.PrepareBinsFromString(QStringLiteral("1 #"));
        binSet.Pattern = pattern;
        binSet.TotalMatches = 1;
        binSet.TotalWords = 7;
        TMatch match;
        match.WordsFromBeginning = 1;
        match.BeginOffest = 1;
        match.EndOffset = 3;
        // A match stores an index into the file name cache, not the path. That is why a workspace
        // has to carry the cache, and why the round trip compares names instead of indexes.
        match.FileNameIndex = CacheFileName(file);
        // The match goes into the first of the two bins; the second stays empty.
        binSet.GetBin(0).AddMatch(match);
        return TResultsDocument::CreateFromBinSet(binSet, QStringLiteral("."));
    }

    // Reads the file again from disk and returns the names in file order, so a test can check the
    // order of the sections as well as their presence.
    QStringList topLevelNames(const QString &file)
    {
        QStringList names;
        XmlDocument document = XmlDocument::load(file);
        for (const auto &element : document.root().children())
            names.append(element->name());
        return names;
    }
};

// Registers and unregisters like the concordance window, which workspaces leave out.
class FakeConcordance : public TChildDocument {
public:
    TChildKind childKind() const override { return TChildKind::Concordance; }
    QString windowMenuCaption() const override { return QStringLiteral("Concordance"); }
    // The object deletes itself, so it has to be created with new and must not be used after this
    // call.
    void closeChild() override { delete this; }
};

} // namespace

TEST_F(WorkspaceFile, SavedWorkspaceLoadsBackWithCorpusDocumentsAndSettings)
{
    const QString a = writeFile(QStringLiteral("a.txt"), "One two three. Four five.\n");
    const QString b = writeFile(QStringLiteral("b.txt"), "Six seven eight.\n");
    Session->AddFileToCorpus(a, &Progress);
    Session->AddFileToCorpus(b, &Progress);
    Factory.OpenText({a, {10, 20, 300, 200, TWindowPlacement::Normal}});
    Factory.OpenResults(distribution(QStringLiteral("two"), a));
    // Placed between the two distributions, so the saved list also shows that leaving it out does
    // not disturb the order of its neighbours.
    Session->ChldForms.Add(new FakeConcordance);
    Factory.OpenResults(distribution(QStringLiteral("seven"), b));
    // Changed before saving, so the value found after the load can be told from the one
    // SetDefaults puts back.
    appSettings().tsSentencesDelimiters = QStringLiteral(".!");
    const QString workspace = path(QStringLiteral("work.twf"));

    SaveWorkspaceToFile(*Session, workspace);

    EXPECT_EQ(topLevelNames(workspace), (QStringList{"Settings", "General", "FNCache", "Forms", "Corpus"}));
    XmlDocument saved = XmlDocument::load(workspace);
    QStringList forms;
    for (const auto &form : saved.needTop(QStringLiteral("Forms")).children())
        forms.append(form->name());
    EXPECT_EQ(forms, (QStringList{"TextForm", "ResultsForm", "ResultsForm"})) << "concordances are not saved";

    // Windows, corpus and settings are emptied before the load, so what the checks below find can
    // only have come from the file.
    Session->ChldForms.CloseAllForms();
    Session->UnloadCorpus();
    appSettings().SetDefaults();
    LoadWorkspaceFromFile(*Session, workspace, Factory, Progress, Dialogue);

    EXPECT_EQ(corpusNames(), (QStringList{a, b}));
    // The corpus files are indexed again by the load, not merely listed.
    EXPECT_TRUE(Session->corpusFile(1).Parced());
    EXPECT_EQ(appSettings().tsSentencesDelimiters, QStringLiteral(".!"));
    // Three windows, not four: the text and the two distributions come back, the concordance does
    // not.
    ASSERT_EQ(Session->ChldForms.MDIChildCount(), 3);
    EXPECT_EQ(Session->ChldForms.child(0)->shownFileName(), a);
    EXPECT_EQ(distributionTitles(), (QStringList{"\"two\" distribution in sentences",
                                                 "\"seven\" distribution in sentences"}));
    // The last distribution is the one for "seven", whose match lies in b.txt. Looking its index
    // up must give b, so an index tied to the wrong cache entry would show here.
    const TBinSet &restored = distributions().back()->SavedBinSet();
    ASSERT_EQ(restored.Count(), 2);
    ASSERT_EQ(restored.GetBin(0).Count(), 1);
    EXPECT_EQ(cachedFileName(restored.GetBin(0).GetMatch(0).FileNameIndex), b);
    EXPECT_TRUE(Dialogue.shown().isEmpty());
}

TEST_F(WorkspaceFile, FormsAreFoundWhateverTheirLetterCase)
{
    // The names of the two known forms are in all lower and all upper case, and the unknown
    // element between them must be skipped, which leaves two windows. The text file named does not
    // exist, and its window is opened all the same.
    const QString workspace = writeFile(QStringLiteral("cases.twf"),
                                        "<Settings/><General Version=\"3\"/><Forms>"
                                        "<textform FileName=\"/x/a.txt\"/><Other/>"
                                        "<RESULTSFORM Title=\"T\"><BinSet><Bin BinType=\"1\" ValFrom=\"1\"/></BinSet>"
                                        "</RESULTSFORM></Forms>");

    LoadWorkspaceFromFile(*Session, workspace, Factory, Progress, Dialogue);

    ASSERT_EQ(Session->ChldForms.MDIChildCount(), 2);
    EXPECT_EQ(Session->ChldForms.child(0)->shownFileName(), QStringLiteral("/x/a.txt"));
    EXPECT_EQ(distributionTitles(), QStringList{"T"});
    // The saved set holds a single bin, which gives one row.
    EXPECT_EQ(distributions().front()->RowCount(), 1);
}

// Regression: a damaged workspace used to reset the settings and unload the corpus
// before failing, so the next save overwrote the user's settings with defaults.
TEST_F(WorkspaceFile, UnreadableWorkspaceChangesNothing)
{
    // xmlError tells which exception a row must raise: XmlError for text that cannot be parsed,
    // ConversionError for well-formed XML with a value that does not fit its setting.
    const struct {
        const char *row;
        QByteArray content;
        bool xmlError;
    } cases[] = {
        {"not XML", "<Settings><General", true},
        {"a setting that is not a number", "<Settings><soWords Value=\"maybe\"/></Settings><General Version=\"2\"/>",
         false},
    };
    // The corpus file, the delimiter and the workspace name set here are compared after each
    // failed load. They are not set up again between rows, so damage done by one row would also
    // show in the next.
    Session->AddFileToCorpus(writeFile(QStringLiteral("kept.txt"), "Kept here.\n"), &Progress);
    appSettings().tsSentencesDelimiters = QStringLiteral("!");
    Session->WorkSpaceFile = QStringLiteral("/w/current.twf");

    for (const auto &c : cases) {
        const QString workspace = writeFile(QStringLiteral("bad.twf"), c.content);
        try {
            LoadWorkspaceFromFile(*Session, workspace, Factory, Progress, Dialogue);
            ADD_FAILURE() << c.row << ": no error";
        } catch (const XmlError &) {
            EXPECT_TRUE(c.xmlError) << c.row;
        } catch (const ConversionError &) {
            EXPECT_FALSE(c.xmlError) << c.row;
        }
        EXPECT_EQ(appSettings().tsSentencesDelimiters, QStringLiteral("!")) << c.row;
        EXPECT_EQ(Session->corpusCount(), 1) << c.row;
        EXPECT_EQ(Session->WorkSpaceFile, QStringLiteral("/w/current.twf")) << c.row;
    }
}

TEST_F(WorkspaceFile, OlderWorkspaceWarnsAndKeepsOnlyItsSettings)
{
    appSettings().tsSentencesDelimiters = QStringLiteral("!");
    Session->AddFileToCorpus(writeFile(QStringLiteral("kept.txt"), "Kept here.\n"), &Progress);
    // There is no General element with a version, which marks the file as older. It still names a
    // form and a corpus file, so the checks can show that both are ignored.
    const QString workspace = writeFile(QStringLiteral("old.twf"),
                                        "<Settings><tsSentencesDelimiters Value=\"?\"/></Settings>"
                                        "<Forms><TextForm FileName=\"/x/a.txt\"/></Forms>"
                                        "<Corpus><CorpusItem FileName=\"/x/a.txt\"/></Corpus>");

    LoadWorkspaceFromFile(*Session, workspace, Factory, Progress, Dialogue);

    EXPECT_EQ(Dialogue.texts(ScriptedDialogue::Kind::Warning),
              QStringList{"Selected file belongs to older version of Tarnvale - it can not be loaded."});
    // The settings are taken from the old file even though the rest is refused.
    EXPECT_EQ(appSettings().tsSentencesDelimiters, QStringLiteral("?"));
    // The count is 0 and not 1: the file loaded before is gone too, so the corpus is unloaded even
    // for an older workspace.
    EXPECT_EQ(Session->corpusCount(), 0);
    EXPECT_EQ(Session->ChldForms.MDIChildCount(), 0);
}

TEST_F(WorkspaceFile, MissingWorkspaceDoesNothing)
{
    appSettings().tsSentencesDelimiters = QStringLiteral("!");
    // The file was never written. The load returns without an exception, which would otherwise
    // fail the test, and leaves the settings alone.
    LoadWorkspaceFromFile(*Session, path(QStringLiteral("none.twf")), Factory, Progress, Dialogue);
    EXPECT_EQ(appSettings().tsSentencesDelimiters, QStringLiteral("!"));
}

// Regression: a workspace one of whose corpus files had gone unloaded the corpus and
// opened its windows beside the user's before it failed: the session was damaged.
TEST_F(WorkspaceFile, AWorkspaceNamingFilesThatCannotBeReadIsRefusedWhole)
{
    const QString a = writeFile(QStringLiteral("a.txt"), "One.\n");
    const QString gone = path(QStringLiteral("gone.txt"));
    const QString folder = path(QStringLiteral("folder.txt"));
    ASSERT_TRUE(QDir().mkdir(folder));
    // The workspace is put together by hand because a missing file and a folder cannot be added to
    // a session's corpus, so saving a session would not produce it.
    XmlDocument document;
    // The file gets "?" and the session is set to "!" afterwards, so settings taken over before
    // the refusal would be noticed.
    appSettings().tsSentencesDelimiters = QStringLiteral("?");
    appSettings().ToXml(document);
    // Written with the current version, so the refusal comes from the corpus files and not from
    // the check for older workspaces.
    document.appendTop(QStringLiteral("General")).setInt(QStringLiteral("Version"), WorkspaceVersion);
    XmlElement &corpus = document.appendTop(QStringLiteral("Corpus"));
    // The first file is readable, but that must not get it loaded: one bad name is enough to
    // refuse the workspace.
    for (const QString &file : {a, gone, folder})
        corpus.appendChild(QStringLiteral("CorpusItem")).setAttribute(QStringLiteral("FileName"), file);
    const QString workspace = path(QStringLiteral("moved.twf"));
    document.save(workspace);
    appSettings().tsSentencesDelimiters = QStringLiteral("!");
    const QString kept = writeFile(QStringLiteral("kept.txt"), "Kept here.\n");
    Session->AddFileToCorpus(kept, &Progress);
    Factory.OpenResults(distribution(QStringLiteral("kept"), kept));
    Session->WorkSpaceFile = path(QStringLiteral("previous.twf"));

    try {
        LoadWorkspaceFromFile(*Session, workspace, Factory, Progress, Dialogue);
        ADD_FAILURE() << "no error";
    } catch (const FileError &error) {
        // Both unreadable files are listed with their own reasons, not just the first, and the
        // readable one is not mentioned. Passing three values to one arg call fills the places in
        // a single pass, so a percent sign within a path is not taken for a place.
        EXPECT_EQ(error.message(), QStringLiteral("cannot open the workspace %1: these corpus files cannot be read:\n"
                                                  "%2: No such file or directory\n"
                                                  "%3: it is not a regular file")
                                       .arg(workspace, gone, folder));
    }
    // Corpus, windows, settings and workspace name are as they were before the attempt, so the
    // files have to be checked before anything is closed or unloaded.
    EXPECT_EQ(corpusNames(), QStringList{kept});
    EXPECT_EQ(Session->ChldForms.MDIChildCount(), 1);
    EXPECT_EQ(appSettings().tsSentencesDelimiters, QStringLiteral("!"));
    EXPECT_EQ(Session->WorkSpaceFile, path(QStringLiteral("previous.twf")));
}
