// Case-insensitive searching finds everything the case-sensitive search of the same
// pattern finds, in every syntax, over German, Greek and Turkish words; and wildcards
// count characters, so a character outside the Basic Multilingual Plane (a surrogate
// pair) is one, in words and in character mode. Each row runs over a UTF-8 and a
// UTF-16 file.
#include "core/indexing/indexing_test_support.h"

#include "core/results/corpus_files.h"
#include "core/results/search_concordance.h"
#include "support/qt_print.h"

#include <algorithm>
#include <ostream>
#include <set>

namespace {

enum Syntax { kWildcards = 1, kRegularExpression = 2, kWordAndTag = 3 };

struct SearchRow {
    const char *name;
    Syntax syntax;
    QString pattern;
    int caseInsensitive;  // matches without regard to case
    int caseSensitive;    // matches with it
    bool words = true;    // word mode; false: character mode
};

void PrintTo(const SearchRow &row, std::ostream *out)
{
    *out << row.name;
}

class UnicodeMatching : public IndexingTest {
protected:
    // The offsets of the matches of `row` over `text` with the case setting given.
    std::set<qint64> matches(const SearchRow &row, const QString &text, bool utf16, bool caseSensitive)
    {
        appSettings().SetDefaults();
        appSettings().soCaseSensitive = caseSensitive;
        appSettings().swSyntax = row.syntax;
        appSettings().soWords = row.words;
        TIndexedFile file;
        file.SetFileName(writeFile(QStringLiteral("corpus.txt"), utf16 ? utf16Bytes(text, false) : text.toUtf8()));
        EXPECT_TRUE(file.Parced());
        std::set<qint64> offsets;
        const TBin found = searchAllMatches({&file}, row.pattern);
        for (const TMatch &match : found.Matches())
            offsets.insert(match.BeginOffest);
        return offsets;
    }

    void check(const SearchRow &row, const QString &text)
    {
        for (const bool utf16 : {false, true}) {
            const std::string encoding = utf16 ? "UTF-16" : "UTF-8";
            const std::set<qint64> sensitive = matches(row, text, utf16, true);
            const std::set<qint64> insensitive = matches(row, text, utf16, false);
            EXPECT_EQ(int(sensitive.size()), row.caseSensitive) << encoding;
            EXPECT_EQ(int(insensitive.size()), row.caseInsensitive) << encoding;
            EXPECT_TRUE(std::includes(insensitive.begin(), insensitive.end(), sensitive.begin(), sensitive.end()))
                << encoding << ": the case-insensitive search misses a match of the case-sensitive one";
        }
    }
};

// Regression: words were compared fully upper-cased, ß becoming SS, so in the default
// case-insensitive mode "^straße$", "stra?e", "gro?" and "ß" found nothing.
const QString kWords = u"Straße<w NOUN> STRAẞE<w NOUN> strasse<w NOUN> groß<w ADJ> GROẞ<w ADJ> ß<w X> ẞ<w X> "
                       "οδός<w NOUN> ΟΔΌΣ<w NOUN> Σίσυφος<w PROPN> ılık<w ADJ> ILIK<w ADJ> İstanbul<w PROPN> "
                       "istanbul<w PROPN> Işık<w PROPN>"_qs;

const SearchRow kCaseRows[] = {
    {"word with sharp s", kWildcards, u"Straße"_qs, 2, 1},
    {"question mark for sharp s", kWildcards, u"Stra?e"_qs, 2, 1},
    {"question mark after gro", kWildcards, u"gro?"_qs, 2, 1},
    {"sharp s alone", kWildcards, u"ß"_qs, 2, 1},
    {"double s does not find sharp s", kWildcards, u"strasse"_qs, 1, 1},
    {"Greek with final sigma", kWildcards, u"οδός"_qs, 2, 1},
    {"final and medial sigma meet", kWildcards, u"σίσυφοσ"_qs, 1, 0},
    {"Turkish dotless i", kWildcards, u"ılık"_qs, 1, 1},
    {"Turkish dotted capital I", kWildcards, u"İstanbul"_qs, 1, 1},
    {"i and a star", kWildcards, u"i*"_qs, 3, 1},
    {"regular expression with sharp s", kRegularExpression, u"^Straße$"_qs, 2, 1},
    {"regular expression with a dot", kRegularExpression, u"^Stra.e$"_qs, 2, 1},
    {"regular expression of sharp s", kRegularExpression, u"ß"_qs, 6, 3},
    {"regular expression with final sigma", kRegularExpression, u"ς$"_qs, 3, 2},
    {"regular expression with dotless i", kRegularExpression, u"^ı"_qs, 1, 1},
    {"regular expression with dotted capital I", kRegularExpression, u"^İ"_qs, 1, 1},
    {"word and tag with sharp s", kWordAndTag, u"straße&noun"_qs, 2, 0},
    {"word and tag, tag as written", kWordAndTag, u"gro?&ADJ"_qs, 2, 1},
    {"word and tag, dotless i", kWordAndTag, u"ı*&ADJ"_qs, 1, 1},
    {"characters: sharp s", kWildcards, u"ß"_qs, 6, 3, false},
    {"characters: a gap of one", kWildcards, u"Ο?Ό"_qs, 2, 1, false},
};

class CaseInsensitiveSuperset : public UnicodeMatching, public ::testing::WithParamInterface<SearchRow> {};

// Regression: "?" did not match 😀 or 𐌲, one character each, while "??" did.
const QString kSurrogates = u"😀 😀😀 a𐌲b ab a𐌲𐌲b 𐐀x 𐐨X"_qs;

const SearchRow kSurrogateRows[] = {
    {"question mark", kWildcards, u"?"_qs, 1, 1},
    {"two question marks", kWildcards, u"??"_qs, 4, 4},
    {"question mark between letters", kWildcards, u"a?b"_qs, 1, 1},
    {"percent between letters", kWildcards, u"a%b"_qs, 2, 2},
    {"star between letters", kWildcards, u"a*b"_qs, 3, 3},
    {"percent alone", kWildcards, u"%"_qs, 1, 1},
    {"star before a pair", kWildcards, u"*😀"_qs, 2, 2},
    // Deseret letters have case; their folds are pairs too.
    {"a letter outside the plane, folded", kWildcards, u"𐐀?"_qs, 2, 1},
    {"word and tag", kWordAndTag, u"?&*"_qs, 1, 1},
    {"regular expression of one character", kRegularExpression, u"^.$"_qs, 1, 1},
    {"characters: question mark", kWildcards, u"a?b"_qs, 1, 1, false},
    {"characters: percent", kWildcards, u"a%b"_qs, 2, 2, false},
    {"characters: star", kWildcards, u"a*b"_qs, 3, 3, false},
    {"characters: pairs with no gap or one", kWildcards, u"😀%😀"_qs, 2, 2, false},
};

class SurrogateWildcards : public UnicodeMatching, public ::testing::WithParamInterface<SearchRow> {};

} // namespace

TEST_P(CaseInsensitiveSuperset, FindsAllTheCaseSensitiveSearchFinds)
{
    check(GetParam(), kWords);
}

INSTANTIATE_TEST_SUITE_P(Rows, CaseInsensitiveSuperset, ::testing::ValuesIn(kCaseRows),
                         [](const ::testing::TestParamInfo<SearchRow> &info) { return rowTestName(info.param.name); });

TEST_P(SurrogateWildcards, CountAPairAsOneCharacter)
{
    check(GetParam(), kSurrogates);
}

INSTANTIATE_TEST_SUITE_P(Rows, SurrogateWildcards, ::testing::ValuesIn(kSurrogateRows),
                         [](const ::testing::TestParamInfo<SearchRow> &info) { return rowTestName(info.param.name); });

// In character mode a pair is one item: its concordance shows it whole.
TEST_F(UnicodeMatching, CharacterModeShowsAPairWhole)
{
    for (const bool utf16 : {false, true}) {
        appSettings().SetDefaults();
        appSettings().soWords = false;
        TIndexedFile file;
        file.SetFileName(writeFile(QStringLiteral("corpus.txt"),
                                   utf16 ? utf16Bytes(kSurrogates, false) : kSurrogates.toUtf8()));
        EXPECT_EQ(concordanceLines(searchAllMatches({&file}, u"a?b"_qs)), QStringList{u"😀 😀😀 [a𐌲b] ab a𐌲𐌲b 𐐀x 𐐨X"_qs})
            << utf16;
    }
}
