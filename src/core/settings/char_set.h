#pragma once
// TCharSet: a set of characters - the word delimiters of a parse, the sentence
// delimiters, the delimiters of a pattern or a concordance. It may hold any code point.
//
// A character is a member when it was added, or when its ASCII counterpart was:
// typographic apostrophes and primes (‘ ’ ‚ ‛ ′) count as ', typographic quotes and
// guillemets (“ ” „ ‟ « » ‹ › ″) as ", the hyphens and dashes (‐ ‑ ‒ – — ― −) as -, the
// ellipsis … as ., and the no-break and other Unicode spaces (U+00A0, U+2000 … U+200A,
// U+202F, U+205F, U+3000) as the space. So a text set with typographic punctuation
// splits where the same text typed in ASCII does, without changing the settings.
//
// Texts are read in one of two forms (TextForm). UTF-16: a surrogate pair is one
// character. The scanner form of 8-bit files (one unit per byte, text_decoding.h): a
// valid UTF-8 sequence is one character of as many units as it has bytes, so positions
// stay byte positions; a byte that begins no valid sequence is no member (Windows-1252
// text keeps its words whole at its punctuation above 127).

#include <QString>
#include <QStringView>
#include <bitset>
#include <vector>

enum class TextForm { Utf16, EightBit };

// A character of a text: its code point and how many units it takes.
struct TextChar {
    char32_t code = 0;
    int units = 1;
};

// No character has this code; a byte of 8-bit text that begins no valid UTF-8 sequence
// reads as it.
constexpr char32_t NoCodePoint = 0x110000;

// The character that begins at 0-based `index` (inside the text).
TextChar wideTextCharAt(QStringView text, qsizetype index, TextForm form);
inline TextChar textCharAt(QStringView text, qsizetype index, TextForm form)
{
    const char16_t unit = text[index].unicode();
    return unit < 0x80 ? TextChar{unit, 1} : wideTextCharAt(text, index, form);
}
// The character whose last unit stands at 0-based `index` (inside the text).
TextChar textCharEndingAt(QStringView text, qsizetype index, TextForm form);

// The ASCII character `c` counts as (see above), or `c` itself.
char32_t asciiCounterpart(char32_t c);
// `c` is a space or counts as one.
inline bool isSpaceLike(char32_t c) { return c == U' ' || (c >= 0xA0 && asciiCounterpart(c) == U' '); }

class TCharSet {
public:
    void add(char32_t c);
    void remove(char32_t c);
    void clear();
    TCharSet &operator|=(const TCharSet &other);
    friend TCharSet operator|(TCharSet a, const TCharSet &b) { return a |= b; }

    // `c` was added itself.
    bool has(char32_t c) const
    {
        return c < 256 ? FLow[c] : hasWide(c);
    }
    // `c` is a member: added itself or by its ASCII counterpart.
    bool contains(char32_t c) const
    {
        if (has(c))
            return true;
        const char32_t ascii = asciiCounterpart(c);
        return ascii != c && FLow[ascii];
    }
    // The number of units of the member that begins at 0-based `index` of `text`, or 0
    // when no member begins there.
    int lengthAt(QStringView text, qsizetype index, TextForm form) const
    {
        const char16_t unit = text[index].unicode();
        if (unit < 0x80)
            return FLow[unit] ? 1 : 0;
        return unitsIfMember(wideTextCharAt(text, index, form));
    }
    // The same for the member whose last unit stands at `index`.
    int lengthEndingAt(QStringView text, qsizetype index, TextForm form) const
    {
        const char16_t unit = text[index].unicode();
        if (unit < 0x80)
            return FLow[unit] ? 1 : 0;
        return unitsIfMember(textCharEndingAt(text, index, form));
    }
    // The units (0 … 255) of `form` at which a member may begin: in UTF-16 the members
    // below 256, in 8-bit text the ASCII members and the first bytes of the UTF-8 form
    // of every other member.
    std::bitset<256> firstUnits(TextForm form) const;

private:
    bool hasWide(char32_t c) const;
    int unitsIfMember(const TextChar &c) const { return contains(c.code) ? c.units : 0; }

    std::bitset<256> FLow;
    std::vector<char32_t> FWide;  // members above 255, sorted
};
