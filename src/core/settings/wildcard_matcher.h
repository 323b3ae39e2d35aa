#pragma once
// WildcardMatcher: IsWildCard with the pattern compiled once. The indexer tests the
// section pattern at every character of a corpus file, so matchAt() allocates nothing
// and gives exactly the result of IsWildCard(s, pattern, start, false) for the
// settings in force when compile() ran (wildcards and case sensitivity).

#include <QString>
#include <QStringView>
#include <vector>

class WildcardMatcher {
public:
    WildcardMatcher() = default;
    explicit WildcardMatcher(const QString &pattern) { compile(pattern); }

    void compile(const QString &pattern);
    bool isEmpty() const { return FPieces.empty(); }

    // 1-based `start` in `s`; returns the 1-based position just after the match, or 0.
    int matchAt(QStringView s, int start) const;

private:
    struct Piece {
        QString text;       // upper-cased literal before the wildcard
        int kind = 0;       // 0 end of pattern, 1 star, 2 question, 3 percent
    };
    std::vector<Piece> FPieces;
    int FQuestionLength = 1;
};
