#pragma once
// tarnvale-cli merge PART.json...: the result of one search over all the files of
// several searches' JSON parts (search_parts.h), printed in the format asked for by the
// very code the search prints with, from distributions rebuilt from the parts' sums
// (result_merge.h). Distributions of one group per text or section follow each other
// in part order; those over the whole of each part are summed.
//
// Refused, with a message naming the part (Error, exit status 1): a part that cannot be
// read or is no JSON part of a search, or is damaged; one with another fingerprint than
// the first part; one that searched a file another part searched; comparisons.

#include "cli_arguments.h"

#include <QString>

void mergeCommand(const CliMergeArguments &arguments, const QString &outputFile);
