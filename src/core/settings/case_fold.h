#pragma once
// The case folding of case-insensitive matching. Each code point folds to one code
// point of the same UTF-16 length, so a folded text is as long as the text and a
// wildcard that stands for one character still stands for one: ß and ẞ both fold to
// ß, never to "SS". Letters fold to their upper case (ASCII a..z to A..Z) where the
// upper case belongs to the same caseless class; otherwise they keep their simple
// case folding: Turkish ı stays ı (its upper case I is also the upper case of i),
// and Greek σ, ς and Σ all fold to Σ.
//
// Folding keeps each character within its class of caseless equivalents, the classes
// a case-insensitive regular expression matches by, so such an expression gives on a
// folded word the answer it gives on the word as written. Since folding is a
// function, two texts equal as written are equal folded: a case-insensitive match
// finds everything the case-sensitive match finds.

#include <QChar>
#include <QString>
#include <QStringView>

// The fold of one code point.
char32_t foldCase(char32_t c);

// The fold of one UTF-16 unit: ASCII inline, a surrogate left as it is (foldedText
// folds surrogate pairs).
inline QChar foldCaseUnit(QChar c)
{
    const char16_t code = c.unicode();
    if (code < 0x80)
        return code >= u'a' && code <= u'z' ? QChar(char16_t(code - u'a' + u'A')) : c;
    if (c.isSurrogate())
        return c;
    return QChar(char16_t(foldCase(code)));
}

// `text` folded; views `text` itself when folding changes nothing (plain ASCII without
// lower-case letters), else `scratch`, whose storage is reused from call to call.
QStringView foldedText(QStringView text, QString &scratch);
// The same, as a new string.
QString foldedText(QStringView text);
