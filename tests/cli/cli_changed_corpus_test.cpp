// A corpus file changed between the search and its concordance, in one run of
// tarnvale-cli search --concordance: the run prints its results, names the file and the
// reason on standard error and exits 1, instead of printing lines of other text.
//
// The change has to come between the two. The run is given a FIFO as its workspace
// file, which it writes after the search and before the concordance; the workspace is
// larger than the FIFO holds, so the run waits in that write until the test, having
// changed the file, reads the rest.

#include "cli_runner.h"

#include "support/qt_print.h"
#include "support/test_files.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <functional>

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct FifoRead {
    qint64 bytes = -1;  // -1: the writer did not come, or stalled for a minute
    qint64 holds = 0;   // what the FIFO holds before a writer has to wait
};

// Reads the FIFO at `path` to its end; `onFirstBytes` runs once the writer has begun,
// before the rest is read.
FifoRead readFifoPausingAtFirstBytes(const QString &path, const std::function<void()> &onFirstBytes)
{
    const int fifo = open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fifo < 0)
        return {};
    const qint64 holds = fcntl(fifo, F_GETPIPE_SZ);
    qint64 total = 0;
    bool begun = false;
    char buffer[65536];
    for (;;) {
        pollfd waiting{fifo, POLLIN, 0};
        if (poll(&waiting, 1, 60000) != 1) {
            total = -1;
            break;
        }
        if (!begun) {
            begun = true;
            onFirstBytes();
        }
        const ssize_t got = read(fifo, buffer, sizeof buffer);
        if (got == 0)
            break;  // the writer closed it
        if (got > 0)
            total += got;
        else if (errno != EAGAIN && errno != EINTR) {
            total = -1;
            break;
        }
    }
    close(fifo);
    return {total, holds};
}

// Rewrites `path` with `bytes` (deletes it for a null array), a little later in time
// than it was written, so that an edit keeping the size shows in its time too.
void change(const QString &path, const QByteArray &bytes)
{
    if (bytes.isNull()) {
        QFile::remove(path);
        return;
    }
    const QDateTime before = QFileInfo(path).lastModified();
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()
        || !file.setFileTime(before.addSecs(2), QFileDevice::FileModificationTime))
        ADD_FAILURE() << "cannot change " << path.toStdString();
}

} // namespace

TEST(CliChangedCorpus, AFileChangedBeforeItsConcordanceIsNamedOnStandardErrorAndTheRunFails)
{
    // Enough matches for a workspace several times what a FIFO holds.
    QByteArray original;
    for (int i = 0; i < 300; ++i)
        original += "The cat sat. ";
    original += '\n';
    QByteArray sameSize = original;
    sameSize.replace("cat", "dog");
    const QString changed = QStringLiteral("cannot read %1: it has changed since it was indexed");
    const struct {
        const char *name;
        QByteArray after;  // null: deleted
        QString reason;
    } rows[] = {
        {"rewritten to the same size", sameSize, changed},
        {"emptied", QByteArray(""), changed},
        {"deleted", QByteArray(), QStringLiteral("cannot open %1: No such file or directory")},
    };
    CliRunner cli;
    const QString untouched = writeTestFile(cli.file(QStringLiteral("untouched.txt")), "One cat here.\n");
    const QString workspace = cli.file(QStringLiteral("workspace.fifo"));
    ASSERT_EQ(mkfifo(QFile::encodeName(workspace).constData(), 0600), 0);
    int row = 0;
    for (const auto &c : rows) {
        const QString corpus = writeTestFile(cli.file(QStringLiteral("changed-%1.txt").arg(++row)), original);
        QProcess run;
        cli.prepare(run);
        run.start(QStringLiteral(TARNVALE_CLI), {"search", "-q", "--distributions", "sent", "--concordance",
                                                 "--workspace", workspace, "--pattern", "cat", corpus, untouched});
        const FifoRead read = readFifoPausingAtFirstBytes(workspace, [&] { change(corpus, c.after); });
        EXPECT_GT(read.bytes, read.holds) << c.name << ": the run did not wait for the change";
        const CliResult result = CliRunner::finish(run);

        EXPECT_EQ(result.exitCode, 1) << c.name;
        EXPECT_EQ(QString::fromUtf8(result.err),
                  QStringLiteral("tarnvale-cli: warning: %1\ntarnvale-cli: the concordance is incomplete: some corpus "
                                 "files could not be read\n")
                      .arg(c.reason.arg(corpus)))
            << c.name;
        // The results are printed whole; the changed file's lines are empty.
        EXPECT_EQ(result.out.count("[[]]"), 300) << c.name;
        EXPECT_EQ(result.out.count("[[cat]]"), 1) << c.name;
        EXPECT_TRUE(result.out.contains("\nOne [[cat]] here.\n")) << c.name;
    }
}
