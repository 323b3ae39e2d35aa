#pragma once
// The version text of the About box.

#include <QString>

// The application bundle's "CFBundleVersion" entry; "1.1" when there is none (always
// so outside a macOS bundle).
QString GetAppVersion();
// The rule behind GetAppVersion, given the bundle's entry (empty when missing).
QString AppVersionFromBundleEntry(const QString &bundleVersion);
