#pragma once
// The rules and texts of the job wizard ("Create new batch job"): six pages shown one
// at a time, a back button and a forward button that reads "Finish" on the last page.
// The forward button stops on the first page without a job name, or with one that
// cannot name a job file (JobNameProblem), when the job is to be saved under a name; and
// on the results page without a results file name.

#include <QString>

enum TJobWizardPage {
    jwpGreeting = 0,
    jwpSettings = 1,
    jwpFiles = 2,
    jwpPatterns = 3,
    jwpSaveTo = 4,
    jwpFinish = 5,
};

struct TJobWizardButtons {
    bool BackEnabled = false;
    QString ForwardCaption;
};

// The navigation buttons on `page`.
TJobWizardButtons CheckButtons(int page);

// What the user has typed so far that the forward button looks at.
struct TJobWizardInput {
    bool SaveJob = false;        // "Save job" rather than "Run once"
    QString JobName;
    QString ResultFileName;
};

// The warning that keeps the wizard on `page`, or an empty text when it may go on.
QString ForwardWarning(int page, const TJobWizardInput &input);

// Page texts.
extern const QString CreateJobCaption;
extern const QString CreateJobIntroduction;
extern const QString RunOnceChoice;
extern const QString SaveJobChoice;
extern const QString JobNameLabel;
extern const QString JobSettingsText;
extern const QString JobFilesText;
extern const QString JobPatternsText;
extern const QString JobSaveToText;
extern const QString JobFinishText;
extern const QString BackCaption;
extern const QString NextCaption;
extern const QString FinishCaption;

// Messages of the wizard and the job list.
extern const QString AreYouSureQuestion;
extern const QString UseCurrentCorpusQuestion;
extern const QString RunJobQuestion;
extern const QString JobCompletedMessage;
extern const QString JobCancelledMessage;

// File dialogs of the wizard.
extern const QString JobCorpusFilter;
extern const QString JobWorkspaceFilter;
extern const QString JobTextFileFilter;
