/*
 * Checks how files join, leave and are indexed again in the corpus of a TSession. LoadCorpusFiles
 * takes a list of names, leaves out files the corpus already holds, applies .xxs files to the
 * session's settings and indexes the others, and its result names what was repeated or failed.
 * Cancelling runs through the global StopProcessing flag, which the progress sink below raises
 * while a file is being announced. The files are written to a temporary folder owned by the
 * fixture, and the tests compare the corpus by bare file names.
 */
#include "core/common/errors.h"
#include "core/common/progress.h"
#include "core/indexing/indexed_file.h"
#include "core/settings/app_settings.h"
#include "core/settings/xml_settings_file.h"
#include "core/shell/corpus_loading.h"
#include "core/shell/session.h"
#include "core/shell/shell_texts.h"
#include "support/qt_print.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Presses Cancel as soon as the indexer announces the named file.
class CancellingProgress : public ProgressSink {
public:
    explicit CancellingProgress(QString cancelAt = QString()) : FCancelAt(std::move(cancelAt)) {}
    void setText(const QString &text) override
    {
        // A text ends with the empty string too, so without the first check a sink built with no
        // name would cancel at its first announcement. Comparing only the end lets the
        // announcement put a folder or other words before the name.
        if (!FCancelAt.isEmpty() && text.endsWith(FCancelAt))
            StopProcessing = true;
    }
    void setAllRange(double, double max) override { allMax = max; }
    void setAllValue(double value) override { allValue = value; }
    // Starting at -1 tells a bar that was never set from one set to 0. Later calls overwrite
    // earlier ones, so the tests see the last value.
    double allMax = -1;
    double allValue = -1;

private:
    QString FCancelAt;
};

// The order of the members matters: session is built from settings and from a path inside folder,
// so both must be declared before it. The session changes this same settings object, which lets
// tests read loaded settings directly.
class SessionCorpusTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    TAppSettings settings;
    TSession session{settings, folder.filePath(QStringLiteral("settings3.xml"))};

    void SetUp() override { settings.SetDefaults(); }

    QString writeText(const QString &name, const QByteArray &text = "One sentence. Another one.\n")
    {
        return writeTestFile(folder.filePath(name), text);
    }
    // Gives the names in corpus order without the temporary folder, whose path differs from run to
    // run.
    QStringList corpusNames() const
    {
        QStringList names;
        for (int i = 0; i < session.corpusCount(); ++i)
            names.append(QFileInfo(session.corpusFile(i).FileName()).fileName());
        return names;
    }
};

TEST_F(SessionCorpusTest, FilesAreIndexedInTheOrderChosen)
{
    CancellingProgress progress;
    const QString name = LoadCorpusFiles(
        session, {writeText(QStringLiteral("b.txt")), writeText(QStringLiteral("a.txt"))}, progress)
        .LastXmlSettingsFile;
    EXPECT_TRUE(name.isEmpty());
    EXPECT_EQ(corpusNames(), QStringList({"b.txt", "a.txt"}));
    EXPECT_TRUE(session.corpusFile(0).Parced());
    // The bar counts files: its range is the 2 files to load and it ends at 2.
    EXPECT_EQ(progress.allMax, 2);
    EXPECT_EQ(progress.allValue, 2);
    // The session outlives the local progress sink, so an indexed file must not still point to it
    // once loading is over.
    EXPECT_EQ(session.corpusFile(0).ProgressForm, nullptr);
}

TEST_F(SessionCorpusTest, CancelWhileIndexingTheThirdOfFiveKeepsTheFirstTwo)
{
    QStringList files;
    for (const char *name : {"a.txt", "b.txt", "c.txt", "d.txt", "e.txt"})
        files.append(writeText(QString::fromLatin1(name)));
    // The cancel arrives while the third file is being announced. That file is dropped, d.txt and
    // e.txt are not loaded, and the two finished before it stay.
    CancellingProgress progress(QStringLiteral("c.txt"));

    LoadCorpusFiles(session, files, progress);

    EXPECT_EQ(corpusNames(), QStringList({"a.txt", "b.txt"}));
    EXPECT_TRUE(StopProcessing);  // the cancelled operation leaves the flag set
    // The flag is global and outlives this test, so it is lowered here for the tests that run
    // after it in the same process.
    StopProcessing = false;
}

// 32 + 500 files gave "532 files", and every count took the 32 twice.
TEST_F(SessionCorpusTest, FilesTheCorpusAlreadyHoldsAreLeftOutAndNamed)
{
    const QString a = writeText(QStringLiteral("a.txt"));
    const QString b = writeText(QStringLiteral("b.txt"));
    const QString c = writeText(QStringLiteral("c.txt"));
    QDir().mkpath(folder.filePath(QStringLiteral("sub")));
    // Another spelling of a.txt. The folder "sub" is created first because the path leads through
    // it.
    const QString viaParent = folder.filePath(QStringLiteral("sub/../a.txt"));
    const QString link = folder.filePath(QStringLiteral("link-to-b.txt"));
    // The link gives b.txt a second name. Without it the expectations below would mean nothing, so
    // a failure stops the test.
    ASSERT_TRUE(QFile::link(b, link));
    CancellingProgress progress;
    EXPECT_TRUE(LoadCorpusFiles(session, {a, b}, progress).AlreadyInCorpus.isEmpty());

    // Of the five names only the first c.txt is new: b and the link are b.txt, viaParent is a.txt,
    // and the last c repeats one from this same list. The four others are reported in the order
    // given and under the names given.
    const TCorpusLoadResult again = LoadCorpusFiles(session, {b, c, viaParent, link, c}, progress);

    EXPECT_EQ(corpusNames(), QStringList({"a.txt", "b.txt", "c.txt"}));
    EXPECT_EQ(again.AlreadyInCorpus, QStringList({b, viaParent, link, c}));
    EXPECT_TRUE(again.Failures.isEmpty());
    EXPECT_EQ(progress.allMax, 1) << "the bar counts the files loaded";
    EXPECT_EQ(FilesAlreadyInCorpusMessage(again.AlreadyInCorpus),
              QStringLiteral("These files are already in the corpus and were not loaded again:\n") + b + u'\n'
                  + viaParent + u'\n' + link + u'\n' + c);
}

TEST_F(SessionCorpusTest, NamesOfOneFileShareTheirKeyAndMissingFilesKeepTheirPath)
{
    const QString a = writeText(QStringLiteral("a.txt"));
    EXPECT_EQ(CorpusFileKey(folder.filePath(QStringLiteral("./a.txt"))), CorpusFileKey(a));
    // A missing file has nothing to resolve, so its key is the path as it was passed in.
    EXPECT_EQ(CorpusFileKey(folder.filePath(QStringLiteral("gone.txt"))), folder.filePath(QStringLiteral("gone.txt")));
    // Only corpus files are made distinct. The settings file stays in the list both times, while
    // the second a.txt moves to Repeated.
    const TDistinctCorpusFiles distinct = DistinctCorpusFiles(
        session, {folder.filePath(QStringLiteral("s.xxs")), a, folder.filePath(QStringLiteral("s.xxs")), a});
    EXPECT_EQ(distinct.Files, QStringList({folder.filePath(QStringLiteral("s.xxs")), a,
                                           folder.filePath(QStringLiteral("s.xxs"))}));
    EXPECT_EQ(distinct.Repeated, QStringList({a}));
}

TEST_F(SessionCorpusTest, XmlSettingsFilesChangeSettingsAndAddNoCorpusFile)
{
    // A separate object is filled and saved, so the session's settings can change only through the
    // load.
    TAppSettings first;
    first.SetDefaults();
    first.xmlWordTagPOSAttribName = QStringLiteral("first");
    saveXmlSettingsFile(first, folder.filePath(QStringLiteral("one.xxs")));
    first.xmlWordTagPOSAttribName = QStringLiteral("second");
    // The upper-case suffix checks that settings files are recognized whatever the case of their
    // extension.
    saveXmlSettingsFile(first, folder.filePath(QStringLiteral("two.XXS")));
    CancellingProgress progress;

    const QString name = LoadCorpusFiles(
        session, {folder.filePath(QStringLiteral("one.xxs")), folder.filePath(QStringLiteral("two.XXS"))},
        progress)
        .LastXmlSettingsFile;

    // Both files are applied in list order, so the second value wins, and the name reported is the
    // last one's, without its folder.
    EXPECT_EQ(name, QStringLiteral("two.XXS"));
    EXPECT_EQ(settings.xmlWordTagPOSAttribName, QStringLiteral("second"));
    EXPECT_EQ(session.corpusCount(), 0);
}

// Regression: a file that could not be indexed stayed in the corpus without an index,
// and every later search of the corpus failed on it.
TEST_F(SessionCorpusTest, AFileThatCannotBeIndexedDoesNotJoinTheCorpus)
{
    // One good file is in the corpus first, so the check after each failure shows both that
    // nothing was added and that nothing was lost.
    session.AddFileToCorpus(writeText(QStringLiteral("a.txt")), nullptr);
    // A folder named like a text file, to show that the name alone does not get it accepted.
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("sub.txt")));
    const struct {
        const char *row;
        QString file;
        QString message;  // empty: only the kind of error is checked
    } rows[] = {
        {"missing", folder.filePath(QStringLiteral("gone.txt")),
         QStringLiteral("cannot open %1: No such file or directory").arg(folder.filePath(QStringLiteral("gone.txt")))},
        {"folder", folder.filePath(QStringLiteral("sub.txt")),
         QStringLiteral("cannot open %1: it is not a regular file").arg(folder.filePath(QStringLiteral("sub.txt")))},
        {"unreadable XML", writeText(QStringLiteral("bad.xml"), "<a><b>cat</b"), QString()},
    };
    for (const auto &row : rows) {
        try {
            session.AddFileToCorpus(row.file, nullptr);
            ADD_FAILURE() << row.row << ": no error";
        } catch (const Error &error) {
            if (!row.message.isEmpty()) {
                EXPECT_EQ(QString::fromUtf8(error.what()), row.message) << row.row;
            }
        }
        // Checked after each row, so a file that joined before its error was thrown is caught at
        // its own row.
        EXPECT_EQ(corpusNames(), QStringList{"a.txt"}) << row.row;
    }
}

// Regression: the first file that could not be loaded ended the whole selection, so
// the files chosen after it were never loaded.
TEST_F(SessionCorpusTest, FilesThatCannotBeLoadedAreNamedAndTheOthersStillLoad)
{
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("sub.txt")));
    const QString gone = folder.filePath(QStringLiteral("gone.txt"));
    const QString sub = folder.filePath(QStringLiteral("sub.txt"));
    const QString badXml = writeText(QStringLiteral("bad.xml"), "<a><b>cat</b");
    // This is well-formed XML, but "often" cannot be converted to a value of the setting, so it
    // fails later than the broken bad.xml does.
    const QString badSettings = writeText(
        QStringLiteral("bad.xxs"),
        "<XMLTextSettings><xmlSectionNameDetectionType Value=\"often\"/></XMLTextSettings>");
    // Kept to show that a settings file that fails leaves the setting it names as it was.
    const auto detectionBefore = settings.xmlSectionNameDetectionType;
    CancellingProgress progress;

    // Bad files stand between the two good ones, so c.txt can load only if the loop goes on after
    // four failures.
    const TCorpusLoadResult result = LoadCorpusFiles(
        session, {writeText(QStringLiteral("a.txt")), gone, badXml, sub, badSettings, writeText(QStringLiteral("c.txt"))},
        progress);

    EXPECT_EQ(corpusNames(), QStringList({"a.txt", "c.txt"}));
    EXPECT_TRUE(result.LastXmlSettingsFile.isEmpty());
    EXPECT_EQ(settings.xmlSectionNameDetectionType, detectionBefore);
    // Stops the test here if the count is wrong, since the lines below index the list up to 3. The
    // failures are in the order of the selection.
    ASSERT_EQ(result.Failures.size(), 4);
    EXPECT_EQ(result.Failures[0], QStringLiteral("cannot open %1: No such file or directory").arg(gone));
    EXPECT_TRUE(result.Failures[1].startsWith(badXml + u':')) << result.Failures[1].toStdString();
    EXPECT_EQ(result.Failures[2], QStringLiteral("cannot open %1: it is not a regular file").arg(sub));
    EXPECT_TRUE(result.Failures[3].startsWith(badSettings + QStringLiteral(": cannot convert \"often\"")))
        << result.Failures[3].toStdString();
    // The bar moves on for failed files as well: it reaches 6 although only two files joined the
    // corpus.
    EXPECT_EQ(progress.allValue, 6);
    EXPECT_EQ(FilesNotLoadedMessage(result.Failures),
              QStringLiteral("These files could not be loaded:\n") + result.Failures.join(u'\n'));
}

TEST_F(SessionCorpusTest, RemoveAndUnload)
{
    session.AddFileToCorpus(writeText(QStringLiteral("a.txt")), nullptr);
    // The reference is kept because RemoveCorpusFile finds the file by its address, not by its
    // name.
    TIndexedFile &b = session.AddFileToCorpus(writeText(QStringLiteral("b.txt")), nullptr);
    session.AddFileToCorpus(writeText(QStringLiteral("c.txt")), nullptr);

    session.RemoveCorpusFile(&b);
    EXPECT_EQ(corpusNames(), QStringList({"a.txt", "c.txt"}));
    EXPECT_FALSE(session.CorpusContains(&b));

    session.UnloadCorpus();
    EXPECT_TRUE(session.corpusEmpty());
}

TEST_F(SessionCorpusTest, ReparceClearsTheFlagOnlyWhenNotCancelled)
{
    session.AddFileToCorpus(writeText(QStringLiteral("a.txt")), nullptr);
    session.AddFileToCorpus(writeText(QStringLiteral("b.txt")), nullptr);

    session.NeedToReparceCorpus = true;
    // Cancelling at the second of two files leaves the corpus only partly indexed anew, so the
    // request to index it again has to stay set. The bar still ends at 2.
    CancellingProgress cancelAtB(QStringLiteral("b.txt"));
    session.ReparceAllFiles(cancelAtB);
    EXPECT_TRUE(session.NeedToReparceCorpus);
    EXPECT_EQ(cancelAtB.allValue, 2);

    CancellingProgress quiet;
    // The test does not lower StopProcessing between the runs, so this run also shows that a
    // cancelled run does not stop the next one.
    session.ReparceAllFiles(quiet);
    EXPECT_FALSE(StopProcessing);
    EXPECT_FALSE(session.NeedToReparceCorpus);
}

} // namespace
