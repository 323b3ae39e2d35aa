#include "standard_streams.h"

#include "core/common/ending_signals.h"
#include "core/common/errors.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace {

// 0 when every byte went out, else the error.
int writeAll(int stream, const QByteArray &bytes) noexcept
{
    const char *at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(stream, at, size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return written < 0 ? errno : EIO;
        at += written;
        left -= written;
    }
    return 0;
}

void writeTo(int stream, const char *name, const QByteArray &bytes)
{
    const int error = writeAll(stream, bytes);
    if (error == EPIPE)
        EndForClosedPipe();
    if (error != 0)
        throw FileError::cannot(QStringLiteral("write to"), QString::fromLatin1(name),
                                QString::fromLocal8Bit(std::strerror(error)));
}

} // namespace

void writeStandardOutput(const QByteArray &bytes)
{
    writeTo(STDOUT_FILENO, "standard output", bytes);
}

void writeStandardError(const QByteArray &bytes)
{
    writeTo(STDERR_FILENO, "standard error", bytes);
}

void printFailure(const QString &message) noexcept
{
    try {
        QString line = message;
        line.replace(QLatin1Char('\n'), QLatin1Char(' '));
        if (writeAll(STDERR_FILENO, QStringLiteral("tarnvale-cli: %1\n").arg(line).toUtf8()) == EPIPE)
            EndForClosedPipe();
    } catch (...) {
        // Nothing is left to tell it with.
    }
}
