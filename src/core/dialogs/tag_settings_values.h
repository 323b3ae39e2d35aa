#pragma once
// The tag settings dialogs (TfrmNormalTags, TfrmPartOfSpeechTags) as plain values and
// their rules, which need no screen. Nothing is validated: empty tags, a delimiter of
// several characters and identical start and stop texts are stored as typed. Confirming
// either dialog marks the corpus for indexing again.

#include <QString>
#include <array>

class TAppSettings;

// "Tag Setting": TagStart and TagStop as typed, then NeedToReparceCorpus.
void StoreNormalTags(const QString &tagStart, const QString &tagStop, TAppSettings &settings,
                     bool &NeedToReparceCorpus);

// "Part of Speech Tags Setting".
struct TPartOfSpeechValues {
    bool Embedded = false;                 // EmbededCB "Embedded in Word"
    QString Delimiter;                     // DelimiterEdit
    bool Outside = false;                  // OutsideCB "Outside Word"
    std::array<QString, 4> TagsStart;      // TagStartGrid rows 0 to 3
    QString TagStop;                       // TagStopEdit
    bool Before = false;                   // OutsideBeforeCB "Before Word"

    // The two check boxes exclude each other: checking one unchecks the other;
    // unchecking leaves the other as it is (both may be unchecked).
    void setEmbedded(bool checked);
    void setOutside(bool checked);
};

// Showing: the fields from the settings, then the rules applied for "Embedded in Word"
// first, so settings with both Booleans true show only "Embedded in Word" checked.
TPartOfSpeechValues PartOfSpeechValuesFrom(const TAppSettings &settings);

// "OK": every value, also those of a disabled section, then NeedToReparceCorpus.
void StorePartOfSpeech(const TPartOfSpeechValues &values, TAppSettings &settings, bool &NeedToReparceCorpus);

// How a section of the part-of-speech dialog looks: its controls are usable exactly
// while its check box is checked, and its labels are black then and grey otherwise.
struct TSectionLook {
    bool Enabled = false;
    unsigned LabelRgb = 0;   // 0xRRGGBB
};
constexpr unsigned EnabledLabelRgb = 0x000000;
constexpr unsigned DisabledLabelRgb = 0x808080;
TSectionLook SectionLookFor(bool checked);
