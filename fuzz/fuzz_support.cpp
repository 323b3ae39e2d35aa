#include "fuzz_support.h"

#include "core/common/errors.h"
#include "core/common/progress.h"

#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace fuzz {

void expectOnlyProgramErrors(const std::function<void()> &body)
{
    StopProcessing = false;
    try {
        body();
    } catch (const Error &) {
        // A refusal the user would read; the input was bad, the program was not.
    }
}

Scratch &Scratch::instance()
{
    static Scratch scratch;
    return scratch;
}

Scratch::Scratch()
{
    if (!FFolder.isValid()) {
        std::fprintf(stderr, "cannot create a scratch folder\n");
        std::abort();
    }
    qputenv("TMPDIR", QFile::encodeName(FFolder.path()));
}

QString Scratch::write(const QString &name, const QByteArray &bytes)
{
    const QString path = FFolder.path() + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::abort();
    }
    return path;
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

} // namespace fuzz
