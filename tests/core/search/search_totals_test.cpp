// The totals of a search are the counts of the searched text, whatever the pattern: a
// generated corpus of known structure is searched with many patterns and settings, and
// the totals are compared with counts taken from the structure itself.

#include "core/search/indexed_corpus.h"
#include "core/search/search_engine.h"
#include "core/settings/app_settings.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>
#include <random>

namespace {

using Sentence = QStringList;
using Paragraph = std::vector<Sentence>;
using Section = std::vector<Paragraph>;
using Text = std::vector<Section>;

// No unit comes out empty, since every size is at least 1. With five words in the vocabulary, even
// patterns of three terms have a fair chance of matching.
Text generateText(std::mt19937 &random)
{
    const QStringList vocabulary = {"a", "b", "c", "d", "e"};
    // Both limits are included. The generator is captured by reference, so each call moves it on;
    // a copy would draw the same numbers again.
    auto between = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    Text text(size_t(between(1, 3)));
    for (Section &section : text) {
        section.resize(size_t(between(1, 3)));
        for (Paragraph &paragraph : section) {
            paragraph.resize(size_t(between(1, 4)));
            for (Sentence &sentence : paragraph) {
                sentence.resize(between(1, 6));
                for (QString &word : sentence)
                    word = vocabulary.at(between(0, int(vocabulary.size()) - 1));
            }
        }
    }
    return text;
}

// "." ends a sentence, a line feed a paragraph, "<Sec>" a section; the last sentence
// and paragraph of a text may go without their delimiters.
QByteArray render(const Text &text, bool closeLastUnits)
{
    QString out;
    for (size_t s = 0; s < text.size(); ++s) {
        // The mark stands between sections, so a text of three sections has two of them.
        if (s > 0)
            out += QStringLiteral("<Sec>\n");
        for (const Paragraph &paragraph : text[s]) {
            for (const Sentence &sentence : paragraph)
                out += sentence.join(QLatin1Char(' ')) + QStringLiteral(". ");
            out += QLatin1Char('\n');
        }
    }
    // Each paragraph ends with these three characters, so cutting them removes the last full stop
    // and the last line feed. The expected counts do not depend on this flag: an unclosed sentence
    // or paragraph must count like a closed one.
    if (!closeLastUnits)
        out.chop(3);  // ". \n"
    return out.toUtf8();
}

// The gap is the number of words skipped between the previous term and this one: 0 and 0 for
// neighbours, 1 and 2 for "@". The values of the first term are never read.
struct PatternTerm {
    QString word;   // "*" stands for any word
    int gapMin;
    int gapMax;
};

struct Expected {
    int words = 0, sentences = 0, paragraphs = 0, sections = 0, matches = 0;
};

// Counts what a search must find and count, from the structure alone.
class ReferenceCount {
public:
    ReferenceCount(std::vector<PatternTerm> pattern, bool noBoundaryCrossing, int exclSent, int exclPara)
        : FPattern(std::move(pattern)), FNoCross(noBoundaryCrossing), FExclSent(exclSent), FExclPara(exclPara)
    {
    }

    // Adds to the totals so far, so one object is fed all the texts of a corpus. The word list is
    // local to the call, which keeps a match from running from one text into the next.
    void add(const Text &text)
    {
        // Flatten the text, remembering each word's sentence and whether it counts.
        std::vector<QString> words;
        std::vector<int> sentenceOf;
        std::vector<bool> counted;
        // Runs on through paragraphs and sections, so two words have the same number only if they
        // share a sentence.
        int sentenceId = 0;
        for (const Section &section : text) {
            // Sections count even when everything in them is excluded.
            ++FExpected.sections;
            for (const Paragraph &paragraph : section) {
                // A limit of 0 switches the exclusion off. All sentences of the paragraph count
                // towards its length, including those that are too short themselves.
                const bool paragraphOut = FExclPara > 0 && int(paragraph.size()) < FExclPara;
                FExpected.paragraphs += paragraphOut ? 0 : 1;
                for (const Sentence &sentence : paragraph) {
                    const bool out = paragraphOut || (FExclSent > 0 && int(sentence.size()) < FExclSent);
                    FExpected.sentences += out ? 0 : 1;
                    FExpected.words += out ? 0 : int(sentence.size());
                    // Words of excluded sentences stay in the list, so they still stand between
                    // their neighbours and can still end a match; they only cannot begin one.
                    for (const QString &word : sentence) {
                        words.push_back(word);
                        sentenceOf.push_back(sentenceId);
                        counted.push_back(!out);
                    }
                    ++sentenceId;
                }
            }
        }
        // A start gives at most one match, however many ways its gaps can be spent, and matches
        // may overlap because every counted word is tried.
        for (size_t start = 0; start < words.size(); ++start) {
            if (counted[start] && matchesFrom(words, sentenceOf, start, 0))
                ++FExpected.matches;
        }
    }

    const Expected &expected() const { return FExpected; }

private:
    bool fits(const QString &word, size_t term) const
    {
        return FPattern[term].word == QLatin1String("*") || FPattern[term].word == word;
    }

    // Tells whether the terms from this one on fit with this one at the given position, which must
    // lie inside the list. Shorter gaps are tried first, and a failure further on comes back here
    // for the next gap. For "b @ c d" in "b a c c d", a gap of one takes the first "c" and fails
    // at "d"; a gap of two takes the second and succeeds.
    bool matchesFrom(const std::vector<QString> &words, const std::vector<int> &sentenceOf, size_t position,
                     size_t term) const
    {
        if (!fits(words[position], term))
            return false;
        if (term + 1 == FPattern.size())
            return true;
        const PatternTerm &next = FPattern[term + 1];
        for (int gap = next.gapMin; gap <= next.gapMax; ++gap) {
            const size_t candidate = position + 1 + size_t(gap);
            // Stopping is enough, as a longer gap only leads further on, past the end or into a
            // later sentence. Comparing neighbouring terms suffices because sentence numbers never
            // go down.
            if (candidate >= words.size() || (FNoCross && sentenceOf[candidate] != sentenceOf[position]))
                break;
            if (matchesFrom(words, sentenceOf, candidate, term + 1))
                return true;
        }
        return false;
    }

    std::vector<PatternTerm> FPattern;
    bool FNoCross;
    int FExclSent;
    int FExclPara;
    Expected FExpected;
};

struct PatternCase {
    const char *text;
    std::vector<PatternTerm> terms;
};

// Text and terms state the same pattern twice and must be changed together; the gap of 1 to 2 for
// "@" also relies on the plain settings. "zzz" is not in the vocabulary, so it checks that the
// totals are complete without a single match.
const PatternCase Patterns[] = {
    {"zzz", {{"zzz", 0, 0}}},
    {"a", {{"a", 0, 0}}},
    {"*", {{"*", 0, 0}}},
    {"a b", {{"a", 0, 0}, {"b", 0, 0}}},
    {"a @ b", {{"a", 0, 0}, {"b", 1, 2}}},
    {"b @ c d", {{"b", 0, 0}, {"c", 1, 2}, {"d", 0, 0}}},
    {"c @ * @ c", {{"c", 0, 0}, {"*", 1, 2}, {"c", 1, 2}}},
    {"a a a", {{"a", 0, 0}, {"a", 0, 0}, {"a", 0, 0}}},
};

struct SettingsCase {
    bool noBoundaryCrossing;
    int exclSent;
    int exclPara;
};

// The last case combines everything: matches may cross sentences, one-word sentences are left out,
// and so are paragraphs of fewer than three sentences.
const SettingsCase SettingsCases[] = {
    {true, 0, 0}, {false, 0, 0}, {true, 3, 0}, {true, 0, 2}, {false, 2, 3},
};

QString describe(const Expected &e)
{
    return QStringLiteral("%1 %2 %3 %4 %5").arg(e.words).arg(e.sentences).arg(e.paragraphs).arg(e.sections).arg(e.matches);
}

// Must list its values in the same order as the version for Expected, since the two strings are
// compared directly.
QString describe(const TBinSet &set)
{
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(set.TotalWords)
        .arg(set.TotalSentences)
        .arg(set.TotalParagraphs)
        .arg(set.TotalSections)
        .arg(set.TotalMatches);
}

TEST(SearchTotals, EqualTheCountsOfTheText)
{
    // The fixed seed repeats the same texts on every run. The standard leaves the distribution's
    // algorithm to the library, so texts may differ between platforms, which is why the expected
    // counts are computed and not written out.
    std::mt19937 random(20240611);
    std::vector<Text> texts;
    for (int i = 0; i < 3; ++i)
        texts.push_back(generateText(random));
    for (const bool closeLastUnits : {true, false}) {
        for (const SettingsCase &settingsCase : SettingsCases) {
            usePlainStructureSettings();
            appSettings().NoBndrsCross = settingsCase.noBoundaryCrossing;
            appSettings().ExclSentLessThan = settingsCase.exclSent;
            appSettings().ExclParaLessThan = settingsCase.exclPara;
            // Built after the settings are made and shared by the patterns of the case; each
            // pattern then gets its own engine and reference count.
            IndexedCorpus corpus;
            for (size_t i = 0; i < texts.size(); ++i)
                corpus.add(QStringLiteral("t%1.txt").arg(i), render(texts[i], closeLastUnits));
            for (const PatternCase &pattern : Patterns) {
                SCOPED_TRACE(::testing::Message()
                             << "pattern \"" << pattern.text << "\", crossing " << !settingsCase.noBoundaryCrossing
                             << ", ExclSentLessThan " << settingsCase.exclSent << ", ExclParaLessThan "
                             << settingsCase.exclPara << ", closed " << closeLastUnits);
                ReferenceCount reference(pattern.terms, settingsCase.noBoundaryCrossing, settingsCase.exclSent,
                                         settingsCase.exclPara);
                for (const Text &text : texts)
                    reference.add(text);
                TSearchEngine engine;
                engine.Files = corpus.files();
                engine.Pattern = QString::fromLatin1(pattern.text);
                engine.Search();
                ASSERT_EQ(engine.BinSets.size(), 1u);
                const TBinSets &group = engine.BinSets.front();
                // The four sets place matches differently but count the same text, so all must
                // agree with the one reference.
                for (const TBinSet *set :
                     {group.bsSentence.get(), group.bsParagraphs.get(), group.bsSections.get(), group.bsText.get()}) {
                    EXPECT_EQ(describe(*set), describe(reference.expected())) << "kind " << set->Kind;
                    // Exclusions never remove a text, so this stays at the number generated.
                    EXPECT_EQ(set->TotalTexts, 3);
                    int placed = 0;
                    for (const TBin &bin : set->BinList())
                        placed += bin.Count();
                    EXPECT_EQ(placed, reference.expected().matches) << "kind " << set->Kind;
                }
            }
        }
    }
    // There is no fixture here to put the settings back for the tests that follow.
    appSettings().SetDefaults();
}

} // namespace
