#pragma once
// WildcardMatcher: IsWildCard with the pattern compiled once. The indexer tests the
// section pattern at every character of a corpus file, so matchAt() allocates nothing
// once it has seen a text of that length, and gives exactly the result of
// IsWildCard(s, pattern, start, false) for the wildcard settings in force when
// compile() ran. Matching is always case-blind.
//
// The pattern is split into pieces, each a literal followed by one wildcard or by the
// pattern's end. The first piece is anchored at `start`; each following literal is
// looked for at its earliest occurrence, later occurrences being tried when the rest
// fails; a star spans any gap, a question mark exactly one character, a percent sign
// one or none. Trailing wildcards take the shortest match. A character is a code point:
// a surrogate pair is one.
//
// matchAt() keeps scratch memory in the object: one matcher serves one thread.

#include <QString>
#include <QStringView>
#include <vector>

struct TagMarkers;

class WildcardMatcher {
public:
    WildcardMatcher() = default;
    explicit WildcardMatcher(const QString &pattern) { compile(pattern); }

    // Reads wcStar, wcQuestion and wcPercent now; an empty wildcard setting is no wildcard.
    void compile(const QString &pattern);
    // An empty pattern has no pieces and matches nowhere.
    bool isEmpty() const { return FPieces.empty(); }

    // 1-based `start` in `s`; returns the 1-based position just after the match, or 0.
    int matchAt(QStringView s, int start) const;
    // The same with markup tags (TagStart … TagStop of the settings now in force)
    // skipped: they are neither compared nor counted.
    int matchAtSkippingTags(QStringView s, int start) const;

private:
    enum PieceKind { EndOfPattern = 0, Star = 1, Question = 2, Percent = 3 };
    struct Piece {
        QString text; // literal before the wildcard, folded (case_fold.h)
        int chars = 0; // its number of characters (code points)
        PieceKind kind = EndOfPattern;
    };
    // One matchAt call: the text, the tags to skip and the failed (position, piece) pairs.
    struct Attempt;

    void addPiece(QStringView literal, PieceKind kind);
    int match(QStringView s, int start, const TagMarkers &tags) const;
    int RecursiveCheck(Attempt &attempt, int position, int depth) const;
    int checkPiece(Attempt &attempt, int position, int depth) const;
    int checkEmptyNext(Attempt &attempt, int position, int depth) const;
    int checkLiteralNext(Attempt &attempt, int position, int depth) const;

    std::vector<Piece> FPieces;
    // Generation stamps of the (position, piece) pairs known to fail in the current
    // call; sized for the longest text seen. Without them a pattern such as
    // "*a*a*a*b" would take exponential time on a long run of a's.
    mutable std::vector<unsigned> FFailed;
    mutable unsigned FGeneration = 0;
};
