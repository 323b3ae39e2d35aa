// A disk that refuses writes: a folder for temporary index files that cannot be made,
// or a file-size limit reached part way (as a full disk would stop a write). Indexing
// must stop with a message, leave no temporary file and keep the corpus as it was; a
// file the program writes for the user must be written whole or leave the previous one.
#include "core/common/errors.h"
#include "core/common/text_lines_file.h"
#include "core/indexing/indexed_file.h"
#include "core/indexing/indexing_test_support.h"
#include "core/jobs/job_document.h"
#include "core/results/results_document.h"
#include "core/shell/headless_documents.h"
#include "core/shell/session.h"
#include "core/shell/workspace_file.h"
#include "support/qt_print.h"

#include <QDir>
#include <QRegularExpression>
#include <functional>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Lowers the limit on the size of files this process writes, as a full disk would stop
// a write part way; the write then fails with EFBIG instead of the process being killed.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &FPrevious);
        FPreviousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = FPrevious;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &FPrevious);
        std::signal(SIGXFSZ, FPreviousHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit FPrevious{};
    void (*FPreviousHandler)(int) = SIG_DFL;
};

// `count` words in sentences of ten.
QByteArray words(int count)
{
    QByteArray text;
    for (int i = 0; i < count; ++i)
        text += (i % 10 == 9) ? "word.\n" : "word ";
    return text;
}

class DiskTrouble : public IndexingTest {
protected:
    void SetUp() override
    {
        IndexingTest::SetUp();
        Session = std::make_unique<TSession>(appSettings(), FTmp.filePath(QStringLiteral("settings3.xml")));
    }
    void TearDown() override
    {
        Session.reset();
        IndexingTest::TearDown();
    }

    // Each kind of file the program writes for the user, written to a path.
    struct Writer {
        const char *name;
        std::function<void(const QString &)> write;
    };
    std::vector<Writer> writers()
    {
        if (!Distribution) {
            TBinSet manyBins;
            manyBins.PreparePercentageBins(100);
            Distribution = TResultsDocument::CreateFromBinSet(manyBins);
        }
        return {
            {"workspace", [this](const QString &path) { SaveWorkspaceToFile(*Session, path); }},
            {"settings",
             [](const QString &path) {
                 TSession other(appSettings(), path);
                 other.SaveSettings();
             }},
            {"job",
             [](const QString &path) {
                 TJobDocument().SaveJobToXML(path, appSettings(), {QStringLiteral("/data/a.txt")},
                                             QStringLiteral("/data/result.txt"), jrtTextFile);
             }},
            {"distribution data", [this](const QString &path) { Distribution->SaveDataFile(path); }},
            {"text lines",
             [](const QString &path) { writeTextLinesFile(path, QStringList(200, QStringLiteral("line"))); }},
        };
    }

    std::unique_ptr<TSession> Session;
    ProgressSink Progress;
    std::unique_ptr<TResultsDocument> Distribution;
};

bool isFifo(const QString &path)
{
    struct stat status {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

bool isCharacterDevice(const QString &path)
{
    struct stat status {};
    return lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISCHR(status.st_mode);
}

// What `write` sends to a FIFO made at `path`. The FIFO is read only once `write` is
// done; it holds 1 MiB meanwhile, more than any of the files written here.
QByteArray throughFifo(const QString &path, const std::function<void(const QString &)> &write)
{
    const QByteArray native = QFile::encodeName(path);
    if (mkfifo(native.constData(), 0600) != 0)
        return "mkfifo failed";
    const int reader = open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    fcntl(reader, F_SETPIPE_SZ, 1 << 20);
    write(path);
    QByteArray bytes;
    char buffer[65536];
    for (ssize_t got; (got = read(reader, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, got);
    close(reader);
    return bytes;
}

} // namespace

TEST_F(DiskTrouble, IndexingStopsLeavesNoTemporaryFileAndKeepsTheCorpus)
{
    const QString loaded = writeFile(QStringLiteral("loaded.txt"), "One two. Three four.\n");
    const QString small = writeFile(QStringLiteral("small.txt"), words(400));
    // More items than one window holds, so the index is written while it is being built.
    const QString large = writeFile(QStringLiteral("large.txt"), words(80000));
    const QString notAFolder = writeFile(QStringLiteral("not-a-folder"), "x");
    // The index file's name is made at random: any name in the process's folder.
    const auto indexWriteFailure = [&](const QString &file) {
        return QStringLiteral("cannot write index file %1/[^/]+ of %2: File too large")
            .arg(QRegularExpression::escape(indexFolder()), QRegularExpression::escape(file));
    };
    const struct {
        const char *name;
        QString file;
        std::function<void()> trouble;  // sets up the trouble and keeps it until undone
        QString message;                // what the error says (an expression of it)
    } rows[] = {
        {"temporary folder cannot be made", small, [&] { qputenv("TMPDIR", notAFolder.toLocal8Bit()); },
         QRegularExpression::escape(QStringLiteral("cannot create folder %1/Tarnvale-%2: Not a directory")
                                        .arg(notAFolder)
                                        .arg(getuid()))},
        // The system's reason, though part of the file was written.
        {"disk full at the end of indexing", small, {}, indexWriteFailure(small)},
        {"disk full while the index is built", large, {}, indexWriteFailure(large)},
    };
    Session->AddFileToCorpus(loaded, &Progress);
    const QString loadedIndex = describeIndex(Session->corpusFile(0));
    for (const auto &row : rows) {
        const QByteArray tmpDir = qgetenv("TMPDIR");
        try {
            // The limit is under what either index needs, over what the first file needed.
            std::unique_ptr<FileSizeLimit> limit;
            if (row.trouble)
                row.trouble();
            else
                limit = std::make_unique<FileSizeLimit>(1024);
            Session->AddFileToCorpus(row.file, &Progress);
            ADD_FAILURE() << row.name << ": indexing went through";
        } catch (const FileError &error) {
            EXPECT_TRUE(QRegularExpression(QRegularExpression::anchoredPattern(row.message)).match(error.message()).hasMatch())
                << row.name << ": " << error.what();
        }
        qputenv("TMPDIR", tmpDir);
        EXPECT_EQ(Session->corpusCount(), 1) << row.name;
        EXPECT_EQ(indexFiles().size(), 1) << row.name << ": only the loaded file's index is left";
        EXPECT_EQ(describeIndex(Session->corpusFile(0)), loadedIndex) << row.name;
    }
}

TEST_F(DiskTrouble, AFileThatCannotBeWrittenWholeLeavesThePreviousOne)
{
    QDir folder(FTmp.filePath(QStringLiteral("out")));
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    for (const Writer &row : writers()) {
        const QString path = folder.filePath(QStringLiteral("target"));
        writeTestFile(path, "previous contents");
        {
            FileSizeLimit limit(256);
            try {
                row.write(path);
                ADD_FAILURE() << row.name << ": written";
            } catch (const FileError &error) {
                EXPECT_EQ(error.message(), QStringLiteral("cannot write %1: File too large").arg(path)) << row.name;
            }
        }
        EXPECT_EQ(readTestFile(path), QByteArray("previous contents")) << row.name;
        EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("target")})
            << row.name << ": no partial file is left beside it";
        row.write(path);
        EXPECT_GT(readTestFile(path).size(), 256) << row.name << ": written whole once there is room";
    }
}

// A device or FIFO named as the file (/dev/null, /dev/stdout, a pipe) gets the bytes:
// put aside and renamed over, it was replaced by a plain file where the folder let it
// (/dev/full itself, for root) and refused where not; a full device said nothing.
TEST_F(DiskTrouble, ADeviceOrFifoNamedAsTheFileIsWrittenToAndNeverReplaced)
{
    QDir folder(FTmp.filePath(QStringLiteral("out")));
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    for (const Writer &row : writers()) {
        const QString regular = folder.filePath(QStringLiteral("regular"));
        row.write(regular);
        const QString fifo = folder.filePath(QStringLiteral("fifo"));
        EXPECT_EQ(throughFifo(fifo, row.write), readTestFile(regular)) << row.name;
        // A writer that replaces its target must never reach /dev/full.
        ASSERT_TRUE(isFifo(fifo)) << row.name << ": the FIFO was replaced";
        QFile::remove(fifo);
        try {
            row.write(QStringLiteral("/dev/full"));
            ADD_FAILURE() << row.name << ": written";
        } catch (const FileError &error) {
            EXPECT_EQ(error.message(), QStringLiteral("cannot write /dev/full: No space left on device")) << row.name;
        }
        ASSERT_TRUE(isCharacterDevice(QStringLiteral("/dev/full"))) << row.name;
    }
}
