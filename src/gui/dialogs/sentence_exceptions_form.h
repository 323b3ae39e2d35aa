#pragma once
// TSentenceExceptionsForm: the modal "Sentence Delimiters Exceptions List" dialog - the
// words after which a sentence delimiter does not end a sentence. WordList is sorted at
// all times. Entries can be added (as typed, also empty or repeated), removed, cleared,
// loaded from a text file (replacing them) and saved to one. The opener takes the
// entries back only when the dialog closes with "OK". A file that cannot be read or
// written is reported and the list keeps its entries.

#include <QDialog>
#include <QStringList>

class QListWidget;
class QPushButton;

class TSentenceExceptionsForm : public QDialog {
    Q_OBJECT
public:
    explicit TSentenceExceptionsForm(QWidget *owner);

    // Replaces the entries by `entries`, sorted.
    void setEntries(const QStringList &entries);
    // The entries in their sorted order.
    const QStringList &entries() const { return FEntries; }

    void AddBtnClick();
    void RemoveBtnClick();
    void ClearBtnClick();
    void LoadBtnClick();
    void SaveBtnClick();

    QListWidget *WordList = nullptr;
    QPushButton *AddBtn = nullptr;
    QPushButton *RemoveBtn = nullptr;
    QPushButton *ClearBtn = nullptr;
    QPushButton *SaveBtn = nullptr;
    QPushButton *LoadBtn = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;

private:
    void createControls();
    void connectSignals();
    // Shows FEntries and selects row `current` (none when -1).
    void refreshList(int current = -1);

    QStringList FEntries;
};
