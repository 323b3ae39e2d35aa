#include "core/shell/app_version.h"

QString AppVersionFromBundleEntry(const QString &bundleVersion)
{
    return bundleVersion.isEmpty() ? QStringLiteral(TARNVALE_VERSION) : bundleVersion;
}

QString GetAppVersion()
{
    // The program is not packaged as a bundle on the platforms it is built for, so
    // there is no information dictionary to read.
    return AppVersionFromBundleEntry(QString());
}
