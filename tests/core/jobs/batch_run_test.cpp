/*
 * Runs job files through RunBatchJob() on a test session and checks the outcome, the result file
 * and the state in which the session is left. A job brings its own corpus and settings, while the
 * application settings are global; SetUp() therefore plants two values of the user's, and
 * expectUserSettingsBack() looks for them after runs that complete, fail or are cancelled. Text
 * results are cut into blocks, one for each table, so that titles and counts can be compared with
 * the session's windows or with another run.
 */
#include "core/jobs/batch_run.h"

#include "core/common/errors.h"
#include "core/jobs/session_fixture.h"
#include "core/jobs/job_document.h"
#include "core/jobs/test_job.h"
#include "core/shell/workspace_file.h"
#include "support/qt_print.h"

#include <QFileInfo>

namespace {

class BatchRun : public SessionFixture {
protected:
    void SetUp() override
    {
        // The base goes first, so that nothing it does to the settings can replace the values
        // planted below.
        SessionFixture::SetUp();
        // The user's own settings, which every run must give back.
        appSettings().tsSentencesDelimiters = QStringLiteral("!");
        appSettings().stWordPhrase = QStringLiteral("mine");
    }

    // Uses the fixture's own progress sink; the cancel test calls RunBatchJob() itself because it
    // needs another one.
    TBatchRunOutcome run(const QString &job) { return RunBatchJob(*Session, job, Factory, Progress, Dialogue); }

    // Also checks that the session no longer counts as running a batch, which matters most after
    // an error or a cancel.
    void expectUserSettingsBack()
    {
        EXPECT_EQ(appSettings().tsSentencesDelimiters, QStringLiteral("!"));
        EXPECT_EQ(appSettings().stWordPhrase, QStringLiteral("mine"));
        EXPECT_FALSE(Session->BatchRunning);
    }

    // The text result split into blocks, each starting at its 80-hyphen line.
    static QList<QStringList> blocks(const QByteArray &bytes)
    {
        QList<QStringList> found;
        // The first three bytes, the byte-order mark, are dropped without a look, so callers pass
        // a whole result file. Empty lines are skipped, which keeps the line numbers inside a
        // block fixed.
        for (const QString &line : QString::fromUtf8(bytes.mid(3)).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            if (line == QString(80, QLatin1Char('-')))
                found.append(QStringList());
            else if (!found.isEmpty())
                found.last().append(line);
        }
        return found;
    }

    static int frequencySum(const QStringList &block)
    {
        int sum = 0;
        for (int i = 1; i < block.size(); ++i)
            sum += block.at(i).section(QLatin1Char(','), -1).toInt();
        return sum;
    }
};

// Presses Cancel as soon as the progress names a text that begins with `when`.
class CancelWhenShown : public ProgressSink {
public:
    explicit CancelWhenShown(QString when) : FWhen(std::move(when)) {}
    void setText(const QString &text) override
    {
        // Setting the flag only asks for the cancel; the run goes on until it next looks at it. An
        // empty FWhen would match every text.
        if (text.startsWith(FWhen))
            StopProcessing = true;
    }

private:
    QString FWhen;
};

} // namespace

// A cancelled run was reported as "Job completed".
TEST_F(BatchRun, ACancelledRunSaysSoAndWritesNoResult)
{
    // One row stops the run while the corpus is built, the other once searching has begun, each
    // with another kind of result.
    const struct {
        const char *row;
        const char *cancelWhen;
        int resultType;
    } cases[] = {
        {"while the second corpus file is indexed", "Building index for file b.txt", jrtTextFile},
        {"during the first search", "Searching in file", jrtWorkspace},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        const QString job = path(QStringLiteral("job.tvj"));
        const QString result = path(c.resultType == jrtTextFile ? QStringLiteral("r.txt") : QStringLiteral("r.twf"));
        writeTestJob(job, threeTestPatterns(), twoTestCorpusFiles(), result, c.resultType);
        CancelWhenShown cancel{QString::fromUtf8(c.cancelWhen)};
        // The outcome must tell a cancelled run from a finished one, and no partial result may be
        // left on disk.
        EXPECT_EQ(RunBatchJob(*Session, job, Factory, cancel, Dialogue), TBatchRunOutcome::Cancelled);
        EXPECT_FALSE(QFileInfo::exists(result));
        // The run has to clear the flag itself, or the next one would start out cancelled.
        EXPECT_FALSE(StopProcessing);
        expectUserSettingsBack();
    }
    // The job file still holds the last row's job, so this run in the same session completes and
    // writes the workspace r.twf.
    EXPECT_EQ(run(path(QStringLiteral("job.tvj"))), TBatchRunOutcome::Completed);
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("r.twf"))));
}

TEST_F(BatchRun, TextResultHoldsOneBlockPerDistributionInPatternOrder)
{
    // A corpus file, a workspace name and an open text viewer are left in the session on purpose:
    // none of them may survive into the job's results.
    Session->AddFileToCorpus(writeFile(QStringLiteral("left-over.txt"), "Left over.\n"), &Progress);
    Session->WorkSpaceFile = path(QStringLiteral("users.twf"));
    Factory.OpenText({QStringLiteral("/x/open.txt")});
    const QString job = path(QStringLiteral("job.tvj"));
    const QString result = path(QStringLiteral("result.txt"));
    writeTestJob(job, threeTestPatterns(), twoTestCorpusFiles(), result, jrtTextFile);

    run(job);

    EXPECT_EQ(corpusNames(), twoTestCorpusFiles());
    // The first pattern gives one distribution, the second one for sentences and one for
    // paragraphs, the third one for each of the two texts: 1 + 2 + 2 = 5.
    EXPECT_EQ(distributionTitles(),
              (QStringList{"\"cat\" distribution in sentences", "\"c[a-z]t\" distribution in sentences",
                           "\"c[a-z]t\" distribution in paragraphs", "\"sat\" distribution in sentences of \"a.txt\" text",
                           "\"sat\" distribution in sentences of \"b.txt\" text"}));
    EXPECT_EQ(Session->ChldForms.MDIChildCount(), 5) << "the text viewer open before the run is closed";
    EXPECT_TRUE(Session->WorkSpaceFile.isEmpty()) << "saving now must not overwrite the user's workspace";

    const QByteArray bytes = readFile(result);
    // Ends the test if the mark is missing, since blocks() would then cut three bytes of real
    // text.
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.endsWith('\n'));
    EXPECT_FALSE(bytes.contains('\r'));
    const QList<QStringList> found = blocks(bytes);
    ASSERT_EQ(found.size(), 5);
    // value(0) gives an empty string for a block without lines, where at(0) would go out of range.
    for (int i = 0; i < found.size(); ++i)
        EXPECT_EQ(found.at(i).value(0), distributionTitles().at(i)) << "block " << i;
    EXPECT_EQ(frequencySum(found.at(0)), 3) << "three cats in the corpus";
    EXPECT_EQ(frequencySum(found.at(3)), 1) << "one sat in a.txt";
    expectUserSettingsBack();
}

TEST_F(BatchRun, ComparisonResultPutsThePatternsSideBySideAsTheirOwnSearchesCountThem)
{
    const QString job = path(QStringLiteral("job.tvj"));
    const QString tables = path(QStringLiteral("tables.txt"));
    // The first run writes ordinary tables, whose counts serve as the expected values for the
    // comparison, so no number has to be fixed here.
    writeTestJob(job, threeTestPatterns(), twoTestCorpusFiles(), tables, jrtTextFile);
    run(job);
    const QList<QStringList> searched = blocks(readFile(tables));
    ASSERT_EQ(searched.size(), 5);
    // "sat" was counted per text, in blocks 3 and 4; the comparison counts its texts together.
    QStringList sat;
    for (int line = 1; line < searched.at(3).size(); ++line)
        sat.append(QString::number(searched.at(3).at(line).section(u',', -1).toInt() +
                                   searched.at(4).at(line).section(u',', -1).toInt()));

    const QString compared = path(QStringLiteral("compared.txt"));
    writeTestJob(job, threeTestPatterns(), twoTestCorpusFiles(), compared, jrtComparison);
    EXPECT_EQ(run(job), TBatchRunOutcome::Completed);

    const QList<QStringList> found = blocks(readFile(compared));
    ASSERT_EQ(found.size(), 1) << "the distributions of the first pattern: sentences";
    const QStringList &block = found.at(0);
    // Lines up to number 5 are read below.
    ASSERT_GE(block.size(), 6);
    EXPECT_EQ(block.at(0), QStringLiteral("\"cat\", \"c[a-z]t\", \"sat\" compared in sentences"));
    EXPECT_EQ(block.at(1), QStringLiteral("group,0% - 33%,34% - 67%,68% - 100%"));
    // Takes the count column of a block as texts, without the title, ready to be joined into one
    // comparison row.
    const auto counts = [](const QStringList &distribution) {
        QStringList values;
        for (int line = 1; line < distribution.size(); ++line)
            values.append(distribution.at(line).section(u',', -1));
        return values;
    };
    // A row is the bare pattern followed by its counts in group order, so the columns of a
    // searched table become a line here.
    EXPECT_EQ(block.at(2), QStringLiteral("cat,") + counts(searched.at(0)).join(u','));
    EXPECT_EQ(block.at(3), QStringLiteral("c[a-z]t,") + counts(searched.at(1)).join(u','));
    EXPECT_EQ(block.at(4), QStringLiteral("sat,") + sat.join(u','));
    EXPECT_TRUE(block.at(5).startsWith(QStringLiteral("chi-square: ")));
    EXPECT_TRUE(block.contains(QStringLiteral("group,matches,words,per million words"))) << "with the details";
    EXPECT_EQ(distributionTitles(), QStringList()) << "no distributions, one comparison";
    EXPECT_EQ(Session->ChldForms.MDIChildCount(), 1);
    EXPECT_EQ(Session->ChldForms.child(0)->windowMenuCaption(),
              QStringLiteral("\"cat\", \"c[a-z]t\", \"sat\" compared in sentences"));
    // The result type survives the way through the job file.
    EXPECT_EQ(TJobDocument::load(job).resultFileType(), jrtComparison);
    expectUserSettingsBack();
}

TEST_F(BatchRun, WorkspaceResultLoadsBackWithTheJobsCorpusAndDistributions)
{
    const QString job = path(QStringLiteral("job.tvj"));
    const QString result = path(QStringLiteral("result.twf"));
    // The job's delimiters differ from the user's "!", so the last check can tell whose settings
    // the workspace holds.
    writeTestJob(job, threeTestPatterns(), twoTestCorpusFiles(), result, jrtWorkspace,
                 [](TAppSettings &settings) { settings.tsSentencesDelimiters = QStringLiteral(".?"); });

    run(job);
    const QStringList titles = distributionTitles();
    // This has to stand before the load, which puts the job's settings in place of the user's.
    expectUserSettingsBack();
    // With windows and corpus gone, what is found after the load can only come from the file.
    Session->ChldForms.CloseAllForms();
    Session->UnloadCorpus();
    LoadWorkspaceFromFile(*Session, result, Factory, Progress, Dialogue);

    EXPECT_EQ(corpusNames(), twoTestCorpusFiles());
    EXPECT_EQ(distributionTitles(), titles);
    EXPECT_EQ(titles.size(), 5);
    EXPECT_EQ(appSettings().tsSentencesDelimiters, QStringLiteral(".?")) << "the workspace holds the job's settings";
}

TEST_F(BatchRun, JobWithoutCorpusWarnsForEachPatternAndWritesAnEmptyText)
{
    const QString job = path(QStringLiteral("job.tvj"));
    const QString result = path(QStringLiteral("result.txt"));
    writeTestJob(job, threeTestPatterns(), {}, result, jrtTextFile);

    run(job);

    // One warning for each of the three patterns: the run goes on after the first instead of
    // giving up.
    EXPECT_EQ(Dialogue.texts(ScriptedDialogue::Kind::Warning),
              QStringList(3, QStringLiteral("There is no files in current corpus.")));
    // The result is still written, with nothing in it but the byte-order mark.
    EXPECT_EQ(readFile(result), QByteArray("\xEF\xBB\xBF"));
}

TEST_F(BatchRun, PatternsOfNoKnownSyntaxAreSkipped)
{
    const QString job = path(QStringLiteral("job.tvj"));
    const QString result = path(QStringLiteral("result.txt"));
    // The number in front is the pattern's syntax. 0 is none that the run knows, so "cat" is
    // passed over without an error and "dog" is still searched.
    writeTestJob(job, {{0, QStringLiteral("cat")}, {1, QStringLiteral("dog")}}, twoTestCorpusFiles(), result,
                 jrtTextFile);

    run(job);

    EXPECT_EQ(distributionTitles(), QStringList{"\"dog\" distribution in sentences"});
}

TEST_F(BatchRun, FailuresGiveTheSettingsBackAndWriteNothing)
{
    // The elements are never closed, so reading the job fails before there is anything to run.
    const QString unreadableJob = writeFile(QStringLiteral("bad.tvj"), "<SearchPatterns><Item>");
    const QString job = path(QStringLiteral("job.tvj"));
    const QString unwritable = path(QStringLiteral("no-such-folder/result.txt"));
    writeTestJob(job, threeTestPatterns(), twoTestCorpusFiles(), unwritable, jrtTextFile);
    const QString badRegexJob = path(QStringLiteral("regex.tvj"));
    const QString regexResult = path(QStringLiteral("regex.txt"));
    // Syntax 2 is a regular expression, and the parenthesis in this one is never closed.
    writeTestJob(badRegexJob, {{2, QStringLiteral("ca(t")}}, twoTestCorpusFiles(), regexResult, jrtTextFile);

    const struct {
        const char *row;
        QString job;
        QString result;
        // Lambdas without captures convert to a plain function pointer, which lets each row carry
        // its own check of the error type.
        bool (*rightError)(const Error &);
    } cases[] = {
        {"job that is not XML", unreadableJob, QString(),
         [](const Error &e) { return dynamic_cast<const XmlError *>(&e) != nullptr; }},
        {"result in a missing folder", job, unwritable,
         [](const Error &e) { return dynamic_cast<const FileError *>(&e) != nullptr; }},
        {"invalid regular expression", badRegexJob, regexResult,
         [](const Error &e) { return dynamic_cast<const RegexError *>(&e) != nullptr; }},
    };
    for (const auto &c : cases) {
        try {
            run(c.job);
            // Reached only when run() throws nothing, which would otherwise pass unnoticed.
            ADD_FAILURE() << c.row << ": no error";
        } catch (const Error &error) {
            // The error is caught by reference to its base, so dynamic_cast still sees the type
            // that was thrown.
            EXPECT_TRUE(c.rightError(error)) << c.row << ": " << error.what();
        }
        expectUserSettingsBack();
        // The unreadable job never names a result, so its row has no file to look for.
        if (!c.result.isEmpty()) {
            EXPECT_FALSE(QFileInfo::exists(c.result)) << c.row;
        }
    }
}

TEST_F(BatchRun, MissingJobDoesNothing)
{
    // A run that starts replaces the corpus and clears the workspace name; without a job file both
    // must stay as the user had them.
    Session->AddFileToCorpus(writeFile(QStringLiteral("kept.txt"), "Kept.\n"), &Progress);
    Session->WorkSpaceFile = path(QStringLiteral("users.twf"));
    EXPECT_EQ(run(path(QStringLiteral("none.tvj"))), TBatchRunOutcome::NoJobFile);
    EXPECT_EQ(Session->corpusCount(), 1);
    EXPECT_EQ(Session->WorkSpaceFile, path(QStringLiteral("users.twf")));
    // Nor may the settings file have been written.
    EXPECT_FALSE(QFileInfo::exists(Session->settingsFile()));
}
