/*
 * Reads one line of a token-per-line file into a kind and spans of offsets, without copying text.
 * readTokenLine strips the carriage returns, passes the rest to the vertical or the CoNLL-U
 * reader, and moves the spans it gets back to offsets in the caller's line. A helper that cuts
 * characters off the front must therefore have them added back before its offsets leave. Nothing
 * is remembered from line to line, so a start tag and its end tag are read independently.
 * unescapedAttribute works apart from this, on text already taken out of a line.
 */
#include "core/indexing/token_line_format.h"

#include <QString>

namespace {

using token_line_detail::isSpace;
using token_line_detail::trimmedSpaces;

// Spaces and control characters at the ends of a word are not part of it.
TTextSpan trimmedSpan(QStringView line, qsizetype at, qsizetype end)
{
    while (at < end && line[at].unicode() <= ' ')
        ++at;
    // A column of blanks ends with `at` equal to `end`: an empty span that still lies inside the
    // line, so in() can slice it.
    while (end > at && line[end - 1].unicode() <= ' ')
        --end;
    return {at, end - at};
}

// Column `number` (1-based) of a tab-separated line; empty when the line has fewer.
TTextSpan column(QStringView line, int number)
{
    qsizetype at = 0;
    // For the second column of "a", tab, "bc", the tab at 1 moves `at` to 2; no further tab
    // follows, so the column runs to the line's end and the span is {2, 2}.
    for (int i = 1; i < number; ++i) {
        const qsizetype tab = line.indexOf(u'\t', at);
        // A missing column gets the line's end as its place, because in() slices empty spans too
        // and needs a valid offset.
        if (tab < 0)
            return {line.size(), 0};
        at = tab + 1;
    }
    qsizetype end = line.indexOf(u'\t', at);
    if (end < 0)
        end = line.size();
    return trimmedSpan(line, at, end);
}

bool nameIs(QStringView name, const char *expected)
{
    return name.compare(QLatin1String(expected), Qt::CaseInsensitive) == 0;
}

// A vertical structure tag: "<name attributes>" or "</name>".
TTokenLine readVerticalTag(QStringView tag, qsizetype offset)
{
    const bool end = tag.size() > 1 && tag[1] == u'/';
    const qsizetype nameAt = end ? 2 : 1;
    qsizetype nameEnd = nameAt;
    // Stopping before the last character keeps the closing ">" out of the name. A "/" ends the
    // name as well, so "<p/>" counts as a paragraph start.
    while (nameEnd < tag.size() - 1 && !isSpace(tag[nameEnd]) && tag[nameEnd] != u'/' && tag[nameEnd] != u'>')
        ++nameEnd;
    const QStringView name = tag.sliced(nameAt, nameEnd - nameAt);
    TTokenLine line;
    if (nameIs(name, "s"))
        line.kind = end ? TTokenLineKind::tlkSentenceEnd : TTokenLineKind::tlkSentenceStart;
    else if (nameIs(name, "p"))
        line.kind = end ? TTokenLineKind::tlkParagraphEnd : TTokenLineKind::tlkParagraphStart;
    else if (nameIs(name, "text") || nameIs(name, "div"))
        line.kind = end ? TTokenLineKind::tlkSectionEnd : TTokenLineKind::tlkSectionStart;
    if (line.kind == TTokenLineKind::tlkSectionStart) {
        // In `<text id="a">` the name ends at 5 and the tag has 13 characters, which gives 7
        // characters of attributes from 5 on, the leading space included. `offset` adds what was
        // trimmed before the tag.
        line.attributes = {offset + nameEnd, tag.size() - 1 - nameEnd};
        line.beginsText = nameIs(name, "text");
    }
    return line;
}

// A line of columns: a token when its word column is not empty.
TTokenLine tokenOf(QStringView line, const TTokenColumns &columns)
{
    TTokenLine token;
    token.word = column(line, columns.word);
    // Without a word the kind stays tlkNone, which keeps the promise that a token's word is not
    // empty.
    if (token.word.isEmpty())
        return token;
    token.kind = TTokenLineKind::tlkToken;
    token.pos = column(line, columns.pos);
    return token;
}

TTokenLine readVerticalLine(QStringView line, const TTokenColumns &columns)
{
    const QStringView trimmed = trimmedSpaces(line);
    // A lone "<" or ">" is too short for a tag and stays a token.
    if (trimmed.size() >= 2 && trimmed.front() == u'<' && trimmed.back() == u'>')
        return readVerticalTag(trimmed, trimmed.data() - line.data());
    // The untrimmed line goes on here: trimming would drop a leading tab and turn the second
    // column into the word.
    return tokenOf(line, columns);
}

// "# newpar", "# newdoc id = X": the keyword, then the end or a space.
bool isComment(QStringView comment, const char *keyword, qsizetype &rest)
{
    const QLatin1String word(keyword);
    if (!comment.startsWith(word))
        return false;
    // The keyword must be a whole word: "newparagraph" has an "a" after "newpar" and is refused.
    rest = word.size();
    return rest == comment.size() || isSpace(comment[rest]);
}

TTokenLine readConlluComment(QStringView line)
{
    qsizetype at = 1;
    while (at < line.size() && isSpace(line[at]))
        ++at;
    const QStringView comment = line.sliced(at);
    TTokenLine result;
    qsizetype rest = 0;
    if (isComment(comment, "newdoc", rest)) {
        result.kind = TTokenLineKind::tlkSectionStart;
        // For "# newdoc id = X", `at` is 2 and `rest` is 6, so the attributes are the 7 characters
        // from 8 on.
        result.attributes = {at + rest, comment.size() - rest};
        result.beginsText = true;
    } else if (isComment(comment, "newpar", rest)) {
        result.kind = TTokenLineKind::tlkParagraphStart;
    }
    return result;
}

// Word lines have a whole number as their ID; "3-4" and "8.1" are not words of the text.
bool isWordId(QStringView id)
{
    // The loop below would let an empty ID through as a number. The digits are not converted, so a
    // long ID cannot overflow.
    if (id.isEmpty())
        return false;
    for (const QChar c : id) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

TTokenLine readConlluLine(QStringView line, const TTokenColumns &columns)
{
    // This test has to come first, since front() below needs a character to look at.
    if (trimmedSpaces(line).isEmpty())
        return {TTokenLineKind::tlkSentenceBreak, {}, {}, {}, false};
    if (line.front() == u'#')
        return readConlluComment(line);
    if (!isWordId(column(line, 1).in(line)))
        return {};
    TTokenLine token = tokenOf(line, columns);
    // Shortening the span leaves its offset valid. A word "_" is kept; the underscore means "none"
    // in the part-of-speech column alone.
    if (token.pos.in(line) == u"_")
        token.pos.length = 0;
    return token;
}

TTextSpan shifted(TTextSpan span, qsizetype by)
{
    return {span.at + by, span.length};
}

} // namespace

// The result views the same characters as `text`; readVerticalLine relies on this when it
// subtracts the two data pointers to learn how much was cut off the front.
QStringView token_line_detail::trimmedSpaces(QStringView text)
{
    while (!text.isEmpty() && isSpace(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isSpace(text.back()))
        text.chop(1);
    return text;
}

TTokenColumns tokenColumns(TCorpusFormat format, int posColumn)
{
    return {format == TCorpusFormat::cfConllu ? 2 : 1, posColumn};
}

TTokenLine readTokenLine(QStringView line, TCorpusFormat format, const TTokenColumns &columns)
{
    qsizetype start = 0;
    while (start < line.size() && line[start] == u'\r')
        ++start;
    qsizetype end = line.size();
    // A line of carriage returns alone stops here with `end` equal to `start`, and its content is
    // empty.
    while (end > start && line[end - 1] == u'\r')
        --end;
    const QStringView content = line.sliced(start, end - start);
    TTokenLine result = format == TCorpusFormat::cfConllu ? readConlluLine(content, columns)
                                                          : readVerticalLine(content, columns);
    // With two carriage returns before "dog", `start` is 2 and the word's span {0, 3} becomes {2,
    // 3}. Empty spans move too and stay within the line.
    result.word = shifted(result.word, start);
    result.pos = shifted(result.pos, start);
    result.attributes = shifted(result.attributes, start);
    return result;
}

QString unescapedAttribute(const QString &value)
{
    if (!value.contains(u'&'))
        return value;
    static const struct {
        const char *name;
        char16_t character;
    } named[] = {{"lt", u'<'}, {"gt", u'>'}, {"amp", u'&'}, {"quot", u'"'}, {"apos", u'\''}};
    QString result;
    result.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        // The text up to the next semicolon is tried as a reference. In "a & b &lt; c" the first
        // try is " b &lt", which is unknown, so that "&" is copied and the scan goes on to find
        // "&lt;" by itself. Replaced text is not scanned again: "&amp;lt;" gives "&lt;".
        const qsizetype semicolon = value[i] == u'&' ? value.indexOf(u';', i) : -1;
        if (semicolon < 0) {
            result.append(value[i]);
            continue;
        }
        const QStringView reference = QStringView(value).sliced(i + 1, semicolon - i - 1);
        bool known = false;
        for (const auto &entity : named) {
            if (reference == QLatin1String(entity.name)) {
                result.append(QChar(entity.character));
                known = true;
            }
        }
        if (!known && reference.startsWith(u'#')) {
            const bool hex = reference.size() > 1 && (reference[1] == u'x' || reference[1] == u'X');
            const uint code = reference.sliced(hex ? 2 : 1).toUInt(&known, hex ? 16 : 10);
            // Zero, surrogates and codes beyond Unicode are no characters, and toUInt clears
            // `known` for bad digits or overflow; such a reference stays as written. "&#x41;"
            // passes with 65 and gives "A".
            known = known && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
            if (known) {
                const char32_t character = code;
                result.append(QString::fromUcs4(&character, 1));
            }
        }
        if (known)
            i = semicolon;
        else
            result.append(value[i]);
    }
    return result;
}
