/*
 * Changes one setting by name on a copy, brings dependent fields into line, runs the dialogs'
 * checks over the whole result and only then writes the copy back. An exception at any step
 * therefore leaves the caller's settings as they were.
 */
#include "core/dialogs/setting_assignments.h"

#include "core/common/errors.h"
#include "core/dialogs/exception_list.h"
#include "core/dialogs/options_values.h"
#include "core/dialogs/tag_settings_values.h"
#include "core/settings/app_settings.h"
#include "core/settings/settings_fields.h"

namespace {

// The part-of-speech dialog's check boxes, applied to the field just set.
void excludeOtherTagPlace(const QString &name, TAppSettings &settings)
{
    // PartOfSpeechValuesFrom lets the embedded layout win when both flags are true. Setting
    // psOutsideOfWord over a stored psEmbeddedInWord thus first loses Outside, and
    // setOutside(true) restores it and drops Embedded.
    TPartOfSpeechValues values = PartOfSpeechValuesFrom(settings);
    if (name == QLatin1String("psEmbeddedInWord"))
        values.setEmbedded(settings.psEmbeddedInWord);
    else if (name == QLatin1String("psOutsideOfWord"))
        values.setOutside(settings.psOutsideOfWord);
    else
        return;
    settings.psEmbeddedInWord = values.Embedded;
    settings.psOutsideOfWord = values.Outside;
}

// The XML settings dialog stores words wrapped in elements only with their sentences.
QString wrappingProblem(const TAppSettings &settings)
{
    if (settings.xmlOwnTagWord && !settings.xmlOwnTagSentence)
        return QStringLiteral("xmlOwnTagWord=1 needs xmlOwnTagSentence=1: words wrapped in elements are in "
                              "sentences wrapped in elements");
    return QString();
}

} // namespace

void AssignSetting(TAppSettings &settings, const QString &name, const QString &value)
{
    const TSettingField *field = FindSettingField(name);
    if (!field)
        throw ConversionError(QStringLiteral("unknown setting \"%1\"").arg(name));
    TAppSettings changed = settings;
    field->set(changed, value);
    excludeOtherTagPlace(name, changed);
    changed.tsSentencesExceptions = SortedExceptions(changed.tsSentencesExceptions);
    // The checks see all settings, not just the changed one, so order matters between calls: from
    // a state with both flags off, xmlOwnTagWord=1 is refused until xmlOwnTagSentence=1 has been
    // set.
    QString problem = OptionsProblem(OptionsValuesFrom(changed));
    if (problem.isEmpty())
        problem = PartOfSpeechColumnsProblem(PartOfSpeechValuesFrom(changed));
    if (problem.isEmpty())
        problem = wrappingProblem(changed);
    if (!problem.isEmpty())
        throw ConversionError(problem);
    settings = changed;
}
