/*
 * Builds the corpora that search tests run on and turns search results into text that tests can
 * compare. Call usePlainStructureSettings before add, because a file is indexed under the settings
 * in force at that moment. The pointers from files then go to an engine, and after its search the
 * engine or one of its bin sets goes to a describe function. The settings are shared through
 * appSettings, so they outlast the corpus and the test that changed them.
 */
#include "core/search/indexed_corpus.h"

#include "core/search/file_name_cache.h"
#include "core/settings/app_settings.h"
#include "support/test_files.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <gtest/gtest.h>

void usePlainStructureSettings()
{
    // The reset comes first so that changes from an earlier test do not leak in; run later, it
    // would undo the assignments below.
    TAppSettings &settings = appSettings();
    settings.SetDefaults();
    settings.tsSentencesType = 1;
    settings.tsSentencesDelimiters = QStringLiteral(".");
    settings.tsSentencesAbbrevDetect = false;
    settings.tsSentencesIncQuotes = false;
    settings.tsSentencesCapital = false;
    settings.tsParagraphsType = 1;
    settings.tsSectionsType = 0;
    settings.tsSectionsStart = QStringLiteral("<Sec>");
    settings.tsSectionsStop.clear();
    settings.psOutsideOfWord = false;
    settings.psEmbeddedInWord = false;
    settings.swSyntax = 1;
}

TIndexedFile &IndexedCorpus::add(const QString &name, const QByteArray &text)
{
    const QString path = writeTestFile(FDir.filePath(name), text);
    auto indexed = std::make_unique<TIndexedFile>();
    indexed->SetFileName(path);
    // A non-fatal check, since gtest's ASSERT macros need a function that returns void; a file
    // that fails here is reported but still added.
    EXPECT_TRUE(indexed->Parced()) << path.toStdString();
    // The vector holds pointers, so references returned by earlier calls stay valid when it grows.
    FFiles.push_back(std::move(indexed));
    return *FFiles.back();
}

// Lists the files in the order they were added; the corpus keeps ownership and must outlive any
// engine using them.
std::vector<TIndexedFile *> IndexedCorpus::files() const
{
    std::vector<TIndexedFile *> result;
    for (const auto &file : FFiles)
        result.push_back(file.get());
    return result;
}

QStringList describeMatches(const TBinSet &set)
{
    std::vector<TMatch> matches;
    for (const TBin &bin : set.BinList())
        for (const TMatch &match : bin.Matches())
            matches.push_back(match);
    // Matches were gathered bin by bin; those with equal offsets, as two files can give, keep that
    // order.
    std::stable_sort(matches.begin(), matches.end(),
                     [](const TMatch &a, const TMatch &b) { return a.BeginOffest < b.BeginOffest; });
    // True for sets that count distance in sentences. In a sentence set, a match 2 words from the
    // start and 3 from the end at 40 percent gives "2/3:40".
    const bool sentences = set.Kind != bskSentence;
    QStringList result;
    for (const TMatch &match : matches)
        result.append(QStringLiteral("%1/%2:%3")
                          .arg(match.FromBeginning(sentences))
                          .arg(match.FromEnd(sentences))
                          .arg(match.Percent));
    return result;
}

QString describeTotals(const TBinSet &set)
{
    return QStringLiteral("%1 %2 %3 %4 %5 %6")
        .arg(set.TotalWords)
        .arg(set.TotalSentences)
        .arg(set.TotalParagraphs)
        .arg(set.TotalSections)
        .arg(set.TotalMatches)
        .arg(set.TotalTexts);
}

namespace {

QString fileNameOf(int fileNameIndex)
{
    // The folder is temporary and differs between runs, so it is dropped to keep expected text
    // stable.
    return QFileInfo(cachedFileName(fileNameIndex)).fileName();
}

} // namespace

QStringList describeSearch(const TSearchEngine &engine)
{
    QStringList lines;
    for (const TBinSets &group : engine.BinSets) {
        for (const TBinSet *set :
             {group.bsSentence.get(), group.bsParagraphs.get(), group.bsSections.get(), group.bsText.get()}) {
            if (!set)
                continue;
            // The three strings go into one arg call, so a percent sign inside a name is not taken
            // for a later placeholder.
            lines.append(QStringLiteral("set %1 text '%2' section '%3': %4")
                             .arg(int(set->Kind))
                             .arg(set->TextName, set->SectionName, describeTotals(*set)));
            QStringList baseline;
            for (const qint64 words : set->Baseline.binWords)
                baseline.append(QString::number(words));
            for (const TextShare &part : set->Baseline.parts)
                baseline.append(QStringLiteral("%1:%2/%3").arg(part.name).arg(part.words).arg(part.matches));
            lines.append(QStringLiteral(" baseline ") + baseline.join(u' '));
            for (const TBin &bin : set->BinList()) {
                lines.append(QStringLiteral(" bin %1 %2..%3: %4")
                                 .arg(int(bin.BinType))
                                 .arg(bin.ValFrom)
                                 .arg(bin.ValTo)
                                 .arg(bin.Count()));
                // Matches stay in bin order, unsorted, so comparing two descriptions also compares
                // the order within bins.
                for (int i = 0; i < bin.Count(); ++i) {
                    const TMatch match = bin.GetMatch(i);
                    lines.append(QStringLiteral("  %1 %2 %3 %4 %5% at %6..%7 line %8 of %9%10")
                                     .arg(match.WordsFromBeginning)
                                     .arg(match.WordsFromEnd)
                                     .arg(match.SentecesFromBeginning)
                                     .arg(match.SentecesFromEnd)
                                     .arg(match.Percent)
                                     .arg(match.BeginOffest)
                                     .arg(match.EndOffset)
                                     .arg(match.LineNo)
                                     .arg(fileNameOf(match.FileNameIndex),
                                          match.isUnicode ? QStringLiteral(" (UTF-16)") : QString()));
                }
            }
        }
    }
    return lines;
}
