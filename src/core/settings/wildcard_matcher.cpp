#include "core/settings/wildcard_matcher.h"

#include "core/settings/app_settings.h"
#include "core/settings/case_fold.h"
#include "core/settings/tag_skipping_scan.h"

#include <algorithm>
#include <array>
#include <climits>

struct WildcardMatcher::Attempt {
    QStringView text;
    const TagMarkers &tags;
    size_t pieceCount;
    unsigned *failed; // stamps by (position - 1) * pieceCount + piece; null when not kept
    unsigned generation;

    int length() const { return int(text.size()); }
    // The stamp of a (position, piece) pair, 1 <= position <= length(); null when not kept.
    unsigned *failedStamp(int position, int depth) const
    {
        return failed ? failed + size_t(position - 1) * pieceCount + size_t(depth) : nullptr;
    }
};

void WildcardMatcher::compile(const QString &pattern)
{
    const TAppSettings &settings = appSettings();
    // On equal positions the earlier entry wins: star, then question, then percent.
    const std::array<std::pair<QString, PieceKind>, 3> wildcards = {{
        {settings.wcStar, Star},
        {settings.wcQuestion, Question},
        {settings.wcPercent, Percent},
    }};

    FPieces.clear();
    qsizetype from = 0;
    while (from < pattern.size()) {
        qsizetype nearest = -1;
        const std::pair<QString, PieceKind> *found = nullptr;
        for (const auto &wildcard : wildcards) {
            if (wildcard.first.isEmpty())
                continue;
            const qsizetype at = pattern.indexOf(wildcard.first, from);
            if (at >= 0 && (nearest < 0 || at < nearest)) {
                nearest = at;
                found = &wildcard;
            }
        }
        if (!found) {
            addPiece(QStringView(pattern).mid(from), EndOfPattern);
            break;
        }
        addPiece(QStringView(pattern).mid(from, nearest - from), found->second);
        from = nearest + found->first.size();
    }
}

void WildcardMatcher::addPiece(QStringView literal, PieceKind kind)
{
    const QString folded = foldedText(literal);
    FPieces.push_back({folded, characterCount(folded), kind});
}

int WildcardMatcher::matchAt(QStringView s, int start) const
{
    return match(s, start, noTagMarkers());
}

int WildcardMatcher::matchAtSkippingTags(QStringView s, int start) const
{
    return match(s, start, tagMarkersFromSettings());
}

int WildcardMatcher::match(QStringView s, int start, const TagMarkers &tags) const
{
    if (FPieces.empty() || start < 1 || start > s.size() + 1)
        return 0;
    // Most positions of a text fail on their first character; they cost one compare.
    const QString &first = FPieces.front().text;
    if (!tags.skips() && !first.isEmpty() && !first.front().isSurrogate() && (start > s.size() || foldCaseUnit(s[start - 1]) != first.front()))
        return 0;
    Attempt attempt{s, tags, FPieces.size(), nullptr, 0};
    // With one piece nothing is ever tried twice.
    if (FPieces.size() > 1) {
        const size_t needed = size_t(s.size() + 1) * FPieces.size();
        if (FFailed.size() < needed)
            FFailed.resize(needed, 0);
        if (++FGeneration == 0) {
            std::fill(FFailed.begin(), FFailed.end(), 0);
            FGeneration = 1;
        }
        attempt.failed = FFailed.data();
        attempt.generation = FGeneration;
    }
    return RecursiveCheck(attempt, start, 0);
}

// Matches the pieces from `depth` on with piece `depth` anchored at `position`.
int WildcardMatcher::RecursiveCheck(Attempt &attempt, int position, int depth) const
{
    const int n = attempt.length();
    const Piece &piece = FPieces[size_t(depth)];
    // An empty star or percent piece matches nothing at the end of the text; whatever
    // follows it must then match there too.
    if (piece.text.isEmpty() && position == n + 1 && (piece.kind == Star || piece.kind == Percent)) {
        const bool last = size_t(depth) + 1 == FPieces.size();
        return last ? position : RecursiveCheck(attempt, position, depth + 1);
    }
    if (position < 1 || position > n)
        return 0;
    unsigned *failed = attempt.failedStamp(position, depth);
    if (failed && *failed == attempt.generation)
        return 0;
    const int result = checkPiece(attempt, position, depth);
    if (failed && result == 0)
        *failed = attempt.generation;
    return result;
}

// RecursiveCheck for a piece that begins inside the text, not yet tried there.
int WildcardMatcher::checkPiece(Attempt &attempt, int position, int depth) const
{
    const Piece &piece = FPieces[size_t(depth)];
    if (!piece.text.isEmpty() && !literalAt(piece.text, attempt.text, position, attempt.tags))
        return 0;
    if (size_t(depth) + 1 == FPieces.size()) {
        // A trailing star or percent takes no character, a trailing question one.
        const int end = advanceCounted(attempt.text, position, piece.chars + (piece.kind == Question),
                                       attempt.tags);
        return end <= attempt.length() + 1 ? end : 0;
    }
    if (FPieces[size_t(depth) + 1].text.isEmpty())
        return checkEmptyNext(attempt, position, depth);
    return checkLiteralNext(attempt, position, depth);
}

// Two wildcards in a row: the next piece starts after this literal and the characters
// the wildcard spans, fewest first.
int WildcardMatcher::checkEmptyNext(Attempt &attempt, int position, int depth) const
{
    const Piece &piece = FPieces[size_t(depth)];
    const int mostExtra = piece.kind == Star ? INT_MAX : piece.kind == Percent ? 1 : 0;
    const int fewest = piece.chars + (piece.kind == Question);
    int next = advanceCounted(attempt.text, position, fewest, attempt.tags);
    for (int extra = 0; extra <= mostExtra && next <= attempt.length() + 1; ++extra) {
        if (const int result = RecursiveCheck(attempt, next, depth + 1))
            return result;
        next = advanceCounted(attempt.text, next, 1, attempt.tags);
    }
    return 0;
}

// The next literal is tried at each of its occurrences after this one, earliest
// first, where the gap suits this piece's wildcard.
int WildcardMatcher::checkLiteralNext(Attempt &attempt, int position, int depth) const
{
    const Piece &piece = FPieces[size_t(depth)];
    const QString &nextLiteral = FPieces[size_t(depth) + 1].text;
    const int literalLength = piece.chars;
    int from = advanceCounted(attempt.text, position, literalLength, attempt.tags);
    for (;;) {
        const int found = findLiteral(nextLiteral, attempt.text, from, attempt.tags);
        if (found == 0)
            return 0;
        from = found + 1;
        const int gap = countedPositions(attempt.text, position, found, attempt.tags) - literalLength - 1;
        // The gap only grows with later occurrences.
        if (piece.kind != Star && gap > 1)
            return 0;
        if (piece.kind == Question && gap != 1)
            continue;
        if (const int result = RecursiveCheck(attempt, found, depth + 1))
            return result;
    }
}
