#pragma once
// XML settings files (".xxs"): the XML-settings group of the settings object alone,
// under the root element XMLTextSettings, in the program's XML file layout.

#include <QString>

class TAppSettings;

// Reads the group into `settings`. A file without XMLTextSettings reads every value as
// its default (empty, false, 0, "_" for xmlPOSDelimiter). Throws FileError or XmlError
// for a file that cannot be read (nothing changed) and ConversionError for a value that
// cannot be converted (values read before it keep their new values).
void LoadXmlSettingsFile(TAppSettings &settings, const QString &fileName);

// Writes the group to `fileName`, replacing it completely or not at all. Throws FileError.
void SaveXmlSettingsFile(const TAppSettings &settings, const QString &fileName);
