// TIndexedFile: the file's lifecycle, its temporary index file, bad input, progress
// and cancelling.
#include "core/common/errors.h"
#include "core/common/progress.h"
#include "indexing_test_support.h"
#include "support/qt_print.h"

#include <QDir>
#include <QRegularExpression>
#include <memory>

#include <sys/stat.h>

namespace {

// Counts the entries of Linux's /proc/self/fd. The listing may hold a handle of its own while it
// runs, so the number means something only as a difference from another taken the same way.
int openFileHandles()
{
    return static_cast<int>(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size());
}

// Records the progress calls; can press Cancel after a number of event runs.
class RecordingProgress : public ProgressSink {
public:
    void setText(const QString &text) override { texts << text; }
    void setTextRange(double min, double max) override { rangeMin = min; rangeMax = max; }
    void setTextValue(double value) override { values.push_back(value); }
    void processEvents() override
    {
        // The counter goes up before it is compared, so with cancelAfter at 4 the fourth run sets
        // the flag. The test is for equality: the flag is raised once and later runs do not raise
        // it again.
        if (++eventRuns == cancelAfter)
            StopProcessing = true;
    }

    QStringList texts;
    // A range that starts at 0 can be told from one that was never set, since both ends begin at
    // -1.
    double rangeMin = -1, rangeMax = -1;
    std::vector<double> values;
    int eventRuns = 0;
    // The run count starts from 1, so -1 is not reached and the sink does not cancel unless a test
    // sets a number.
    int cancelAfter = -1;
};

// The words run from w0 to w999 and then repeat, each followed by one space. A thousand of them
// take 10 * 3 + 90 * 4 + 900 * 5 = 4,890 bytes, so 10,000 words make a text of 48,900 bytes.
QByteArray wordsText(int words)
{
    QByteArray text;
    for (int i = 0; i < words; ++i)
        text += "w" + QByteArray::number(i % 1000) + ' ';
    return text;
}

} // namespace

using IndexedFileTest = IndexingTest;

TEST_F(IndexedFileTest, EmptyFileGivesAnEmptyIndexWithAnEmptyTemporaryFile)
{
    TIndexedFile file;
    file.SetFileName(writeFile(QStringLiteral("empty.txt"), QByteArray()));
    EXPECT_TRUE(file.Parced());
    // The count is the number of the last item, counted from 0, so an empty index gives -1. An
    // index that could not be built gives -1 as well; Parced() tells the two apart.
    EXPECT_EQ(file.IndexedItemsCount(), -1);
    ASSERT_EQ(indexFiles().size(), 1);
    EXPECT_EQ(QFileInfo(indexFolder() + u'/' + indexFiles().first()).size(), 0);
    file.PrepareIndexBuffer();
    file.iMoveToBegining();
    EXPECT_TRUE(file.iEOF());
    file.FreeIndexBuffer();
}

// SetFileName indexes the file at once when it accepts the name. A name it does not accept leaves
// both the earlier name and the earlier index in place: "one two" still has items 0 and 1, hence
// the count of 1.
TEST_F(IndexedFileTest, MissingFileNameChangesNothing)
{
    TIndexedFile file;
    file.SetFileName(writeFile(QStringLiteral("a.txt"), "one two"));
    file.SetFileName(FTmp.path() + QStringLiteral("/missing.txt"));
    file.SetFileName(FTmp.path());  // a folder is not a file
    EXPECT_EQ(file.FileName(), FTmp.path() + QStringLiteral("/a.txt"));
    EXPECT_TRUE(file.Parced());
    EXPECT_EQ(file.IndexedItemsCount(), 1);
}

// The file was indexed once; then it went away, or a folder or a pipe took its name
// (a pipe must not block the open).
TEST_F(IndexedFileTest, UnopenableFilesRaiseAClearErrorAndLeaveNoIndex)
{
    enum Replacement { Nothing, Folder, Pipe };
    struct Case {
        const char *name;
        Replacement replacement;
        const char *reason;
    };
    for (const Case &row : {Case{"missing", Nothing, "No such file or directory"},
                            Case{"folder", Folder, "Is a directory"}, Case{"pipe", Pipe, "not a regular file"}}) {
        const QString path = writeFile(QString::fromLatin1(row.name) + QStringLiteral(".txt"), "some words");
        TIndexedFile file;
        file.SetFileName(path);
        ASSERT_TRUE(file.Parced()) << row.name;
        // The file goes only after it has been indexed, because SetFileName ignores a name with no
        // file behind it. ParceIt then works on a name that was good when it was set.
        QFile::remove(path);
        if (row.replacement == Folder)
            QDir().mkpath(path);
        if (row.replacement == Pipe) {
            ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        }
        try {
            file.ParceIt();
            ADD_FAILURE() << row.name << ": no exception";
        } catch (const FileError &error) {
            EXPECT_EQ(error.message(), QStringLiteral("cannot open %1: %2").arg(path, row.reason)) << row.name;
        }
        EXPECT_FALSE(file.Parced()) << row.name;
        EXPECT_EQ(file.IndexedItemsCount(), -1) << row.name;
        EXPECT_TRUE(indexFiles().isEmpty()) << row.name << ": the temporary file is gone";
        // Preparing the buffer succeeds without an index; the error comes with the first move into
        // it. The buffer is still given back afterwards.
        file.PrepareIndexBuffer();
        EXPECT_THROW(file.iMoveToBegining(), FileError) << row.name;
        file.FreeIndexBuffer();
    }
}

// An expression that does not compile, or that the engine cannot finish on the text
// (past its match limit the scan would end as if no match were left), stops the parse
// with the expression named instead of giving an index short of matches.
TEST_F(IndexedFileTest, ExpressionsThatCannotBeUsedRaiseRegexErrorAndLeaveNoIndex)
{
    const QString chapter = writeFile(QStringLiteral("a.txt"), "Chapter 1 text");
    // The pattern (a+)+$|b matches the first b, then meets 39 letters a that the c keeps from
    // reaching the end. A run of 39 can be split into groups in 2^38 ways, which takes the engine
    // past its limit while two more b's are still ahead.
    const QString manyAs = writeFile(QStringLiteral("b.txt"), "b " + QByteArray(39, 'a') + "c b b.\n");
    // The reason is taken from QRegularExpression itself, so the expected message follows the
    // wording of the Qt in use.
    const auto invalid = [](const QString &path, const QString &pattern) {
        return path + QStringLiteral(": ")
               + RegexError::invalid(pattern, QRegularExpression(pattern).errorString()).message();
    };
    const QString tooComplex = manyAs + QStringLiteral(": regular expression \"(a+)+$|b\" is too complex: the "
                                                       "expression engine could not finish matching it on the text "
                                                       "of the file");
    // The pattern is captured by value because the returned function outlives this call. The
    // unused file parameter gives both kinds of set-up the same signature, so one table can hold
    // them.
    const auto section = [](const QString &pattern) {
        return [pattern](TAppSettings &s, TIndexedFile &) {
            s.tsSectionsType = 2;
            s.tsSectionsStart = pattern;
        };
    };
    const auto search = [](const QString &pattern) {
        return [pattern](TAppSettings &s, TIndexedFile &f) {
            s.soWords = false;
            s.swSyntax = 2;
            f.RegExPattern = pattern;
        };
    };
    const struct {
        const char *name;
        QString path;
        std::function<void(TAppSettings &, TIndexedFile &)> setUp;
        QString message;
    } cases[] = {
        {"invalid section expression", chapter, section("Chapter ("), invalid(chapter, "Chapter (")},
        {"invalid search expression", chapter, search("[a-"), invalid(chapter, "[a-")},
        {"section expression the engine cannot finish", manyAs, section("(a+)+$|b"), tooComplex},
        {"search expression the engine cannot finish", manyAs, search("(a+)+$|b"), tooComplex},
    };
    for (const auto &row : cases) {
        // The settings are shared by the rows. Without the reset, the section expression of an
        // earlier row would still be set when a search expression is tried, and could raise its
        // own error first.
        appSettings().SetDefaults();
        TIndexedFile file;
        // This first indexing runs with the default settings, before the bad expression is set, so
        // that the exception comes from ParceIt inside the try. It also means there is a finished
        // index that the failed parse has to drop.
        file.SetFileName(row.path);
        row.setUp(appSettings(), file);
        try {
            file.ParceIt();
            ADD_FAILURE() << row.name << ": no exception";
        } catch (const RegexError &error) {
            EXPECT_EQ(error.message(), row.message) << row.name;
        }
        EXPECT_FALSE(file.Parced()) << row.name;
        EXPECT_TRUE(indexFiles().isEmpty()) << row.name;
    }
}

TEST_F(IndexedFileTest, TemporaryFileIsReplacedOnReindexAndDeletedWithTheFile)
{
    auto file = std::make_unique<TIndexedFile>();
    file->SetFileName(writeFile(QStringLiteral("a.txt"), "one two three"));
    const QStringList first = indexFiles();
    ASSERT_EQ(first.size(), 1);
    EXPECT_TRUE(first.first().endsWith(QStringLiteral("tvk")));
    file->ParceIt();
    const QStringList second = indexFiles();
    ASSERT_EQ(second.size(), 1);
    // Both lists hold one name, so unequal lists mean that the name itself has changed.
    EXPECT_NE(second, first) << "each indexing writes a new temporary file";
    file.reset();
    EXPECT_TRUE(indexFiles().isEmpty());
}

TEST_F(IndexedFileTest, IndexFilesStayClosedBetweenOperations)
{
    // The private folder holds one handle of its own, and the two files the small
    // indexes share (blocks, summaries) one each, whatever the number of files; an index
    // of more than a window has a file of its own, open only while it is written or
    // walked.
    indexFolder();
    // Counted after the call above has opened the folder's handle, so the difference of 2 below
    // stands for the two shared files alone.
    const int before = openFileHandles();
    std::vector<std::unique_ptr<TIndexedFile>> corpus;
    for (int i = 0; i < 43; ++i) {
        corpus.push_back(std::make_unique<TIndexedFile>());
        // Files 0, 20 and 40 get three words for every two places in a window, one and a half
        // windows in all, and so need index files of their own. The other 40 have three words each
        // and share.
        const QByteArray text = i % 20 == 0 ? QByteArray("a b c ").repeated(kIndexWindowItems / 2) : "a b c";
        corpus.back()->SetFileName(writeFile(QStringLiteral("f%1.txt").arg(i), text));
    }
    EXPECT_EQ(openFileHandles(), before + 2);
    for (auto &file : corpus) {
        file->PrepareIndexBuffer();
        file->iMoveToBegining();
        file->FreeIndexBuffer();
    }
    // The walk has opened the three large indexes in turn; the same count as before shows that
    // FreeIndexBuffer let go of them.
    EXPECT_EQ(openFileHandles(), before + 2);
    EXPECT_EQ(indexFiles().size(), 3 + 1) << "three index files of their own and the shared one";
}

TEST_F(IndexedFileTest, XmlExtensionInAnyCaseSelectsTheXmlParser)
{
    appSettings().psOutsideOfWord = false;
    const QByteArray text = "<doc>plain words</doc>";
    struct Case {
        const char *name;
        bool xml;
    };
    for (const Case &row : {Case{"a.xml", true}, Case{"b.XmL", true}, Case{"c.xmlx", false},
                            Case{"d.xml.txt", false}, Case{"xml", false}}) {
        TIndexedFile file;
        file.SetFileName(writeFile(QString::fromLatin1(row.name), text));
        // Words are indexed in upper case. Read as text, the file gives PLAIN; the XML parser
        // takes no such word from this markup, so its absence shows which parser ran.
        const bool readAsText = describeIndex(file).contains(QStringLiteral("PLAIN"));
        EXPECT_EQ(readAsText, !row.xml) << row.name;
    }
}

TEST_F(IndexedFileTest, ProgressNamesTheFileAndRunsToTheEnd)
{
    RecordingProgress progress;
    TIndexedFile file;
    // Set before the name, since SetFileName already runs the indexing that is to be recorded.
    file.ProgressForm = &progress;
    const QByteArray text = wordsText(10000);
    file.SetFileName(writeFile(QStringLiteral("big.txt"), text));
    EXPECT_EQ(progress.texts, QStringList{QStringLiteral("Building index for file big.txt")});
    EXPECT_EQ(progress.rangeMax, double(text.size()));
    // Stops the test here when nothing was recorded: back() and begin() + 1 below need at least
    // one value.
    ASSERT_FALSE(progress.values.empty());
    EXPECT_EQ(progress.values.back(), double(text.size()));
    // The first value is left out of the comparison. From the second on, a value may repeat but
    // not fall.
    EXPECT_TRUE(std::is_sorted(progress.values.begin() + 1, progress.values.end()));
    EXPECT_GT(progress.eventRuns, 5) << "events run at each buffer slide";
}

TEST_F(IndexedFileTest, CancelKeepsWhatWasFoundAndCountsAsIndexed)
{
    appSettings().psOutsideOfWord = false;
    RecordingProgress progress;
    progress.cancelAfter = 4;
    TIndexedFile file;
    file.ProgressForm = &progress;
    file.SetFileName(writeFile(QStringLiteral("big.txt"), wordsText(20000)));
    EXPECT_TRUE(StopProcessing) << "indexing leaves the flag to the one who starts the command";
    EXPECT_TRUE(file.Parced());
    EXPECT_GT(file.IndexedItemsCount(), 0);
    // The whole text would give items 0 to 19,999 and so a count of 19,999; a smaller one shows
    // that the parse stopped early.
    EXPECT_LT(file.IndexedItemsCount(), 19999);
    EXPECT_EQ(indexFiles().size(), 1);
}

TEST_F(IndexedFileTest, SectionNamesOutsideTheListRaiseRangeError)
{
    TIndexedFile file;
    file.SetFileName(writeFile(QStringLiteral("a.txt"), "a"));
    // Without a section mark in the text there is still an entry 0, with an empty name, so 1 is
    // the first number past the end.
    EXPECT_EQ(file.GetSectionName(0), QString());
    EXPECT_THROW(file.GetSectionName(1), std::out_of_range);
    EXPECT_THROW(file.GetSectionName(-1), std::out_of_range);
}

TEST_F(IndexedFileTest, IndexedDataToStringListsWordsAndBoundaries)
{
    TIndexedFile file;
    file.SetFileName(writeFile(QStringLiteral("a.txt"), "dog<w NN1> barks. <Sec>\nx y"));
    file.PrepareIndexBuffer();
    // The tag that follows dog is printed with its word, while words without one get empty
    // brackets. The full stop gives <SENT> and the <Sec> mark <SECT>; the line feed after it adds
    // no item.
    EXPECT_EQ(file.IndexedDataToString(), QStringLiteral(" DOG(NN1) BARKS() <SENT> <SECT> X() Y()"));
    file.FreeIndexBuffer();
}

TEST_F(IndexedFileTest, LineNumbersCountEveryLineFeed)
{
    appSettings().psOutsideOfWord = false;
    appSettings().tsParagraphsType = 2;
    TIndexedFile file;
    file.SetFileName(writeFile(QStringLiteral("a.txt"), "a \nb\r\n\r\nc <x\n> d \ne"));
    std::vector<int> lines;
    file.PrepareIndexBuffer();
    for (file.iMoveToBegining(); !file.iEOF(); file.iStep())
        lines.push_back(file.iGetCurrIndexItem().LineNo);
    file.FreeIndexBuffer();
    // a b PARA c d e: the paragraph break and the skipped tag each hold line feeds.
    EXPECT_EQ(lines, (std::vector<int>{1, 2, 2, 4, 5, 6}));
}
