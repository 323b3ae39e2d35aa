/*
 * Builds the per-user paths by appending to the home folder.
 */
#include "core/shell/user_profile.h"

#include <QDir>

QString GetUserProfileDir()
{
    QString home = QDir::homePath();
    // A home of "/" already ends in the separator and must not get a second.
    if (!home.endsWith(QLatin1Char('/')))
        home += QLatin1Char('/');
    return home;
}

QString DefaultSettingsFile()
{
    return GetUserProfileDir() + QStringLiteral("Tarnvale/settings3.xml");
}
