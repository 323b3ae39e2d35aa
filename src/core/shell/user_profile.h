#pragma once
// Where the program keeps its per-user files: the folder "Tarnvale" in the home folder,
// holding the settings file "settings3.xml" (and the folder "Jobs" of batch jobs).

#include <QString>

// The home folder as the platform reports it ($HOME on Unix), with a trailing "/".
QString GetUserProfileDir();

// <home>/Tarnvale/settings3.xml
QString DefaultSettingsFile();
