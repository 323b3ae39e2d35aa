/*
 * Decodes the character that begins or ends at a position of UTF-16 or byte-per-unit text and
 * decides whether it belongs to a set. Decoding yields a code point with its length in units, and
 * membership then tests the code itself and after that its ASCII counterpart. A set keeps codes
 * below 256 in a bitset and the others in a sorted vector, an order that each change must preserve
 * because lookups are binary searches. firstUnits condenses a set into a table of possible
 * starting units.
 */
#include "core/settings/char_set.h"

#include <algorithm>
#include <array>

namespace {

bool isContinuation(char16_t unit)
{
    return unit >= 0x80 && unit <= 0xBF;
}

// The valid UTF-8 sequence of scanner-form text (one byte per unit) that begins at
// `index`, or NoCodePoint.
TextChar utf8At(QStringView text, qsizetype index)
{
    const char16_t lead = text[index].unicode();
    // C0 and C1 could begin only overlong forms, and F5 upwards only codes past U+10FFFF. A
    // failure has length 1, so a scan can go on with the very next byte.
    if (lead < 0xC2 || lead > 0xF4)
        return {NoCodePoint, 1};
    const int units = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (index + units > text.size())
        return {NoCodePoint, 1};
    // The shift leaves the payload bits of the lead byte. For E2 80 94 the mask is 0F and code
    // runs 2, 0x80, 0x2014, the em dash.
    char32_t code = lead & (0x7F >> units);
    for (int i = 1; i < units; ++i) {
        const char16_t unit = text[index + i].unicode();
        if (!isContinuation(unit))
            return {NoCodePoint, 1};
        code = (code << 6) | (unit & 0x3F);
    }
    // Overlong forms, surrogates and code points past U+10FFFF are not valid UTF-8.
    if ((units == 3 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF)))
        || (units == 4 && (code < 0x10000 || code > 0x10FFFF)))
        return {NoCodePoint, 1};
    return {code, units};
}

// The first byte of the UTF-8 form of `c`.
unsigned char utf8FirstByte(char32_t c)
{
    if (c < 0x80)
        return static_cast<unsigned char>(c);
    if (c < 0x800)
        return static_cast<unsigned char>(0xC0 | (c >> 6));
    if (c < 0x10000)
        return static_cast<unsigned char>(0xE0 | (c >> 12));
    return static_cast<unsigned char>(0xF0 | (c >> 18));
}

// The characters that count as an ASCII character (see the header).
constexpr char32_t kCounterparts[][2] = {
    {0x00A0, ' '},  {0x2000, ' '},  {0x2001, ' '},  {0x2002, ' '},  {0x2003, ' '},  {0x2004, ' '},
    {0x2005, ' '},  {0x2006, ' '},  {0x2007, ' '},  {0x2008, ' '},  {0x2009, ' '},  {0x200A, ' '},
    {0x202F, ' '},  {0x205F, ' '},  {0x3000, ' '},  {0x2018, '\''}, {0x2019, '\''}, {0x201A, '\''},
    {0x201B, '\''}, {0x2032, '\''}, {0x201C, '"'},  {0x201D, '"'},  {0x201E, '"'},  {0x201F, '"'},
    {0x00AB, '"'},  {0x00BB, '"'},  {0x2039, '"'},  {0x203A, '"'},  {0x2033, '"'},  {0x2010, '-'},
    {0x2011, '-'},  {0x2012, '-'},  {0x2013, '-'},  {0x2014, '-'},  {0x2015, '-'},  {0x2212, '-'},
    {0x2026, '.'},
};

// Most counterparts lie in U+2000 … U+2212, where a table finds them at once.
constexpr char32_t kPunctuationFirst = 0x2000;
constexpr char32_t kPunctuationLast = 0x2212;
// Zero marks a code without a counterpart. Pairs outside the range are skipped here and left to
// the search in asciiCounterpart.
constexpr auto kPunctuationCounterparts = [] {
    std::array<char, kPunctuationLast - kPunctuationFirst + 1> table{};
    for (const auto &pair : kCounterparts)
        if (pair[0] >= kPunctuationFirst && pair[0] <= kPunctuationLast)
            table[pair[0] - kPunctuationFirst] = char(pair[1]);
    return table;
}();

} // namespace

TextChar wideTextCharAt(QStringView text, qsizetype index, TextForm form)
{
    const QChar c = text[index];
    if (form == TextForm::EightBit)
        return utf8At(text, index);
    if (c.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(c, text[index + 1]), 2};
    return {c.unicode(), 1};
}

TextChar textCharEndingAt(QStringView text, qsizetype index, TextForm form)
{
    const QChar c = text[index];
    if (form == TextForm::EightBit) {
        if (!isContinuation(c.unicode()))
            return textCharAt(text, index, form);
        // A sequence has at most four bytes, so its lead is at most three units back. The first
        // unit that is no continuation byte is the sole candidate.
        for (qsizetype start = index - 1; start >= 0 && start >= index - 3; --start) {
            if (isContinuation(text[start].unicode()))
                continue;
            const TextChar found = utf8At(text, start);
            // The sequence must end exactly at index: in C3 A9 A9 the last byte finds C3, but that
            // sequence has 2 units where 3 are needed, so the byte is a stray.
            return found.units == index - start + 1 ? found : TextChar{NoCodePoint, 1};
        }
        return {NoCodePoint, 1};
    }
    if (c.isLowSurrogate() && index >= 1 && text[index - 1].isHighSurrogate())
        return {QChar::surrogateToUcs4(text[index - 1], c), 2};
    return {c.unicode(), 1};
}

char32_t asciiCounterpart(char32_t c)
{
    if (c < 0xA0)
        return c;
    if (c >= kPunctuationFirst && c <= kPunctuationLast) {
        const char ascii = kPunctuationCounterparts[c - kPunctuationFirst];
        return ascii ? char32_t(ascii) : c;
    }
    // These are the counterparts outside the table's range. A new pair out there must be added to
    // this condition as well, or it would never be found.
    if (c == 0xA0 || c == 0xAB || c == 0xBB || c == 0x3000) {
        for (const auto &pair : kCounterparts)
            if (pair[0] == c)
                return pair[1];
    }
    return c;
}

void TCharSet::add(char32_t c)
{
    if (c < 256) {
        FLow.set(c);
        return;
    }
    const auto at = std::lower_bound(FWide.begin(), FWide.end(), c);
    if (at == FWide.end() || *at != c)
        FWide.insert(at, c);
}

// Takes out just the character itself: U+2019 remains a member for contains as long as the ASCII
// apostrophe is in the set.
void TCharSet::remove(char32_t c)
{
    if (c < 256) {
        FLow.reset(c);
        return;
    }
    const auto at = std::lower_bound(FWide.begin(), FWide.end(), c);
    if (at != FWide.end() && *at == c)
        FWide.erase(at);
}

void TCharSet::clear()
{
    FLow.reset();
    FWide.clear();
}

TCharSet &TCharSet::operator|=(const TCharSet &other)
{
    FLow |= other.FLow;
    // add skips codes already present, so the vector stays sorted and free of duplicates, and
    // uniting a set with itself inserts nothing while the loop runs.
    for (char32_t c : other.FWide)
        add(c);
    return *this;
}

bool TCharSet::hasWide(char32_t c) const
{
    return std::binary_search(FWide.begin(), FWide.end(), c);
}

std::bitset<256> TCharSet::firstUnits(TextForm form) const
{
    std::bitset<256> first;
    const auto addFirstOf = [&](char32_t c) {
        // In 8-bit form é (U+00E9) sets C3, a byte that also begins other characters, so a set bit
        // still calls for a full test. In UTF-16 form codes above 255 leave no trace here, and
        // units that high need their own test.
        if (form == TextForm::EightBit)
            first.set(utf8FirstByte(c));
        else if (c < 256)
            first.set(c);
    };
    for (char32_t c = 0; c < 256; ++c)
        if (FLow.test(c))
            addFirstOf(c);
    for (char32_t c : FWide)
        addFirstOf(c);
    // Counterparts are members without being stored. With the space in the set, U+00A0 sets A0 in
    // UTF-16 form, but C2 in 8-bit form.
    for (const auto &pair : kCounterparts)
        if (FLow.test(pair[1]))
            addFirstOf(pair[0]);
    return first;
}
