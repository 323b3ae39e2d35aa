#pragma once
// TfrmJobs: the modal "Batch Jobs" dialog. Lists the jobs of the job folder by name;
// "Create new" opens the job wizard, "Delete" removes a job file, "Run" runs a job in
// the main window after the user agreed to lose the current corpus and windows.
// Created for one showing.

#include <QDialog>

class QListWidget;
class QPushButton;
class TfrmMain;

class TfrmJobs : public QDialog {
    Q_OBJECT
public:
    explicit TfrmJobs(TfrmMain &main);

    // Fills the list from the job folder.
    void LoadList();

    QListWidget *lbJobs = nullptr;
    QPushButton *btnCreate = nullptr;
    QPushButton *btnDelete = nullptr;
    QPushButton *btnRun = nullptr;
    QPushButton *btnClose = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void createControls();
    void connectSignals();
    void btnCreateClick();
    void btnDeleteClick();
    void btnRunClick();

    TfrmMain &FMain;
};
