/*
 * Connects the two menu commands to their dialogs and wraps a batch run in what the desktop needs:
 * a progress window, a factory for the result windows and a status line refresh. The outcome is
 * returned, not shown, so callers pass it on to TellJobOutcome().
 */
#include "gui/jobs/job_commands.h"

#include "core/common/user_dialogue.h"
#include "core/jobs/batch_run.h"
#include "core/jobs/job_corpus_check.h"
#include "core/jobs/job_wizard.h"
#include "gui/jobs/frm_create_job.h"
#include "gui/jobs/frm_jobs.h"
#include "gui/shell/dialogue_service.h"
#include "gui/shell/frm_main.h"
#include "gui/shell/frm_progress.h"
#include "gui/shell/window_document_factory.h"

#include <QFileInfo>

TBatchRunOutcome RunJobOnDesktop(TfrmMain &main, const QString &jobFile)
{
    if (!QFileInfo::exists(jobFile))
        return TBatchRunOutcome::NoJobFile;
    // Throws before the progress window is created, so a refused job never shows one.
    RequireJobCorpusFiles(jobFile);
    // Declared first, so the status line is refreshed after the progress window is
    // gone, also when the run fails.
    struct Refresh {
        TfrmMain &main;
        // A destructor runs on return and on an exception alike.
        ~Refresh()
        {
            main.UpdateStatusbar();
            main.SetRightStatus(QString());
        }
    } refresh{main};
    TfrmProgress progress(&main);
    TWindowDocumentFactory windows(main);
    return RunBatchJob(main.session(), jobFile, windows, progress, userDialogue());
}

void TellJobOutcome(TBatchRunOutcome outcome)
{
    switch (outcome) {
    case TBatchRunOutcome::Completed:
        userDialogue().information(JobCompletedMessage);
        break;
    case TBatchRunOutcome::Cancelled:
        userDialogue().information(JobCancelledMessage);
        break;
    case TBatchRunOutcome::NoJobFile:
        break;
    }
}

void PlugJobCommands(TfrmMain &main)
{
    // The commands keep a reference to the main window, so they must not be called after it is
    // gone.
    main.commands().ViewJobs = [&main] {
        TfrmJobs dialog(main);
        dialog.exec();
    };
    main.commands().CreateJob = [&main] {
        TfrmCreateJob wizard(main);
        wizard.exec();
    };
}
