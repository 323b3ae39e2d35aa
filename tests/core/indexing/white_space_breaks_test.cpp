// Tabs, vertical tabs, form feeds and line breaks end a word in corpus text whatever
// the delimiter settings hold: one row per layout, each indexed from an 8-bit and a
// UTF-16 file, searched for "the" and shown as concordance lines.
#include "indexing_test_support.h"

#include "core/results/corpus_files.h"
#include "core/results/search_concordance.h"
#include "core/search/indexed_corpus.h"
#include "support/qt_print.h"

#include <functional>
#include <ostream>

namespace {

using Tweak = std::function<void(TAppSettings &)>;

struct LayoutCase {
    const char *name;
    QString text;
    QString index;                 // describeIndex
    QString totals;                // describeTotals of a search for "the"
    QStringList concordance;       // its lines, in file order
    Tweak tweak = {};
    const char *fileName = "corpus.txt";
};

void runningXmlText(TAppSettings &s)
{
    s.xmlOwnTagWord = false;
    s.xmlOwnTagSentence = false;
}

// Regression: the default delimiters hold no tab, so a sentence that began after a tab
// (one per line, as in tagged corpora) began with the word "<TAB>The": a search for
// "the" missed it, "?the" found it, and its concordance showed the tab in the match.
const LayoutCase kCases[] = {
    {"tab-indented lines", "\tThe cat sat.\n\tThe dog ran.\n",
     "THE@2-4 CAT@6-8 SAT@10-12 SENT@13 THE@16-18 DOG@20-22 RAN@24-26 SENT@27", "6 2 1 1 2 1",
     {"\t[The] cat sat.\tThe dog ran.", "\tThe cat sat.\t[The] dog ran."}},
    {"tab-separated columns", "the\tcat\t1\nthe\tdog\t2\n",
     "THE@1-3 CAT@5-7 1@9-9 THE@11-13 DOG@15-17 2@19-19", "6 1 1 1 2 1",
     {"[the]\tcat\t1 the\tdog\t2", "the\tcat\t1 [the]\tdog\t2"}},
    {"form feed and vertical tab between pages", "end of the page.\f\vThe next page.",
     "END@1-3 OF@5-6 THE@8-10 PAGE@12-15 SENT@16 THE@19-21 NEXT@23-26 PAGE@28-31 SENT@32", "7 2 1 1 2 1",
     {"end of [the] page.\f\vThe next page.", "end of the page.\f\v[The] next page."}},
    {"CR LF line ends", "\tThe cat\r\nthe dog\r\n", "THE@2-4 CAT@6-8 THE@11-13 DOG@15-17", "4 1 1 1 2 1",
     {"\t[The] cat the dog", "\tThe cat [the] dog"}},
    {"a capital after a tab starts a sentence", "One the.\tThe two.\tthe three.",
     "ONE@1-3 THE@5-7 SENT@8 THE@10-12 TWO@14-16 THE@19-21 THREE@23-27 SENT@28", "6 2 1 1 3 1",
     {"One [the].\tThe two.\tthe three.", "One the.\t[The] two.\tthe three.", "One the.\tThe two.\t[the] three."},
     [](TAppSettings &s) { s.tsSentencesCapital = true; }},
    {"the user's own delimiters still apply", "the,cat\tthe dog", "THE@1-3 CAT@5-7 THE DOG@9-15",
     "3 1 1 1 1 1", {"[the],cat\tthe dog"}, [](TAppSettings &s) { s.WrdDelims = QStringLiteral(","); }},
    {"a tab between a word and its embedded tag joins them", "The\tAT\ncat\tNN\nthe\tAT\n",
     "THE/AT@1-6 CAT/NN@8-13 THE/AT@15-20", "3 1 1 1 2 1",
     {"[The\tAT] cat\tNN the\tAT", "The\tAT cat\tNN [the\tAT]"},
     [](TAppSettings &s) {
         s.psOutsideOfWord = false;
         s.psEmbeddedInWord = true;
         s.psDelimeter = QStringLiteral("\t");
     }},
    {"XML running text with tabs", "<Paragraph>\tThe cat\tthe dog.</Paragraph>",
     "THE@13-15 CAT@17-19 THE@21-23 DOG@25-27 SENT@28 PARA@0", "4 1 1 1 2 1",
     {"<Paragraph>\t[The] cat\tthe dog.</Paragraph>", "<Paragraph>\tThe cat\t[the] dog.</Paragraph>"},
     runningXmlText, "corpus.xml"},
    {"XML part-of-speech delimiter outside the word", "<Paragraph>the\tcat</Paragraph>",
     "THE@12-14 CAT@16-18 PARA@0", "2 1 1 1 1 1", {"<Paragraph>[the]\tcat</Paragraph>"},
     [](TAppSettings &s) {
         runningXmlText(s);
         s.xmlPOSDelimiter = QLatin1Char('\t');
         s.xmlPOSInsideWord = false;
     },
     "corpus.xml"},
};

// Rows print as their name in test names and failures.
void PrintTo(const LayoutCase &row, std::ostream *out)
{
    *out << row.name;
}

class WhiteSpaceBreaks : public IndexingTest, public ::testing::WithParamInterface<LayoutCase> {};

} // namespace

TEST_P(WhiteSpaceBreaks, EndWordsInIndexSearchAndConcordance)
{
    const LayoutCase &row = GetParam();
    for (const bool utf16 : {false, true}) {
        const std::string encoding = utf16 ? "UTF-16" : "8-bit";
        appSettings().SetDefaults();
        if (row.tweak)
            row.tweak(appSettings());
        TIndexedFile file;
        file.SetFileName(writeFile(QString::fromLatin1(row.fileName),
                                   utf16 ? utf16Bytes(row.text, false) : row.text.toUtf8()));
        ASSERT_TRUE(file.Parced()) << encoding;
        EXPECT_EQ(describeIndex(file), row.index) << encoding;

        TBinSet textSet;
        const TBin matches = searchAllMatches({&file}, QStringLiteral("the"), &textSet);
        EXPECT_EQ(describeTotals(textSet), row.totals) << encoding;
        EXPECT_EQ(concordanceLines(matches), row.concordance) << encoding;
        EXPECT_EQ(searchAllMatches({&file}, QStringLiteral("?the")).Count(), 0) << encoding;
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, WhiteSpaceBreaks, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<LayoutCase> &info) { return rowTestName(info.param.name); });
