/*
 * Checks the compiled matcher against IsWildCard, which takes the pattern and start on each call,
 * and MatchPattern, which tests a whole string. Generated patterns and texts go through matchAt
 * and matchAtSkippingTags, and the results are compared start by start. Positions are 1-based and
 * a match is reported as the position just after it, so 0 means no match and a result equal to the
 * start means an empty match. The tests work on one shared settings object, which the fixture
 * resets before each of them.
 */
#include "core/settings/app_settings.h"
#include "core/settings/text_match.h"
#include "core/settings/wildcard_matcher.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

class WildcardMatcherTest : public ::testing::Test {
protected:
    // Some tests change wcStar, TagStart or TagStop in the shared settings, and without this reset
    // a later test would run with their values.
    void SetUp() override { appSettings().SetDefaults(); }
};

// A small fixed generator, so every run tries the same cases.
class CaseGenerator {
public:
    int below(int bound)
    {
        FState = FState * 6364136223846793005ULL + 1442695040888963407ULL;
        // The shift leaves 31 bits, and bound must be above 0 because it is the divisor.
        return int((FState >> 33) % uint64_t(bound));
    }

    QString word(const char *alphabet, int alphabetSize, int maxLength)
    {
        QString result;
        // The length runs from 0 to maxLength, so a word can be empty; the tests skip empty
        // patterns.
        const int length = below(maxLength + 1);
        for (int i = 0; i < length; ++i)
            result.append(QChar::fromLatin1(alphabet[below(alphabetSize)]));
        return result;
    }

private:
    uint64_t FState = 20240607;
};

// The ends e >= start at which text[start, e) matches the whole pattern.
bool someMatchEndsAfter(const QString &text, const QString &pattern, int start)
{
    // The end is exclusive: for "ab" and start 1 this tries "", "a" and "ab". When start is size +
    // 2 the loop does not run and the answer is false.
    for (int end = start; end <= text.size() + 1; ++end) {
        if (MatchPattern(text.mid(start - 1, end - start), pattern))
            return true;
    }
    return false;
}

TEST_F(WildcardMatcherTest, AgreesWithIsWildCardAndMatchesWholePatterns)
{
    CaseGenerator generator;
    for (int p = 0; p < 400; ++p) {
        const QString pattern = generator.word("ab*?%", 5, 6);
        if (pattern.isEmpty())
            continue;
        // One matcher serves texts of every length, as in the indexer.
        const WildcardMatcher matcher(pattern);
        for (int t = 0; t < 25; ++t) {
            // Capitals occur in the texts but not in the patterns, so the functions must also
            // agree on letter case.
            const QString text = generator.word("abAB", 4, 9);
            for (int start = 1; start <= text.size() + 2; ++start) {
                const int result = matcher.matchAt(text, start);
                const QString row = QStringLiteral("pattern '%1' text '%2' start %3").arg(pattern, text).arg(start);
                ASSERT_EQ(result, IsWildCard(text, pattern, start, false)) << row.toStdString();
                if (result > 0) {
                    ASSERT_TRUE(MatchPattern(text.mid(start - 1, result - start), pattern))
                        << row.toStdString() << " result " << result;
                } else {
                    ASSERT_FALSE(someMatchEndsAfter(text, pattern, start)) << row.toStdString();
                }
            }
        }
    }
}

// Markup tags are inserted between the characters of a plain text; matching the tagged
// text with tags skipped must give the plain text's result, moved to the tagged positions.
TEST_F(WildcardMatcherTest, SkippingTagsMatchesAsIfTheTagsWereNotThere)
{
    CaseGenerator generator;
    for (int p = 0; p < 300; ++p) {
        const QString pattern = generator.word("ab*?%", 5, 5);
        if (pattern.isEmpty())
            continue;
        const WildcardMatcher matcher(pattern);
        for (int t = 0; t < 20; ++t) {
            const QString plain = generator.word("ab", 2, 7);
            QString tagged;
            std::vector<int> taggedPosition; // of each plain character, 1-based
            for (const QChar c : plain) {
                if (generator.below(3) == 0)
                    tagged += u'<' + generator.word("ab", 2, 2) + u'>';
                tagged += c;
                // The size after appending is the 1-based position of the character just added:
                // "<a>ab" records 4 and 5.
                taggedPosition.push_back(int(tagged.size()));
            }
            if (generator.below(2) == 0)
                tagged += QStringLiteral("<b>");
            for (int start = 1; start <= plain.size(); ++start) {
                const int plainEnd = matcher.matchAt(plain, start);
                // An empty match stays at its start. Otherwise the last matched character has
                // index plainEnd - 2, and the end is one past its tagged position. With "ab"
                // tagged as "a<b>b" the positions are 1 and 5, so plainEnd 3 becomes 5 + 1 = 6,
                // and a tag after the match is left out.
                const int expected = plainEnd == 0 ? 0
                    : plainEnd == start            ? taggedPosition[size_t(start - 1)]
                                                   : taggedPosition[size_t(plainEnd - 2)] + 1;
                const int taggedStart = taggedPosition[size_t(start - 1)];
                ASSERT_EQ(matcher.matchAtSkippingTags(tagged, taggedStart), expected)
                    << QStringLiteral("pattern '%1' text '%2' start %3").arg(pattern, tagged).arg(taggedStart).toStdString();
                ASSERT_EQ(IsWildCard(tagged, pattern, taggedStart, true), expected);
            }
        }
    }
}

TEST_F(WildcardMatcherTest, KeepsTheWildcardsOfItsCompileTime)
{
    const WildcardMatcher matcher(QStringLiteral("a*c"));
    appSettings().wcStar = QStringLiteral("#");
    EXPECT_EQ(matcher.matchAt(u"abbc", 1), 5);
    // IsWildCard reads the settings when called, so the star is now an ordinary character to it
    // and "abbc" no longer fits.
    EXPECT_EQ(IsWildCard(QStringLiteral("abbc"), QStringLiteral("a*c"), 1, false), 0);
}

TEST_F(WildcardMatcherTest, EmptyPattern)
{
    WildcardMatcher matcher;
    EXPECT_TRUE(matcher.isEmpty());
    EXPECT_EQ(matcher.matchAt(u"abc", 1), 0);
    matcher.compile(QStringLiteral("a"));
    EXPECT_FALSE(matcher.isEmpty());
    EXPECT_EQ(matcher.matchAt(u"abc", 1), 2);
    matcher.compile(QString());
    EXPECT_TRUE(matcher.isEmpty());
}

TEST_F(WildcardMatcherTest, SkippingTagsFollowsTheTagSettings)
{
    const WildcardMatcher matcher(QStringLiteral("ab"));
    EXPECT_EQ(matcher.matchAtSkippingTags(u"a<x>b", 1), 6);
    appSettings().TagStart = QStringLiteral("[");
    appSettings().TagStop = QStringLiteral("]");
    // The same matcher is used without recompiling, so the tag delimiters must be read at match
    // time. Now "<" is plain text that stands between a and b.
    EXPECT_EQ(matcher.matchAtSkippingTags(u"a<x>b", 1), 0);
    EXPECT_EQ(matcher.matchAtSkippingTags(u"a[x]b", 1), 6);
}

TEST_F(WildcardMatcherTest, FinishesOnManyStarsOverALongText)
{
    // Backtracking over every occurrence of every literal is exponential here.
    const QString text(1000, u'a');
    const WildcardMatcher matcher(QStringLiteral("*a*a*a*a*a*a*a*b"));
    EXPECT_EQ(matcher.matchAt(text, 1), 0);
    EXPECT_EQ(matcher.matchAt(text + u'b', 1), 1002);
}

} // namespace
