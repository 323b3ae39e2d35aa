#pragma once
// The command line of tarnvale-cli, parsed into plain values. Parsing checks only the
// words themselves (known command and options, one value each, known syntax and
// distribution names); whether files exist is found out when they are used.

#include "core/comparison/comparison_groups.h"

#include <QString>
#include <QStringList>

#include <optional>

enum class CliCommand { Help, Run, Search };

struct CliSearchArguments {
    QString settingsFile;           // empty: the user's settings file
    int syntax = 1;                 // swSyntax: 1 word/phrase, 2 regular expression, 3 word/tag
    // Unset: as the settings say.
    std::optional<bool> sentences, paragraphs, sections, texts;
    std::optional<bool> separateTexts, separateSections;
    QString workspaceFile;          // empty: no workspace is written
    bool concordance = false;
    bool stats = false;
    bool statistics = false;        // the positional statistics after each table
    bool json = false;              // one JSON document instead of the tables
    QString pattern;                // the first --pattern
    QStringList patterns;           // every --pattern, in order
    TComparisonGrouping grouping;   // --group-by; Patterns without it
    QStringList files;

    // Several patterns, or one over groups of files, side by side.
    bool comparison() const { return patterns.size() > 1 || grouping.groupsFiles(); }
};

struct CliArguments {
    CliCommand command = CliCommand::Help;
    QString jobFile;                // for Run
    CliSearchArguments search;      // for Search
};

// Throws Error with a one-line message naming the word that is wrong.
CliArguments parseCliArguments(const QStringList &arguments);

// The text of --help.
QString cliUsage();
