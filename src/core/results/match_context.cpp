#include "core/results/match_context.h"

#include "core/results/concordance_line.h"
#include "core/settings/app_settings.h"

namespace {

QString wordOrEmpty(int number, const QString &text, const TCharSet &delimiters)
{
    return number >= 1 ? LowerAsciiLetters(ExtractWord(number, text, delimiters)) : QString();
}

}  // namespace

QString RemoveReturns(const QString &text)
{
    QString result = text;
    result.remove(u'\r');
    result.remove(u'\n');
    return result;
}

QString LowerAsciiLetters(const QString &text)
{
    QString result = text;
    for (QChar &c : result) {
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
    }
    return result;
}

TCharSet ConcordanceWordDelimiters()
{
    // As in the index: a tab between two words separates them whatever WrdDelims holds.
    const TAppSettings &settings = appSettings();
    return ExcludeWildcards(StringToCharSet(settings.WrdDelims))
           | WhiteSpaceWordBreaks(settings.psEmbeddedInWord ? settings.psDelimeter : QString());
}

void FillSortKeys(TConcordanceLine &line, const TCharSet &delimiters)
{
    // The stored texts keep their tags; only the keys are taken without them.
    const QString before = RemoveTags(line.TextBefore);
    const QString after = RemoveTags(line.TextAfter);
    const int wordsBefore = WordCount(before, delimiters);
    line.SortMatch = LowerAsciiLetters(line.TextMatch);
    line.SortWords[0] = wordOrEmpty(wordsBefore - 1, before, delimiters);
    line.SortWords[1] = wordOrEmpty(wordsBefore, before, delimiters);
    line.SortWords[2] = wordOrEmpty(1, after, delimiters);
    line.SortWords[3] = wordOrEmpty(2, after, delimiters);
}
