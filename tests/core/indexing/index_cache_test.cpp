// The index cache: a file indexed once is read back from its entry with the words,
// numbers, items and search results a parse gives, in any corpus order and on any
// number of threads; any change of the file or of an indexing setting, and any
// damaged entry, makes it parse again; the cache keeps to its limit.
#include "core/indexing/index_cache.h"

#include "core/common/errors.h"
#include "core/indexing/corpus_indexer.h"
#include "core/indexing/index_block_summary.h"
#include "core/indexing/index_record_codec.h"
#include "core/settings/settings_fields.h"
#include "core/settings/xml_document.h"
#include "indexing_test_support.h"
#include "several_files_corpus.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <numeric>
#include <vector>

#include <sys/stat.h>

namespace {

// What the rest of the program sees of an indexed corpus: every field a parse sets
// belongs here.
struct CorpusView {
    // Entries are joined in word-number order, so the same words under other numbers make a
    // different string.
    QString dictionary;
    std::vector<std::vector<TIndexItem>> items;
    QStringList sectionNames;
    QStringList fileFacts;  // words, items, encoding, attributes
    QByteArray searches;

    // The defaulted comparison takes in each member, so a field added to the struct is compared
    // without a change here.
    bool operator==(const CorpusView &) const = default;
};

// Each test gets a cache folder of its own and eight files whose places in FPaths the tests rely
// on: 0 to 4 are texts of growing size, 5 is UTF-16, 6 is XML with tags and a text attribute, and
// 7 is the long text. FFiles owns the indexed files; while they live their indexes keep the links
// to the entries, so a test clears FFiles when it wants those links gone.
class IndexCacheTest : public IndexingTest {
protected:
    void SetUp() override
    {
        IndexingTest::SetUp();
        FSavedCacheHome = qgetenv("XDG_CACHE_HOME");
        // Points the cache into the test's temporary folder, so the entries of whoever runs the
        // tests are not read, and ClearIndexCache does not remove them.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(FTmp.filePath(QStringLiteral("cache"))));
        // The cache is on with a limit of 0, under which the tests expect every entry to stay.
        indexCacheOptions() = TIndexCacheOptions{true, 0};
        for (int file = 0; file < 5; ++file)
            FPaths << writeFile(QStringLiteral("f%1.txt").arg(file), textOf(file, 200 + 150 * file));
        QStringEncoder encoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
        FPaths << writeFile(QStringLiteral("wide.txt"), encoder(QStringLiteral("Wide f9w1 cat. Ünïcode <w NN9> the.")));
        FPaths << writeFile(QStringLiteral("tagged.xml"),
                            "<text id=\"t1\"><Sentence><word word=\"Dog\" pos=\"NN\"/><word word=\"f10w2\"/></Sentence>"
                            "<Sentence><word word=\"Mat\"/><word word=\"the\" pos=\"AT\"/></Sentence></text>");
        // Long enough for an index of several blocks, which the test of damaged blocks asserts
        // before it relies on it.
        FPaths << writeFile(QStringLiteral("long.txt"), textOf(11, 30000));
    }

    void TearDown() override
    {
        // The files go before the dictionary is emptied, since their index items hold word numbers
        // that refer to it.
        FFiles.clear();
        indexDictionary().ClearItems();
        indexCacheOptions() = TIndexCacheOptions{};
        qputenv("XDG_CACHE_HOME", FSavedCacheHome);
        IndexingTest::TearDown();
    }

    QString cacheFolder() const { return FTmp.filePath(QStringLiteral("cache/tarnvale")); }
    // Sorted by name, so that entries()[0] and entries()[1] mean the same two entries from one
    // call to the next while the folder is unchanged.
    QStringList entries() const
    {
        return QDir(cacheFolder()).entryList({QStringLiteral("*.tvc")}, QDir::Files, QDir::Name);
    }
    QString entryPath(const QString &name) const { return cacheFolder() + u'/' + name; }

    // Indexes `paths` with an empty dictionary and the cache on or off.
    CorpusView index(const QStringList &paths, int threads, bool cache)
    {
        // Set for this run only: the cache is switched on again before returning, whatever was
        // passed, so callers need not restore it.
        indexCacheOptions().Enabled = cache;
        // The files stay in FFiles after the return, which lets a test ask entriesInUse() about
        // this run until it clears them or indexes again.
        const std::vector<TIndexedFile *> files = freshCorpus(paths, FFiles);
        TCorpusIndexingOptions options;
        options.Threads = threads;
        const TCorpusIndexing result = IndexCorpusFiles(files, options);
        EXPECT_EQ(result.Handled, int(files.size()));
        CorpusView view;
        for (int n = 0; n < indexDictionary().ItemsCount(); ++n)
            view.dictionary += indexDictionary().ItemByIndex(n).sWord + u'/' + indexDictionary().ItemByIndex(n).sPOS + u' ';
        for (TIndexedFile *file : files) {
            // This walks every item of the file, so a damaged block in a kept index would be met
            // here already.
            view.items.push_back(indexItemsOf(*file));
            for (int i = 0; i < file->SectionNamesCount(); ++i)
                view.sectionNames << file->GetSectionName(i) + u'|' + file->GetSectionLabel(i);
            QString attributes;
            for (const auto &[name, value] : file->TextAttributes())
                attributes += name + u'=' + value + u' ';
            view.fileFacts << QStringLiteral("%1 %2 %3 %4 %5")
                                  .arg(file->IndexedWordsCount())
                                  .arg(file->IndexedItemsCount())
                                  .arg(file->FileIsUnicode)
                                  .arg(file->FUnicodeBOM)
                                  .arg(attributes);
            EXPECT_TRUE(file->Parced());
        }
        view.searches = searchResults(files, {"the", "cat * mat", "f1w3", "runs", "absent"});
        indexCacheOptions().Enabled = true;
        return view;
    }

    // Entries a live index reads now: they have a second name in the private folder.
    int entriesInUse() const
    {
        int used = 0;
        for (const QString &name : entries()) {
            // The word struct is needed because stat is also the name of the function called
            // below.
            struct stat status {};
            // An entry that only the cache folder names has a link count of 1; the hard link of a
            // live index makes it 2. A file parsed in this run adds nothing to the count, even
            // when its new entry was just written, so the count tells hits from parses.
            if (stat(QFile::encodeName(entryPath(name)).constData(), &status) == 0 && status.st_nlink > 1)
                ++used;
        }
        return used;
    }

    QStringList FPaths;
    std::vector<std::unique_ptr<TIndexedFile>> FFiles;
    QByteArray FSavedCacheHome;
};

// The cache is filled once, from the files in their usual order. Each row then indexes its own
// choice of files twice, with the cache off and on, and the two views must agree. Since word
// numbers follow the corpus order, entries written in one order have to be renumbered to fit
// another.
TEST_F(IndexCacheTest, AHitLooksExactlyLikeAParseInAnyOrderOnAnyThreads)
{
    QStringList reversed = FPaths;
    std::reverse(reversed.begin(), reversed.end());
    const struct {
        const char *row;
        QStringList paths;
        int threads;
    } rows[] = {
        {"the same corpus, one thread", FPaths, 1},
        {"the same corpus, three threads", FPaths, 3},
        {"the files in reverse order", reversed, 3},
        {"half the files, another first", {FPaths[4], FPaths[1], FPaths[6], FPaths[7]}, 2},
    };
    index(FPaths, 2, true);
    ASSERT_EQ(entries().size(), FPaths.size()) << "an entry per file";
    for (const auto &row : rows) {
        SCOPED_TRACE(row.row);
        // The reference is parsed in the row's own order, as a view from another order would have
        // other word numbers.
        const CorpusView parsed = index(row.paths, row.threads, false);
        const CorpusView kept = index(row.paths, row.threads, true);
        // Without this check a cache that missed each time would pass, because a parse gives the
        // same view.
        EXPECT_EQ(entriesInUse(), row.paths.size()) << "every file read from its entry";
        EXPECT_EQ(kept.dictionary, parsed.dictionary);
        EXPECT_TRUE(kept.items == parsed.items);
        EXPECT_EQ(kept.sectionNames, parsed.sectionNames);
        EXPECT_EQ(kept.fileFacts, parsed.fileFacts);
        EXPECT_EQ(kept.searches, parsed.searches);
    }
    // Destroying the files must drop the second names, while the entries themselves stay in the
    // cache folder.
    FFiles.clear();
    EXPECT_EQ(entriesInUse(), 0) << "the links go with the indexes";
    EXPECT_TRUE(indexFiles().isEmpty());
}

// Each row stores an entry, makes one change, and indexes three times more: with the cache off for
// the reference, with it on to see a miss, and again to see that the miss left an entry behind.
// Changes to the file last into the following rows, but the settings go back to their defaults.
TEST_F(IndexCacheTest, AChangedFileOrIndexingSettingIsParsedAgain)
{
    const QString file = FPaths[2];
    // The same bytes under another name: equal content alone must not give a hit.
    const QString copy = writeFile(QStringLiteral("copy.txt"), readTestFile(file));
    const struct {
        const char *row;
        std::function<void()> change;
        QString path;
    } rows[] = {
        {"another path", [] {}, copy},
        {"another size", [&] { QFile f(file); f.open(QIODevice::Append); f.write(" zebra"); }, file},
        {"same size, another time",
         [&] {
             QFile f(file);
             // The file has to be open for setFileTime to work; nothing is written, so the size
             // stays as it was and only the time differs.
             f.open(QIODevice::ReadWrite);
             f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
         },
         file},
        {"case-sensitive", [] { appSettings().soCaseSensitive = true; }, file},
        {"word delimiters", [] { appSettings().WrdDelims += u'a'; }, file},
        {"tags", [] { appSettings().TagStart = QStringLiteral("{"); }, file},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.row);
        appSettings().SetDefaults();
        // Stores the entry for the state before the change; without it the miss below would prove
        // nothing.
        index({file}, 1, true);
        FFiles.clear();
        row.change();
        const CorpusView parsed = index({row.path}, 1, false);
        const CorpusView kept = index({row.path}, 1, true);
        // A count of 0 shows that the old entry was not taken, even where its content would have
        // given the same view.
        EXPECT_EQ(entriesInUse(), 0) << "parsed, not read from an entry";
        EXPECT_TRUE(kept == parsed);
        FFiles.clear();
        // The same state once more: now the entry written by the run before must be found.
        index({row.path}, 1, true);
        EXPECT_EQ(entriesInUse(), 1) << "the new parse was kept";
    }
}

// Every setting but those only searches and windows read is part of the key, so a
// setting added to the settings is in it until it is named as one of those.
TEST_F(IndexCacheTest, EverySettingButTheSearchOnesIsInTheKey)
{
    // Changing one of these must leave the key as it was, and changing a field not listed must
    // alter it, so a wrong name on either side fails the test.
    const QStringList searchOnly{
        "stWordPhrase", "stRegEx", "stWordTag", "PatternHistory", "swSyntax", "swArea", "swDistrOver", "srSent",
        "srPara", "srSect", "srText", "SeparateBinSetsForEachText", "SeparateBinSetsForEachSection", "SentType",
        "SentPercentBins", "SentPositions", "ParaType", "ParaPercentBins", "ParaPositions", "SectType",
        "SectPercentBins", "SectPositions", "TextType", "TextPercentBins", "TextPositions", "sdAmpersant", "sdAt",
        "sdAtMinWords", "sdAtMaxWords", "soForwardBinsPreffered", "maSaveWorkspaceOnExit", "NoBndrsCross",
        "maUseIndexCache", "maIndexCacheLimitMB"};
    appSettings() = TAppSettings();
    appSettings().SetDefaults();
    const QByteArray before = IndexCacheKey(FPaths[0]);
    // An empty key stands for a file that is not cached, and comparing with an empty one would
    // make the loop meaningless.
    ASSERT_FALSE(before.isEmpty());
    int changed = 0;
    // Each field is changed alone, from the defaults, so that a changed key can be put down to
    // that field.
    for (const TSettingField &field : SettingFields()) {
        SCOPED_TRACE(field.name.toStdString());
        // Fields without a default keep what they were given.
        appSettings() = TAppSettings();
        appSettings().SetDefaults();
        const QString value = field.get(appSettings());
        QString other;
        switch (field.kind) {
        case TSettingKind::Boolean: other = value == QStringLiteral("1") ? QStringLiteral("0") : QStringLiteral("1"); break;
        case TSettingKind::Integer:
            // Adds one, unless the field has a fixed set of codes; then the last code that differs
            // from the present value is taken. With codes 0, 1 and 2 and the value 2, the loop
            // picks 0, then 1, and passes over 2, leaving 1.
            other = QString::number(value.toInt() + 1);
            for (const auto &[code, meaning] : field.codes)
                if (QString::number(code) != value)
                    other = QString::number(code);
            break;
        case TSettingKind::Character: other = value == QStringLiteral("~") ? QStringLiteral("^") : QStringLiteral("~"); break;
        case TSettingKind::Text:
        case TSettingKind::List: other = value + QStringLiteral("zq"); break;
        }
        // The regular-expression syntax would index in character mode, which is never kept.
        if (field.name == QStringLiteral("swSyntax"))
            other = QStringLiteral("3");
        field.set(appSettings(), other);
        if (field.name == QStringLiteral("maUseIndexCache")) {
            EXPECT_TRUE(IndexCacheKey(FPaths[0]).isEmpty()) << "the setting turns the cache off";
            // The key is empty here, so the comparison with the earlier one below does not apply.
            continue;
        }
        const bool searchSetting = searchOnly.contains(field.name);
        EXPECT_EQ(IndexCacheKey(FPaths[0]) == before, searchSetting);
        // The bool adds 1 for each field that belongs in the key.
        changed += !searchSetting;
    }
    // Guards against a field list that came back empty or short, with which the loop would pass
    // without testing much.
    EXPECT_GT(changed, 40);
    appSettings().SetDefaults();
    appSettings().soWords = false;
    // This syntax with words switched off is what selects character mode here.
    appSettings().swSyntax = 2;
    EXPECT_TRUE(IndexCacheKey(FPaths[0]).isEmpty()) << "character mode is not kept";
    // The option turns the cache off by itself, even with the settings back at their defaults.
    indexCacheOptions().Enabled = false;
    appSettings().SetDefaults();
    EXPECT_TRUE(IndexCacheKey(FPaths[0]).isEmpty()) << "the cache is off";
}

TEST_F(IndexCacheTest, ADamagedOrForeignEntryIsParsedAgainAndReplaced)
{
    const QStringList paths{FPaths[0], FPaths[7]};
    const CorpusView parsed = index(paths, 1, false);
    // For the row that swaps the two entries: each one's bytes by the other's digest.
    QHash<QByteArray, QByteArray> swapped;
    // Applies one kind of damage to both entries. The exchange table is built before either file
    // is touched, since the second entry could otherwise receive bytes that were already altered.
    const auto damage = [&](const std::function<void(QByteArray &)> &how) {
        const QByteArray first = readTestFile(entryPath(entries()[0]));
        const QByteArray second = readTestFile(entryPath(entries()[1]));
        // Keyed by digest because the damage function sees only an entry's bytes and not its name:
        // it looks up its own digest and gets the other entry's content.
        swapped = {{QCryptographicHash::hash(first, QCryptographicHash::Md5), second},
                   {QCryptographicHash::hash(second, QCryptographicHash::Md5), first}};
        for (const QString &name : entries()) {
            QByteArray bytes = readTestFile(entryPath(name));
            how(bytes);
            // Removing the name first puts the bytes into a new file, so another hard link to the
            // old one would keep its content.
            QFile::remove(entryPath(name));
            writeTestFile(entryPath(name), bytes);
        }
    };
    const struct {
        const char *row;
        std::function<void(QByteArray &)> how;
    } rows[] = {
        {"a byte of the words", [](QByteArray &b) { b[b.size() - 30] = char(b[b.size() - 30] ^ 1); }},
        {"cut short", [](QByteArray &b) { b.chop(7); }},
        {"grown", [](QByteArray &b) { b.append("more"); }},
        {"another magic", [](QByteArray &b) { b[0] = 'X'; }},
        {"empty", [](QByteArray &b) { b.clear(); }},
        {"the other file's entry", [&](QByteArray &b) { b = swapped.take(QCryptographicHash::hash(b, QCryptographicHash::Md5)); }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.row);
        // Starts the row from sound entries, whether they are read from the cache or written now.
        index(paths, 1, true);
        FFiles.clear();
        ASSERT_EQ(entries().size(), 2);
        damage(row.how);
        const CorpusView kept = index(paths, 2, true);
        // Neither damaged entry may be taken, and the view must still be that of a parse.
        EXPECT_EQ(entriesInUse(), 0);
        EXPECT_TRUE(kept == parsed);
        FFiles.clear();
        EXPECT_TRUE(index(paths, 1, true) == parsed);
        // A count of 2 on the second run means the run before had already written sound entries in
        // place of the damaged ones.
        EXPECT_EQ(entriesInUse(), 2) << "replaced by the new parse";
        FFiles.clear();
    }
}

// The blocks are checked as walks first read them, not when an entry is taken: a
// search that meets a damaged block indexes the file again and searches again; any
// other walk fails naming the file. Either way the entry leaves the cache.
TEST_F(IndexCacheTest, ABlockFoundDamagedWhenAWalkReadsItIsNeverCounted)
{
    const QStringList paths{FPaths[0], FPaths[7]};
    // Reads the eight bytes at offset 16 of the entry, the size of the data that starts at byte
    // 32. memcpy is used because the buffer need not be aligned for a qint64.
    const auto dataBytes = [](const QByteArray &entry) {
        qint64 bytes = 0;
        std::memcpy(&bytes, entry.constData() + 16, 8);
        return bytes;
    };
    const CorpusView parsed = index(paths, 1, false);
    // The long file is second in paths, so its items are at 1 here and its file is files[1]
    // further down.
    const std::vector<TIndexItem> longItems = parsed.items[1];
    ASSERT_GT(longItems.size(), size_t(3 * 4096)) << "the long file has several blocks";
    // The blocks' summaries follow them (index_block_summary.h), the file's filter
    // after the blocks' filters; their size does not depend on how words are numbered.
    std::vector<std::uint8_t> filters;
    std::vector<std::uint8_t> units;
    // Both vectors are appended to block by block; std::min shortens the last block to the items
    // that are left.
    for (size_t first = 0; first < longItems.size(); first += kIndexBlockItems)
        summariseIndexBlock(std::span(longItems).subspan(first, std::min<size_t>(kIndexBlockItems, longItems.size() - first)),
                            filters, units);
    // The blocks' filters, one more filter for the whole file, and the units: this many bytes at
    // the end of the data are not blocks.
    const auto summaryBytes = qint64(filters.size() + kBlockFilterBytes + units.size());
    const struct {
        const char *row;
        // The data ends with the blocks' filters, the file's filter and the units, in that order.
        // With 50000 data bytes of which 2000 are summaries, the blocks fill bytes 32 to 48031,
        // the middle row changes byte 24032, the fourth byte of the first filter is 48035 and the
        // last byte of the units is 50031.
        std::function<qint64(qint64)> at;  // the byte changed, from the data bytes
        int threads;
        bool inBlocks = true;  // else in the summaries, which only a search reads
    } rows[] = {
        {"a byte of the first block", [](qint64) { return 32 + 5; }, 1},
        {"a byte of a block in the middle", [&](qint64 data) { return 32 + (data - summaryBytes) / 2; }, 3},
        {"the last byte of the last block", [&](qint64 data) { return 32 + data - summaryBytes - 1; }, 2},
        {"a byte of the first block's filter", [&](qint64 data) { return 32 + data - summaryBytes + 3; }, 1, false},
        {"a byte of the file's filter",
         [&](qint64 data) { return 32 + data - qint64(units.size()) - kBlockFilterBytes + 5; }, 3, false},
        {"the last byte of the units", [](qint64 data) { return 32 + data - 1; }, 2, false},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.row);
        // Runs three patterns and joins their sentence bin sets into one XML text, so that two
        // runs can be compared as bytes.
        const auto searchOn = [&](const std::vector<TIndexedFile *> &files) {
            XmlDocument document;
            for (const char *pattern : {"the", "cat * mat", "f11w3"}) {
                TSearchEngine engine;
                engine.Files = files;
                engine.Pattern = QString::fromLatin1(pattern);
                engine.Threads = row.threads;
                engine.Search();
                for (const TBinSets &sets : engine.BinSets)
                    sets.bsSentence->ToXml(document.appendTop(QStringLiteral("BinSet")));
            }
            return document.toBytes();
        };
        // Unlike index(), this returns the live files without walking or searching them, so the
        // damage is still undiscovered when the test takes over.
        const auto indexed = [&](bool cache) {
            indexCacheOptions().Enabled = cache;
            const std::vector<TIndexedFile *> files = freshCorpus(paths, FFiles);
            TCorpusIndexingOptions options;
            options.Threads = 2;
            EXPECT_EQ(IndexCorpusFiles(files, options).Handled, 2);
            indexCacheOptions().Enabled = true;
            return files;
        };
        const QByteArray expected = searchOn(indexed(false));
        // Leaves exactly the two entries of this row, so the larger one can be picked from them.
        ClearIndexCache();
        index(paths, 1, true);
        FFiles.clear();
        ASSERT_EQ(entries().size(), 2);
        // The long file's entry is the larger one.
        QString longEntry = entries()[0];
        if (QFileInfo(entryPath(entries()[1])).size() > QFileInfo(entryPath(longEntry)).size())
            longEntry = entries()[1];
        // Kept to compare with the entry written at the end of the row.
        const QByteArray sound = readTestFile(entryPath(longEntry));
        QByteArray damaged = sound;
        const qint64 at = row.at(dataBytes(sound));
        // Flipping a bit always changes the byte, which overwriting it with a fixed value might
        // not.
        damaged[at] = char(damaged[at] ^ 0x04);
        const auto putDamaged = [&] {
            QFile::remove(entryPath(longEntry));
            writeTestFile(entryPath(longEntry), damaged);
        };

        // A search.
        putDamaged();
        std::vector<TIndexedFile *> files = indexed(true);
        EXPECT_EQ(entriesInUse(), 2) << "both taken: blocks are not read when an entry is";
        // The damage is met during the search, yet the result must equal that of fresh indexes,
        // with nothing counted twice or left out.
        EXPECT_EQ(searchOn(files), expected);
        EXPECT_FALSE(files[1]->KeptIndexDamaged()) << "indexed again";
        EXPECT_EQ(entriesInUse(), 1) << "only the sound entry is still read";
        FFiles.clear();
        EXPECT_TRUE(index(paths, 1, true) == parsed);
        // Both are hits, so the search had already stored a new entry when it indexed the file
        // again; a file parsed only in this run would not be counted.
        EXPECT_EQ(entriesInUse(), 2) << "replaced by the new parse";
        FFiles.clear();

        // Any other walk.
        putDamaged();
        // The entry was sound again after the search, so it is damaged a second time and taken by
        // a new set of files.
        files = indexed(true);
        if (!row.inBlocks) {
            EXPECT_TRUE(indexItemsOf(*files[1]) == longItems) << "the blocks are sound";
            FFiles.clear();
            continue;
        }
        try {
            indexItemsOf(*files[1]);
            // Reached only when the walk did not throw.
            ADD_FAILURE() << "the damaged block was read";
        } catch (const FileError &error) {
            // The message has to name both the entry and the text it was made from.
            EXPECT_EQ(error.message(), QStringLiteral("cannot read index file %1 of %2: the file is damaged")
                                           .arg(entryPath(longEntry), QFileInfo(FPaths[7]).absoluteFilePath()));
        }
        EXPECT_TRUE(files[1]->KeptIndexDamaged());
        EXPECT_FALSE(QFileInfo::exists(entryPath(longEntry))) << "taken out of the cache";
        // A plain walk does not repair the index as a search does; the caller has to parse the
        // file again.
        files[1]->ParceIt();
        EXPECT_TRUE(indexItemsOf(*files[1]) == longItems);
        // The new entry equals the first byte for byte, so what is stored depends on the file and
        // the settings and not on the run that wrote it.
        EXPECT_EQ(readTestFile(entryPath(longEntry)), sound) << "kept again from the new parse";
        FFiles.clear();
    }
}

// Measures each entry, makes all five small ones equally old, uses two of them again, then adds
// the long one under a limit that has room for just those three.
TEST_F(IndexCacheTest, PastItsLimitTheLeastRecentlyUsedEntriesGo)
{
    const auto sizeOfEntries = [&] {
        qint64 bytes = 0;
        for (const QString &name : entries())
            bytes += QFileInfo(entryPath(name)).size();
        return bytes;
    };
    indexCacheOptions().LimitBytes = 1;
    index({FPaths[7]}, 1, true);
    FFiles.clear();
    EXPECT_TRUE(entries().isEmpty()) << "no entry fits in one byte";

    indexCacheOptions().LimitBytes = 0;
    index({FPaths[7]}, 1, true);
    FFiles.clear();
    // The long file's entry is alone in the cache, so the total is its size.
    const qint64 longEntry = sizeOfEntries();
    ClearIndexCache();
    std::vector<qint64> small;
    for (int file = 0; file < 5; ++file) {
        index({FPaths[file]}, 1, true);
        FFiles.clear();
        // The entry just added is the total less the sizes already noted: with 200 and 300 noted
        // and a total of 900, the third is 400.
        small.push_back(sizeOfEntries() - std::accumulate(small.begin(), small.end(), qint64(0)));
    }
    const QDateTime old = QDateTime::currentDateTime().addSecs(-600);
    for (const QString &name : entries()) {
        QFile entry(entryPath(name));
        ASSERT_TRUE(entry.open(QIODevice::ReadWrite));
        // The same old time for all five means that only a later use can tell them apart.
        entry.setFileTime(old, QFileDevice::FileModificationTime);
    }
    // These are hits, so being read, and not only being written, has to count as use.
    index({FPaths[3], FPaths[4]}, 1, true);  // used again: the most recent of the five
    FFiles.clear();
    // Room for files 3 and 4 and the long file, and less than any other besides.
    indexCacheOptions().LimitBytes = small[3] + small[4] + longEntry + *std::min_element(small.begin(), small.begin() + 3) - 1;
    index({FPaths[7]}, 1, true);
    FFiles.clear();
    EXPECT_LE(sizeOfEntries(), indexCacheOptions().LimitBytes);
    // The limit is one byte short of what a fourth entry would need. With small entries of 10, 20,
    // 30, 40 and 50 bytes and a long one of 500, it is 599: the three wanted take 590, and the
    // smallest of the others would bring that to 600.
    EXPECT_EQ(entries().size(), 3);
    // Lifted so that the check below cannot itself push an entry out.
    indexCacheOptions().LimitBytes = 0;
    index({FPaths[3], FPaths[4], FPaths[7]}, 1, true);
    // Three remaining entries could be any three; three hits show that they are the right ones.
    EXPECT_EQ(entriesInUse(), 3) << "the most recently used stayed";
}

TEST_F(IndexCacheTest, OffTheCacheFolderIsNeverMadeAndIndexFilesAreTemporary)
{
    indexCacheOptions().Enabled = false;
    const CorpusView parsed = index(FPaths, 2, false);
    // The folder is looked for after a complete run, so neither looking up an entry nor storing
    // one may have created it.
    EXPECT_FALSE(QFileInfo::exists(cacheFolder()));
    // long.txt's index has a file of its own; the small files' share one.
    EXPECT_EQ(indexFiles().size(), 2u);
    FFiles.clear();
    EXPECT_TRUE(indexFiles().isEmpty());
}

// The return value is the number of entries removed, so a second call on the emptied cache gives
// 0.
TEST_F(IndexCacheTest, ClearingRemovesEveryEntry)
{
    index(FPaths, 2, true);
    FFiles.clear();
    ASSERT_EQ(entries().size(), FPaths.size());
    EXPECT_EQ(ClearIndexCache(), FPaths.size());
    EXPECT_TRUE(entries().isEmpty());
    EXPECT_EQ(ClearIndexCache(), 0);
}

TEST_F(IndexCacheTest, AFolderOthersMayEnterIsNotUsed)
{
    // The folder is made in advance, so that the cache finds it with these permissions instead of
    // creating its own.
    QDir().mkpath(cacheFolder());
    QFile::setPermissions(cacheFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                             | QFileDevice::ReadOther | QFileDevice::ExeOther);
    const CorpusView parsed = index(FPaths, 1, false);
    // Indexing must still work and give the usual view; refusing the folder costs only the reuse.
    EXPECT_TRUE(index(FPaths, 1, true) == parsed);
    EXPECT_TRUE(entries().isEmpty());
}

} // namespace

// A kept index carries its blocks' summaries, its words numbered as the file numbers
// them: a search over kept indexes skips the blocks in which no candidate begins and
// gives what the walk of every item gives, and what it gives over fresh indexes.
TEST_F(IndexCacheTest, ASearchOverKeptIndexesSkipsTheBlocksWithoutACandidate)
{
    // The word gnu occurs in one sentence halfway through 3000, after 9000 other words, so most of
    // the file can hold no candidate for it.
    QByteArray text;
    for (int sentence = 0; sentence < 3000; ++sentence)
        text += sentence == 1500 ? "The gnu sat on the mat.\n" : "The dog sat on the cat.\n";
    const QStringList paths{FPaths[0], writeFile(QStringLiteral("rare.txt"), text)};
    const auto searched = [&](const std::vector<TIndexedFile *> &files, bool skipBlocks, qint64 &skipped) {
        XmlDocument document;
        // Reset for each call because the callers pass the same variable; it then adds up the
        // blocks skipped by all four patterns.
        skipped = 0;
        for (const char *pattern : {"gnu", "gnu sat", "absent", "the"}) {
            TSearchEngine engine;
            engine.Files = files;
            engine.Pattern = QString::fromLatin1(pattern);
            // With false every item is walked, which gives the result that skipping must not
            // change.
            engine.SkipBlocks = skipBlocks;
            engine.Search();
            skipped += engine.BlocksSkipped;
            for (const TBinSets &sets : engine.BinSets)
                sets.bsText->ToXml(document.appendTop(QStringLiteral("BinSet")));
        }
        return document.toBytes();
    };
    // index() returns only a view, so the files it left in FFiles are collected here for the
    // searches.
    const auto live = [this] {
        std::vector<TIndexedFile *> files;
        for (const std::unique_ptr<TIndexedFile> &file : FFiles)
            files.push_back(file.get());
        return files;
    };
    qint64 skipped = 0;
    // The cache is off, so this first search runs over newly parsed indexes and is the reference
    // for the two that follow.
    index(paths, 1, false);
    const QByteArray fresh = searched(live(), true, skipped);
    EXPECT_GT(skipped, 0);
    FFiles.clear();
    // This run only stores the entries; the files must be let go and indexed again to be read from
    // them.
    index(paths, 1, true);
    FFiles.clear();
    index(paths, 2, true);
    ASSERT_EQ(entriesInUse(), 2) << "both read from their entries";
    const QByteArray kept = searched(live(), true, skipped);
    EXPECT_GT(skipped, 0) << "the kept indexes have summaries";
    EXPECT_EQ(kept, fresh);
    // The same kept indexes with skipping off: equal bytes show that no skipped block held a match
    // for these patterns.
    EXPECT_EQ(searched(live(), false, skipped), fresh);
    EXPECT_EQ(skipped, 0);
}
