#pragma once
// The Batch jobs menu on the desktop: "View jobs..." opens the job list, "Create
// job..." the job wizard. Both start runs through RunJobOnDesktop.

#include "core/jobs/batch_run.h"

#include <QString>

class TfrmMain;

void PlugJobCommands(TfrmMain &main);

// Runs a job file in the main window with its progress window: the corpus and every
// child window are replaced by the job's, and its distribution windows stay open.
// Returns NoJobFile, doing nothing, when the file does not exist. A job whose corpus
// files are partly missing is refused (FileError naming them) before anything is
// unloaded; other failures propagate after the user's settings are back.
TBatchRunOutcome RunJobOnDesktop(TfrmMain &main, const QString &jobFile);

// What the user is told once a run has ended: "Job completed", or that it was cancelled
// and wrote no result. Nothing when there was no job file.
void TellJobOutcome(TBatchRunOutcome outcome);
