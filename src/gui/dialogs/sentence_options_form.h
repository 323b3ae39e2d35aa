#pragma once
// TSentenceOptionsForm: the modal "Sentence Options" dialog of automatic sentence
// recognition, opened from the text settings dialog on its working copies. It edits
// its own copies (ExceptionsList included); the opener takes them back only when it
// closes with "OK". The exceptions list is edited in the nested exceptions dialog.

#include <QDialog>
#include <QStringList>

class QCheckBox;
class QLineEdit;
class QPushButton;
struct TSentenceRecognition;

class TSentenceOptionsForm : public QDialog {
    Q_OBJECT
public:
    explicit TSentenceOptionsForm(QWidget *owner);

    // Fills the controls and ExceptionsList from the opener's copies.
    void Load(const TSentenceRecognition &sentences);
    // Gives the controls and ExceptionsList back to the opener's copies.
    void Store(TSentenceRecognition &sentences) const;

    // Shows the exceptions dialog on ExceptionsList; it changes only on its "OK".
    void ExcEditBtnClick();
    // Closes with "OK" unless the delimiters are empty (a warning; the dialog stays).
    void btnOkClick();

    QStringList ExceptionsList;

    QLineEdit *DelimitersEdit = nullptr;
    QCheckBox *SmartAbbrCB = nullptr;
    QCheckBox *TrailingQuotesCB = nullptr;
    QCheckBox *cbCapital = nullptr;
    QPushButton *ExcEditBtn = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;

private:
    void createControls();
};
