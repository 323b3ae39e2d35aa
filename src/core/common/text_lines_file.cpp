#include "core/common/text_lines_file.h"

#include "core/common/errors.h"
#include "core/common/native_file.h"
#include "core/common/native_file_name.h"

#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr char kUtf8ByteOrderMark[] = "\xEF\xBB\xBF";
} // namespace

QByteArray textLinesBytes(const QStringList &lines)
{
    QByteArray bytes(kUtf8ByteOrderMark);
    for (const QString &line : lines) {
        bytes += line.toUtf8();
        bytes += '\n';
    }
    return bytes;
}

void writeTextLinesFile(const QString &path, const QStringList &lines)
{
    writeWholeFile(path, textLinesBytes(lines));
}

namespace {

// A device or FIFO (/dev/null, /dev/stdout, a pipe) put aside and renamed over would
// be replaced by a plain file where its folder lets us, and refused where it does not.
bool isStreamTarget(const QByteArray &native)
{
    struct stat status {};
    return stat(native.constData(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
}

// There is nothing of a device's to keep: the bytes go to it as they are.
void writeToStream(const QString &path, const QByteArray &native, const QByteArray &bytes)
{
    const int handle = ::open(native.constData(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC);
    if (handle < 0)
        throw FileError::cannot(QStringLiteral("open"), path, QString::fromLocal8Bit(std::strerror(errno)));
    int error = WriteAllBytes(handle, bytes);
    if (::close(handle) != 0 && error == 0)
        error = errno;
    if (error != 0)
        throw FileError::cannot(QStringLiteral("write"), path, QString::fromLocal8Bit(std::strerror(error)));
}

// What QSaveFile does, by the system's calls: QSaveFile would re-encode a name that is
// not valid UTF-8 and write another file. The bytes go to a new file beside the target,
// with the target's permissions when it exists, and replace it once they are all on disk.
void writeWholeFileByItsBytes(const QString &path, const QByteArray &target, const QByteArray &bytes)
{
    const QByteArray part = target + '.' + QByteArray::number(QRandomGenerator::system()->generate64(), 36);
    const int handle = ::open(part.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (handle < 0)
        throw FileError::cannot(QStringLiteral("create"), path, SystemReason(errno));
    struct stat existing {};
    if (stat(target.constData(), &existing) == 0)
        fchmod(handle, existing.st_mode & 07777);
    int error = WriteAllBytes(handle, bytes);
    if (error == 0 && fsync(handle) != 0)
        error = errno;
    if (::close(handle) != 0 && error == 0)
        error = errno;
    if (error == 0 && rename(part.constData(), target.constData()) != 0)
        error = errno;
    if (error != 0) {
        unlink(part.constData());
        throw FileError::cannot(QStringLiteral("write"), path, SystemReason(error));
    }
}

} // namespace

void writeWholeFile(const QString &path, const QByteArray &bytes)
{
    const QByteArray native = NativeFileName(path);
    if (isStreamTarget(native)) {
        writeToStream(path, native, bytes);
        return;
    }
    if (HasEscapedBytes(path)) {
        writeWholeFileByItsBytes(path, native, bytes);
        return;
    }
    // QSaveFile writes beside the target and renames on commit, so a failure part way
    // leaves the old file untouched rather than a truncated one. It does not remember a
    // flush that a full disk cut short, though, and would rename the short file into
    // place: the bytes are flushed and counted before the commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw FileError::cannot(QStringLiteral("create"), path, file.errorString());
    // Written to the handle past Qt's buffer: a write cut short by a full disk then
    // gives the system's reason ("No space left on device"), where Qt has none.
    if (const int error = WriteAllBytes(int(file.handle()), bytes); error != 0) {
        file.cancelWriting();
        throw FileError::cannot(QStringLiteral("write"), path, QString::fromLocal8Bit(std::strerror(error)));
    }
    if (!file.commit())
        throw FileError::cannot(QStringLiteral("write"), path, file.errorString());
}

int WriteAllBytes(int handle, const QByteArray &bytes) noexcept
{
    const char *at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(handle, at, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : EIO;
        at += written;
        left -= written;
    }
    return 0;
}

QByteArray readWholeFile(const QString &path)
{
    QFile file;
    if (const QString reason = OpenNativeFile(file, path, QIODevice::ReadOnly); !reason.isEmpty())
        throw FileError::cannot(QStringLiteral("open"), path, reason);
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError::cannot(QStringLiteral("read"), path, file.errorString());
    return bytes;
}

QStringList splitTextLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < size)
        lines.append(text.mid(start));
    return lines;
}
