#pragma once
// TfrmCreateJob: the modal six-page job wizard "Create new batch job". Its pages (tabs
// hidden) choose how the job is kept, change its settings through the settings
// dialogs, list its corpus files and its search patterns, and say where its results go;
// "Finish" writes the job file and may run it at once.
//
// While it is open the settings dialogs and the search options dialog edit the live
// settings; the user's settings are saved to the settings file when the wizard is
// created and read back whichever way it closes, so they come out unchanged.
//
// Each line of the pattern list carries its own Item of the job's SearchPatterns: the
// Item is the pattern's search settings as they stood when it was added or last edited.

#include "core/jobs/job_document.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class TfrmMain;

class TfrmCreateJob : public QDialog {
    Q_OBJECT
public:
    // Saves the user's settings to the settings file (throws FileError when it cannot),
    // then shows page 0. Centred on the main window.
    explicit TfrmCreateJob(TfrmMain &main);

    // Writes the job (the pattern items, the live settings, the file list and the
    // result) to `FileName`. Throws FileError.
    void SaveJobToXML(const QString &FileName);
    // The navigation buttons for the current page.
    void CheckButtons();
    // The Item of a line of the pattern list, or null.
    XmlElement *FindPatternNode(const QListWidgetItem *line);
    // The path of the new job file, from page 0.
    QString GetJobName() const;

    // The buttons' actions (also called by tests).
    void btnBackClick();
    void btnNextClick();
    void btnAddFilesClick();
    void addCorpusFileItem(const QString &file);
    void btnRemoveFileClick();
    void btnCurrentCorpusClick();
    void btnAddPatternClick();
    void btnEditPatternClick();
    void btnRemovePatternClick();
    void rbResultTypeClick();
    void btnBrowseClick();

    QStackedWidget *pcPages = nullptr;
    // Page 0
    QListWidget *lbJobKind = nullptr;
    QLabel *lblJobName = nullptr;
    QLineEdit *edJobName = nullptr;
    // Page 1
    QPushButton *btnTextSettings = nullptr;
    QPushButton *btnXmlSettings = nullptr;
    QPushButton *btnGeneralSettings = nullptr;
    QPushButton *btnNormalTags = nullptr;
    QPushButton *btnPartOfSpeechTags = nullptr;
    // Page 2
    QListWidget *lbFiles = nullptr;
    QPushButton *btnAddFiles = nullptr;
    QPushButton *btnRemoveFile = nullptr;
    QPushButton *btnCurrentCorpus = nullptr;
    // Page 3
    QListWidget *lbPatterns = nullptr;
    QPushButton *btnAddPattern = nullptr;
    QPushButton *btnRemovePattern = nullptr;
    QPushButton *btnEditPattern = nullptr;
    // Page 4
    QRadioButton *rbWorkspace = nullptr;
    QRadioButton *rbTextFile = nullptr;
    QRadioButton *rbComparison = nullptr;   // the patterns side by side, as a text file
    QLineEdit *edFileName = nullptr;
    QPushButton *btnBrowse = nullptr;
    // Page 5
    QCheckBox *cbStartNow = nullptr;
    // Navigation
    QPushButton *btnBack = nullptr;
    QPushButton *btnNext = nullptr;
    QPushButton *btnCancel = nullptr;

public slots:
    // Every way out (Cancel, Finish, the close control, Escape) gives the user's
    // settings back.
    void done(int result) override;

private:
    void createControls();
    QWidget *createGreetingPage();
    QWidget *createSettingsPage();
    QWidget *createFilesPage();
    QWidget *createPatternsPage();
    QWidget *createSaveToPage();
    QWidget *createFinishPage();
    void connectSignals();
    template <class Dialog>
    void connectSettingsDialog(QPushButton *button);

    void lbJobKindChange();
    void lbJobKindClick();
    // The search options dialog on the live settings, its area forced to the whole corpus.
    bool askPattern();
    void finish();

    TfrmMain &FMain;
    TJobDocument xml;
    XmlElement &spn;
};
