/*
 * Loads the settings as a search would, then either saves them as XML or delivers them as a text
 * listing. The listing walks SettingFields() and reads each value through the field's own getter,
 * so a field added to that table shows up without a change here.
 */
#include "settings_command.h"

#include "cli_arguments.h"
#include "cli_output.h"
#include "cli_session.h"

#include "core/settings/app_settings.h"
#include "core/settings/settings_fields.h"
#include "core/settings/xml_document.h"

namespace {

// One line per value, whatever it holds.
QString shownOnOneLine(QString value)
{
    value.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    value.replace(QLatin1Char('\r'), QStringLiteral("\\r"));
    value.replace(QLatin1Char('\t'), QStringLiteral("\\t"));
    return value;
}

} // namespace

QStringList SettingsListing(const TAppSettings &settings)
{
    QStringList lines;
    for (const TSettingField &field : SettingFields()) {
        // Both texts go in with one arg() call, so a %1 or %2 inside them stays as it is.
        lines.append(QStringLiteral("# %1: %2").arg(field.name, field.Description()));
        lines.append(field.name + QLatin1Char('=') + shownOnOneLine(field.get(settings)));
    }
    return lines;
}

void settingsCommand(const CliArguments &arguments)
{
    CliSession cli;
    cli.loadSettings(arguments.settings);
    const TAppSettings &settings = cli.session().Settings;
    if (!arguments.writeFile.isEmpty()) {
        XmlDocument document;
        settings.ToXml(document);
        document.save(arguments.writeFile);
        return;
    }
    deliverResult(linesBytes(SettingsListing(settings)), arguments.outputFile);
}
