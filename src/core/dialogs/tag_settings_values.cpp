/*
 * Moves the values of the two tag dialogs to and from the settings object and keeps the
 * part-of-speech check boxes consistent. Both store functions copy without checks and then raise
 * the re-indexing flag, even when nothing differs.
 */
#include "core/dialogs/tag_settings_values.h"

#include "core/settings/app_settings.h"

void StoreNormalTags(const QString &tagStart, const QString &tagStop, TAppSettings &settings,
                     bool &NeedToReparceCorpus)
{
    settings.TagStart = tagStart;
    settings.TagStop = tagStop;
    NeedToReparceCorpus = true;
}

void TPartOfSpeechValues::setEmbedded(bool checked)
{
    Embedded = checked;
    if (checked)
        Outside = false;
}

void TPartOfSpeechValues::setOutside(bool checked)
{
    Outside = checked;
    if (checked)
        Embedded = false;
}

TPartOfSpeechValues PartOfSpeechValuesFrom(const TAppSettings &settings)
{
    TPartOfSpeechValues values;
    values.Delimiter = settings.psDelimeter;
    values.TagsStart = settings.psTagsStart;
    values.TagStop = settings.psTagStop;
    values.Before = settings.psBeforeWord;
    // Assigned directly, so that setEmbedded on the next line has the last word: with both
    // settings true, Outside is first set and then cleared, and the result is Embedded alone.
    values.Outside = settings.psOutsideOfWord;
    values.setEmbedded(settings.psEmbeddedInWord);
    return values;
}

void StorePartOfSpeech(const TPartOfSpeechValues &values, TAppSettings &settings, bool &NeedToReparceCorpus)
{
    settings.psEmbeddedInWord = values.Embedded;
    settings.psDelimeter = values.Delimiter;
    // Written as held in the values; the exclusion of the two boxes is kept by the setters, not
    // here.
    settings.psOutsideOfWord = values.Outside;
    settings.psTagsStart = values.TagsStart;
    settings.psTagStop = values.TagStop;
    settings.psBeforeWord = values.Before;
    NeedToReparceCorpus = true;
}

TSectionLook SectionLookFor(bool checked)
{
    return {checked, checked ? EnabledLabelRgb : DisabledLabelRgb};
}
