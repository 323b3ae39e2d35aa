#pragma once
// TfrmTextSettings: the modal "Text Settings" dialog - header and body markers and how
// sections, paragraphs and sentences of plain-text files are detected. Each drop-down's
// index is the stored detection type and turns its page of fields at once.
//
// The sentence-recognition settings are edited in the nested "Sentence Options" dialog
// (the "&Options" button of the "Automatic" page) on working copies kept here; only "OK"
// of this dialog stores anything, and it always sets NeedToReparceCorpus. "Cancel"
// discards whatever was confirmed in the nested dialogs.

#include "core/dialogs/text_settings_values.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class TSession;

class TfrmTextSettings : public QDialog {
    Q_OBJECT
public:
    TfrmTextSettings(TSession &session, QWidget *owner);

    // The controls and working copies from the settings.
    void Load();
    TTextSettingsValues values() const;
    // The working copies of the sentence-recognition settings.
    const TSentenceRecognition &sentenceOptions() const { return FSentences; }

    void btnOkClick();
    // Shows "Sentence Options" on the working copies; they change only on its "OK".
    void SOptionsButtonClick();

    QLineEdit *edtHeadStart = nullptr;
    QLineEdit *edtHeadStop = nullptr;
    QLineEdit *edtBodyStart = nullptr;
    QLineEdit *edtBodyStop = nullptr;
    QComboBox *HeadingsCombo = nullptr;
    QStackedWidget *HNotebook = nullptr;
    QLineEdit *HStartTagEdit = nullptr;
    QLineEdit *HStopTagEdit = nullptr;
    QLineEdit *HPatternEdit = nullptr;
    QLineEdit *HStartRegExpEdit = nullptr;
    QComboBox *ParagraphsCombo = nullptr;
    QStackedWidget *PNotebook = nullptr;
    QLineEdit *PStartTagEdit = nullptr;
    QLineEdit *PStopTagEdit = nullptr;
    QComboBox *SentencesCombo = nullptr;
    QStackedWidget *SNotebook = nullptr;
    QLineEdit *SStartTagEdit = nullptr;
    QLineEdit *SStopTagEdit = nullptr;
    QPushButton *SOptionsButton = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;

private:
    void createControls();
    QGroupBox *createHeaderBodyGroup();
    QGroupBox *createSectionsGroup();
    QGroupBox *createParagraphsGroup();
    QGroupBox *createSentencesGroup();
    // A drop-down beside its notebook, in a group box; the drop-down turns the pages.
    QGroupBox *detectionGroup(const QString &title, QComboBox *combo, QStackedWidget *notebook);

    TSession &FSession;
    TSentenceRecognition FSentences;
};
