/*
 * Writes job files, loads them again and compares what comes back. Search patterns are added to
 * the job one by one, while the general settings, corpus files and result are handed over with
 * each save. A loaded job gives its patterns as XML elements, which a settings object then reads.
 * The tests cover a full round trip, a second save of the same job and a file that lacks most
 * parts.
 */
#include "core/jobs/job_document.h"

#include "core/settings/app_settings.h"
#include "support/qt_print.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Fills only the field that belongs to the syntax: 1 stores the pattern as a word or phrase, 2 as
// a regular expression. With another number both stay empty.
TAppSettings patternSettings(int syntax, const QString &pattern, bool separateTexts)
{
    TAppSettings settings;
    settings.SetDefaults();
    settings.swSyntax = syntax;
    settings.stWordPhrase = syntax == 1 ? pattern : QString();
    settings.stRegEx = syntax == 2 ? pattern : QString();
    settings.srPara = false;
    settings.SeparateBinSetsForEachText = separateTexts;
    return settings;
}

QStringList topLevelNames(XmlDocument &document)
{
    QStringList names;
    for (const auto &element : document.root().children())
        names.append(element->name());
    return names;
}

} // namespace

TEST(JobDocument, SavedJobReadsBackWithItsPatternsFilesAndResult)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Weekly.tvj"));
    TJobDocument job;
    job.addPattern(patternSettings(1, QStringLiteral("post office?"), false));
    job.addPattern(patternSettings(2, QStringLiteral("reg(ex)?"), true));
    TAppSettings general;
    general.SetDefaults();
    general.tsSentencesDelimiters = QStringLiteral(".!");
    // The space in the second path shows that a file name is kept whole and not split.
    job.SaveJobToXML(path, general, {QStringLiteral("/data/a.txt"), QStringLiteral("/data/b b.xml")},
                     QStringLiteral("/out/report.txt"), jrtTextFile);

    TJobDocument loaded = TJobDocument::load(path);
    EXPECT_EQ(topLevelNames(loaded.document()),
              (QStringList{"SearchPatterns", "Settings", "CorpusFiles", "Result"}));
    EXPECT_EQ(loaded.corpusFiles(), (QStringList{"/data/a.txt", "/data/b b.xml"}));
    EXPECT_EQ(loaded.resultFileName(), QStringLiteral("/out/report.txt"));
    EXPECT_EQ(loaded.resultFileType(), jrtTextFile);

    ASSERT_EQ(loaded.searchPatterns().childCount(), 2);
    TAppSettings read;
    read.SetDefaults();
    // Reads the second pattern from its own element, so the values must be those of the regular
    // expression and not of "post office?".
    read.SearchSettingsFromXML(loaded.searchPatterns().child(1));
    EXPECT_EQ(read.swSyntax, 2);
    EXPECT_EQ(read.stRegEx, QStringLiteral("reg(ex)?"));
    EXPECT_FALSE(read.srPara);
    EXPECT_TRUE(read.SeparateBinSetsForEachText);

    TAppSettings jobSettings;
    // The general settings are read from the whole document, apart from the patterns; the changed
    // delimiters tell them from the defaults.
    jobSettings.FromXml(loaded.document());
    EXPECT_EQ(jobSettings.tsSentencesDelimiters, QStringLiteral(".!"));
}

TEST(JobDocument, SavingAgainReplacesEverythingButThePatterns)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("job.tvj"));
    TJobDocument job;
    // The reference is used again after another pattern is added and the job is saved, so neither
    // step may move or rebuild this element.
    XmlElement &first = job.addPattern(patternSettings(1, QStringLiteral("one"), false));
    job.addPattern(patternSettings(1, QStringLiteral("two"), false));
    TAppSettings general;
    general.SetDefaults();
    job.SaveJobToXML(path, general, {QStringLiteral("/a.txt")}, QStringLiteral("r.twf"), jrtWorkspace);

    TJobDocument::replacePattern(first, patternSettings(1, QStringLiteral("edited"), true));
    job.SaveJobToXML(path, general, {QStringLiteral("/b.txt")}, QStringLiteral("r.txt"), jrtTextFile);

    TJobDocument loaded = TJobDocument::load(path);
    EXPECT_EQ(topLevelNames(loaded.document()),
              (QStringList{"SearchPatterns", "Settings", "CorpusFiles", "Result"}));
    // Only the second save's file is left; had the parts been appended, "/a.txt" would still be
    // listed.
    EXPECT_EQ(loaded.corpusFiles(), QStringList{"/b.txt"});
    ASSERT_EQ(loaded.searchPatterns().childCount(), 2);
    TAppSettings read;
    read.SearchSettingsFromXML(loaded.searchPatterns().child(0));
    EXPECT_EQ(read.stWordPhrase, QStringLiteral("edited")) << "an edited pattern keeps its place";
}

TEST(JobDocument, MissingPartsReadAsEmpty)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bare.tvj"));
    XmlDocument bare;
    bare.appendTop(QStringLiteral("Settings"));
    bare.save(path);

    TJobDocument loaded = TJobDocument::load(path);
    EXPECT_TRUE(loaded.corpusFiles().isEmpty());
    // Without a result the type reads as 0 and loading does not fail.
    EXPECT_EQ(loaded.resultFileType(), 0);
    EXPECT_EQ(loaded.searchPatterns().childCount(), 0);
}
