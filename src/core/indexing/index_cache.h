#pragma once
// The index cache: the index of a corpus file kept between runs of either program, so
// that an unchanged file is never indexed twice. Entries live in a per-user folder,
// $XDG_CACHE_HOME/tarnvale (default ~/.cache/tarnvale), checked as the private
// temporary folder is (mode 0700, the user's own, no link); a folder that must not be
// used means no cache, never an error.
//
// An entry is keyed by the file's path, size, times of last change and identity, every
// setting indexing reads (the whole settings tree less the settings only searches and
// windows read, so a setting added later is in the key until it is named as one of
// those), the program's version and the entry format's. It is taken only when the key
// stored in it is the key asked for and the checksum of its description, its lengths
// and its block layout hold; any other entry (damaged, cut short, written by another
// version) is passed over, and the next indexing of the file replaces it. Indexes in
// character mode are not kept.
//
// The blocks are not read when an entry is taken: each has a checksum of its own in
// the description, checked when a walk first reads the block (index_store.h). A block
// that fails it stops the walk with an error naming the file, and the entry is removed
// from the cache, so the file is indexed again; a search then indexes the file and
// runs again (search_engine.h). No count ever comes from a damaged block.
//
// What an entry holds is what a parse gives: the packed index blocks with the words
// numbered by the file's own numbers (FileWordNumbers), the file's (word, part of
// speech) pairs in the order first met, section names, text attributes, the encoding
// flags and counts. Loading enters the pairs into the dictionary at the file's turn
// and renumbers the words as they are read, so a hit looks to the rest of the program
// exactly like a parse.
//
// Entries are written to a temporary name in the folder and renamed into place, and a
// hit links the entry it checked into the process's private folder, so runs sharing
// a cache never read a half-written entry or lose one they use. The cache keeps to a
// size limit (default 10 % of the free space, at most 20 GB): the least recently used
// entries go first.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

class IndexStore;

// The cache is used when the program turns it on here and the user's setting
// maUseIndexCache (app_settings.h) says so.
struct TIndexCacheOptions {
    // Off unless a program turns it on: tests of the core never touch a cache folder
    // they did not choose.
    bool Enabled = false;
    // Bytes the cache may take; 0: the setting maIndexCacheLimitMB, or when that is 0
    // too, 10 % of the free space, at most 20 GB.
    qint64 LimitBytes = 0;
};
// The process's choice; set before indexing starts.
TIndexCacheOptions &indexCacheOptions();

// $XDG_CACHE_HOME/tarnvale, or ~/.cache/tarnvale without it.
QString IndexCacheFolder();
// The limit in force: LimitBytes, maIndexCacheLimitMB or the default from the free
// space now.
qint64 IndexCacheLimit();
// Removes every entry; returns how many. Throws FileError when the folder cannot be
// used or an entry cannot be removed.
int ClearIndexCache();

// What an entry holds besides its blocks.
struct TCachedIndex {
    std::vector<std::pair<QString, QString>> Words;  // by the file's own numbers
    QStringList SectionNames;
    QStringList SectionLabels;
    QList<QPair<QString, QString>> TextAttributes;
    bool FileIsUnicode = false;
    bool UnicodeBOM = false;
    qint64 WordItems = 0;
    qint64 Records = 0;  // items
    std::vector<qint64> BlockOffsets;  // from the first block's start
    std::vector<std::uint64_t> BlockSums;  // IndexChecksum of each block
    qint64 DataBytes = 0;
    qint64 BlockBytes = 0;  // of the blocks; their summaries follow
    // Where each block's units begin in the summaries (and the last ends); empty
    // without summaries. The checksums of the filters and of the units.
    std::vector<qint64> UnitStarts;
    std::uint64_t FilterSum = 0;
    std::uint64_t UnitSum = 0;
    std::uint64_t FileFilterSum = 0;
    // Where the blocks are: the entry, open (EntryHandle, closed by the owner), and
    // the first block's offset in it.
    int EntryHandle = -1;
    QString EntryPath;
    qint64 DataOffset = 0;

    TCachedIndex() = default;
    ~TCachedIndex();
    TCachedIndex(const TCachedIndex &) = delete;
    TCachedIndex &operator=(const TCachedIndex &) = delete;
};

// The key of `fileName` as it is now with the present settings, or empty when its
// index is not to be kept: the cache is off (for the program or by the setting), the
// settings index in character mode, or the file cannot be looked at.
QByteArray IndexCacheKey(const QString &fileName);
// The entry of `key`, checked, or null. Never throws.
std::unique_ptr<TCachedIndex> FindCachedIndex(const QByteArray &key) noexcept;
// Keeps the finished index of `store` under `key`; `localOf` gives the file's own
// number of each dictionary number its word items carry (-1: none). Failures leave
// no entry and are not reported: the cache only saves time. Never throws.
void KeepCachedIndex(const QByteArray &key, const TCachedIndex &content, IndexStore &store,
                     const std::vector<int> &localOf) noexcept;

// Removes the entry at `entryPath` from the cache when it is still the file open as
// `handle` (an entry another run has put in its place since stays). Never throws.
void ForgetCachedIndex(const QString &entryPath, int handle) noexcept;

// After an entry of `added` bytes went into the cache folder open as `folder`: removes
// the least recently used entries while the cache is past its limit, and parts left
// by runs that ended while writing. The bytes the cache holds are counted in a record
// of the folder that every run sharing it adds to under a lock, so the limit holds
// while several runs write entries. Never throws.
void TrimIndexCache(int folder, qint64 added) noexcept;
