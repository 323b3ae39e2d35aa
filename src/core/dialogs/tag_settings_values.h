#pragma once
// The tag settings dialogs (TfrmNormalTags, TfrmPartOfSpeechTags) as plain values and
// their rules, which need no screen. Texts are stored as typed, identical start and stop
// texts too; what is refused (the dialog shows the message and stays open) is only what
// makes the indexer find no words or no tags: an empty tag start, no layout of the
// part-of-speech tags, and a delimiter that is not one character while tags are
// embedded in words, and a part-of-speech column of token-per-line files below 1.
// Confirming either dialog marks the corpus for indexing again.

#include <QString>
#include <array>

class TAppSettings;

// "Tag Setting", "OK": the message that keeps the dialog open, or an empty text:
//   Incorrect value of "Tag Start", it should not be empty.
QString NormalTagsProblem(const QString &tagStart);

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
    QString VrtPOSColumn = QStringLiteral("2");     // edtVrtPOSColumn, psVrtPOSColumn in decimal
    QString ConlluPOSColumn = QStringLiteral("4");  // edtConlluPOSColumn, psConlluPOSColumn in decimal

    // The two layouts exclude each other: choosing one drops the other; dropping one
    // leaves the other as it is (both may be off, as settings can store them).
    void setEmbedded(bool checked);
    void setOutside(bool checked);
};

// Showing: the fields from the settings, then the rules applied for "Embedded in Word"
// first, so settings with both Booleans true show only "Embedded in Word" checked.
TPartOfSpeechValues PartOfSpeechValuesFrom(const TAppSettings &settings);

// The labels of the two column fields, which their messages name.
inline const QString VrtPOSColumnLabel = QStringLiteral("Part of speech column in vertical files (.vrt):");
inline const QString ConlluPOSColumnLabel = QStringLiteral("Part of speech column in CoNLL-U files (.conllu):");

// "Part of Speech Tags Setting", "OK": the message that keeps the dialog open, or an
// empty text. Neither layout chosen, then a delimiter that is empty or longer than one
// character while "Embedded in Word" is chosen (a disabled field is not looked at), then
// a column field that is not a whole number from 1.
QString PartOfSpeechProblem(const TPartOfSpeechValues &values);
// Only the column fields' check: "Incorrect value of ..." for the first that is not a
// whole number from 1.
QString PartOfSpeechColumnsProblem(const TPartOfSpeechValues &values);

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
