// The shipped XML settings presets are what their definitions write, and they are found.
// After changing a definition, write the files again with
//   TARNVALE_WRITE_PRESETS=1 build/tests/core_tests --gtest_filter='XmlPresets.*'

#include "core/settings/xml_presets.h"

#include "core/common/errors.h"
#include "core/settings/app_settings.h"
#include "core/settings/xml_settings_file.h"
#include "support/qt_print.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened reads as empty, so a missing preset shows up as a difference in
// bytes.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(XmlPresets, ShippedFilesAreWhatTheirDefinitionsWrite)
{
    QTemporaryDir dir;
    // Being set is enough, whatever the value: even TARNVALE_WRITE_PRESETS=0 rewrites the shipped
    // files.
    const bool rewrite = qEnvironmentVariableIsSet("TARNVALE_WRITE_PRESETS");
    for (const TXmlPreset &preset : XmlPresets()) {
        TAppSettings settings;
        settings.SetDefaults();
        preset.Define(settings);
        const QString shipped = QStringLiteral(TARNVALE_SOURCE_DIR "/data/presets/") + preset.FileName;
        // When rewriting, both paths are the same file, so the first comparison holds trivially
        // and only the reload below still tests something.
        const QString written = rewrite ? shipped : dir.filePath(preset.FileName);
        saveXmlSettingsFile(settings, written);
        EXPECT_EQ(fileBytes(written), fileBytes(shipped)) << preset.FileName.toStdString();

        // Loaded over other settings, a preset leaves no XML setting of theirs behind.
        TAppSettings loaded;
        loaded.SetDefaults();
        // Values left over from before the load would be written by the second save and make its
        // bytes differ from the shipped file.
        loaded.xmlPOSInsideWord = true;
        loaded.xmlParagraphTempl.AttrValue = QStringLiteral("stale");
        loadXmlSettingsFile(loaded, XmlPresetFile(preset.FileName));
        QTemporaryDir again;
        saveXmlSettingsFile(loaded, again.filePath(preset.FileName));
        EXPECT_EQ(fileBytes(again.filePath(preset.FileName)), fileBytes(shipped)) << preset.FileName.toStdString();
    }
    EXPECT_EQ(XmlPresetsFolder(), QStringLiteral(TARNVALE_SOURCE_DIR "/data/presets"));
}

TEST(XmlPresets, AMissingPresetNamesWhereItWasLookedFor)
{
    try {
        XmlPresetFile(QStringLiteral("none.xxs"));
        // FAIL returns from the test without throwing, so the handler below sees only what
        // XmlPresetFile throws.
        FAIL() << "no error";
    } catch (const FileError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("cannot find the XML settings preset " TARNVALE_SOURCE_DIR
                                                  "/data/presets/none.xxs: No such file or directory"));
    }
}
