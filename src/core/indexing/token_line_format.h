#pragma once
// What one line of a token-per-line corpus file says. The indexer (TokenLineParser) and
// the concordance's context reader read lines by these rules, so that a context shows
// exactly the words the index holds.
//
// Vertical files (.vrt): a line whose first character is "<" and whose last one (spaces
// aside) is ">" is a structure tag: <s ...> and </s>, <p ...> and </p>, <text ...> and
// <div ...> with their end tags; any other tag is passed over. Every other line is a
// token: tab-separated columns, the first the word.
//
// CoNLL-U (.conllu): a blank line ends a sentence; "# newpar" begins a paragraph and
// "# newdoc" (optionally "id = X") a document, which is a section here; other comments,
// multiword-token ranges ("3-4") and empty nodes ("8.1") are passed over. A token's
// word is its second column (FORM); "_" in the part-of-speech column means none.
//
// Lines are given without their line feed. Carriage returns at either end (CR LF line
// ends, a UTF-8 byte-order mark read as CRs) are not part of the line. The text may be
// in the 8-bit scanner form (text_decoding.h): every rule here looks at ASCII only.

#include "core/indexing/corpus_file_format.h"

#include <QStringView>

enum class TTokenLineKind {
    tlkToken,
    tlkSentenceStart,
    tlkSentenceEnd,
    tlkParagraphStart,
    tlkParagraphEnd,
    tlkSectionStart,
    tlkSectionEnd,
    tlkSentenceBreak,  // a CoNLL-U blank line
    tlkNone,           // a line that adds nothing to the index
};

// Offsets into the line given to readTokenLine.
struct TTextSpan {
    qsizetype at = 0;
    qsizetype length = 0;
    bool isEmpty() const { return length == 0; }
    QStringView in(QStringView line) const { return line.sliced(at, length); }
};

struct TTokenLine {
    TTokenLineKind kind = TTokenLineKind::tlkNone;
    TTextSpan word;  // a token's word, without spaces at its ends; never empty
    TTextSpan pos;   // its part of speech; empty when the column is missing
    // A section start: the attributes of a vertical tag (name="value" ...), or the
    // "key = value" text after "newdoc".
    TTextSpan attributes;
    // A section start that begins a text: <text ...> or "# newdoc", not <div ...>.
    bool beginsText = false;
};

// The columns a format reads, 1-based.
struct TTokenColumns {
    int word = 1;
    int pos = 2;
};
TTokenColumns tokenColumns(TCorpusFormat format, int posColumn);

// Reads `line` of a file in `format` (cfVertical or cfConllu).
TTokenLine readTokenLine(QStringView line, TCorpusFormat format, const TTokenColumns &columns);

// Calls take(name, value) for each attribute of a vertical tag's attribute text, values
// without their quotes and not yet unescaped (see unescapedAttribute).
template <typename Take>
void forEachTagAttribute(QStringView text, Take take);
// Calls take(key, value) for a CoNLL-U "key = value" text, both trimmed; nothing for
// a text without "=" or with an empty key.
template <typename Take>
void forKeyValue(QStringView text, Take take);

// `value` (an attribute's value, a vertical file's token) with the references &lt; &gt;
// &amp; &quot; &apos; and &#N; / &#xH; replaced; any other "&" stays as it is.
QString unescapedAttribute(const QString &value);

// ---- implementation of the templates ----------------------------------------

namespace token_line_detail {
inline bool isSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r';
}
QStringView trimmedSpaces(QStringView text);
}  // namespace token_line_detail

template <typename Take>
void forEachTagAttribute(QStringView text, Take take)
{
    using token_line_detail::isSpace;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n) {
        while (i < n && (isSpace(text[i]) || text[i] == u'/'))
            ++i;
        const qsizetype nameAt = i;
        while (i < n && !isSpace(text[i]) && text[i] != u'=' && text[i] != u'/')
            ++i;
        const QStringView name = text.sliced(nameAt, i - nameAt);
        while (i < n && isSpace(text[i]))
            ++i;
        if (i >= n || text[i] != u'=') {
            if (!name.isEmpty())
                take(name, text.sliced(i, 0));
            continue;
        }
        ++i;
        while (i < n && isSpace(text[i]))
            ++i;
        qsizetype valueAt = i;
        qsizetype valueEnd = i;
        if (i < n && (text[i] == u'"' || text[i] == u'\'')) {
            const QChar quote = text[i];
            valueAt = ++i;
            while (i < n && text[i] != quote)
                ++i;
            valueEnd = i;
            if (i < n)
                ++i;
        } else {
            while (i < n && !isSpace(text[i]))
                ++i;
            valueEnd = i;
        }
        if (!name.isEmpty())
            take(name, text.sliced(valueAt, valueEnd - valueAt));
    }
}

template <typename Take>
void forKeyValue(QStringView text, Take take)
{
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0)
        return;
    const QStringView key = token_line_detail::trimmedSpaces(text.first(equals));
    if (!key.isEmpty())
        take(key, token_line_detail::trimmedSpaces(text.sliced(equals + 1)));
}
