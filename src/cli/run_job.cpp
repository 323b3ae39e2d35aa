#include "run_job.h"

#include "cli_dialogue.h"
#include "cli_session.h"
#include "terminal_progress.h"

#include "core/common/errors.h"
#include "core/jobs/batch_run.h"
#include "core/jobs/job_document.h"
#include "core/shell/user_profile.h"

namespace {

// The batch run itself would go on without a missing corpus file or stop silently on a
// missing job; a script wants to hear about both before anything is done.
void checkJob(const QString &jobFile)
{
    requireExistingFile(jobFile);
    TJobDocument job = TJobDocument::load(jobFile);
    for (const QString &file : job.corpusFiles())
        requireExistingFile(file);
}

} // namespace

void runJobCommand(const QString &jobFile, TerminalProgress &progress, CliDialogue &dialogue)
{
    checkJob(jobFile);
    CliSession cli;
    try {
        cli.loadSettingsFrom(DefaultSettingsFile());
    } catch (const Error &error) {
        // The job brings its own settings; the user's only come back at the end.
        dialogue.warning(error.message() + QStringLiteral(" (the defaults stand in for the user's settings)"));
    }
    RunBatchJob(cli.session(), jobFile, cli.factory(), progress, dialogue);
    progress.finish();
}
