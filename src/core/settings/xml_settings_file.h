#pragma once
// XML settings files (".xxs"): the XML-settings group of the settings object on its own
// (the fields whose names begin with xml), for reuse with other corpora and in batch
// jobs. The file is an XML document of the program's layout (xml_document.h) whose one
// top-level element XMLTextSettings holds exactly what TAppSettings::XMLSettingsToXML
// writes, in that order; nothing else is stored.
//
// These are the file halves of the XML settings dialog's "Save to file..." and
// "Load from file...": the dialog stores its controls into the settings first and
// fills them from the settings afterwards.

#include <QString>

class TAppSettings;

// The file dialogs of the XML settings dialog's "Save to file..." and "Load from file...".
inline const QString XmlSettingsSaveTitle = QStringLiteral("Save to file");
inline const QString XmlSettingsLoadTitle = QStringLiteral("Load from file");
inline const QString XmlSettingsFileFilter = QStringLiteral("Settings files (*.xxs)|*.xxs|All files|*.*");
inline const QString XmlSettingsFileSuffix = QStringLiteral("xxs");

// Writes the XML settings of `settings` to `fileName`, replacing the file. The file is
// written completely or not at all. Throws FileError.
void saveXmlSettingsFile(const TAppSettings &settings, const QString &fileName);

// Reads the XML settings of `fileName` into `settings`; no other field changes. A file
// whose top-level element is not XMLTextSettings gives every XML setting its reading
// default: the empty text, false, 0 and "_" for xmlPOSDelimiter.
// Throws FileError or XmlError (the file cannot be read or parsed) and ConversionError
// (a value that is not of its field's type). On any error `settings` is left as it was.
void loadXmlSettingsFile(TAppSettings &settings, const QString &fileName);
