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
#include <functional>

#include <csignal>
#include <sys/resource.h>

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

    std::unique_ptr<TSession> Session;
    ProgressSink Progress;
};

} // namespace

TEST_F(DiskTrouble, IndexingStopsLeavesNoTemporaryFileAndKeepsTheCorpus)
{
    const QString loaded = writeFile(QStringLiteral("loaded.txt"), "One two. Three four.\n");
    const QString small = writeFile(QStringLiteral("small.txt"), words(400));
    // More items than one window holds, so the index is written while it is being built.
    const QString large = writeFile(QStringLiteral("large.txt"), words(80000));
    const QString notAFolder = writeFile(QStringLiteral("not-a-folder"), "x");
    const struct {
        const char *name;
        QString file;
        std::function<void()> trouble;  // sets up the trouble and keeps it until undone
        const char *message;            // what the error says
    } rows[] = {
        {"temporary folder cannot be made", small, [&] { qputenv("TMPDIR", notAFolder.toLocal8Bit()); },
         "cannot create folder"},
        {"disk full at the end of indexing", small, {}, "cannot write index file"},
        {"disk full while the index is built", large, {}, "cannot write index file"},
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
            EXPECT_TRUE(error.message().contains(QLatin1String(row.message)))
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
    TBinSet manyBins;
    manyBins.PreparePercentageBins(100);
    const std::unique_ptr<TResultsDocument> distribution = TResultsDocument::CreateFromBinSet(manyBins);
    THeadlessDocumentFactory factory;
    const struct {
        const char *name;
        std::function<void(const QString &)> write;
    } rows[] = {
        {"workspace", [&](const QString &path) { SaveWorkspaceToFile(*Session, path); }},
        {"settings",
         [&](const QString &path) {
             TSession other(appSettings(), path);
             other.SaveSettings();
         }},
        {"job",
         [&](const QString &path) {
             TJobDocument().SaveJobToXML(path, appSettings(), {QStringLiteral("/data/a.txt")},
                                         QStringLiteral("/data/result.txt"), jrtTextFile);
         }},
        {"distribution data", [&](const QString &path) { distribution->SaveDataFile(path); }},
        {"text lines",
         [&](const QString &path) { writeTextLinesFile(path, QStringList(200, QStringLiteral("line"))); }},
    };
    QDir folder(FTmp.filePath(QStringLiteral("out")));
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    for (const auto &row : rows) {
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
