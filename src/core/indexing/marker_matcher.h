#pragma once
// MarkerMatcher: tests whether a marker text (a sentence, paragraph or section marker,
// a header or body tag, a part-of-speech tag start) stands at a position of the
// scanned text. The marker is prepared once per parse, so the test allocates nothing.
//
// Folding applies to the scanned characters only, and only to the ASCII letters:
// - FoldToUpper: a..z read as A..Z; the marker is given upper-cased. Other letters
//   match only in the letter case the upper-cased marker has.
// - FoldToLower: A..Z read as a..z; the marker is given lower-cased.
// - Exact: characters compared as they are.
// An empty marker never matches; nor does one that would run past the text's end.

#include <QString>
#include <QStringView>

class MarkerMatcher {
public:
    enum class Folding { Exact, FoldToUpper, FoldToLower };

    MarkerMatcher() = default;
    MarkerMatcher(QString preparedMarker, Folding folding)
        : FMarker(std::move(preparedMarker)), FFolding(folding) {}

    bool isEmpty() const { return FMarker.isEmpty(); }
    int length() const { return static_cast<int>(FMarker.size()); }
    const QString &marker() const { return FMarker; }

    // `pos` is 1-based in `text`.
    bool matchAt(QStringView text, int pos) const
    {
        const qsizetype n = FMarker.size();
        if (n == 0 || pos < 1 || pos - 1 + n > text.size())
            return false;
        const QChar *scanned = text.data() + (pos - 1);
        const QChar *marker = FMarker.constData();
        for (qsizetype i = 0; i < n; ++i)
            if (fold(scanned[i].unicode()) != marker[i].unicode())
                return false;
        return true;
    }

    // The marker's first character matches scanned character `c`.
    bool firstMatches(char16_t c) const { return !FMarker.isEmpty() && fold(c) == FMarker[0].unicode(); }

private:
    char16_t fold(char16_t c) const
    {
        if (FFolding == Folding::FoldToUpper && c >= 'a' && c <= 'z')
            return char16_t(c - ('a' - 'A'));
        if (FFolding == Folding::FoldToLower && c >= 'A' && c <= 'Z')
            return char16_t(c + ('a' - 'A'));
        return c;
    }

    QString FMarker;
    Folding FFolding = Folding::Exact;
};
