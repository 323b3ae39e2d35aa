#pragma once
// TfrmPartOfSpeechTags: the modal "Part of Speech Tags Setting" dialog - whether a
// word's part-of-speech tag is embedded in the word after a delimiter, or stands outside
// it as a tag (up to four opening texts, one closing text, before or after the word).
// The two layouts are a radio pair (a tag is embedded in the word or stands outside it,
// never both), and each enables its own section; the labels of a disabled section turn
// grey. Settings that hold both are shown as embedded, which is how the indexer reads
// them; settings that hold neither show no choice, and "OK" then asks for one. "OK"
// stores every field, also those of a disabled section, and sets NeedToReparceCorpus,
// unless PartOfSpeechProblem refuses the values (a warning; the dialog stays open);
// "Cancel" stores nothing. A second group chooses the part-of-speech column of
// vertical and CoNLL-U files.

#include "core/dialogs/tag_settings_values.h"

#include <QDialog>

class QCheckBox;
class QRadioButton;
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

    QRadioButton *EmbededCB = nullptr;
    QWidget *EmbededPanel = nullptr;
    QLabel *DelimiterLabel = nullptr;
    QLineEdit *DelimiterEdit = nullptr;
    QRadioButton *OutsideCB = nullptr;
    QWidget *OutsidePanel = nullptr;
    QLabel *TagStartLabel = nullptr;
    QTableWidget *TagStartGrid = nullptr;   // one column, exactly four rows
    QLabel *TagStopLabel = nullptr;
    QLineEdit *TagStopEdit = nullptr;
    QCheckBox *OutsideBeforeCB = nullptr;
    QLineEdit *edtVrtPOSColumn = nullptr;     // " Token-per-line files " group
    QLineEdit *edtConlluPOSColumn = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;

private:
    void createControls();
    QWidget *createEmbeddedPanel();
    QWidget *createOutsidePanel();
    QWidget *createColumnsGroup();
    void load();
    // The sections for the layout now chosen.
    void applySectionLooks();

    TSession &FSession;
};
