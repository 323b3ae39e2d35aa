#pragma once
// TfrmNormalTags: the modal "Tag Setting" dialog - the texts that open and close a
// markup tag in plain-text corpus files. "OK" stores both as typed (nothing is
// validated) and sets NeedToReparceCorpus; "Cancel" stores nothing.

#include <QDialog>

class QLineEdit;
class QPushButton;
class TSession;

class TfrmNormalTags : public QDialog {
    Q_OBJECT
public:
    TfrmNormalTags(TSession &session, QWidget *owner);

    void btnOkClick();

    QLineEdit *edtTagStart = nullptr;
    QLineEdit *edtTagStop = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;

private:
    TSession &FSession;
};
