#pragma once
// SharedIndexFile: temporary files of the private folder (private_folder.h) that hold
// the indexes of many small corpus files side by side: one the packed blocks, one their
// summaries (index_block_summary.h), each index a stretch of bytes written once and
// read back by its offset. A corpus of thousands of small files then costs a search no
// opening and closing of a file per corpus file: the shared files stay open, two
// handles for the whole process however many files they hold, so open handles still
// never grow with the corpus. Indexes larger than a window keep a file of their own
// (index_store.h).
//
// A stretch no longer needed is given back to the file system (a hole punched where
// it lay) where the system can; a shared file goes, with its handle, when the last
// index in it does.
//
// Reading: the indexes lie in the order they were finished, which is corpus order, and
// a search walks the files in that order, so each thread reads ahead: a read that falls
// outside what the thread read last of that file reads the next 128 KB at once, and
// the files after it are then served from memory, a system call for a run of small
// files instead of one or two for each. Summaries apart from blocks, a search that
// reads only the summaries (a rare word's) reads ahead nothing else.
//
// Thread-safe: stretches are appended from any thread (under a lock) and read from
// any number of threads at once (pread; the bytes read ahead are the thread's own).

#include <QString>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>

class TPrivateFolder;

class SharedIndexFile {
public:
    enum class Holds { Blocks, Summaries };
    // The shared file of the current private folder for `holds`, made when there is
    // none. Throws FileError.
    static std::shared_ptr<SharedIndexFile> current(Holds holds);

    ~SharedIndexFile();
    SharedIndexFile(const SharedIndexFile &) = delete;
    SharedIndexFile &operator=(const SharedIndexFile &) = delete;

    // Writes `bytes` after what the file holds; returns where they begin. Throws
    // FileError naming `corpusFile`, with the system's reason.
    qint64 append(std::span<const std::uint8_t> bytes, const QString &corpusFile);
    // Reads `count` bytes from `offset`; 0, or the error number (an end of file that
    // comes first: EIO).
    int read(void *into, qint64 count, qint64 offset) const noexcept;
    // The stretch is no longer read.
    void release(qint64 offset, qint64 count) noexcept;

    // For messages.
    const QString &path() const { return FPath; }

private:
    SharedIndexFile(std::shared_ptr<TPrivateFolder> folder, QString name, int handle);

    std::shared_ptr<TPrivateFolder> FFolder;
    QString FName;
    QString FPath;
    int FHandle;
    // Tells this file's bytes read ahead from another's that took its place.
    const std::uint64_t FGeneration;
    std::mutex FAppending;
    std::atomic<qint64> FEnd{0};  // what was written completely
};
