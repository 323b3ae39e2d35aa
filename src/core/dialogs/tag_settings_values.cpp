#include "core/dialogs/tag_settings_values.h"

#include "core/settings/app_settings.h"

QString NormalTagsProblem(const QString &tagStart)
{
    if (tagStart.isEmpty())
        return QStringLiteral("Incorrect value of \"Tag Start\", it should not be empty.");
    return QString();
}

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
    values.Outside = settings.psOutsideOfWord;
    values.setEmbedded(settings.psEmbeddedInWord);
    return values;
}

QString PartOfSpeechProblem(const TPartOfSpeechValues &values)
{
    if (!values.Embedded && !values.Outside)
        return QStringLiteral(
            "Incorrect value of \"General Settings\", it should be \"Embedded in Word\" or \"Outside Word\".");
    // Characters, not UTF-16 units: a delimiter outside the BMP is one character.
    if (values.Embedded && values.Delimiter.toUcs4().size() != 1)
        return QStringLiteral("Incorrect value of \"Delimiter Character\", it should be one character.");
    return QString();
}

void StorePartOfSpeech(const TPartOfSpeechValues &values, TAppSettings &settings, bool &NeedToReparceCorpus)
{
    settings.psEmbeddedInWord = values.Embedded;
    settings.psDelimeter = values.Delimiter;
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
