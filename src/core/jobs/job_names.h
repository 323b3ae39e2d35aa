#pragma once
// Where batch jobs live and how their files are named: the folder "Jobs" in the
// per-user folder (<home>/Tarnvale/Jobs/), one file "<name>.tvj" per job. The job list
// shows the file names without ".tvj".

#include <QString>
#include <QStringList>

// <home>/Tarnvale/Jobs/
QString JobFolder();
// <home>/Tarnvale/Jobs/<name>.tvj, the name taken exactly as typed.
QString JobFilePath(const QString &name);

// Why `name`, exactly as typed, cannot name a job file; empty when it can. A folder
// separator would put the job outside the job folder (or into a folder that does not
// exist, so that saving fails only at "Finish"), and a name of dots only is the job
// folder itself, its parent, or a hidden "...tvj" the job list shows as a row of dots.
//   The name of new batch job may not contain "/".
//   The name of new batch job may not consist of dots only.
QString JobNameProblem(const QString &name);

// The names of the job files in the job folder (every entry matching "*.tvj", hidden
// ones too), without ".tvj", in the order the file system lists them. Empty when the
// folder does not exist.
QStringList LoadJobNames();

// The path of a new job file. A "Run once" job takes the first of TVJob_1.tvj,
// TVJob_2.tvj, ... up to TVJob_100000.tvj that does not exist; a saved job takes the
// path of its name (an existing job of that name is replaced). Throws FileError when
// every numbered name is taken.
QString GetJobName(bool runOnce, const QString &name);

// The results file name with its extension replaced by ".twf" (workspace) or ".txt"
// (text file). The extension is the part from the last "." after the last "/"; a name
// without one is returned unchanged.
QString WithResultExtension(const QString &fileName, bool asWorkspace);
