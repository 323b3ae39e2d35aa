#include "core/settings/xml_settings_file.h"

#include "core/settings/app_settings.h"
#include "core/settings/xml_document.h"

namespace {

const QString RootElement = QStringLiteral("XMLTextSettings");

} // namespace

void saveXmlSettingsFile(const TAppSettings &settings, const QString &fileName)
{
    XmlDocument document;
    settings.XMLSettingsToXML(document.appendTop(RootElement));
    document.save(fileName);
}

void loadXmlSettingsFile(TAppSettings &settings, const QString &fileName)
{
    XmlDocument document = XmlDocument::load(fileName);
    // Read into a copy, so that a value that cannot be converted leaves no setting
    // half-loaded.
    TAppSettings loaded = settings;
    loaded.XMLSettingsFromXML(document.ensureTop(RootElement));
    settings = std::move(loaded);
}
