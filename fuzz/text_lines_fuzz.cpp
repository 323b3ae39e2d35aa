// Plain text files read as lists of lines (sentence-exception lists) and written back
// as the program writes them: the bytes decoded by the program's text rule (a UTF-16
// byte-order mark of either order, else UTF-8 when valid, else Windows-1252; a UTF-8
// mark dropped), split into lines at CR LF, CR or LF, and written as UTF-8 with its mark
// and a line feed after every line.
//
// Promises checked: no line holds a line break; the lines joined by line feeds are the
// text with its breaks made line feeds (less a break at the very end); lines of valid
// text written and read again come back the same, and a written file holds exactly
// the bytes textLinesBytes promises.
//
// Input: the bytes of the file. Inputs longer than kMaxInputBytes are skipped: lines are
// split one break at a time and decoding is decided by the first bytes and by validity,
// which short inputs reach as well.

#include "fuzz_support.h"

#include "core/common/text_lines_file.h"
#include "core/shell/text_file_reader.h"

#include <QFile>
#include <QStringList>

namespace {

constexpr size_t kMaxInputBytes = 4096;

QString breaksAsLineFeeds(const QString &text)
{
    QString normalised = text;
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    normalised.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (normalised.endsWith(QLatin1Char('\n')))
        normalised.chop(1);
    return normalised;
}

bool allValid(const QStringList &lines)
{
    for (const QString &line : lines) {
        if (!line.isValidUtf16())
            return false;
    }
    return true;
}

void checkWrittenFile(const QStringList &lines)
{
    const QString path = fuzz::Scratch::instance().path(QStringLiteral("lines.txt"));
    writeTextLinesFile(path, lines);
    QFile file(path);
    fuzz::require(file.open(QIODevice::ReadOnly), "the written file can be read");
    const QByteArray bytes = file.readAll();
    fuzz::require(bytes == textLinesBytes(lines), "the file holds the promised bytes");
    if (allValid(lines))
        fuzz::require(
            splitTextLines(DecodeTextForDisplay(bytes)) == lines, "written lines read back the same");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    return fuzz::capInputLength(argc, argv, kMaxInputBytes);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > kMaxInputBytes)
        return -1;
    const QString text
        = DecodeTextForDisplay(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    const QStringList lines = splitTextLines(text);
    for (const QString &line : lines)
        fuzz::require(
            !line.contains(QLatin1Char('\r')) && !line.contains(QLatin1Char('\n')), "no line holds a break");
    fuzz::require(
        lines.join(QLatin1Char('\n')) == breaksAsLineFeeds(text), "the lines are the text between breaks");
    fuzz::expectOnlyProgramErrors([&] { checkWrittenFile(lines); });
    return 0;
}
