#pragma once
// TfrmPartOfSpeechTags: the modal "Part of Speech Tags Setting" dialog - whether a
// word's part-of-speech tag is embedded in the word after a delimiter, or stands outside
// it as a tag (up to four opening texts, one closing text, before or after the word).
// The two check boxes exclude each other and each enables its own section; the labels
// of a disabled section turn grey. "OK" stores every field, also those of a disabled
// section, and sets NeedToReparceCorpus; "Cancel" stores nothing.

#include "core/dialogs/tag_settings_values.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;
class TSession;

class TfrmPartOfSpeechTags : public QDialog {
    Q_OBJECT
public:
    TfrmPartOfSpeechTags(TSession &session, QWidget *owner);

    TPartOfSpeechValues values() const;
    void btnOkClick();

    QCheckBox *EmbededCB = nullptr;
    QWidget *EmbededPanel = nullptr;
    QLabel *DelimiterLabel = nullptr;
    QLineEdit *DelimiterEdit = nullptr;
    QCheckBox *OutsideCB = nullptr;
    QWidget *OutsidePanel = nullptr;
    QLabel *TagStartLabel = nullptr;
    QTableWidget *TagStartGrid = nullptr;   // one column, exactly four rows
    QLabel *TagStopLabel = nullptr;
    QLineEdit *TagStopEdit = nullptr;
    QCheckBox *OutsideBeforeCB = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;

private:
    void createControls();
    QWidget *createEmbeddedPanel();
    QWidget *createOutsidePanel();
    void load();
    // The rules for the state the check boxes now show.
    void EmbededCBChange();
    void OutsideCBChange();
    void applySectionLooks();

    TSession &FSession;
};
