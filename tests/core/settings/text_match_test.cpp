#include "core/settings/app_settings.h"
#include "core/settings/text_match.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace {

class TextMatchTest : public ::testing::Test {
protected:
    void SetUp() override { appSettings().SetDefaults(); }
};

struct MatchPatternCase {
    const char *text;
    const char *pattern;
    bool caseSensitive;
    bool expected;
};

TEST_F(TextMatchTest, MatchPatternCases)
{
    const MatchPatternCase cases[] = {
        {"DOG", "d*", false, true},
        {"DOG", "d*", true, false},
        {"cat", "c%t", false, true},
        {"ct", "c%t", false, true},
        {"coat", "c*t", false, true},
        {"coat", "c%t", false, false},
        {"cat", "c?at", false, false},
        {"cat", "c?t", true, true},
        {"", "*", false, true},
        {"", "*", true, true},
        {"", "%", false, true},
        {"", "%", true, true},
        {"", "*%", false, true},
        {"", "*%", true, true},
        {"", "?", false, false},
        {"", "?", true, false},
        {"", "a*", false, false},
        {"", "a*", true, false},
        {"anything", "", true, true},
        {"ab", "a%", false, true},
        {"abc", "a%", false, false},
        {"abc", "a*%", false, true},
        {"abcb", "*b", false, true},
        {"abc", "abc?", false, false},
        {"abc", "ab", false, false},
        // Folding keeps each character one: ß and ẞ meet, "SS" stays two letters.
        {"Straße", "STRASSE", false, false},
        {"Straße", "STRASSE", true, false},
        {"Straße", "STRAẞE", false, true},
        {"STRAẞE", "stra?e", false, true},
        {"Straße", "stra?e", true, false},
        // Greek final sigma and Turkish dotless i.
        {"ΟΔΟΣ", "οδος", false, true},
        {"οδός", "ΟΔΌσ", false, true},
        {"ılık", "ılık", false, true},
        {"ılık", "?l?k", false, true},
        // One character outside the Basic Multilingual Plane is one character.
        {"😀", "?", true, true},
        {"😀", "??", true, false},
        {"a𐌲b", "a%b", false, true},
        {"a𐌲𐌲b", "a?b", false, false},
    };
    for (const MatchPatternCase &c : cases) {
        appSettings().soCaseSensitive = c.caseSensitive;
        EXPECT_EQ(MatchPattern(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern)), c.expected)
            << "text '" << c.text << "' pattern '" << c.pattern << "' case sensitive " << c.caseSensitive;
    }
}

TEST_F(TextMatchTest, MatchPatternUsesTheFirstCharacterOfEachWildcardSetting)
{
    appSettings().wcStar = QStringLiteral("#x");
    appSettings().wcQuestion = QString(); // no question wildcard at all
    EXPECT_TRUE(MatchPattern(QStringLiteral("abc"), QStringLiteral("a#")));
    EXPECT_FALSE(MatchPattern(QStringLiteral("abc"), QStringLiteral("a*")));
    EXPECT_TRUE(MatchPattern(QStringLiteral("a?"), QStringLiteral("a?")));
    EXPECT_FALSE(MatchPattern(QStringLiteral("ab"), QStringLiteral("a?")));
}

TEST_F(TextMatchTest, MatchPatternFinishesOnManyStars)
{
    // Trying every span of every star in turn takes exponential time here.
    const QString text(200, u'a');
    const QString pattern = QStringLiteral("*a*a*a*a*a*a*a*a*a*a*a*a*b");
    EXPECT_FALSE(MatchPattern(text, pattern));
    EXPECT_TRUE(MatchPattern(text + u'b', pattern));
}

struct IsWildCardCase {
    const char *text;
    const char *pattern;
    int start;
    int expected;
};

TEST_F(TextMatchTest, IsWildCardCases)
{
    const IsWildCardCase cases[] = {
        {"xx<Sec>yy", "<Sec>", 3, 8},
        {"xx<Sec>yy", "<Sec>", 1, 0},
        {"xx<sec>yy", "<SEC>", 3, 8},
        {"Chapter 7 begins", "Chapter ?", 1, 10},
        {"Chapter 7 begins", "Chapter*", 1, 8},
        {"Chapter 7 begins", "", 1, 0},
        {"abc", "a?c", 1, 4},
        {"ac", "a?c", 1, 0},
        {"ac", "a%c", 1, 3},
        {"abc", "a%c", 1, 4},
        {"abbc", "a%c", 1, 0},
        {"abbbcxc", "a*c", 1, 6},
        {"abc", "ab?", 1, 4},
        {"ab", "ab?", 1, 0},
        {"ab", "ab%", 1, 3},
        {"ab", "ab*", 1, 3},
        // The first b leaves no single character before the d; the second one does.
        {"abxcbyd", "a*b?d", 1, 8},
        // Wildcards in a row: a question still spans one character, a percent one or none.
        {"axyb", "a??b", 1, 5},
        {"axyzb", "a??b", 1, 0},
        {"axc", "a%?c", 1, 4},
        {"axyc", "a%?c", 1, 5},
        {"axyzc", "a%?c", 1, 0},
        {"axyzc", "a*?c", 1, 6},
        // An empty wildcard piece at the end of the text does not excuse what follows it.
        {"a", "a**c", 1, 0},
        {"a", "a**", 1, 2},
        {"xy", "*", 3, 3},
        {"xy", "x", 0, 0},
        {"xy", "y", 4, 0},
        // A character outside the Basic Multilingual Plane is one character (two units).
        {"x😀y", "x?y", 1, 5},
        {"x😀y", "x??y", 1, 0},
        {"x😀😀y", "x??y", 1, 7},
        {"x😀y", "x%y", 1, 5},
        {"Chapter 😀 begins", "Chapter ?", 1, 11},
        {"𐐨x", "𐐀?", 1, 4},
        // Folding keeps lengths: ß and ẞ meet.
        {"STRAẞE!", "straße", 1, 7},
    };
    for (const IsWildCardCase &c : cases) {
        EXPECT_EQ(IsWildCard(QString::fromUtf8(c.text), QString::fromUtf8(c.pattern), c.start, false), c.expected)
            << "text '" << c.text << "' pattern '" << c.pattern << "' start " << c.start;
    }
}

TEST_F(TextMatchTest, IsWildCardUsesWholeWildcardTextsAndTheTieRule)
{
    TAppSettings &settings = appSettings();
    settings.wcStar = QStringLiteral("..");
    EXPECT_EQ(IsWildCard(QStringLiteral("abbbc"), QStringLiteral("a..c"), 1, false), 6);
    EXPECT_EQ(IsWildCard(QStringLiteral("a.c"), QStringLiteral("a.c"), 1, false), 4);

    settings.SetDefaults();
    settings.wcQuestion = settings.wcPercent = QStringLiteral("#");
    EXPECT_EQ(IsWildCard(QStringLiteral("ac"), QStringLiteral("a#c"), 1, false), 0) << "question wins over percent";
    EXPECT_EQ(IsWildCard(QStringLiteral("abc"), QStringLiteral("a#c"), 1, false), 4);

    settings.SetDefaults();
    settings.wcPercent = QStringLiteral("*");
    EXPECT_EQ(IsWildCard(QStringLiteral("abbc"), QStringLiteral("a*c"), 1, false), 5) << "star wins over percent";

    settings.SetDefaults();
    settings.wcPercent.clear();
    EXPECT_EQ(IsWildCard(QStringLiteral("ac"), QStringLiteral("a%c"), 1, false), 0) << "empty setting is no wildcard";
    EXPECT_EQ(IsWildCard(QStringLiteral("a%c"), QStringLiteral("a%c"), 1, false), 4);
}

TEST_F(TextMatchTest, TagsAreSkippedOnlyWhenAsked)
{
    const QString text = QStringLiteral("x<tag>a<b>b");
    EXPECT_EQ(PosAlt(QStringLiteral("AB"), text, 1, true), 7);
    EXPECT_EQ(PosAlt(QStringLiteral("AB"), text, 1, false), 0);
    EXPECT_EQ(PosAlt(QStringLiteral("TAG"), text, 1, false), 3);
    EXPECT_EQ(PosAlt(QStringLiteral("tag"), text, 1, true), 0);

    EXPECT_TRUE(StrCompAlt(QStringLiteral("Ab"), QStringLiteral("a<x>B"), 1, true));
    EXPECT_FALSE(StrCompAlt(QStringLiteral("Ab"), QStringLiteral("a<x>B"), 1, false));
    EXPECT_FALSE(StrCompAlt(QStringLiteral("abc"), QStringLiteral("ab"), 1, false)) << "text ends first";

    EXPECT_EQ(CountCharsAlt(QStringLiteral("a<x>bc"), 1, 6, true), 3);
    EXPECT_EQ(CountCharsAlt(QStringLiteral("a<x>bc"), 1, 6, false), 6);
    EXPECT_EQ(incPosAlt(QStringLiteral("a<x>bc"), 1, 2, true), 6);
    EXPECT_EQ(incPosAlt(QStringLiteral("a<x>bc"), 1, 2, false), 3);
    EXPECT_EQ(incPosAlt(QStringLiteral("ab"), 1, 5, true), 6) << "positions past the end count";
}

TEST_F(TextMatchTest, IsWildCardSkipsTagsInsideTheHeading)
{
    const QString text = QStringLiteral("<b>Chap</b>ter 7");
    EXPECT_EQ(IsWildCard(text, QStringLiteral("Chapter ?"), 1, true), 17);
    EXPECT_EQ(IsWildCard(text, QStringLiteral("Chapter ?"), 1, false), 0);
    // The gap of a question mark counts no tag characters.
    EXPECT_EQ(IsWildCard(QStringLiteral("a<i>x</i>c"), QStringLiteral("a?c"), 1, true), 11);
    // A literal after a star is not looked for inside the literal before it.
    EXPECT_EQ(IsWildCard(QStringLiteral("a<x>b"), QStringLiteral("ab*b"), 1, true), 0);
}

TEST_F(TextMatchTest, TagMarkersOfSeveralCharacters)
{
    TAppSettings &settings = appSettings();
    settings.TagStart = QStringLiteral("<!--");
    settings.TagStop = QStringLiteral("-->");
    EXPECT_EQ(CountCharsAlt(QStringLiteral("a<!--x-->b"), 1, 10, true), 2);
    EXPECT_EQ(PosAlt(QStringLiteral("ab"), QStringLiteral("<a<!--x-->b"), 1, true), 2);
}

TEST_F(TextMatchTest, WordSplitting)
{
    const TCharSet space = StringToCharSet(QStringLiteral(" "));
    const QString text = QStringLiteral("  a  bb ");
    EXPECT_EQ(WordCount(text, space), 2);
    EXPECT_EQ(WordPosition(1, text, space), 3);
    EXPECT_EQ(WordPosition(2, text, space), 6);
    EXPECT_EQ(WordPosition(3, text, space), 0);
    EXPECT_EQ(WordPosition(0, text, space), 0);
    EXPECT_EQ(ExtractWord(2, text, space), QStringLiteral("bb"));
    EXPECT_EQ(ExtractWord(3, text, space), QString());
    EXPECT_EQ(WordCount(QString(), space), 0);
    EXPECT_EQ(WordCount(QStringLiteral("   "), space), 0);
    EXPECT_EQ(ExtractWord(1, QStringLiteral("one"), space), QStringLiteral("one"));
}

TEST_F(TextMatchTest, CharacterSetsHoldAnyCharacter)
{
    // U+0141 has the low byte 0x41, the letter A, which once stood for it.
    const TCharSet set = StringToCharSet(QStringLiteral("\u0141,\U0001F600"));
    EXPECT_TRUE(set.has(','));
    EXPECT_TRUE(set.contains(0x141));
    EXPECT_FALSE(set.contains('A'));
    EXPECT_TRUE(set.contains(0x1F600));
    EXPECT_EQ(WordCount(QStringLiteral("x\u0141y"), set), 2);
    EXPECT_EQ(ExtractWord(2, QStringLiteral("x\U0001F600y"), set), QStringLiteral("y"));
    EXPECT_EQ(WordCount(QStringLiteral("Ay"), set), 1);
}

TEST_F(TextMatchTest, ExcludeWildcardsKeepsASpaceDelimiter)
{
    TAppSettings &settings = appSettings();
    const TCharSet delims = StringToCharSet(settings.WrdDelims + QStringLiteral("*?%"));

    const TCharSet withSpace = ExcludeWildcards(delims);
    EXPECT_TRUE(withSpace.has(' '));
    EXPECT_TRUE(withSpace.has('_'));
    EXPECT_FALSE(withSpace.has('*'));
    EXPECT_FALSE(withSpace.has('?'));
    EXPECT_FALSE(withSpace.has('%'));

    settings.psDelimeter = QStringLiteral("_");
    const TCharSet withLowLine = ExcludeWildcards(delims);
    EXPECT_FALSE(withLowLine.has('_'));
    EXPECT_TRUE(withLowLine.has(' '));
    EXPECT_TRUE(withLowLine.has(','));
}

TEST_F(TextMatchTest, RemoveTags)
{
    EXPECT_EQ(RemoveTags(QStringLiteral("a<b>c</b>d>e")), QStringLiteral("acde"));
    EXPECT_EQ(RemoveTags(QStringLiteral("a<b")), QStringLiteral("a"));
    appSettings().TagStart = QStringLiteral("[");
    EXPECT_EQ(RemoveTags(QStringLiteral("[a]<b>c")), QStringLiteral("[a]c")) << "tag settings play no part";
}

} // namespace

namespace {

// The scanner form of 8-bit text: one character per byte.
QString scannerForm(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes);
}

} // namespace

TEST_F(TextMatchTest, EightBitDelimitersAreWholeUtf8Sequences)
{
    struct Case {
        const char *name;
        QByteArray bytes;
        int index;
        int units;  // of the delimiter that begins at index, 0: none
    };
    const TCharSet delims = StringToCharSet(appSettings().WrdDelims);
    const Case cases[] = {
        {"a typographic apostrophe", "don\xE2\x80\x99t", 3, 3},
        {"a no-break space", "a\xC2\xA0" "b", 1, 2},
        {"an ideographic space", "\xE3\x80\x80", 0, 3},
        {"a kana letter", "\xE3\x81\x93", 0, 0},
        {"a continuation byte alone", "\x99", 0, 0},
        {"a sequence cut short", "a\xE2\x80", 1, 0},
        {"an overlong no-break space", "\xE0\x82\xA0", 0, 0},
        {"a Windows-1252 quote", "\x93word\x94", 0, 0},
        {"an ASCII delimiter", "a,b", 1, 1},
    };
    for (const Case &c : cases) {
        const QString text = scannerForm(c.bytes);
        EXPECT_EQ(delims.lengthAt(text, c.index, TextForm::EightBit), c.units) << c.name;
    }
    // Backwards: the delimiter that ends at a byte.
    const QString quoted = scannerForm("x\xE2\x80\x94" "A");
    EXPECT_EQ(delims.lengthEndingAt(quoted, 3, TextForm::EightBit), 3);
    EXPECT_EQ(delims.lengthEndingAt(quoted, 2, TextForm::EightBit), 0);
}
