#pragma once
// TfrmFiles: the modal "View files" dialog. Lists the corpus files by full path; "Show"
// opens (or brings forward) a text viewer for each selected file, "Remove" closes the
// viewers of each selected file and frees it from the corpus. Created for one showing.

#include <QDialog>

class QListWidget;
class QListWidgetItem;
class QPushButton;
class TIndexedFile;
class TfrmMain;

class TfrmFiles : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFiles(TfrmMain &main);

    // One entry per corpus file in corpus order, then the button rule.
    void RefreshList();

    QListWidget *lbMain = nullptr;
    QPushButton *btnRemove = nullptr;
    QPushButton *btnShow = nullptr;
    QPushButton *btnClose = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createControls();
    void connectSignals();
    // "Remove" and "Show" are enabled exactly when the list has a current item.
    void applyButtonRule();
    void btnRemoveClick();
    void btnShowClick();
    void lbMainDoubleClick();
    // The selected entries, last first.
    QList<QListWidgetItem *> selectedLastFirst() const;
    static TIndexedFile *fileOf(const QListWidgetItem *item);

    TfrmMain &FMain;
};
