#pragma once
// tarnvale-cli search [options] --pattern P FILE...

class TerminalProgress;
class CliDialogue;
struct CliSearchArguments;

// Indexes the files, runs one search over all of them, writes the workspace when one
// is asked for and prints the distribution tables (and concordance lines) to standard
// output. Throws Error with the reason; nothing is printed then.
void searchFilesCommand(const CliSearchArguments &arguments, TerminalProgress &progress, CliDialogue &dialogue);
