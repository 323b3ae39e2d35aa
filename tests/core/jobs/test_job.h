#pragma once
// Writes small job files for tests of the batch run and of tarnvale-cli: the given
// patterns, the default settings, the corpus files and the result.

#include "core/jobs/job_document.h"
#include "core/settings/app_settings.h"

#include <QString>
#include <QStringList>
#include <vector>

struct TestPattern {
    int syntax;          // 1 word/phrase, 2 regular expression, 3 word/tag
    QString pattern;
    bool sentences = true;
    bool paragraphs = false;
    bool sections = false;
    bool texts = false;
    bool separateTexts = false;
    bool separateSections = false;
};

inline QString fixtureJobCorpusFile(const char *name)
{
    return QStringLiteral(TARNVALE_FIXTURES "/jobs/") + QString::fromUtf8(name);
}

// `adjust` may change the job's settings (those in force while it runs).
template <typename Adjust>
void writeTestJob(const QString &jobFile, const std::vector<TestPattern> &patterns, const QStringList &corpus,
                  const QString &resultFile, int resultType, Adjust adjust)
{
    TJobDocument job;
    for (const TestPattern &p : patterns) {
        TAppSettings settings;
        settings.SetDefaults();
        settings.swSyntax = p.syntax;
        settings.stWordPhrase = p.syntax == 1 ? p.pattern : QString();
        settings.stRegEx = p.syntax == 2 ? p.pattern : QString();
        settings.stWordTag = p.syntax == 3 ? p.pattern : QString();
        settings.srSent = p.sentences;
        settings.srPara = p.paragraphs;
        settings.srSect = p.sections;
        settings.srText = p.texts;
        settings.SeparateBinSetsForEachText = p.separateTexts;
        settings.SeparateBinSetsForEachSection = p.separateSections;
        job.addPattern(settings);
    }
    TAppSettings jobSettings;
    jobSettings.SetDefaults();
    adjust(jobSettings);
    job.SaveJobToXML(jobFile, jobSettings, corpus, resultFile, TJobResultType(resultType));
}

inline void writeTestJob(const QString &jobFile, const std::vector<TestPattern> &patterns, const QStringList &corpus,
                         const QString &resultFile, int resultType)
{
    writeTestJob(jobFile, patterns, corpus, resultFile, resultType, [](TAppSettings &) {});
}

// Three patterns over the two fixture files: "cat" (sentences), the expression
// "c[a-z]t" (sentences and paragraphs) and "sat" (sentences, one set per text).
inline std::vector<TestPattern> threeTestPatterns()
{
    return {
        {1, QStringLiteral("cat")},
        {2, QStringLiteral("c[a-z]t"), true, true},
        {1, QStringLiteral("sat"), true, false, false, false, true},
    };
}

inline QStringList twoTestCorpusFiles()
{
    return {fixtureJobCorpusFile("a.txt"), fixtureJobCorpusFile("b.txt")};
}
