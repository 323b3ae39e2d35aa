#pragma once
// The text settings dialogs (TfrmTextSettings with its nested TSentenceOptionsForm and
// TSentenceExceptionsForm) as plain values, and their rules, which need no screen.
//
// The outer dialog keeps working copies of the sentence-recognition settings
// (TSentenceRecognition); the nested dialogs change only those copies, and the settings
// object sees them only when the outer dialog is confirmed (StoreTextSettings).

#include <QString>
#include <QStringList>

class TAppSettings;

// The working copies of the text settings dialog. Field names are the settings' own.
struct TSentenceRecognition {
    QString tsSentencesDelimiters;
    bool tsSentencesAbbrevDetect = false;
    bool tsSentencesIncQuotes = false;
    QStringList tsSentencesExceptions;
    bool tsSentencesCapital = false;

    static TSentenceRecognition From(const TAppSettings &settings);
    void StoreInto(TAppSettings &settings) const;
};

// "Sentence Options", "OK": the message that keeps the dialog open, or an empty text.
// Without delimiters automatic recognition finds no sentence end at all:
//   Incorrect value of "Sentence Delimiters", it should not be empty.
QString SentenceDelimitersProblem(const QString &delimiters);

// The drop-down indexes are the stored detection types; the pages of each notebook
// follow them.
enum TSectionsType { stMarkers = 0, stPattern = 1, stRegExp = 2 };

// The controls of the text settings dialog.
struct TTextSettingsValues {
    QString HeadStart;      // edtHeadStart
    QString HeadStop;       // edtHeadStop
    QString BodyStart;      // edtBodyStart
    QString BodyStop;       // edtBodyStop
    int SectionsType = 0;   // HeadingsCombo
    QString HStartTag;      // "Markers" page
    QString HStopTag;
    QString HPattern;       // "Pattern" page
    QString HStartRegExp;   // "RegExp" page
    int ParagraphsType = 0; // ParagraphsCombo
    QString PStartTag;
    QString PStopTag;
    int SentencesType = 0;  // SentencesCombo
    QString SStartTag;
    QString SStopTag;
};

// Showing: the section texts go to the page of tsSectionsType only (the other pages stay
// empty); paragraph and sentence markers are shown whatever their type.
TTextSettingsValues TextSettingsValuesFrom(const TAppSettings &settings);

// "OK": stores the values and the working copies, then sets NeedToReparceCorpus,
// whether or not anything changed. The sections' texts come from the page of the chosen
// type; with a pattern or a regular expression tsSectionsStop keeps its value.
void StoreTextSettings(const TTextSettingsValues &values, const TSentenceRecognition &sentences,
                       TAppSettings &settings, bool &NeedToReparceCorpus);
