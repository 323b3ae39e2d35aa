/*
 * Walks each text one code point at a time and adds up display columns, so that a surrogate pair
 * is neither split nor counted twice. Control characters become spaces before anything is
 * measured, because the width of a tab depends on where it stands. KwicLineText fits only the left
 * context to a width; the match and the right context keep their full length.
 */
#include "core/results/kwic_layout.h"

#include "core/results/concordance_line.h"
#include "core/results/match_context.h"

#include <QStringView>
#include <algorithm>

namespace {

// The East Asian wide and full-width blocks, and the pictographs that fonts draw as wide.
bool isWide(char32_t c)
{
    struct Range {
        char32_t first, last;
    };
    static constexpr Range kWide[] = {
        {0x1100, 0x115F}, {0x2E80, 0x303E}, {0x3041, 0x33FF}, {0x3400, 0x4DBF}, {0x4E00, 0x9FFF},
        {0xA000, 0xA4CF}, {0xAC00, 0xD7A3}, {0xF900, 0xFAFF}, {0xFE30, 0xFE4F}, {0xFF00, 0xFF60},
        {0xFFE0, 0xFFE6}, {0x1F300, 0x1F64F}, {0x1F900, 0x1F9FF}, {0x20000, 0x3FFFD},
    };
    return std::any_of(std::begin(kWide), std::end(kWide),
                       [c](const Range &range) { return c >= range.first && c <= range.last; });
}

int columnsOf(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:
        return 0;
    default:
        return isWide(c) ? 2 : 1;
    }
}

// One code point of a text and the 16-bit units it takes there.
struct CodePoint {
    char32_t value;
    qsizetype units;
};

// A surrogate without its partner comes back as itself with one unit, so loops that advance by
// `units` reach the end. `at` must lie inside the text.
CodePoint codePointAt(QStringView text, qsizetype at)
{
    const QChar c = text[at];
    if (c.isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(c, text[at + 1]), 2};
    return {c.unicode(), 1};
}

}  // namespace

QString KwicPlainText(const QString &text)
{
    // Callers below pass some texts through here twice; the second pass finds no control character
    // and changes nothing.
    const bool plain = std::none_of(text.begin(), text.end(),
                                    [](QChar c) { return c.category() == QChar::Other_Control; });
    if (plain)
        return text;
    QString result;
    result.reserve(text.size() + kKwicTabWidth);
    int column = 0;
    for (qsizetype at = 0; at < text.size();) {
        const CodePoint c = codePointAt(text, at);
        if (c.value == u'\t') {
            // After "ab" the column is 2 and a tab adds 6 spaces; at column 8 it adds 8.
            const int spaces = kKwicTabWidth - column % kKwicTabWidth;
            result.append(QString(spaces, u' '));
            column += spaces;
        } else if (QChar::category(c.value) == QChar::Other_Control) {
            result.append(u' ');
            ++column;
        } else {
            result.append(QStringView(text).sliced(at, c.units));
            column += columnsOf(c.value);
        }
        at += c.units;
    }
    return result;
}

int KwicColumns(const QString &text)
{
    const QString plain = KwicPlainText(text);
    int columns = 0;
    for (qsizetype at = 0; at < plain.size();) {
        const CodePoint c = codePointAt(plain, at);
        columns += columnsOf(c.value);
        at += c.units;
    }
    return columns;
}

QString FitLeftContext(const QString &text, int columns)
{
    const QString plain = KwicPlainText(text);
    int width = KwicColumns(plain);
    qsizetype start = 0;
    // Drop whole characters from the left, and the marks that belonged to them.
    while (start < plain.size()) {
        const CodePoint c = codePointAt(plain, start);
        const int taken = columnsOf(c.value);
        // Characters of no width go even when the rest already fits, or a mark would be left
        // without its base. For 5 columns, a wide character before "abcd" makes 6; dropping it
        // leaves 4, and one space is added.
        if (width <= columns && taken > 0)
            break;
        width -= taken;
        start += c.units;
    }
    return QString(std::max(0, columns - width), u' ') + plain.sliced(start);
}

int KwicLeftColumnsFor(int viewColumns)
{
    // A list of 80 columns gives 40, one of 120 gives 50 rather than 60, and a negative width
    // gives 0.
    return std::clamp(viewColumns / 2, 0, kKwicLeftColumns);
}

QString KwicLineText(const TConcordanceLine &line, int leftColumns)
{
    // The joint is added before the fitting, so its space counts towards `leftColumns` and does
    // not move the "[".
    return FitLeftContext(line.TextBefore + MatchJoint(line.BreakBeforeMatch), leftColumns) + u'['
           + KwicPlainText(line.TextMatch) + u']' + MatchJoint(line.BreakAfterMatch)
           + KwicPlainText(line.TextAfter);
}
