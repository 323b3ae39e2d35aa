/*
 * Checks where a TSession keeps its settings file, what loading does when the file is absent or
 * unreadable, and what saving writes. Loading fills the TAppSettings handed to the session, and
 * saving writes that same object out. The tests work in a temporary home folder, and several put a
 * telltale value into the settings before a load to see whether it was kept, reset or replaced
 * from the file.
 */
#include "core/common/errors.h"
#include "core/settings/app_settings.h"
#include "core/shell/session.h"
#include "support/qt_print.h"
#include "support/test_files.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

class SessionSettingsTest : public ::testing::Test {
protected:
    QTemporaryDir home;
    TAppSettings settings;
    QString settingsFile() const { return home.filePath(QStringLiteral("Tarnvale/settings3.xml")); }

    void writeFile(const QString &path, const QByteArray &bytes)
    {
        // The settings folder does not exist in a fresh home, so it is made before the file is
        // written.
        QDir().mkpath(QFileInfo(path).path());
        writeTestFile(path, bytes);
    }
    // A settings file as the program writes it, with one value replaced.
    QByteArray settingsBytesWith(const QString &from, const QString &to)
    {
        // Works on its own settings object, so the fixture's settings stay as the test left them.
        TAppSettings defaults;
        defaults.SetDefaults();
        // Differs from the default, so a load that fails halfway can be caught keeping a value
        // from the file.
        defaults.TagStart = QStringLiteral("[");
        TSession writer(defaults, settingsFile());
        writer.SaveSettings();
        QFile file(settingsFile());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        // The file holds UTF-16, so the text to find is turned into raw bytes, two for each code
        // unit and without a terminator.
        const QByteArray f(reinterpret_cast<const char *>(from.utf16()), from.size() * 2);
        const QByteArray t(reinterpret_cast<const char *>(to.utf16()), to.size() * 2);
        // If the text were not found, the replacement would change nothing and the caller would be
        // testing a valid file.
        EXPECT_TRUE(bytes.contains(f));
        return bytes.replace(f, t);
    }
};

TEST_F(SessionSettingsTest, SettingsFileIsInTarnvaleFolderOfHome)
{
    // HOME is changed only around the constructor. The path is compared after HOME is put back, so
    // the session has to settle its location while it is being constructed.
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    TSession session(settings);
    qputenv("HOME", oldHome);
    EXPECT_EQ(session.settingsFile(), home.path() + QStringLiteral("/Tarnvale/settings3.xml"));
}

TEST_F(SessionSettingsTest, FirstStartCreatesNothingUntilTheFirstSave)
{
    TSession session(settings, settingsFile());
    // Any value other than the default 3 would do; it shows that loading without a file resets the
    // settings instead of leaving them alone.
    settings.swSyntax = 7;
    session.LoadSettings();
    EXPECT_EQ(settings.swSyntax, 3);  // the default
    EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral("Tarnvale"))));

    session.SaveSettings();
    QFile file(settingsFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().startsWith("\xFF\xFE\r\0\n\0\t\0<\0S\0"));
}

// The settings file of a first start, byte for byte as committed: word breaks built
// into the indexer (tabs, page and line breaks) never show in the stored delimiters.
TEST_F(SessionSettingsTest, FirstSaveWritesTheDefaultsByteForByteAsBefore)
{
    TSession session(settings, settingsFile());
    session.LoadSettings();
    session.SaveSettings();
    EXPECT_EQ(readTestFile(settingsFile()),
              readTestFile(QStringLiteral(TARNVALE_FIXTURES "/settings/default_settings3.xml")));
}

TEST_F(SessionSettingsTest, SavedSettingsLoadBack)
{
    TSession session(settings, settingsFile());
    settings.SetDefaults();
    settings.maSaveWorkspaceOnExit = true;
    // Quotes, an ampersand and angle brackets have to be escaped in an attribute value, and must
    // come back unchanged.
    settings.stWordPhrase = QStringLiteral("colo%r \"table\" & <chair>");
    settings.swPatternHistory = {QStringLiteral("one"), QStringLiteral("two")};
    session.SaveSettings();

    // Wipes the values in memory, so those checked below can only come from the file.
    settings.SetDefaults();
    session.LoadSettings();
    EXPECT_TRUE(settings.maSaveWorkspaceOnExit);
    EXPECT_EQ(settings.stWordPhrase, QStringLiteral("colo%r \"table\" & <chair>"));
    EXPECT_EQ(settings.swPatternHistory, QStringList({"one", "two"}));
}

TEST_F(SessionSettingsTest, UnreadableFileLeavesTheDefaults)
{
    struct Row {
        const char *name;
        // Built when the row runs, because settingsBytesWith itself writes to the settings file
        // that the loop then overwrites.
        std::function<QByteArray()> bytes;
    };
    const Row rows[] = {
        {"not XML", [] { return QByteArray("this is not xml <"); }},
        {"value not a number",
         [this] {
             return settingsBytesWith(QStringLiteral("sdAtMaxWords Value=\"2\""),
                                      QStringLiteral("sdAtMaxWords Value=\"x\""));
         }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const QByteArray bytes = row.bytes();
        writeFile(settingsFile(), bytes);
        TSession session(settings, settingsFile());
        // Separates three outcomes: "before" means the settings were not touched, "[" means part
        // of the file was applied, and "<" means they were reset.
        settings.TagStart = QStringLiteral("before");
        EXPECT_THROW(session.LoadSettings(), Error);
        EXPECT_EQ(settings.TagStart, QStringLiteral("<"));  // the default, not "[" from the file
        EXPECT_EQ(settings.sdAtMaxWords, 2);

        // The next save replaces the file, but the user's own stays beside it.
        session.SaveSettings();
        QFile kept(settingsFile() + QStringLiteral(".unreadable"));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        // In the second row a kept file from the first already exists, so the newer bytes have to
        // replace it.
        EXPECT_EQ(kept.readAll(), bytes);
    }
}

TEST_F(SessionSettingsTest, SaveCreatesOneFolderLevelOnly)
{
    // Two levels are absent here, "missing" and "Tarnvale". Saving makes only the last one, so it
    // fails when the folder above is not there.
    const QString deep = home.filePath(QStringLiteral("missing/Tarnvale/settings3.xml"));
    TSession session(settings, deep);
    settings.SetDefaults();
    try {
        session.SaveSettings();
        FAIL() << "saved into a folder chain that does not exist";
    } catch (const FileError &error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("cannot create folder ")))
            << error.message().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(home.filePath(QStringLiteral("missing"))));
}

} // namespace
