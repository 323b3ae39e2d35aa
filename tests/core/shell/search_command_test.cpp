/*
 * Runs whole searches over a real session with two small files and reads the outcome from the
 * distributions opened and the dialogues shown. A search first confirms its options into the
 * shared settings and then calls DoSearch, which re-indexes files where needed before it matches.
 * What has to be re-indexed depends on soWords, on the mode each file was last indexed in and on
 * the session's NeedToReparceCorpus flag, so several tests change these between two searches. Such
 * tests depend on the order of their steps.
 */
#include "core/shell/search_command.h"

#include "core/common/errors.h"
#include "core/indexing/indexed_file.h"
#include "core/jobs/session_fixture.h"
#include "core/results/concordance_document.h"
#include "core/shell/search_options.h"
#include "support/qt_print.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The files are written here but not loaded, which leaves the corpus empty for the test that needs
// it so. "cat" occurs twice in a.txt and once in b.txt, hence the total of 3 further down.
class SearchCommand : public SessionFixture {
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        A = writeFile(QStringLiteral("a.txt"), "One cat! Two cat. Three.\n");
        B = writeFile(QStringLiteral("b.txt"), "A cat here! And there.\n");
    }

    // Area 1 takes in the whole corpus; area 2, set by some tests, takes the active file alone.
    TSearchOptions options(int syntax, const QString &pattern) const
    {
        TSearchOptions o;
        o.syntax = syntax;
        o.pattern = pattern;
        o.area = 1;
        o.sentences = true;
        return o;
    }

    // Confirming comes first, as when a dialog is accepted, so the settings already agree with the
    // options when the search runs.
    void search(const TSearchOptions &o, TIndexedFile *active = nullptr)
    {
        ConfirmSearchOptions(o, appSettings());
        DoSearch(*Session, o, active, Factory, Progress, Dialogue);
    }

    // The order is relied on below: corpusFile(0) is a.txt and corpusFile(1) is b.txt.
    void loadBoth()
    {
        Session->AddFileToCorpus(A, &Progress);
        Session->AddFileToCorpus(B, &Progress);
    }

    QString A, B;
};

// Sets StopProcessing as soon as indexing reports a file, as Cancel would.
class CancellingProgress : public ProgressSink {
public:
    void setText(const QString &) override { StopProcessing = true; }
};

} // namespace

TEST_F(SearchCommand, OpensOneDistributionPerBinSetWithBins)
{
    loadBoth();
    const struct {
        const char *row;
        bool paragraphs;
        bool separateTexts;
        QStringList titles;
    } cases[] = {
        {"sentences, combined", false, false, {"\"cat\" distribution in sentences"}},
        {"sentences and paragraphs, combined", true, false,
         {"\"cat\" distribution in sentences", "\"cat\" distribution in paragraphs"}},
        {"sentences, separate for each text", false, true,
         {"\"cat\" distribution in sentences of \"a.txt\" text", "\"cat\" distribution in sentences of \"b.txt\" text"}},
    };
    for (const auto &c : cases) {
        // Distributions of the previous row would otherwise still be open and add their titles to
        // this row's list.
        Session->ChldForms.CloseAllForms();
        TSearchOptions o = options(1, QStringLiteral("cat"));
        o.paragraphs = c.paragraphs;
        o.separateTexts = c.separateTexts;
        search(o);
        EXPECT_EQ(distributionTitles(), c.titles) << c.row;
    }
}

TEST_F(SearchCommand, EmptyCorpusWarnsAndSearchesNothing)
{
    search(options(1, QStringLiteral("cat")));
    EXPECT_EQ(Dialogue.texts(ScriptedDialogue::Kind::Warning), QStringList{"There is no files in current corpus."});
    EXPECT_EQ(Session->ChldForms.MDIChildCount(), 0);
}

TEST_F(SearchCommand, ActiveWindowAreaSearchesOnlyAFileOfTheCorpus)
{
    loadBoth();
    TSearchOptions o = options(1, QStringLiteral("cat"));
    o.area = 2;

    // A file object that was never added to the corpus. Being non-null is not enough: like the
    // null before it, it must lead to no search and no message.
    TIndexedFile stranger;
    search(o, nullptr);
    search(o, &stranger);
    EXPECT_EQ(Session->ChldForms.MDIChildCount(), 0) << "no usable active file: the command ends silently";
    EXPECT_TRUE(Dialogue.shown().isEmpty());

    // b.txt is the active file, so one text and one match are counted instead of the corpus totals
    // of 2 and 3.
    search(o, &Session->corpusFile(1));
    ASSERT_EQ(distributions().size(), 1u);
    EXPECT_EQ(distributions().front()->SavedBinSet().TotalTexts, 1);
    EXPECT_EQ(distributions().front()->SavedBinSet().TotalMatches, 1);
}

TEST_F(SearchCommand, CharacterRegexSearchReindexesAndTheNextWordSearchUndoesIt)
{
    loadBoth();
    // With soWords off, a regular expression is matched against characters, which needs another
    // kind of index than a word search. Each search has to bring both files into its own mode.
    appSettings().soWords = false;
    search(options(2, QStringLiteral("ca.")));
    EXPECT_TRUE(Session->corpusFile(0).ParcedForChracterRegEx());
    EXPECT_TRUE(Session->corpusFile(1).ParcedForChracterRegEx());

    appSettings().soWords = true;
    search(options(1, QStringLiteral("cat")));
    EXPECT_FALSE(Session->corpusFile(0).ParcedForChracterRegEx());
    EXPECT_FALSE(Session->corpusFile(1).ParcedForChracterRegEx());
}

// Regression: an expression that does not compile threw away the index of the first
// file before failing, so every later word search stopped on "has not been indexed".
TEST_F(SearchCommand, InvalidCharacterExpressionKeepsEveryIndex)
{
    loadBoth();
    appSettings().soWords = false;
    // The group is left open, so the expression cannot compile. The error has to come before any
    // index is dropped, which the loop checks for both files.
    EXPECT_THROW(search(options(2, QStringLiteral("(ca"))), RegexError);
    for (int i = 0; i < Session->corpusCount(); ++i)
        EXPECT_TRUE(Session->corpusFile(i).Parced()) << i;

    appSettings().soWords = true;
    search(options(1, QStringLiteral("cat")));
    ASSERT_EQ(distributions().size(), 1u);
    EXPECT_EQ(distributions().front()->SavedBinSet().TotalMatches, 3);
}

// Regression: re-indexing only the files left in character mode used to clear
// NeedToReparceCorpus, so the other files kept an index built with old settings.
TEST_F(SearchCommand, ChangedSettingsReindexEveryFileEvenAfterAPartialReindex)
{
    // With "." alone, a.txt has 2 sentences and b.txt has 1, as "!" does not end one yet.
    appSettings().tsSentencesDelimiters = QStringLiteral(".");
    loadBoth();
    appSettings().soWords = false;
    {
        TSearchOptions regex = options(2, QStringLiteral("ca."));
        // Only b.txt is put into character mode, so the two files are in different states when the
        // next word search begins.
        regex.area = 2;
        search(regex, &Session->corpusFile(1));
    }
    appSettings().soWords = true;
    appSettings().tsSentencesDelimiters = QStringLiteral(".!");
    // The settings are assigned directly here, so the test raises the flag itself to say that the
    // indexes are out of date.
    Session->NeedToReparceCorpus = true;
    Session->ChldForms.CloseAllForms();

    search(options(1, QStringLiteral("cat")));

    EXPECT_FALSE(Session->NeedToReparceCorpus);
    ASSERT_EQ(distributions().size(), 1u);
    // Had b.txt alone been re-indexed, the old 2 sentences of a.txt would give 4 in place of 5.
    EXPECT_EQ(distributions().front()->SavedBinSet().TotalSentences, 5) << "a.txt has 3 sentences with '!', b.txt 2";
}

TEST_F(SearchCommand, CancelDuringReindexingOpensNothingAndKeepsTheFlag)
{
    loadBoth();
    appSettings().soWords = false;
    Session->NeedToReparceCorpus = true;
    CancellingProgress cancelling;
    TSearchOptions o = options(2, QStringLiteral("ca."));
    // The helper would pass the ordinary Progress, so its two steps are written out here to hand
    // over the cancelling one.
    ConfirmSearchOptions(o, appSettings());

    DoSearch(*Session, o, nullptr, Factory, cancelling, Dialogue);

    EXPECT_TRUE(StopProcessing);
    // The flag must survive a cancelled run, or the next search would take the outdated indexes
    // for current ones.
    EXPECT_TRUE(Session->NeedToReparceCorpus);
    EXPECT_EQ(Session->ChldForms.MDIChildCount(), 0);
}

TEST_F(SearchCommand, SavesTheSettingsUnlessABatchRuns)
{
    loadBoth();
    // The batch case goes first because it checks that the file is absent; after one ordinary
    // search the file would exist.
    Session->BatchRunning = true;
    search(options(1, QStringLiteral("cat")));
    EXPECT_FALSE(QFileInfo::exists(Session->settingsFile()));

    Session->BatchRunning = false;
    search(options(1, QStringLiteral("cat")));
    EXPECT_TRUE(QFileInfo::exists(Session->settingsFile()));
}

// Regression: the file-name cache lower-cased paths, so the concordance of a corpus file
// whose path has capitals could not open it and showed empty lines.
TEST_F(SearchCommand, ConcordanceReadsAFileWhosePathHasCapitals)
{
    // Opening a file for writing does not create its folder, so the folder is made first.
    ASSERT_TRUE(QDir(Folder.path()).mkpath(QStringLiteral("Corpus Mixed")));
    Session->AddFileToCorpus(writeFile(QStringLiteral("Corpus Mixed/Cats.TXT"), "One cat here.\n"), &Progress);
    search(options(1, QStringLiteral("cat")));
    ASSERT_EQ(distributions().size(), 1u);

    // A reference into the open distribution, which must not be closed while the bins are being
    // read.
    const TBinSet &found = distributions().front()->SavedBinSet();
    int bin = 0;
    // The single match lies in one bin and the others are empty, so the loop skips to it. The
    // bound is tested before GetBin, and the assertion after the loop stops the test if no bin
    // held a match.
    while (bin < found.Count() && found.GetBin(bin).Count() == 0)
        ++bin;
    ASSERT_LT(bin, found.Count());
    TConcordanceDocument concordance;
    concordance.GetInfoFromBin(found.GetBin(bin));
    ASSERT_EQ(concordance.LineCount(), 1);
    EXPECT_EQ(concordance.FileName(concordance.Line(0).Match), path(QStringLiteral("Corpus Mixed/Cats.TXT")));
    // The line text is read from the file through its path, with the match set in square brackets,
    // so a path that could not be opened would fail here.
    EXPECT_EQ(concordance.LineText(0), QStringLiteral("One [cat] here."));
}
