/*
 * Checks whether the matches held by open distributions still land on item boundaries in the
 * corpus index. expectedOffsets gathers begin and end offsets per file name, fits walks that
 * file's index and strikes out those it meets, and an offset left over marks the file as changed.
 * CorpusFilesNotFittingMatches joins the two and returns the names, which
 * ChangedCorpusFilesMessage puts into one text.
 */
#include "core/shell/restored_match_check.h"

#include "core/indexing/indexed_file.h"
#include "core/results/results_document.h"
#include "core/search/file_name_cache.h"
#include "core/shell/document_access.h"
#include "core/shell/session.h"

#include <QHash>

#include <unordered_set>

namespace {

// The offsets one file must still have a word beginning or ending at.
struct Expected {
    std::unordered_set<qint64> begins;
    std::unordered_set<qint64> ends;
    bool unicode = false;
    bool mixedEncodings = false;
};

// Starts at firstDocument in registry order, oldest first, so documents opened earlier can be left
// out.
QHash<QString, Expected> expectedOffsets(TSession &session, int firstDocument)
{
    QHash<QString, Expected> byFile;
    for (int i = firstDocument; i < session.ChldForms.MDIChildCount(); ++i) {
        auto *results = dynamic_cast<TResultsDocumentAccess *>(session.ChldForms.child(i));
        if (!results)
            continue;
        for (const TBin &bin : results->resultsDocument().SavedBinSet().BinList()) {
            for (const TMatch &match : bin.Matches()) {
                const QString file = cachedFileName(match.FileNameIndex);
                // Must be read before byFile[file], which inserts an empty entry and would make
                // every file look known.
                const bool known = byFile.contains(file);
                Expected &expected = byFile[file];
                expected.mixedEncodings =
                    expected.mixedEncodings || (known && expected.unicode != match.isUnicode);
                expected.unicode = match.isUnicode;
                expected.begins.insert(match.BeginOffest);
                expected.ends.insert(match.EndOffset);
            }
        }
    }
    return byFile;
}

// Ticks off every expected offset at which a word or match item of the index begins
// or ends, with the offsets the search records (2 x position in UTF-16 files).
bool fits(TIndexedFile &file, Expected &expected)
{
    // Offsets are scaled differently in the two encodings, so a mismatch is decided without
    // reading the index.
    if (expected.mixedEncodings || expected.unicode != file.FileIsUnicode)
        return false;
    // A word at positions 5 to 9 is looked up as 10 and 18 in a UTF-16 file, and as 5 and 9
    // otherwise.
    const qint64 scale = file.FileIsUnicode ? 2 : 1;
    file.PrepareIndexBuffer();
    try {
        // The walk ends as soon as both sets are empty, so a fitting file is seldom read beyond
        // its last match.
        for (file.iMoveToBegining(); !file.iEOF() && !(expected.begins.empty() && expected.ends.empty());
             file.iStep()) {
            const TIndexItem item = file.iGetCurrIndexItem();
            if (item.ItemType != iitWord && item.ItemType != iitMatch)
                continue;
            expected.begins.erase(scale * item.LocationStart);
            expected.ends.erase(scale * item.LocationEnd);
        }
    } catch (...) {
        file.FreeIndexBuffer();
        throw;
    }
    file.FreeIndexBuffer();
    return expected.begins.empty() && expected.ends.empty();
}

} // namespace

QStringList CorpusFilesNotFittingMatches(TSession &session, int firstDocument)
{
    QHash<QString, Expected> byFile = expectedOffsets(session, firstDocument);
    QStringList notFitting;
    for (int i = 0; i < session.corpusCount() && !byFile.isEmpty(); ++i) {
        TIndexedFile &file = session.corpusFile(i);
        const auto expected = byFile.find(file.FileName());
        // A file that is not indexed cannot be compared, so it is passed over and not reported.
        if (expected == byFile.end() || !file.Parced())
            continue;
        if (!fits(file, *expected))
            notFitting.append(file.FileName());
        // Each name is checked once, and the loop can end when none is left.
        byFile.erase(expected);
    }
    return notFitting;
}

QString ChangedCorpusFilesMessage(const QStringList &files)
{
    return QStringLiteral("The matches of this workspace no longer fit these corpus files, which have "
                          "changed since it was saved; their concordance lines would show other text: ")
           + files.join(QStringLiteral(", "));
}
