#pragma once
// tarnvale-cli search [options] --pattern P FILE...

#include <QString>

class TerminalProgress;
class CliDialogue;
struct CliSearchArguments;

// Indexes the files, runs one search over all of them, writes the workspace when one
// is asked for and prints the distribution tables (and concordance lines) to standard
// output, or writes them to `outputFile` when it is not empty. Throws Error with the
// reason; nothing is printed then.
void searchFilesCommand(const CliSearchArguments &arguments, const QString &outputFile, TerminalProgress &progress,
                        CliDialogue &dialogue);
