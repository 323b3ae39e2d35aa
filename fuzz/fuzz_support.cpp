/*
 * Supports the fuzz targets with an input length cap, a scratch folder, checks that abort and a
 * decoder for input bytes. Scratch must exist before abortOnLeftIndexFiles runs, because its
 * constructor redirects the temporary path that check looks under. Program errors are swallowed,
 * while a failed check ends the process.
 */
#include "fuzz_support.h"

#include "core/common/errors.h"
#include "core/common/progress.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace fuzz {

void expectOnlyProgramErrors(const std::function<void()> &body)
{
    // The flag is global, so a value left by an earlier body would otherwise carry into this one.
    StopProcessing = false;
    try {
        body();
    } catch (const Error &) {
        // A refusal the user would read; the input was bad, the program was not.
    }
}

int capInputLength(int *argc, char ***argv, size_t maxBytes)
{
    // Static because argv points into both objects after the return.
    static std::vector<char *> arguments;
    static std::string cap;
    arguments.assign(*argv, *argv + *argc);
    for (const char *argument : arguments) {
        if (std::strncmp(argument, "-max_len=", 9) == 0)
            return 0;
    }
    cap = "-max_len=" + std::to_string(maxBytes);
    // Options go before the corpus folders; libFuzzer reads them wherever they stand.
    arguments.insert(arguments.begin() + 1, cap.data());
    arguments.push_back(nullptr);
    *argc = int(arguments.size()) - 1;
    *argv = arguments.data();
    return 0;
}

void require(bool condition, const char *what)
{
    if (condition)
        return;
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

namespace {

QString scratchTemplate()
{
    const QString memoryFolder = QStringLiteral("/dev/shm");
    // A missing folder is not writable either, so it falls back to the temporary path.
    const QString parent = QFileInfo(memoryFolder).isWritable() ? memoryFolder : QDir::tempPath();
    return parent + QStringLiteral("/tarnvale-fuzz-XXXXXX");
}

} // namespace

Scratch &Scratch::instance()
{
    static Scratch scratch;
    return scratch;
}

Scratch::Scratch()
    : FFolder(scratchTemplate())
{
    if (!FFolder.isValid()) {
        std::fprintf(stderr, "cannot create a scratch folder\n");
        std::abort();
    }
    // Comes after FFolder is made, so its parent was still chosen by the old TMPDIR.
    qputenv("TMPDIR", QFile::encodeName(FFolder.path()));
}

QString Scratch::path(const QString &name) const
{
    return FFolder.path() + QLatin1Char('/') + name;
}

QString Scratch::write(const QString &name, const QByteArray &bytes)
{
    const QString target = path(name);
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(target));
        std::abort();
    }
    return target;
}

void abortOnLeftIndexFiles()
{
    const QDir folder(QDir::tempPath() + QStringLiteral("/Tarnvale"));
    // A folder that does not exist lists as empty and passes.
    require(folder.entryList(QDir::Files).isEmpty(), "no temporary index file outlives its indexed file");
}

SplitInput splitInput(const uint8_t *data, size_t size)
{
    SplitInput input;
    if (size == 0)
        return input;
    input.variant = data[0];
    input.rest = QByteArray(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    return input;
}

quint8 InputReader::byte()
{
    return atEnd() ? 0 : FData[FPos++];
}

quint16 InputReader::uint16()
{
    // Read in its own statement because the operands of | have no fixed order; bytes 34 12 (hex)
    // give 0x1234.
    const quint16 low = byte();
    return quint16(low | (quint16(byte()) << 8));
}

qint64 InputReader::int64()
{
    quint64 value = 0;
    // Lowest byte first, shifted unsigned; eight FF bytes give -1.
    for (int i = 0; i < 8; ++i)
        value |= quint64(byte()) << (8 * i);
    return qint64(value);
}

QByteArray InputReader::take(size_t count)
{
    // The inner min keeps the subtraction from wrapping. With FSize 10, FPos 8 and count 5, two
    // bytes are taken.
    const size_t available = std::min(count, FSize - std::min(FPos, FSize));
    QByteArray bytes(reinterpret_cast<const char *>(FData + FPos), qsizetype(available));
    FPos += available;
    return bytes;
}

QByteArray InputReader::rest()
{
    // FSize is never less than what remains, and take cuts it down.
    return take(FSize);
}

} // namespace fuzz
