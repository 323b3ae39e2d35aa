/*
 * Writes bytes to the two standard streams through WriteAllBytes, which returns an errno value,
 * and turns a failure into an exception or a quiet end of the program.
 */
#include "standard_streams.h"

#include "core/common/ending_signals.h"
#include "core/common/errors.h"
#include "core/common/text_lines_file.h"

#include <cerrno>
#include <cstring>

#include <unistd.h>

namespace {

void writeTo(int stream, const char *name, const QByteArray &bytes)
{
    const int error = WriteAllBytes(stream, bytes);
    // Tested before the general case, or a reader that closed the pipe early would be reported as
    // an error.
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
        // Calls WriteAllBytes directly because writeTo would throw on a failed write; errors other
        // than EPIPE are dropped here.
        if (WriteAllBytes(STDERR_FILENO, QStringLiteral("tarnvale-cli: %1\n").arg(line).toUtf8()) == EPIPE)
            EndForClosedPipe();
    } catch (...) {
        // Nothing is left to tell it with.
    }
}
