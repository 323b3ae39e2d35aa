#include "core/results/match_context.h"

#include "core/results/concordance_line.h"
#include "core/results/corpus_context_reader.h"
#include "core/results/part_of_speech_tags.h"
#include "core/settings/app_settings.h"

namespace {

QString wordOrEmpty(int number, const QString &text, const TCharSet &delimiters)
{
    return number >= 1 ? LowerAsciiLetters(ExtractWord(number, text, delimiters)) : QString();
}

bool isReturn(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// A character that already keeps two words apart; null stands for the edge of a text.
bool separatesWords(QChar c)
{
    return c.isNull() || c == u' ' || c == u'\t' || c == u'\v' || c == u'\f';
}

// A run of line breaks ends `piece` (atEnd) or begins it, with a word of the piece on
// its other side and `neighbour`, the match's character beside the piece, no white space.
bool breakPartsAtEdge(const QString &piece, bool atEnd, QChar neighbour)
{
    if (piece.isEmpty() || separatesWords(neighbour))
        return false;
    const qsizetype step = atEnd ? -1 : 1;
    qsizetype i = atEnd ? piece.size() - 1 : 0;
    if (!isReturn(piece[i]))
        return false;
    while (i >= 0 && i < piece.size() && isReturn(piece[i]))
        i += step;
    return i >= 0 && i < piece.size() && !separatesWords(piece[i]);
}

}  // namespace

QString RemoveReturns(const QString &text)
{
    if (!text.contains(u'\n') && !text.contains(u'\r'))
        return text;
    QString result;
    result.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        if (!isReturn(text[i])) {
            result.append(text[i++]);
            continue;
        }
        const QChar left = i > 0 ? text[i - 1] : QChar();
        while (i < n && isReturn(text[i]))
            ++i;
        const QChar right = i < n ? text[i] : QChar();
        if (!separatesWords(left) && !separatesWords(right))
            result.append(u' ');
    }
    return result;
}

void FillContextTexts(TConcordanceLine &line, const TContextPieces &pieces)
{
    line.TextBefore = RemoveReturns(pieces.Before);
    line.TextMatch = RemoveReturns(pieces.Match);
    line.TextAfter = RemoveReturns(pieces.After);
    const QString &match = pieces.Match;
    line.BreakBeforeMatch = !match.isEmpty() && breakPartsAtEdge(pieces.Before, true, match.front());
    line.BreakAfterMatch = !match.isEmpty() && breakPartsAtEdge(pieces.After, false, match.back());
}

QString MatchJoint(bool parted)
{
    return parted ? QStringLiteral(" ") : QString();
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
    const TAppSettings &settings = appSettings();
    const QString before = RemoveTags(RemovePartOfSpeechTags(line.TextBefore, settings));
    const QString after = RemoveTags(RemovePartOfSpeechTags(line.TextAfter, settings));
    const int wordsBefore = WordCount(before, delimiters);
    line.SortMatch = LowerAsciiLetters(RemovePartOfSpeechTags(line.TextMatch, settings));
    line.SortWords[0] = wordOrEmpty(wordsBefore - 1, before, delimiters);
    line.SortWords[1] = wordOrEmpty(wordsBefore, before, delimiters);
    line.SortWords[2] = wordOrEmpty(1, after, delimiters);
    line.SortWords[3] = wordOrEmpty(2, after, delimiters);
}
