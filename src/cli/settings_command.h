#pragma once
// tarnvale-cli settings [--settings FILE] [--set NAME=VALUE]... [--write FILE | -o FILE]
//
// Prints every field of the settings a search would run with, in the order of the
// settings file: a comment line "# NAME: meaning; what it takes" and then NAME=VALUE
// (line breaks and tabs in a value shown as \n, \r, \t). With --write FILE, writes those
// settings instead as a settings file the desktop program reads (replaced whole or not at
// all). Throws Error (UsageError for a refused --set) with the reason.

#include <QStringList>

struct CliArguments;
class TAppSettings;

void settingsCommand(const CliArguments &arguments);

// The listing described above, one line each.
QStringList SettingsListing(const TAppSettings &settings);
