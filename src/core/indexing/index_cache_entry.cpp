// One entry of the index cache, a file <hash of key>.tvc:
//
//   offset  size  field
//        0     8  magic "TVIDXC4\n"
//        8     8  checksum (index_checksum.h) of the description and then the two
//                 sizes
//       16     8  data bytes D
//       24     8  description bytes M
//       32     D  the packed index blocks (index_record_codec.h), words numbered by
//                 the file's own numbers; then, after the blocks' B bytes, the
//                 blocks' summaries (index_block_summary.h): every block's filter,
//                 the file's filter (their union), then every block's units
//   32 + D     M  the description (QDataStream, Qt 6.0): the key, the encoding flags,
//                 the word item and item counts, the (word, part of speech) pairs,
//                 the section names and labels, the text attributes, the block
//                 offsets and checksums; B, the number of blocks summarised (all or
//                 none), where each block's units begin (and end), and the checksums
//                 of the blocks' filters, of the units and of the file's filter
//
// Numbers are little-endian. The file's size must be 32 + D + M exactly.
#include "core/indexing/index_cache.h"

#include "core/common/private_folder.h"
#include "core/indexing/index_block_summary.h"
#include "core/indexing/index_checksum.h"
#include "core/indexing/index_record_codec.h"
#include "core/indexing/index_store.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRandomGenerator>

#include <array>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kMagic[8] = {'T', 'V', 'I', 'D', 'X', 'C', '4', '\n'};
constexpr qint64 kHeaderBytes = 32;

QString entryName(const QByteArray &key)
{
    return QString::fromLatin1(QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(32))
           + QStringLiteral(".tvc");
}

bool readAt(int handle, void *into, qint64 bytes, qint64 at)
{
    auto *to = static_cast<char *>(into);
    while (bytes > 0) {
        const ssize_t got = pread(handle, to, size_t(bytes), off_t(at));
        if (got <= 0)
            return false;
        to += got;
        bytes -= got;
        at += got;
    }
    return true;
}

bool writeAll(int handle, const void *from, qint64 bytes)
{
    const auto *at = static_cast<const char *>(from);
    while (bytes > 0) {
        const ssize_t put = write(handle, at, size_t(bytes));
        if (put <= 0)
            return false;
        at += put;
        bytes -= put;
    }
    return true;
}

std::uint64_t readWord(const std::uint8_t *bytes)
{
    std::uint64_t value = 0;
    std::memcpy(&value, bytes, 8);
    return value;
}

// The checksum of the description and the two sizes of the header.
std::uint64_t descriptionSum(const QByteArray &description, const std::uint8_t *header)
{
    QByteArray summed = description;
    summed.append(reinterpret_cast<const char *>(header + 16), 16);
    return IndexChecksum::of({reinterpret_cast<const std::uint8_t *>(summed.constData()), size_t(summed.size())});
}

// The summaries of an entry's blocks as they are written.
struct EntrySummaries {
    bool made = true;  // false past IndexStore::kMaxSummaryBytes
    std::vector<std::uint8_t> filters;
    std::vector<std::uint8_t> fileFilter = std::vector<std::uint8_t>(kBlockFilterBytes);
    std::vector<std::uint8_t> units;
    std::vector<qint64> unitStarts{0};
};

QByteArray describe(const QByteArray &key, const TCachedIndex &content, const std::vector<qint64> &offsets,
                    const std::vector<std::uint64_t> &sums, qint64 blockBytes, const EntrySummaries &summaries)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_6_0);
    out << key << content.FileIsUnicode << content.UnicodeBOM << content.WordItems << content.Records;
    out << quint64(content.Words.size());
    for (const auto &[word, pos] : content.Words)
        out << word << pos;
    out << content.SectionNames << content.SectionLabels << content.TextAttributes;
    out << quint64(offsets.size());
    for (const qint64 offset : offsets)
        out << offset;
    for (const std::uint64_t sum : sums)
        out << quint64(sum);
    const bool summarised = summaries.made && !offsets.empty();
    out << blockBytes << quint64(summarised ? offsets.size() : 0);
    if (summarised) {
        for (const qint64 start : summaries.unitStarts)
            out << start;
        out << quint64(IndexChecksum::of(summaries.filters)) << quint64(IndexChecksum::of(summaries.units))
            << quint64(IndexChecksum::of(summaries.fileFilter));
    }
    return bytes;
}

// The summaries' part of the description, after the blocks'. False when it does not
// fit the blocks and the data.
bool readSummaryDescription(QDataStream &in, qint64 blocks, TCachedIndex &index)
{
    quint64 summarised = 0;
    in >> index.BlockBytes >> summarised;
    if (in.status() != QDataStream::Ok || index.BlockBytes < 0 || index.BlockBytes > index.DataBytes
        || (summarised != 0 && summarised != quint64(blocks)))
        return false;
    index.UnitStarts.clear();
    if (summarised == 0)
        return index.BlockBytes == index.DataBytes;
    index.UnitStarts.resize(size_t(summarised) + 1);
    for (qint64 &start : index.UnitStarts)
        in >> start;
    quint64 filterSum = 0;
    quint64 unitSum = 0;
    quint64 fileFilterSum = 0;
    in >> filterSum >> unitSum >> fileFilterSum;
    index.FilterSum = filterSum;
    index.UnitSum = unitSum;
    index.FileFilterSum = fileFilterSum;
    if (in.status() != QDataStream::Ok || index.UnitStarts.front() != 0)
        return false;
    for (size_t b = 1; b < index.UnitStarts.size(); ++b)
        if (index.UnitStarts[b] <= index.UnitStarts[b - 1])
            return false;
    return index.BlockBytes + (blocks + 1) * kBlockFilterBytes + index.UnitStarts.back() == index.DataBytes;
}

// Reads the description into `index`; false when it is not one or not of `key`.
bool readDescription(const QByteArray &bytes, const QByteArray &key, TCachedIndex &index)
{
    QDataStream in(bytes);
    in.setVersion(QDataStream::Qt_6_0);
    QByteArray stored;
    in >> stored;
    if (in.status() != QDataStream::Ok || stored != key)
        return false;
    quint64 words = 0;
    in >> index.FileIsUnicode >> index.UnicodeBOM >> index.WordItems >> index.Records >> words;
    if (in.status() != QDataStream::Ok || words > quint64(bytes.size()))
        return false;
    index.Words.resize(size_t(words));
    for (auto &[word, pos] : index.Words)
        in >> word >> pos;
    quint64 blocks = 0;
    in >> index.SectionNames >> index.SectionLabels >> index.TextAttributes >> blocks;
    if (in.status() != QDataStream::Ok || blocks > quint64(bytes.size()))
        return false;
    index.BlockOffsets.resize(size_t(blocks));
    for (qint64 &offset : index.BlockOffsets)
        in >> offset;
    index.BlockSums.resize(size_t(blocks));
    for (std::uint64_t &sum : index.BlockSums) {
        quint64 value = 0;
        in >> value;
        sum = value;
    }
    if (in.status() != QDataStream::Ok || !readSummaryDescription(in, qint64(blocks), index) || !in.atEnd())
        return false;
    // The blocks must be those an index of that many items has, in order.
    if (index.Records < 0 || qint64(blocks) != (index.Records + kIndexBlockItems - 1) / kIndexBlockItems)
        return false;
    for (size_t b = 0; b < blocks; ++b) {
        const qint64 end = b + 1 < blocks ? index.BlockOffsets[b + 1] : index.BlockBytes;
        if (index.BlockOffsets[b] < 0 || index.BlockOffsets[b] >= end || (b == 0 && index.BlockOffsets[0] != 0))
            return false;
    }
    return blocks > 0 || index.BlockBytes == 0;
}

// Checks the entry open as `handle` against `key` and reads its description.
bool readEntry(int handle, const QByteArray &key, TCachedIndex &index)
{
    struct stat status {};
    std::uint8_t header[kHeaderBytes];
    if (fstat(handle, &status) != 0 || !readAt(handle, header, kHeaderBytes, 0)
        || std::memcmp(header, kMagic, sizeof kMagic) != 0)
        return false;
    const std::uint64_t checksum = readWord(header + 8);
    const std::uint64_t dataBytes = readWord(header + 16);
    const std::uint64_t describedBytes = readWord(header + 24);
    if (dataBytes > std::uint64_t(status.st_size) || describedBytes > std::uint64_t(status.st_size)
        || kHeaderBytes + dataBytes + describedBytes != std::uint64_t(status.st_size))
        return false;
    QByteArray description(qsizetype(describedBytes), Qt::Uninitialized);
    if (!readAt(handle, description.data(), qint64(describedBytes), kHeaderBytes + qint64(dataBytes)))
        return false;
    if (descriptionSum(description, header) != checksum)
        return false;
    index.DataBytes = qint64(dataBytes);
    return readDescription(description, key, index);
}

// Writes the blocks of `store` renumbered by `localOf` to `handle` from the header's
// end on; sets `offsets` and returns the bytes written, or -1.
qint64 writeBlocks(int handle, IndexStore &store, const std::vector<int> &localOf, std::vector<qint64> &offsets,
                   std::vector<std::uint64_t> &sums, EntrySummaries &summaries)
{
    thread_local std::vector<TIndexItem> items(kIndexBlockItems);
    thread_local std::vector<std::uint8_t> packed(size_t(kIndexBlockItems) * kMaxPackedItemBytes);
    qint64 written = 0;
    bool sound = true;
    store.forEachBlock([&](std::span<const std::uint8_t> block, qint64 count) {
        const std::span<TIndexItem> unpacked(items.data(), size_t(count));
        if (!sound || !unpackIndexBlock(block, unpacked)) {
            sound = false;
            return;
        }
        for (TIndexItem &item : unpacked) {
            if (item.ItemType != iitWord)
                continue;
            const size_t number = size_t(item.IndexID);
            if (number >= localOf.size() || localOf[number] < 0) {
                sound = false;
                return;
            }
            item.IndexID = localOf[number];
        }
        const size_t bytes = packIndexBlock(unpacked, packed.data());
        summaries.made = summaries.made
                         && qint64(summaries.filters.size() + summaries.units.size()) + kBlockFilterBytes
                                <= IndexStore::kMaxSummaryBytes;
        if (summaries.made) {
            summariseIndexBlock(unpacked, summaries.filters, summaries.units);
            summaries.unitStarts.push_back(qint64(summaries.units.size()));
        }
        offsets.push_back(written);
        sums.push_back(IndexChecksum::of({packed.data(), bytes}));
        sound = writeAll(handle, packed.data(), qint64(bytes));
        written += qint64(bytes);
    });
    return sound ? written : -1;
}

} // namespace

TCachedIndex::~TCachedIndex()
{
    if (EntryHandle >= 0)
        close(EntryHandle);
}

std::unique_ptr<TCachedIndex> FindCachedIndex(const QByteArray &key) noexcept
{
    try {
        const QString folderPath = IndexCacheFolder();
        const int folder = OpenOwnFolder(folderPath, false);
        if (folder < 0)
            return nullptr;
        const QString name = entryName(key);
        const int handle = openat(folder, QFile::encodeName(name).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        close(folder);
        if (handle < 0)
            return nullptr;
        auto index = std::make_unique<TCachedIndex>();
        index->EntryHandle = handle;
        index->EntryPath = folderPath + u'/' + name;
        index->DataOffset = kHeaderBytes;
        if (!readEntry(handle, key, *index))
            return nullptr;
        // Used now: the least recently used entries go first.
        futimens(handle, nullptr);
        return index;
    } catch (...) {
        return nullptr;
    }
}

void ForgetCachedIndex(const QString &entryPath, int handle) noexcept
{
    try {
        const QByteArray path = QFile::encodeName(entryPath);
        struct stat open {};
        struct stat named {};
        if (fstat(handle, &open) == 0 && lstat(path.constData(), &named) == 0 && open.st_dev == named.st_dev
            && open.st_ino == named.st_ino)
            unlink(path.constData());
    } catch (...) {
        // Left: the next run finds the damage again.
    }
}

void KeepCachedIndex(const QByteArray &key, const TCachedIndex &content, IndexStore &store,
                     const std::vector<int> &localOf) noexcept
{
    int folder = -1;
    int handle = -1;
    QByteArray part;
    try {
        const QString folderPath = IndexCacheFolder();
        QDir().mkpath(QFileInfo(folderPath).absolutePath());
        folder = OpenOwnFolder(folderPath, true);
        const QString name = entryName(key);
        part = QFile::encodeName(name) + '.' + QByteArray::number(QRandomGenerator::system()->generate64(), 36);
        handle = openat(folder, part.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (handle < 0) {
            close(folder);
            return;
        }
        std::uint8_t header[kHeaderBytes] = {};
        std::vector<qint64> offsets;
        std::vector<std::uint64_t> sums;
        EntrySummaries summaries;
        qint64 dataBytes = -1;
        if (lseek(handle, kHeaderBytes, SEEK_SET) == kHeaderBytes)
            dataBytes = writeBlocks(handle, store, localOf, offsets, sums, summaries);
        const qint64 blockBytes = dataBytes;
        if (dataBytes >= 0 && summaries.made && !offsets.empty()) {
            for (size_t at = 0; at < summaries.filters.size(); ++at)
                summaries.fileFilter[at % kBlockFilterBytes] |= summaries.filters[at];
            if (writeAll(handle, summaries.filters.data(), qint64(summaries.filters.size()))
                && writeAll(handle, summaries.fileFilter.data(), kBlockFilterBytes)
                && writeAll(handle, summaries.units.data(), qint64(summaries.units.size())))
                dataBytes += qint64(summaries.filters.size()) + kBlockFilterBytes + qint64(summaries.units.size());
            else
                dataBytes = -1;
        }
        const QByteArray description = describe(key, content, offsets, sums, blockBytes, summaries);
        std::memcpy(header, kMagic, sizeof kMagic);
        const std::uint64_t sizes[2] = {std::uint64_t(dataBytes), std::uint64_t(description.size())};
        std::memcpy(header + 16, sizes, 16);
        const std::uint64_t value = descriptionSum(description, header);
        std::memcpy(header + 8, &value, 8);
        bool written = dataBytes >= 0 && writeAll(handle, description.constData(), description.size());
        written = written && pwrite(handle, header, kHeaderBytes, 0) == kHeaderBytes;
        written = close(std::exchange(handle, -1)) == 0 && written;
        if (written && renameat(folder, part.constData(), folder, QFile::encodeName(name).constData()) == 0) {
            TrimIndexCache(folder, kHeaderBytes + dataBytes + description.size());
            part.clear();
        }
    } catch (...) {
        // No entry: the file is indexed again next time.
    }
    if (handle >= 0)
        close(handle);
    if (folder >= 0) {
        if (!part.isEmpty())
            unlinkat(folder, part.constData(), 0);
        close(folder);
    }
}
