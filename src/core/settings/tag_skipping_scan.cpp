#include "core/settings/tag_skipping_scan.h"

#include "core/settings/app_settings.h"
#include "core/settings/case_fold.h"

namespace {

// Walks the positions of a text and steps over tags on the way, keeping whether it
// stands inside one. It starts outside any tag: a caller that begins in the middle of
// a tag sees its rest as text, as the program always has.
class CountedCursor {
public:
    CountedCursor(QStringView text, int position, const TagMarkers &tags)
        : FText(text)
        , FPosition(position)
        , FTags(tags)
    {
    }

    // Moves to the first counted position at or after the current one and returns it.
    int settle()
    {
        if (!FTags.skips())
            return FPosition;
        while (FPosition >= 1 && FPosition <= FText.size()) {
            const QStringView rest = FText.mid(FPosition - 1);
            if (!FInTag && rest.startsWith(FTags.start)) {
                FInTag = true;
                FPosition += int(FTags.start.size());
            } else if (FInTag && rest.startsWith(FTags.stop)) {
                FInTag = false;
                FPosition += int(FTags.stop.size());
            } else if (FInTag) {
                ++FPosition;
            } else {
                break;
            }
        }
        return FPosition;
    }

    void step() { FPosition += unitsAt(FText, FPosition); }
    int position() const { return FPosition; }

private:
    QStringView FText;
    int FPosition;
    const TagMarkers &FTags;
    bool FInTag = false;
};

} // namespace

TagMarkers tagMarkersFromSettings()
{
    const TAppSettings &settings = appSettings();
    // A tag that can never close would hide the rest of the text: no stop marker, no skipping.
    if (settings.TagStart.isEmpty() || settings.TagStop.isEmpty())
        return noTagMarkers();
    return {settings.TagStart, settings.TagStop};
}

char32_t foldedCharAt(QStringView s, int position)
{
    const QChar c = s[position - 1];
    if (unitsAt(s, position) == 1)
        return foldCaseUnit(c).unicode();
    return foldCase(QChar::surrogateToUcs4(c, s[position]));
}

int characterCount(QStringView s)
{
    int count = 0;
    for (int position = 1; position <= s.size(); position += unitsAt(s, position))
        ++count;
    return count;
}

bool literalAt(QStringView foldedSub, QStringView s, int at, const TagMarkers &tags)
{
    if (at < 1)
        return false;
    CountedCursor cursor(s, at, tags);
    for (int i = 1; i <= foldedSub.size(); i += unitsAt(foldedSub, i)) {
        const int position = cursor.settle();
        const char32_t wanted = unitsAt(foldedSub, i) == 1
            ? char32_t(foldedSub[i - 1].unicode())
            : QChar::surrogateToUcs4(foldedSub[i - 1], foldedSub[i]);
        if (position > s.size() || foldedCharAt(s, position) != wanted)
            return false;
        cursor.step();
    }
    return true;
}

int findLiteral(QStringView foldedSub, QStringView s, int from, const TagMarkers &tags)
{
    // After a partial match the search resumes one position after where it began.
    CountedCursor cursor(s, qMax(from, 1), tags);
    for (;;) {
        const int position = cursor.settle();
        if (position > s.size())
            return 0;
        if (literalAt(foldedSub, s, position, tags))
            return position;
        cursor.step();
    }
}

int countedPositions(QStringView s, int from, int to, const TagMarkers &tags)
{
    CountedCursor cursor(s, from, tags);
    int count = 0;
    while (cursor.settle() <= to) {
        ++count;
        cursor.step();
    }
    return count;
}

int advanceCounted(QStringView s, int from, int count, const TagMarkers &tags)
{
    CountedCursor cursor(s, from, tags);
    for (int i = 0; i < count; ++i) {
        cursor.settle();
        cursor.step();
    }
    return cursor.position();
}
