// Word splitting by a delimiter set, delimiter sets, and markup stripping
// (declared in text_match.h).
#include "core/settings/app_settings.h"
#include "core/settings/text_match.h"

namespace {

// 0-based index of the first character at or after `i` that is no delimiter.
qsizetype skipDelimiters(const QString &s, qsizetype i, const TCharSet &delims)
{
    while (i < s.size()) {
        const int units = delims.lengthAt(s, i, TextForm::Utf16);
        if (units == 0)
            break;
        i += units;
    }
    return i;
}

// 0-based index just after the word that begins at `i`.
qsizetype wordEnd(const QString &s, qsizetype i, const TCharSet &delims)
{
    while (i < s.size() && delims.lengthAt(s, i, TextForm::Utf16) == 0)
        ++i;
    return i;
}

// 0-based index of the word after the one that begins at `i`, or the text's length.
qsizetype nextWord(const QString &s, qsizetype i, const TCharSet &delims)
{
    return skipDelimiters(s, wordEnd(s, i, delims), delims);
}

// 0-based index of the first character of word `n` (from 1), or -1.
qsizetype wordStart(int n, const QString &s, const TCharSet &delims)
{
    int words = 0;
    for (qsizetype i = skipDelimiters(s, 0, delims); i < s.size(); i = nextWord(s, i, delims)) {
        if (++words == n)
            return i;
    }
    return -1;
}

void removeChars(TCharSet &set, const QString &chars)
{
    for (qsizetype i = 0; i < chars.size();) {
        const TextChar c = textCharAt(chars, i, TextForm::Utf16);
        set.remove(c.code);
        i += c.units;
    }
}

} // namespace

int WordCount(const QString &s, const TCharSet &delims)
{
    int words = 0;
    for (qsizetype i = skipDelimiters(s, 0, delims); i < s.size(); i = nextWord(s, i, delims))
        ++words;
    return words;
}

int WordPosition(int n, const QString &s, const TCharSet &delims)
{
    return int(wordStart(n, s, delims) + 1);
}

QString ExtractWord(int n, const QString &s, const TCharSet &delims)
{
    const qsizetype start = wordStart(n, s, delims);
    if (start < 0)
        return QString();
    return s.mid(start, wordEnd(s, start, delims) - start);
}

TCharSet StringToCharSet(const QString &s)
{
    TCharSet set;
    for (qsizetype i = 0; i < s.size();) {
        const TextChar c = textCharAt(s, i, TextForm::Utf16);
        set.add(c.code);
        i += c.units;
    }
    return set;
}

TCharSet ExcludeWildcards(const TCharSet &set)
{
    const TAppSettings &settings = appSettings();
    TCharSet result = set;
    removeChars(result, settings.wcStar);
    removeChars(result, settings.wcQuestion);
    removeChars(result, settings.wcPercent);
    if (settings.psDelimeter != QLatin1String(" "))
        removeChars(result, settings.psDelimeter);
    return result;
}

TCharSet WhiteSpaceWordBreaks(const QString &wordTagJoiner)
{
    TCharSet breaks = StringToCharSet(QStringLiteral("\t\v\f\r\n"));
    removeChars(breaks, wordTagJoiner);
    return breaks;
}

QString RemoveTags(const QString &s)
{
    QString result;
    result.reserve(s.size());
    bool inTag = false;
    for (const QChar c : s) {
        if (c == u'<')
            inTag = true;
        else if (c == u'>')
            inTag = false;
        else if (!inTag)
            result.append(c);
    }
    return result;
}
