// Corpus, job and result files whose names are not valid UTF-8 (Latin-1 bytes): the
// command line, --files-from and job files name them by their bytes, and messages show
// each such byte as U+FFFD.

#include "cli_runner.h"

#include "core/common/native_file_name.h"
#include "core/jobs/session_fixture.h"
#include "core/jobs/test_job.h"
#include "core/shell/workspace_file.h"
#include "support/qt_print.h"

#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray kCats = "A black cat. The cat sat.\n";

// Files in a runner's home made and removed by their bytes: neither QFile nor
// QTemporaryDir can reach them.
class NativeFiles {
public:
    explicit NativeFiles(const CliRunner &cli)
        : FFolder(cli.homePath().toUtf8() + '/')
    {
    }
    ~NativeFiles()
    {
        for (auto name = FNames.crbegin(); name != FNames.crend(); ++name)
            std::remove((FFolder + *name).constData());
    }

    QByteArray write(const QByteArray &name, const QByteArray &bytes)
    {
        const int handle = ::open((FFolder + name).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        EXPECT_GE(handle, 0) << name.toStdString();
        EXPECT_EQ(::write(handle, bytes.constData(), size_t(bytes.size())), bytes.size());
        ::close(handle);
        return removeLater(name);
    }
    QByteArray makeFolder(const QByteArray &name)
    {
        EXPECT_EQ(::mkdir((FFolder + name).constData(), 0700), 0) << name.toStdString();
        return removeLater(name);
    }
    // The name is removed at the end (the last made first), whoever made the file.
    QByteArray removeLater(const QByteArray &name)
    {
        FNames.append(name);
        return name;
    }
    QByteArray path(const QByteArray &name) const { return FFolder + name; }
    bool exists(const QByteArray &name) const { return ::access((FFolder + name).constData(), F_OK) == 0; }

private:
    QByteArray FFolder;
    QList<QByteArray> FNames;
};

// Runs tarnvale-cli with these very bytes as its words: QProcess would pass each
// argument re-encoded as UTF-8. A script in the home folder holds them quoted.
CliResult runWithBytes(const CliRunner &cli, const QList<QByteArray> &words)
{
    QByteArray script = "exec '" TARNVALE_CLI "'";
    for (QByteArray word : words)
        script += " '" + word.replace('\'', "'\\''") + '\'';
    QFile file(cli.file(QStringLiteral("run.sh")));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly) && file.write(script + '\n') == script.size() + 1);
    file.close();
    QProcess process;
    cli.prepare(process);
    process.start(QStringLiteral("/bin/sh"), { file.fileName() });
    return CliRunner::finish(process);
}

const QByteArray kShownMissing = "nop\xEF\xBF\xBD.txt"; // "nop\xE9.txt" with U+FFFD

} // namespace

// Regression: the name's byte E9 became U+FFFD, and the search said "No such file or
// directory" of a file that was there to be read.
TEST(CliNativeNames, ALatin1NamedFileIsSearchedAndItsContextsRead)
{
    CliRunner cli;
    NativeFiles files(cli);
    const QByteArray corpus = files.write("caf\xE9.txt", kCats);
    files.write("list", corpus + '\n');
    const QList<QByteArray> search
        = { "search", "--distributions", "text", "--concordance", "--pattern", "cat" };

    const CliResult given = runWithBytes(cli, search + QList<QByteArray> { corpus });
    const CliResult listed = runWithBytes(cli, search + QList<QByteArray> { "--files-from", "list" });

    ASSERT_EQ(given.exitCode, 0) << given.err.toStdString();
    EXPECT_EQ(given.err, QByteArray());
    EXPECT_TRUE(
        given.out.contains("\"cat\" distribution in text(s)\n0% - 33%,0\n34% - 67%,1\n68% - 100%,1\n"))
        << given.out.toStdString();
    EXPECT_TRUE(given.out.contains("\nA black [[cat]]. The cat sat.\n")) << given.out.toStdString();
    EXPECT_TRUE(given.out.contains("\nA black cat. The [[cat]] sat.\n")) << given.out.toStdString();
    EXPECT_EQ(listed.exitCode, 0) << listed.err.toStdString();
    EXPECT_EQ(listed.out, given.out);

    // Data for programs names the file as shown: JSON holds no lone surrogate.
    const CliResult json = runWithBytes(cli, search + QList<QByteArray> { "--format", "json", corpus });
    EXPECT_EQ(json.exitCode, 0) << json.err.toStdString();
    EXPECT_TRUE(json.out.contains("\"file\": \"" + cli.homePath().toUtf8() + "/caf\xEF\xBF\xBD.txt\""))
        << json.out.toStdString();
}

TEST(CliNativeNames, AMissingFileIsNamedWithTheReplacementCharacter)
{
    CliRunner cli;
    const struct {
        const char *row;
        QList<QByteArray> words;
        QByteArray err;
    } rows[] = {
        { "a corpus file", { "search", "--pattern", "cat", "nop\xE9.txt" },
            "tarnvale-cli: cannot open " + kShownMissing + ": No such file or directory\n" },
        { "a job file", { "run", "nop\xE9.txt" },
            "tarnvale-cli: cannot open " + kShownMissing + ": No such file or directory\n" },
        { "a settings file",
            { "search", "--settings", "nop\xE9.txt", "--pattern", "cat", TARNVALE_FIXTURES "/jobs/a.txt" },
            "tarnvale-cli: cannot open " + kShownMissing + ": No such file or directory\n" },
    };
    for (const auto &row : rows) {
        const CliResult run = runWithBytes(cli, row.words);
        EXPECT_EQ(run.exitCode, 1) << row.row;
        EXPECT_EQ(run.err, row.err) << row.row;
        EXPECT_EQ(run.out, QByteArray()) << row.row;
    }
}

// Groups are named as the user sees the folders: tables, as text, hold no escapes.
TEST(CliNativeNames, AFolderGroupIsNamedWithTheReplacementCharacter)
{
    CliRunner cli;
    NativeFiles files(cli);
    files.makeFolder("d\xE9");
    files.makeFolder("e");
    const CliResult run = runWithBytes(cli,
        { "search", "--group-by", "folder", "--distributions", "text", "--pattern", "cat",
            files.write("d\xE9/a.txt", kCats), files.write("e/b.txt", "A cat.\n") });

    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains("\nd\xEF\xBF\xBD,0,1,1\ne,0,0,1\n")) << run.out.toStdString();
}

class CliNativeJob : public SessionFixture { };

// The job names its corpus file and its workspace by their bytes; the workspace written
// opens that file again.
TEST_F(CliNativeJob, AJobReadsAndWritesFilesNamedByTheirBytes)
{
    CliRunner cli;
    NativeFiles files(cli);
    const QString corpus = FileNameFromNative(files.path(files.write("caf\xE9.txt", kCats)));
    const QString result = FileNameFromNative(files.path(files.removeLater("r\xE9sultat.twf")));
    const QString job = FileNameFromNative(files.path(files.removeLater("t\xE2"
                                                                        "che.tvj")));
    writeTestJob(job, { { 1, QStringLiteral("cat") } }, { corpus }, result, jrtWorkspace);
    ASSERT_TRUE(files.exists("t\xE2"
                             "che.tvj"))
        << "the job is saved under its own bytes";

    const CliResult run = runWithBytes(cli, { "run", NativeFileName(job) });

    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    ASSERT_TRUE(files.exists("r\xE9sultat.twf"));
    LoadWorkspaceFromFile(*Session, result, Factory, Progress, Dialogue);
    EXPECT_EQ(corpusNames(), QStringList { corpus });
    EXPECT_EQ(Session->corpusFile(0).IndexedWordsCount(), 6);
    EXPECT_EQ(distributionTitles(), QStringList { "\"cat\" distribution in sentences" });
}
