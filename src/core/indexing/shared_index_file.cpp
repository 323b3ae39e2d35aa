/*
 * Keeps the index data of many owners in one temporary file per kind of content. current() hands
 * out the shared object, append() adds bytes at the end and returns their offset, and read() and
 * release() take such offsets back. FEnd marks how far the file is completely written, and readers
 * use it to limit what they fetch ahead. Each thread has its own read-ahead buffers, so reading
 * takes no lock.
 */
#include "core/indexing/shared_index_file.h"

#include "core/common/errors.h"
#include "core/common/private_folder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

std::shared_ptr<SharedIndexFile> SharedIndexFile::current(Holds holds)
{
    static std::mutex making;
    // Weak pointers leave the lifetime to the users: once the last one lets go, the file is
    // removed and the next call makes another. A changed private folder also leads to a new file.
    static std::weak_ptr<SharedIndexFile> lastOf[2];
    const std::lock_guard lock(making);
    std::weak_ptr<SharedIndexFile> &last = lastOf[holds == Holds::Blocks ? 0 : 1];
    std::shared_ptr<TPrivateFolder> folder = TPrivateFolder::current();
    std::shared_ptr<SharedIndexFile> shared = last.lock();
    if (shared && shared->FFolder == folder)
        return shared;
    QString name;
    // Named as index files are, and the summaries apart.
    const int handle = folder->createFile(holds == Holds::Blocks ? QStringLiteral("tvk") : QStringLiteral("tvs"), name);
    shared.reset(new SharedIndexFile(std::move(folder), std::move(name), handle));
    last = shared;
    return shared;
}

namespace {

// The first file gets generation 1, so 0 can mean that a buffer holds nothing. Buffers outlive the
// files they were filled from, and a number that is not reused tells files apart where an address
// might not.
std::atomic<std::uint64_t> generations{0};

// What one thread read ahead, of which shared file and from where.
struct ReadAhead {
    static constexpr qint64 Bytes = 128 * 1024;
    std::uint64_t generation = 0;
    qint64 from = 0;
    qint64 count = 0;
    std::vector<char> bytes;
};

int readFully(int handle, char *to, qint64 count, qint64 offset) noexcept
{
    while (count > 0) {
        const ssize_t got = ::pread(handle, to, size_t(count), offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        // End of file before count bytes have arrived is an error, so 0 is returned only when the
        // whole range was read.
        if (got == 0)
            return EIO;
        to += got;
        offset += got;
        count -= got;
    }
    return 0;
}

} // namespace

// FPath is built from the members, as the parameters have been moved from by then; FFolder and
// FName must therefore be declared before it.
SharedIndexFile::SharedIndexFile(std::shared_ptr<TPrivateFolder> folder, QString name, int handle)
    : FFolder(std::move(folder)), FName(std::move(name)), FPath(FFolder->filePath(FName)), FHandle(handle),
      FGeneration(++generations)
{
}

SharedIndexFile::~SharedIndexFile()
{
    ::close(FHandle);
    FFolder->removeFile(FName);
}

qint64 SharedIndexFile::append(std::span<const std::uint8_t> bytes, const QString &corpusFile)
{
    const std::lock_guard lock(FAppending);
    // Written where what was appended ends, whatever a failed write left after it.
    const qint64 at = FEnd.load();
    qint64 end = at;
    const char *from = reinterpret_cast<const char *>(bytes.data());
    qint64 left = qint64(bytes.size());
    while (left > 0) {
        const ssize_t written = ::pwrite(FHandle, from, size_t(left), end);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            const int error = written < 0 ? errno : ENOSPC;
            throw FileError(QStringLiteral("cannot write index file %1 of %2: %3")
                                .arg(FPath, corpusFile, QString::fromLocal8Bit(std::strerror(error))));
        }
        from += written;
        left -= written;
        end += written;
    }
    // Published only after the last byte is written. If a write throws, FEnd keeps its old value
    // and the next append starts again at the same offset.
    FEnd.store(end);
    return at;
}

int SharedIndexFile::read(void *into, qint64 count, qint64 offset) const noexcept
{
    // One for each shared file a walk reads.
    thread_local ReadAhead readAheads[2];
    thread_local int lastUsed = 0;
    // Picks the buffer already tied to this file, or else the one not used last, so that reads
    // alternating between two files do not evict each other.
    const int slot = readAheads[0].generation == FGeneration ? 0 : readAheads[1].generation == FGeneration ? 1 : 1 - lastUsed;
    lastUsed = slot;
    ReadAhead &ahead = readAheads[slot];
    const bool held = ahead.generation == FGeneration && offset >= ahead.from
        && offset + count <= ahead.from + ahead.count;
    if (!held) {
        const qint64 end = FEnd.load();
        // Requests larger than the buffer, or reaching past the published end, go directly to the
        // file.
        if (count > ReadAhead::Bytes || offset + count > end)
            return readFully(FHandle, static_cast<char *>(into), count, offset);
        try {
            ahead.bytes.resize(size_t(ReadAhead::Bytes));
        } catch (...) {
            return readFully(FHandle, static_cast<char *>(into), count, offset);
        }
        // Marks the buffer as empty before it is overwritten, so that after a failed read its
        // mixed contents are not taken for valid data.
        ahead.generation = 0;
        // With offset 100000 and end 150000 only 50000 bytes are fetched, not the full 131072.
        const qint64 bytes = std::min(ReadAhead::Bytes, end - offset);
        // What lies beyond the bytes asked for decides nothing: a failure there (a file
        // cut short) is that read's alone.
        if (readFully(FHandle, ahead.bytes.data(), bytes, offset) != 0)
            return readFully(FHandle, static_cast<char *>(into), count, offset);
        ahead = {FGeneration, offset, bytes, std::move(ahead.bytes)};
    }
    std::memcpy(into, ahead.bytes.data() + (offset - ahead.from), size_t(count));
    return 0;
}

// Frees the disk blocks but keeps the file size, so offsets handed out by append() stay valid for
// the other data.
void SharedIndexFile::release(qint64 offset, qint64 count) noexcept
{
    // Where holes cannot be punched the space stays taken until the file goes.
    if (count > 0)
        ::fallocate(FHandle, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, offset, count);
}
