/*
 * Checks how a search pattern is cut into terms and how those terms are matched against the words
 * of a dictionary. Parsing alone gives the terms, tags, gaps and the verdict whether the pattern
 * can match; preparing a dictionary then marks which slots each entry can fill, and the marks last
 * until they are released. Both steps work under the global settings, so a test sets syntax, mode
 * and case before it parses.
 */
#include "core/common/errors.h"
#include "core/indexing/index_dictionary.h"
#include "core/search/search_pattern.h"
#include "core/settings/app_settings.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace {

class SearchPatternTest : public ::testing::Test {
protected:
    // The settings are shared by the whole process, so they are reset on both sides: a test that
    // turned soWords off would otherwise hand that on to the next.
    void SetUp() override { appSettings().SetDefaults(); }
    void TearDown() override { appSettings().SetDefaults(); }

    // The slots each entry fills, as "WORD/POS:slots".
    QStringList slotsOf(const QString &pattern)
    {
        FPattern.ParcePattern(pattern);
        FPattern.PrepareDictionary(FDictionary);
        QStringList result;
        for (int entry = 0; entry < FDictionary.ItemsCount(); ++entry) {
            QString filled;
            // Slot numbers are strung together: an entry that fills slots 0 and 1 ends in ":01",
            // one that fills none in a bare colon.
            for (int slot = 0; slot < FPattern.SlotCount(); ++slot)
                filled += FPattern.Fills(entry, slot) ? QString::number(slot) : QString();
            const TDicItem &item = FDictionary.ItemByIndex(entry);
            result.append(item.sWord + QLatin1Char('/') + item.sPOS + QLatin1Char(':') + filled);
        }
        // Releasing must wait until the loop has read the marks.
        FPattern.UnPrepareDictionary();
        return result;
    }

    void addEntries(std::initializer_list<std::pair<const char *, const char *>> entries)
    {
        for (const auto &[word, pos] : entries)
            FDictionary.AddWord(QString::fromUtf8(word), QString::fromUtf8(pos));
    }

    TIndexDictionary FDictionary;
    SearchPattern FPattern;
};

TEST_F(SearchPatternTest, WordModeTermsAndPartsOfSpeech)
{
    struct Row {
        const char *pattern;
        QStringList terms;
        QStringList termsPos;
        QStringList slotTerms;
        bool canMatch;
    };
    // "@" is a term but no slot, as no word has to fill it. A pattern that begins or ends with it,
    // or has two in a row, cannot match. Of "a&b&c" only the first tag is kept, and "&JJ", with
    // nothing before the sign, gives the word JJ.
    const Row rows[] = {
        {"computer @ program", {"computer", "@", "program"}, {"", "", ""}, {"computer", "program"}, true},
        {"  can&MD   a&b&c ", {"can", "a"}, {"MD", "b"}, {"can", "a"}, true},
        {"the &JJ", {"the", "JJ"}, {"", ""}, {"the", "JJ"}, true},
        {"@ b", {"@", "b"}, {"", ""}, {"b"}, false},
        {"a @", {"a", "@"}, {"", ""}, {"a"}, false},
        {"a @ @ b", {"a", "@", "@", "b"}, {"", "", "", ""}, {"a", "b"}, false},
        {"", {}, {}, {}, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.pattern);
        // The rows share one FPattern, so each parse has to drop the terms of the last: the empty
        // row would otherwise still show those of "a @ @ b".
        FPattern.ParcePattern(QString::fromUtf8(row.pattern));
        EXPECT_EQ(FPattern.Terms(), row.terms);
        EXPECT_EQ(FPattern.TermsPos(), row.termsPos);
        EXPECT_EQ(FPattern.SlotTerms(), row.slotTerms);
        EXPECT_EQ(FPattern.CanMatch(), row.canMatch);
    }
}

TEST_F(SearchPatternTest, CharacterModeTermsAndGaps)
{
    appSettings().soWords = false;
    // The leading "*" and the trailing "?" leave no term, since nothing stands on their outer side
    // to be kept apart.
    FPattern.ParcePattern(QStringLiteral("*ab%c?"));
    EXPECT_EQ(FPattern.Terms(), QStringList({"a", "b", "%", "c"}));
    EXPECT_EQ(FPattern.SlotTerms(), QStringList({"a", "b", "c"}));
    EXPECT_EQ(FPattern.GapBefore(1).max, 0);
    EXPECT_EQ(FPattern.GapBefore(2).min, 0);
    EXPECT_EQ(FPattern.GapBefore(2).max, 1);

    FPattern.ParcePattern(QStringLiteral("a b*?c"));
    EXPECT_EQ(FPattern.SlotTerms(), QStringList({"a", " ", "b", "c"}));
    // The "?" needs one character and the "*" adds from 0 to 100, hence 1 to 101.
    EXPECT_EQ(FPattern.GapBefore(3).min, 1);
    EXPECT_EQ(FPattern.GapBefore(3).max, 101);
}

TEST_F(SearchPatternTest, WildcardsCaseAndPartOfSpeech)
{
    addEntries({{"COLOUR", "NN"}, {"COLOR", "NN"}, {"Colour", "NN"}, {"COLR", "NN"}, {"CAN", "MD"}, {"CAN", "NN"}});
    EXPECT_EQ(slotsOf(QStringLiteral("colo%r")),
              QStringList({"COLOUR/NN:0", "COLOR/NN:0", "Colour/NN:0", "COLR/NN:", "CAN/MD:", "CAN/NN:"}));
    appSettings().soCaseSensitive = true;
    EXPECT_EQ(slotsOf(QStringLiteral("Colo%r")).filter(QStringLiteral(":0")), QStringList({"Colour/NN:0"}));
    appSettings().soCaseSensitive = false;

    appSettings().swSyntax = 3;
    EXPECT_EQ(slotsOf(QStringLiteral("can&MD")).filter(QStringLiteral(":0")), QStringList({"CAN/MD:0"}));
    EXPECT_EQ(slotsOf(QStringLiteral("can")).filter(QStringLiteral(":0")), QStringList({"CAN/MD:0", "CAN/NN:0"}));
    // Slot 0 takes a word in c with any tag, slot 1 any word whose tag fits "N%", so only CAN/NN
    // fills both.
    EXPECT_EQ(slotsOf(QStringLiteral("c* *&N%")).filter(QStringLiteral("CAN")),
              QStringList({"CAN/MD:0", "CAN/NN:01"}));
}

TEST_F(SearchPatternTest, RegularExpressionsSearchInsideWords)
{
    appSettings().swSyntax = 2;
    addEntries({{"CONCATENATE", ""}, {"CAT", ""}, {"DOG", ""}});
    EXPECT_EQ(slotsOf(QStringLiteral("cat")), QStringList({"CONCATENATE/:0", "CAT/:0", "DOG/:"}));
    // The space separates two expressions. The anchors keep CONCATENATE out of slot 0, but its O
    // puts it in slot 1.
    EXPECT_EQ(slotsOf(QStringLiteral("^cat$ o")), QStringList({"CONCATENATE/:1", "CAT/:0", "DOG/:1"}));
}

TEST_F(SearchPatternTest, InvalidRegularExpressionQuotesItAndReleasesTheMarks)
{
    appSettings().swSyntax = 2;
    addEntries({{"CAT", ""}});
    FPattern.ParcePattern(QStringLiteral("cat [a-"));
    try {
        FPattern.PrepareDictionary(FDictionary);
        FAIL() << "no error";
    } catch (const RegexError &error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("invalid regular expression \"[a-\": ")))
            << error.what();
    }
    // CAT fits the first, valid expression, so a mark left behind by the failed preparation would
    // show here.
    EXPECT_FALSE(FPattern.Fills(0, 0));
}

// Past the engine's match limit a word is neither a match nor a non-match: the search
// stops with the expression and the word named instead of counting it out.
TEST_F(SearchPatternTest, ExpressionTheEngineCannotFinishOnAWordIsAnError)
{
    appSettings().swSyntax = 2;
    // The nested repeats can split 39 letters A in 2^38 ways, and the B after them makes "$" fail
    // for each.
    const QString word = QString(39, u'A') + u'B';
    addEntries({{"AAA", ""}, {"CAT", ""}});
    EXPECT_EQ(slotsOf(QStringLiteral("(a+)+$|b")), QStringList({"AAA/:0", "CAT/:"}))
        << "words the engine finishes on are marked as before";
    addEntries({{word.toUtf8().constData(), ""}});
    FPattern.ParcePattern(QStringLiteral("(a+)+$|b"));
    try {
        FPattern.PrepareDictionary(FDictionary);
        FAIL() << "no error";
    } catch (const RegexError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("regular expression \"(a+)+$|b\" is too complex: the expression "
                                                  "engine could not finish matching it on the word \"")
                                       + word + u'"');
    }
    EXPECT_FALSE(FPattern.Fills(0, 0)) << "the marks are released";
}

// Entries indexed after one search are marked by the next.
TEST_F(SearchPatternTest, EveryPreparationCoversTheWholeDictionary)
{
    addEntries({{"A", ""}});
    EXPECT_EQ(slotsOf(QStringLiteral("b")), QStringList({"A/:"}));
    addEntries({{"B", ""}});
    EXPECT_EQ(slotsOf(QStringLiteral("b")), QStringList({"A/:", "B/:0"}));
}

} // namespace
