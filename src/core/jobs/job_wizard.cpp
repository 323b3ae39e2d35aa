/*
 * Holds the job wizard's texts and the two rules that steer its navigation. CheckButtons turns a
 * page number into button states, and ForwardWarning decides from the input typed so far whether
 * the wizard may leave a page, handing back the message to show or an empty text. Neither keeps
 * any state, so both can be asked again after a page change or an edit. Which names can name a job
 * file is left to JobNameProblem.
 */
#include "core/jobs/job_wizard.h"

#include "core/jobs/job_names.h"

const QString CreateJobCaption = QStringLiteral("Create new batch job");
const QString CreateJobIntroduction = QStringLiteral(
    "You can create a batch job in which all the TarnVale settings are specified (the corpus, text settings, "
    "search patterns etc.) Once the batch job is created, it can be selected and run at any time. The results of "
    "the batch job are written to a file.");
const QString RunOnceChoice = QStringLiteral("Run once");
const QString SaveJobChoice = QStringLiteral("Save job");
const QString JobNameLabel = QStringLiteral("Name of new batch job:");
const QString JobSettingsText = QStringLiteral(
    "By default, the current settings will be used. If you want to modify the settings for this batch job, click "
    "on the appropriate button below. Note that any changes made here will only apply to this batch job and will "
    "not affect the general settings.");
const QString JobFilesText = QStringLiteral("Here is a list of text or XML files to process in this batch job.");
const QString JobPatternsText = QStringLiteral(
    "Here is a list of search patterns, will be used in this batch job. Click \"Add\" to add one or more search "
    "patterns.");
const QString JobSaveToText = QStringLiteral("How to save results of batch job?");
const QString JobFinishText = QStringLiteral(
    "Congratulations! New batch job is created successfully. You can run and edit task jobs from \"View jobs\" "
    "window. Also, you can start this job right now by checking \"Start now\" checkbox");
const QString BackCaption = QStringLiteral("<< Back");
const QString NextCaption = QStringLiteral("Next >>");
const QString FinishCaption = QStringLiteral("Finish");

const QString AreYouSureQuestion = QStringLiteral("Are you sure?");
const QString UseCurrentCorpusQuestion =
    QStringLiteral("List of files from current corpus will overwrite list above. Continue?");
const QString RunJobQuestion =
    QStringLiteral("This will unload current corpus and all opened results/text windows. Are you sure?");
const QString JobCompletedMessage = QStringLiteral("Job completed");
const QString JobCancelledMessage = QStringLiteral("Job cancelled: the results file was not written.");

// A filter is a row of pairs, a label and its patterns, all joined by "|", with ";" between the
// patterns of one pair. This one holds four pairs; dropping a single piece would shift the pairs
// after it.
const QString JobCorpusFilter = QStringLiteral(
    "All supported files|*.txt;*.xml|Text files (*.txt)|*.txt|XML files (*.xml)|*.xml|All files (*.*)|*.*");
const QString JobWorkspaceFilter = QStringLiteral("Tarnvale workspace files(*.twf)|*.twf");
const QString JobTextFileFilter = QStringLiteral("Text files(*.txt)|*.txt");

TJobWizardButtons CheckButtons(int page)
{
    // Page 0 has nothing to go back to. Page 4 gives an enabled back button and "Next >>", page 5
    // an enabled one and "Finish".
    return {page > jwpGreeting, page >= jwpFinish ? FinishCaption : NextCaption};
}

QString ForwardWarning(int page, const TJobWizardInput &input)
{
    if (page == jwpGreeting && input.SaveJob) {
        // Trimming serves this test alone: a name of blanks counts as missing, while
        // JobNameProblem gets the name untrimmed, because the file path takes it as typed.
        if (input.JobName.trimmed().isEmpty())
            return QStringLiteral("Please specify the name of new batch job.");
        const QString problem = JobNameProblem(input.JobName);
        if (!problem.isEmpty())
            return problem;
    }
    if (page == jwpSaveTo && input.ResultFileName.trimmed().isEmpty())
        return QStringLiteral("Please specify the file name for results of new batch job.");
    return QString();
}
