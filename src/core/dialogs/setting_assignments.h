#pragma once
// Settings changed by name, as a script changes them (tarnvale-cli --set NAME=VALUE),
// held to what the dialogs hold their fields to: a value is taken only when it converts
// to its field's kind and the settings it gives are ones the dialogs would store. The
// names, kinds and codes are those of core/settings/settings_fields.h.

#include <QString>

class TAppSettings;

// Sets the field `name` to `value` in `settings`, as the dialog that shows it would:
// "Embedded in Word" and "Outside Word" exclude each other (setting one true sets the
// other false), the sentence exceptions are kept sorted, and the options dialog's checks
// (OptionsProblem) and the part-of-speech dialog's check of its columns
// (PartOfSpeechColumnsProblem) must pass afterwards. Throws ConversionError with the
// message of the first refusal (the field's own, or the dialog's word for word);
// `settings` is unchanged then. An unknown name throws ConversionError "unknown setting \"NAME\"".
void AssignSetting(TAppSettings &settings, const QString &name, const QString &value);
