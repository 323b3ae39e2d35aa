/*
 * Copies text settings to and from the dialog's values through tables of member pointers, so that
 * loading and storing walk the same pairs and cannot drift apart. Section texts are the exception:
 * sectionPage picks the fields that share tsSectionsStart and tsSectionsStop according to the
 * type. The sentence-recognition settings travel separately in TSentenceRecognition and reach the
 * settings object when StoreTextSettings calls StoreInto.
 */
#include "core/dialogs/text_settings_values.h"

#include "core/settings/app_settings.h"

TSentenceRecognition TSentenceRecognition::From(const TAppSettings &settings)
{
    // The values fill the members in their declared order. The two adjacent Booleans would swap
    // without a compile error if either order changed.
    return {settings.tsSentencesDelimiters, settings.tsSentencesAbbrevDetect, settings.tsSentencesIncQuotes,
            settings.tsSentencesExceptions, settings.tsSentencesCapital};
}

void TSentenceRecognition::StoreInto(TAppSettings &settings) const
{
    settings.tsSentencesDelimiters = tsSentencesDelimiters;
    settings.tsSentencesAbbrevDetect = tsSentencesAbbrevDetect;
    settings.tsSentencesIncQuotes = tsSentencesIncQuotes;
    settings.tsSentencesExceptions = tsSentencesExceptions;
    settings.tsSentencesCapital = tsSentencesCapital;
}

namespace {

// The controls that show one setting whatever the detection types.
struct TextField {
    QString TTextSettingsValues::*value;
    QString TAppSettings::*setting;
};
// A text that does not depend on a detection type needs just one row here to be both shown and
// stored. The section texts must stay out, since their field varies with the type.
constexpr TextField TextFields[] = {
    {&TTextSettingsValues::HeadStart, &TAppSettings::tsHeaderStartTag},
    {&TTextSettingsValues::HeadStop, &TAppSettings::tsHeaderStopTag},
    {&TTextSettingsValues::BodyStart, &TAppSettings::tsBodyStartTag},
    {&TTextSettingsValues::BodyStop, &TAppSettings::tsBodyStopTag},
    {&TTextSettingsValues::PStartTag, &TAppSettings::tsParagraphsStart},
    {&TTextSettingsValues::PStopTag, &TAppSettings::tsParagraphsStop},
    {&TTextSettingsValues::SStartTag, &TAppSettings::tsSentencesStart},
    {&TTextSettingsValues::SStopTag, &TAppSettings::tsSentencesStop},
};

struct TypeField {
    int TTextSettingsValues::*value;
    int TAppSettings::*setting;
};
constexpr TypeField TypeFields[] = {
    {&TTextSettingsValues::SectionsType, &TAppSettings::tsSectionsType},
    {&TTextSettingsValues::ParagraphsType, &TAppSettings::tsParagraphsType},
    {&TTextSettingsValues::SentencesType, &TAppSettings::tsSentencesType},
};

// The fields of the sections' page of `type`: start and stop markers, or the pattern or
// regular expression alone (the stop marker is then not shown and keeps its value).
struct SectionPage {
    // A null pointer means the page has no such field, and callers must test it before use.
    QString TTextSettingsValues::*start = nullptr;
    QString TTextSettingsValues::*stop = nullptr;
};
// Takes an int because stored types are plain numbers. A type outside the enum, such as 3, gives
// two null pointers, so no section text is shown or stored for it.
SectionPage sectionPage(int type)
{
    switch (type) {
    case stMarkers:
        return {&TTextSettingsValues::HStartTag, &TTextSettingsValues::HStopTag};
    case stPattern:
        return {&TTextSettingsValues::HPattern};
    case stRegExp:
        return {&TTextSettingsValues::HStartRegExp};
    default:
        return {};
    }
}

} // namespace

TTextSettingsValues TextSettingsValuesFrom(const TAppSettings &settings)
{
    TTextSettingsValues values;
    // Member access binds tighter than .*, so this reads as values.*(field.value).
    for (const TextField &field : TextFields)
        values.*field.value = settings.*field.setting;
    for (const TypeField &field : TypeFields)
        values.*field.value = settings.*field.setting;
    const SectionPage page = sectionPage(settings.tsSectionsType);
    if (page.start)
        values.*page.start = settings.tsSectionsStart;
    if (page.stop)
        values.*page.stop = settings.tsSectionsStop;
    return values;
}

void StoreTextSettings(const TTextSettingsValues &values, const TSentenceRecognition &sentences,
                       TAppSettings &settings, bool &NeedToReparceCorpus)
{
    for (const TextField &field : TextFields)
        settings.*field.setting = values.*field.value;
    for (const TypeField &field : TypeFields)
        settings.*field.setting = values.*field.value;
    // The page follows the type being stored, not the previous one. Going from markers to a
    // pattern puts HPattern into tsSectionsStart, even when it is empty, while tsSectionsStop
    // keeps the old stop marker because that page has no stop field.
    const SectionPage page = sectionPage(values.SectionsType);
    if (page.start)
        settings.tsSectionsStart = values.*page.start;
    if (page.stop)
        settings.tsSectionsStop = values.*page.stop;
    sentences.StoreInto(settings);
    NeedToReparceCorpus = true;
}

QString SentenceDelimitersProblem(const QString &delimiters)
{
    // Only a text of length 0 is refused; a single space passes.
    if (delimiters.isEmpty())
        return QStringLiteral("Incorrect value of \"Sentence Delimiters\", it should not be empty.");
    return QString();
}
