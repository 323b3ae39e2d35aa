#pragma once
// tarnvale-cli run JOB.tvj

#include <QString>

class TerminalProgress;
class CliDialogue;

// Checks the job first (the file exists and is readable XML, its corpus files exist),
// then runs it as the program's batch run does. Throws Error with the reason.
void runJobCommand(const QString &jobFile, TerminalProgress &progress, CliDialogue &dialogue);
