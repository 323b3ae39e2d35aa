// Sentence-exception list files, read by the exceptions dialog's "&Load..." and written
// by its "&Save...": UTF-8 unless a byte-order mark names another Unicode encoding,
// one entry per line (CR LF, CR or LF); written as UTF-8 with its mark and a line feed
// after every entry. The dialog keeps the entries sorted at all times.
//
// Promises checked: reading ends with entries or the program's own error; no entry
// holds a line break; entries of valid text written and read again come back the same,
// and the file holds exactly the bytes textLinesBytes promises; sorting puts the
// entries in the list's order, and an entry inserted into a sorted list keeps it so.
//
// Input: the bytes of the file. Inputs longer than kMaxInputBytes are skipped: lines
// are split one break at a time and the encoding is decided by the first bytes and by
// validity, which short inputs reach as well.

#include "fuzz_support.h"

#include "core/common/text_lines_file.h"
#include "core/dialogs/exception_list.h"

#include <QFile>
#include <QStringList>

#include <algorithm>

namespace {

constexpr size_t kMaxInputBytes = 4096;

bool allValid(const QStringList &entries)
{
    return std::all_of(
        entries.begin(), entries.end(), [](const QString &entry) { return entry.isValidUtf16(); });
}

void checkWrittenFile(const QStringList &entries)
{
    const QString path = fuzz::Scratch::instance().path(QStringLiteral("saved.txt"));
    WriteExceptionsFile(path, entries);
    QFile file(path);
    fuzz::require(file.open(QIODevice::ReadOnly), "the written file can be read");
    fuzz::require(file.readAll() == textLinesBytes(entries), "the file holds the promised bytes");
    if (allValid(entries))
        fuzz::require(ReadExceptionsFile(path) == entries, "written entries read back the same");
}

void checkSorting(const QStringList &entries)
{
    QStringList sorted = SortedExceptions(entries);
    fuzz::require(std::is_sorted(sorted.begin(), sorted.end(), ExceptionLess), "sorted in the list's order");
    for (qsizetype i = 1; i < sorted.size(); ++i) {
        const bool forward = ExceptionLess(sorted[i - 1], sorted[i]);
        fuzz::require(!(forward && ExceptionLess(sorted[i], sorted[i - 1])), "the order is never both ways");
    }
    if (entries.isEmpty())
        return;
    const int at = InsertException(sorted, entries.front());
    fuzz::require(sorted.at(at) == entries.front(), "the entry stands where it was put");
    fuzz::require(
        std::is_sorted(sorted.begin(), sorted.end(), ExceptionLess), "an insertion keeps the order");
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
    const QString path = fuzz::Scratch::instance().write(
        QStringLiteral("exceptions.txt"), QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));
    QStringList entries;
    fuzz::expectOnlyProgramErrors([&] { entries = ReadExceptionsFile(path); });
    for (const QString &entry : entries)
        fuzz::require(!entry.contains(QLatin1Char('\r')) && !entry.contains(QLatin1Char('\n')),
                      "no entry holds a line break");
    fuzz::expectOnlyProgramErrors([&] { checkWrittenFile(entries); });
    checkSorting(entries);
    return 0;
}
