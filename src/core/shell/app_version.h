#pragma once
// The version text of the About box.

#include <QString>

// The application bundle's "CFBundleVersion" entry; the version of the build
// (TARNVALE_VERSION, the project's version, which tarnvale-cli --version prints too)
// when there is none, as always outside a macOS bundle.
QString GetAppVersion();
// The rule behind GetAppVersion, given the bundle's entry (empty when missing).
QString AppVersionFromBundleEntry(const QString &bundleVersion);
