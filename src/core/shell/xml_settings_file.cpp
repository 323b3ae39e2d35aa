/*
 * Moves the XML-settings group between the settings object and a file of its own, through an
 * in-memory document.
 */
#include "core/shell/xml_settings_file.h"

#include "core/settings/app_settings.h"
#include "core/settings/xml_document.h"

namespace {
const QString RootName = QStringLiteral("XMLTextSettings");
}

void LoadXmlSettingsFile(TAppSettings &settings, const QString &fileName)
{
    // Parsing finishes before `settings` is touched, so an unreadable file changes nothing.
    XmlDocument document = XmlDocument::load(fileName);
    settings.XMLSettingsFromXML(document.ensureTop(RootName));
}

void SaveXmlSettingsFile(const TAppSettings &settings, const QString &fileName)
{
    XmlDocument document;
    settings.XMLSettingsToXML(document.appendTop(RootName));
    document.save(fileName);
}
