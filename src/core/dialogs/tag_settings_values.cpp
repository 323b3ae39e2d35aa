/*
 * Moves tag settings between the settings object and plain dialog values, and holds the checks
 * made before they are stored. The problem functions only return a message and the store functions
 * do not call them, so checking first is up to the caller. Both store functions set the
 * re-indexing flag without comparing old and new values.
 */
#include "core/dialogs/tag_settings_values.h"

#include "core/dialogs/positions_check.h"
#include "core/settings/app_settings.h"

namespace {

bool isColumn(const QString &text)
{
    // The test for a value comes first because reading an empty optional is undefined; text that
    // is no number is simply no column.
    const std::optional<int> column = WholeNumber(text);
    return column && *column >= 1;
}

} // namespace

QString NormalTagsProblem(const QString &tagStart)
{
    if (tagStart.isEmpty())
        return QStringLiteral("Incorrect value of \"Tag Start\", it should not be empty.");
    return QString();
}

void StoreNormalTags(const QString &tagStart, const QString &tagStop, TAppSettings &settings,
                     bool &NeedToReparceCorpus)
{
    // An empty tagStart is stored like any other text; NormalTagsProblem is the place that refuses
    // it.
    settings.TagStart = tagStart;
    settings.TagStop = tagStop;
    NeedToReparceCorpus = true;
}

void TPartOfSpeechValues::setEmbedded(bool checked)
{
    // Unchecking touches only this flag, so both layouts can end up off, a state
    // PartOfSpeechProblem reports.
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
    // Must follow the plain assignment of Outside: with both stored flags true, setEmbedded(true)
    // clears Outside. In the reverse order both would stay checked.
    values.setEmbedded(settings.psEmbeddedInWord);
    values.VrtPOSColumn = QString::number(settings.psVrtPOSColumn);
    values.ConlluPOSColumn = QString::number(settings.psConlluPOSColumn);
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
    return PartOfSpeechColumnsProblem(values);
}

QString PartOfSpeechColumnsProblem(const TPartOfSpeechValues &values)
{
    // Pairs of pointers avoid copying the texts; they point into `values` and the label constants,
    // which outlive the loop. The array order decides which column is reported when both are
    // wrong.
    const std::pair<const QString *, const QString *> columns[] = {
        {&values.VrtPOSColumn, &VrtPOSColumnLabel},
        {&values.ConlluPOSColumn, &ConlluPOSColumnLabel},
    };
    for (const auto &[text, label] : columns)
        if (!isColumn(*text))
            return QStringLiteral("Incorrect value of \"%1\", it should be positive number.").arg(*label);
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
    // A column PartOfSpeechProblem would refuse keeps the stored one.
    if (isColumn(values.VrtPOSColumn))
        settings.psVrtPOSColumn = *WholeNumber(values.VrtPOSColumn);
    if (isColumn(values.ConlluPOSColumn))
        settings.psConlluPOSColumn = *WholeNumber(values.ConlluPOSColumn);
    NeedToReparceCorpus = true;
}

TSectionLook SectionLookFor(bool checked)
{
    return {checked, checked ? EnabledLabelRgb : DisabledLabelRgb};
}
