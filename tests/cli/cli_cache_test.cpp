// The index cache as tarnvale-cli uses it: a search repeated reads the indexes it
// kept and prints what a fresh run prints; runs at once share the cache; --no-cache
// keeps none; `cache --clear` empties it.

#include "cli_runner.h"

#include "core/indexing/index_cache.h"
#include "core/indexing/index_dictionary.h"
#include "core/indexing/indexed_file.h"
#include "core/settings/app_settings.h"
#include "support/test_files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <memory>
#include <vector>

namespace {

// Writes six files of 3000 generated words under a "<Sec>" line. File n has "cat" where i % 7 ==
// n, so the files differ: file 0 has it at words 0, 7, 14, file 1 at 1, 8, 15. Elsewhere two words
// in three are "the" and the rest are numbered "w" words. A full stop after every ninth word makes
// the sentences. The tests below rely on there being six files.
QStringList corpusOf(const CliRunner &cli)
{
    QStringList files;
    for (int file = 0; file < 6; ++file) {
        QByteArray text = "<Sec> Part " + QByteArray::number(file) + "\n";
        for (int i = 0; i < 3000; ++i)
            text += (i % 7 == file ? "cat" : i % 3 ? "the" : "w" + QByteArray::number(i % 50 + file)) + QByteArray(i % 9 == 8 ? ". " : " ");
        files << writeTestFile(cli.file(QStringLiteral("f%1.txt").arg(file)), text);
    }
    return files;
}

// Names of the finished cache entries, without their folder. A cache folder that does not exist
// gives an empty list, so callers need no check of their own.
QStringList entriesOf(const CliRunner &cli)
{
    return QDir(cli.cacheFolder()).entryList({QStringLiteral("*.tvc")}, QDir::Files);
}

// One command line for the cached and the uncached runs, so that their outputs can be compared
// byte for byte. It asks for the concordance and four distributions, which makes the comparison
// cover positions in the text as well as counts.
QStringList searchOf(const QStringList &files, const QStringList &options = {})
{
    return QStringList{"search", "-p", "the cat", "--concordance", "--distributions", "sent,para,sect,text", "--format",
                       "json"}
           + options + files;
}

} // namespace

TEST(CliCache, ASearchRepeatedReadsItsIndexesAndPrintsWhatAFreshRunPrints)
{
    // Three runs: without a cache in reversed file order, then one that fills the cache in the
    // normal order, then a cached one in reversed order again. Since the cache is filled in
    // another order than the one compared, output that followed the cache instead of the command
    // line would differ from the fresh run.
    CliRunner cli;
    const QStringList files = corpusOf(cli);
    QStringList reversed = files;
    std::reverse(reversed.begin(), reversed.end());
    const CliResult fresh = cli.run(searchOf(reversed, {"--no-cache"}));
    ASSERT_EQ(fresh.exitCode, 0) << fresh.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(cli.cacheFolder())) << "--no-cache keeps nothing";

    const CliResult first = cli.run(searchOf(files));
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_EQ(entriesOf(cli).size(), files.size());
    // In Qt's permission bits the last two hexadecimal digits are the group's and the others'
    // rights, so the mask 0x0077 must leave nothing.
    EXPECT_EQ(QFileInfo(cli.cacheFolder()).permissions() & 0x0077, 0) << "no one else may enter";
    // The entries are dated back by a day, because two runs in quick succession could not be told
    // apart by their times. An entry the next run does not touch keeps yesterday's time and fails
    // the check below; the minute added there leaves room for coarse file times.
    const QDateTime old = QDateTime::currentDateTime().addDays(-1);
    for (const QString &name : entriesOf(cli)) {
        QFile entry(cli.cacheFolder() + u'/' + name);
        ASSERT_TRUE(entry.open(QIODevice::ReadWrite));
        entry.setFileTime(old, QFileDevice::FileModificationTime);
    }
    const CliResult again = cli.run(searchOf(reversed));
    for (const QString &name : entriesOf(cli))
        EXPECT_GT(QFileInfo(cli.cacheFolder() + u'/' + name).lastModified(), old.addSecs(60)) << "read as used";
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_EQ(again.out, fresh.out);
    EXPECT_EQ(again.err, fresh.err);
    EXPECT_TRUE(cli.temporaryFiles().isEmpty());
}

TEST(CliCache, RunsAtOnceShareTheCache)
{
    CliRunner cli;
    const QStringList files = corpusOf(cli);
    const CliResult fresh = cli.run(searchOf(files, {"--no-cache"}));
    ASSERT_EQ(fresh.exitCode, 0) << fresh.err.toStdString();
    // Twice: the first round writes the entries side by side, the second reads them
    // while others may replace them.
    for (int round = 0; round < 2; ++round) {
        // Held by pointer because a QProcess can be neither copied nor moved, which a vector of
        // plain values would need.
        std::vector<std::unique_ptr<QProcess>> runs;
        for (int run = 0; run < 4; ++run) {
            runs.push_back(std::make_unique<QProcess>());
            cli.prepare(*runs.back());
            // start() does not wait for the program to end, so the four runs overlap. Their
            // results are collected in a loop of its own; finishing each run here would put them
            // one after another and test nothing shared.
            runs.back()->start(QStringLiteral(TARNVALE_CLI), searchOf(files));
        }
        for (const auto &run : runs) {
            const CliResult result = CliRunner::finish(*run);
            EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
            EXPECT_EQ(result.out, fresh.out) << "round " << round;
        }
        EXPECT_EQ(entriesOf(cli).size(), files.size());
        // The pattern wants something after ".tvc", so finished entries do not match it, while a
        // partly written file with a longer name does, hidden or not.
        EXPECT_EQ(QDir(cli.cacheFolder()).entryList({"*.tvc.*"}, QDir::Files | QDir::Hidden), QStringList())
            << "no part left";
    }
}

TEST(CliCache, ClearRemovesEveryEntry)
{
    CliRunner cli;
    const QStringList files = corpusOf(cli);
    ASSERT_EQ(cli.run(searchOf(files)).exitCode, 0);
    ASSERT_EQ(entriesOf(cli).size(), files.size());
    const CliResult listed = cli.run({"cache"});
    EXPECT_EQ(listed.exitCode, 0);
    // Compares just the beginning, up to the count of entries, because the size in bytes that
    // follows depends on the index format.
    EXPECT_TRUE(listed.out.startsWith("Index cache " + cli.cacheFolder().toUtf8() + ": 6 entries, "))
        << listed.out.toStdString();
    const CliResult cleared = cli.run({"cache", "--clear"});
    EXPECT_EQ(cleared.exitCode, 0);
    EXPECT_EQ(cleared.out, "Index cache " + cli.cacheFolder().toUtf8() + ": 6 entries removed\n");
    EXPECT_TRUE(entriesOf(cli).isEmpty());
    // Options that contradict each other are a usage error with exit code 2, unlike the code 0 of
    // the two cache commands above.
    const CliResult wrong = cli.run({"cache", "--no-cache"});
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_EQ(wrong.err, "tarnvale-cli: --no-cache does not go with cache (see tarnvale-cli --help)\n");
}

// The switch and the limit are settings: of the user's settings file or of --set, for
// search and for cache alike.
TEST(CliCache, TheSettingsTurnTheCacheOffAndSetItsLimit)
{
    CliRunner cli;
    const QStringList files = corpusOf(cli);
    const CliResult fresh = cli.run(searchOf(files, {"--no-cache"}));
    ASSERT_EQ(fresh.exitCode, 0) << fresh.err.toStdString();

    const CliResult off = cli.run(searchOf(files, {"--set", "maUseIndexCache=0"}));
    EXPECT_EQ(off.exitCode, 0);
    EXPECT_EQ(off.out, fresh.out);
    EXPECT_FALSE(QFileInfo::exists(cli.cacheFolder())) << "the setting keeps nothing";

    // The settings file lies where a run of this CliRunner looks for the user's settings, so the
    // runs after this one pick it up without naming it. Its folder has to be made first.
    const QString settingsFile = cli.file(QStringLiteral("Tarnvale/settings3.xml"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(settingsFile).absolutePath()));
    ASSERT_EQ(cli.run({"settings", "--set", "maUseIndexCache=0", "--set", "maIndexCacheLimitMB=7", "--write",
                       settingsFile})
                  .exitCode,
              0);
    const CliResult offByFile = cli.run(searchOf(files));
    EXPECT_EQ(offByFile.exitCode, 0);
    EXPECT_EQ(offByFile.out, fresh.out);
    EXPECT_FALSE(QFileInfo::exists(cli.cacheFolder())) << "the user's settings keep nothing";
    const QByteArray listing = "Index cache " + cli.cacheFolder().toUtf8() + ": 0 entries, 0 bytes (limit ";
    // The limit is set in units of 1 << 20 bytes, so the file's 7 is listed as 7340032 bytes. The
    // next line shows that --set outweighs the file: 1 gives 1048576.
    EXPECT_EQ(cli.run({"cache"}).out, listing + QByteArray::number(7 << 20) + " bytes)\n");
    EXPECT_EQ(cli.run({"cache", "--set", "maIndexCacheLimitMB=1"}).out, listing + "1048576 bytes)\n");

    // The file still says 0 here, so entries can appear only if --set wins over it for the switch
    // too.
    const CliResult on = cli.run(searchOf(files, {"--set", "maUseIndexCache=1"}));
    EXPECT_EQ(on.exitCode, 0);
    EXPECT_EQ(entriesOf(cli).size(), files.size());

    const CliResult refused = cli.run({"cache", "--set", "maIndexCacheLimitMB=-1"});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_EQ(refused.err, "tarnvale-cli: --set maIndexCacheLimitMB=-1: Incorrect value of \"Index cache limit, MB\", "
                           "it should be positive number.\n");
}

// The limit holds across runs at once: what another run added while this one was
// writing entries counts when this one writes its next, not only what this one wrote.
TEST(CliCache, TheLimitHoldsWhileAnotherRunWritesEntries)
{
    // Two processes take part: this one indexes through the core's classes, and cli.run starts the
    // other. XDG_CACHE_HOME is set to the folder under the runner's own, so that both work on the
    // same cache.
    CliRunner cli;
    const QByteArray savedCacheHome = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cli.file(QStringLiteral("cache"))));
    appSettings().SetDefaults();
    indexCacheOptions() = TIndexCacheOptions{true, 0};
    // The options, the dictionary and the environment belong to the whole test process, so the
    // guard also runs when an ASSERT_ leaves the test early. The indexed files are declared after
    // it and are therefore destroyed before the dictionary is cleared.
    const auto restore = qScopeGuard([&] {
        indexCacheOptions() = TIndexCacheOptions{};
        indexDictionary().ClearItems();
        qputenv("XDG_CACHE_HOME", savedCacheHome);
    });
    // Words step by 7 through w0 to w996; seed 1 gives w1, w8, w15. As 7 and 997 have no common
    // factor, all 997 words come up before one repeats. The seed shifts the start, which gives
    // files of equal length different contents.
    const auto textOf = [](int words, int seed) {
        QByteArray text;
        for (int i = 0; i < words; ++i)
            text += "w" + QByteArray::number((i * 7 + seed) % 997) + (i % 9 == 8 ? ". " : " ");
        return text;
    };
    const QString small = writeTestFile(cli.file(QStringLiteral("small.txt")), textOf(3000, 1));
    // The lengths are picked for the sizes of the entries: small and other fit under the limit
    // together, and mine as well is too much. The ASSERT_ lines below check this, so a change of
    // the index format that breaks it shows there and not as a fault of the limit.
    const QString other = writeTestFile(cli.file(QStringLiteral("other.txt")), textOf(110000, 2));
    const QString mine = writeTestFile(cli.file(QStringLiteral("mine.txt")), textOf(110000, 3));
    const auto bytesOfEntries = [&] {
        qint64 bytes = 0;
        for (const QString &name : entriesOf(cli))
            bytes += QFileInfo(cli.cacheFolder() + u'/' + name).size();
        return bytes;
    };
    const qint64 limit = 1 << 20;
    indexCacheOptions().LimitBytes = limit;
    std::vector<std::unique_ptr<TIndexedFile>> files;
    const auto indexHere = [&](const QString &path) {
        files.push_back(std::make_unique<TIndexedFile>());
        files.back()->SetFileName(path);
        ASSERT_TRUE(files.back()->Parced());
    };

    // The order matters: this process writes small, the other run adds other, then this process
    // writes mine. A limit that counted just this process's own entries would miss the second one.
    indexHere(small);
    const qint64 smallEntry = bytesOfEntries();
    ASSERT_EQ(cli.run({"search", "-p", "w1", "--set", "maIndexCacheLimitMB=1", other}).exitCode, 0);
    // The difference is the other run's entry only if that run removed nothing, which the check
    // for two entries confirms.
    const qint64 otherEntry = bytesOfEntries() - smallEntry;
    ASSERT_EQ(entriesOf(cli).size(), 2);
    ASSERT_LT(smallEntry + otherEntry, limit) << "both fit";
    const QStringList before = entriesOf(cli);
    indexHere(mine);
    // The new entry is found as the one name missing from the earlier list, so the test need not
    // know how entries are named.
    QString mineName;
    for (const QString &name : entriesOf(cli))
        if (!before.contains(name))
            mineName = name;
    ASSERT_FALSE(mineName.isEmpty());
    const qint64 mineEntry = QFileInfo(cli.cacheFolder() + u'/' + mineName).size();
    ASSERT_LT(mineEntry, limit) << "fits alone";
    ASSERT_GT(smallEntry + otherEntry + mineEntry, limit) << "the three do not";
    EXPECT_LE(bytesOfEntries(), limit);
    EXPECT_TRUE(entriesOf(cli).contains(mineName)) << "the most recent stays";
}
