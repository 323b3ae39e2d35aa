#pragma once
// The command line of tarnvale-cli, parsed into plain values. Parsing checks only the
// words themselves (known command and options, one value each, known syntax and
// distribution names); whether files exist is found out when they are used, and
// whether a --set value is one the settings take when the settings are read.

#include "core/common/errors.h"
#include "core/comparison/comparison_groups.h"

#include <QString>
#include <QStringList>

#include <optional>

enum class CliCommand { Help, Version, Run, Search, Merge, Settings, Cache };

// What the search prints: the batch run's tables, one JSON document, or one CSV row per
// bin (or per concordance line).
enum class CliFormat { Text, Json, Csv };

// A command line that cannot be run as it stands (exit status 2, where a failure while
// running gives 1).
class UsageError : public Error {
public:
    using Error::Error;
};

// --set NAME=VALUE, split at the first "=".
struct CliAssignment {
    QString name;
    QString value;
};

// Where a run's settings come from: the file (empty: the user's settings file), then
// each --set in the order given.
struct CliSettingsSource {
    QString settingsFile;
    QList<CliAssignment> assignments;
};

struct CliSearchArguments {
    CliSettingsSource settings;
    int syntax = 1;                 // swSyntax: 1 word/phrase, 2 regular expression, 3 word/tag
    // Unset: as the settings say.
    std::optional<bool> sentences, paragraphs, sections, texts;
    std::optional<bool> separateTexts, separateSections;
    QString workspaceFile;          // empty: no workspace is written
    bool concordance = false;
    bool stats = false;
    bool statistics = false;        // the positional statistics after each table
    CliFormat format = CliFormat::Text;
    QString pattern;                // the first --pattern
    QStringList patterns;           // every --pattern (or -p), in order
    TComparisonGrouping grouping;   // --group-by; Patterns without it
    QStringList files;              // the words of the command line (--files-from adds more when run)
    QString filesFrom;              // empty: none; "-": standard input

    // Several patterns, or one over groups of files, side by side.
    bool comparison() const { return patterns.size() > 1 || grouping.groupsFiles(); }
};

struct CliMergeArguments {
    QStringList parts;              // the JSON files of the searches, in corpus order
    bool statistics = false;
    CliFormat format = CliFormat::Text;
};

struct CliArguments {
    CliCommand command = CliCommand::Help;
    bool quiet = false;             // -q: no progress bar
    bool noCache = false;           // --no-cache: every file indexed, no index kept
    bool clearCache = false;        // for Cache: --clear
    QString outputFile;             // -o: the result goes there instead of standard output
    QString jobFile;                // for Run
    CliSearchArguments search;      // for Search
    CliMergeArguments merge;        // for Merge
    CliSettingsSource settings;     // for Settings and Cache
    QString writeFile;              // for Settings: --write
};

// Throws UsageError with a one-line message naming the word that is wrong.
CliArguments parseCliArguments(const QStringList &arguments);

// The text of --help.
QString cliUsage();
