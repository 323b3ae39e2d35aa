/*
 * Cuts tags out of a text in up to two passes, as the settings ask: first tags enclosed by a start
 * and a stop text, then tags attached to a word. Each pass copies the stretches between tags and
 * skips the tags themselves.
 */
#include "core/results/part_of_speech_tags.h"

#include "core/settings/app_settings.h"

namespace {

// The characters that end an embedded tag; a tab joins word and tag when it is the
// delimiter.
bool endsToken(QChar c, const QString &delimiter)
{
    const bool white = c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == u'\v' || c == u'\f';
    return white && !delimiter.contains(c);
}

QString removeEmbeddedTags(const QString &text, const QString &delimiter)
{
    // An empty delimiter would be found at every position, and the loop below would stop advancing
    // at the first white space.
    if (delimiter.isEmpty() || delimiter == QLatin1String(" ") || !text.contains(delimiter))
        return text;
    QString result;
    result.reserve(text.size());
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype tag = text.indexOf(delimiter, at);
        if (tag < 0) {
            result.append(QStringView(text).sliced(at));
            break;
        }
        result.append(QStringView(text).sliced(at, tag - at));
        at = tag + delimiter.size();
        // The white space that ends the tag is kept, so "jury/nn said" gives "jury said"; a
        // further delimiter inside the tag goes with it.
        while (at < text.size() && !endsToken(text[at], delimiter))
            ++at;
    }
    return result;
}

// The earliest of the start texts at or after `from`, and its length; -1 when none.
std::pair<qsizetype, qsizetype> firstTagStart(const QString &text, qsizetype from,
                                              const std::array<QString, 4> &starts)
{
    std::pair<qsizetype, qsizetype> first{-1, 0};
    for (const QString &start : starts) {
        if (start.isEmpty())
            continue;
        const qsizetype at = text.indexOf(start, from, Qt::CaseInsensitive);
        if (at >= 0 && (first.first < 0 || at < first.first))
            first = {at, start.size()};
    }
    return first;
}

QString removeOutsideTags(const QString &text, const std::array<QString, 4> &starts, const QString &stop)
{
    if (stop.isEmpty())
        return text;
    QString result;
    qsizetype at = 0;
    for (;;) {
        const auto [tag, startLength] = firstTagStart(text, at, starts);
        // The stop is sought behind the whole start text, so both may be the same: with "_" for
        // each, "dog_NN_ barks" gives "dog barks".
        const qsizetype end = tag < 0 ? -1 : text.indexOf(stop, tag + startLength, Qt::CaseInsensitive);
        if (end < 0)
            break;
        result.append(QStringView(text).sliced(at, tag - at));
        at = end + stop.size();
    }
    result.append(QStringView(text).sliced(at));
    return result;
}

}  // namespace

QString RemovePartOfSpeechTags(const QString &text, const TAppSettings &settings)
{
    QString result = text;
    // This pass must come first. With tags from "<" to ">" and the delimiter "/", "</s>the" gives
    // "the"; the other order would cut at the slash and leave "<".
    if (settings.psOutsideOfWord)
        result = removeOutsideTags(result, settings.psTagsStart, settings.psTagStop);
    if (settings.psEmbeddedInWord)
        result = removeEmbeddedTags(result, settings.psDelimeter);
    return result;
}
