// What a search leaves for later reading: the workspace file of a batch job and the
// concordance export of every bin. Both were written once from three fixture texts (one
// UTF-16) and committed; a run today must give them back byte for byte, whatever way the
// search keeps its matches in memory. Only the folder of the fixtures and their times
// of last change are put in place of markers, as they depend on where the sources lie.
//
// The workspace comes from tarnvale-cli in a process of its own, so that its file-name
// cache holds exactly the corpus files of the job.

#include "cli_runner.h"

#include "core/common/text_lines_file.h"
#include "core/jobs/batch_run.h"
#include "core/jobs/session_fixture.h"
#include "core/jobs/test_job.h"
#include "core/results/concordance_document.h"
#include "core/results/results_document.h"
#include "support/qt_print.h"
#include "support/test_files.h"

#include <QDateTime>
#include <QFileInfo>

namespace {

const QString FixtureFolder = QStringLiteral(TARNVALE_FIXTURES "/saved_results");
const QString FolderMarker = QStringLiteral("{fixtures}");

QString fixtureFile(const char *name)
{
    return FixtureFolder + u'/' + QString::fromUtf8(name);
}

// Each syntax, every distribution kind, one group, groups per text and per section.
std::vector<TestPattern> savedPatterns()
{
    return {
        {1, QStringLiteral("cat"), true, true, true, true},
        {2, QStringLiteral("^c.t$"), true, true, true, true, true},
        {3, QStringLiteral("cat&NN"), true, false, false, true},
        {1, QStringLiteral("the @ cat"), true, true, true, false, false, true},
    };
}

// Percentage bins and position lists side by side; sentences of fewer than three
// words are left out.
void writeSavedJob(const QString &jobFile, const QString &resultFile)
{
    const QStringList corpus = {fixtureFile("harbour.txt"), fixtureFile("grey_utf16.txt"), fixtureFile("tagged.txt")};
    writeTestJob(jobFile, savedPatterns(), corpus, resultFile, jrtWorkspace, [](TAppSettings &settings) {
        settings.ParaType = 2;
        settings.SectType = 2;
        settings.SectPositions = QStringLiteral("1 Other #");
        settings.TextPercentBins = 4;
        settings.ExclSentLessThan = 3;
    });
}

// The workspace with the fixture folder put back in place of the marker, and each
// corpus file's time of last change in place of {modified:NAME}.
QByteArray expectedWorkspace()
{
    const QByteArray stored = readTestFile(fixtureFile("expected_workspace.twf"));
    if (stored.size() < 2)
        return {};
    QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(stored.constData() + 2),
                                      (stored.size() - 2) / 2);
    text.replace(FolderMarker, FixtureFolder);
    for (const char *name : {"harbour.txt", "grey_utf16.txt", "tagged.txt"})
        text.replace(QStringLiteral("{modified:%1}").arg(QLatin1String(name)),
                     QString::number(QFileInfo(fixtureFile(name)).lastModified().toMSecsSinceEpoch()));
    return stored.left(2) + QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

QString utf16Text(const QByteArray &bytes)
{
    return QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2);
}

QByteArray expectedConcordance()
{
    QByteArray stored = readTestFile(fixtureFile("expected_concordance.txt"));
    return stored.replace(FolderMarker.toUtf8(), FixtureFolder.toUtf8());
}

class SavedResults : public SessionFixture {
protected:
    CliRunner Cli;
};

} // namespace

TEST_F(SavedResults, WorkspaceOfABatchJobIsWrittenAsBefore)
{
    const QString job = path(QStringLiteral("saved.tvj"));
    const QString result = path(QStringLiteral("saved.twf"));
    writeSavedJob(job, result);

    const CliResult cli = Cli.run({QStringLiteral("run"), job});

    ASSERT_EQ(cli.exitCode, 0) << cli.err.toStdString();
    const QByteArray written = readFile(result);
    ASSERT_FALSE(written.isEmpty());
    const QByteArray expected = expectedWorkspace();
    EXPECT_EQ(utf16Text(written), utf16Text(expected));
    EXPECT_TRUE(written == expected) << "the workspace differs from expected_workspace.twf";
}

// Every bin of every distribution as its concordance window saves it, with file names
// and line numbers, the hits shown in one distribution and concealed in the next.
TEST_F(SavedResults, ConcordanceExportOfEveryBinIsWrittenAsBefore)
{
    const QString job = path(QStringLiteral("saved.tvj"));
    writeSavedJob(job, path(QStringLiteral("saved.twf")));
    RunBatchJob(*Session, job, Factory, Progress, Dialogue);

    QStringList lines;
    bool conceal = false;
    for (const TResultsDocument *distribution : distributions()) {
        const TBinSet &set = distribution->SavedBinSet();
        for (int row = 0; row < distribution->RowCount(); ++row) {
            TConcordanceDocument concordance;
            concordance.GetInfoFromBin(set.GetBin(row));
            lines.append(distribution->ConcordanceCaption(row));
            lines += concordance.MakeText({0, true, conceal, true});
        }
        conceal = !conceal;
    }
    const QString exported = path(QStringLiteral("concordance.txt"));
    writeTextLinesFile(exported, lines);

    EXPECT_EQ(QString::fromUtf8(readFile(exported)), QString::fromUtf8(expectedConcordance()));
}
