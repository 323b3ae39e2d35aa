// Typographic punctuation and Unicode spaces act as their ASCII counterparts in every
// delimiter set: each row's text must give the words, boundaries and totals that the
// same text typed in ASCII gives, from a UTF-8 and a UTF-16 file, plain and XML.
#include "indexing_test_support.h"

#include "core/results/corpus_files.h"
#include "core/results/search_concordance.h"
#include "core/search/indexed_corpus.h"
#include "support/qt_print.h"

#include <QRegularExpression>
#include <functional>
#include <ostream>

namespace {

using Tweak = std::function<void(TAppSettings &)>;

struct PunctuationCase {
    const char *name;
    QString typographic;
    QString ascii;     // the same text with ASCII punctuation and spaces
    QString words;     // describeIndex without positions
    QString search;    // a word of the text
    QString totals;    // describeTotals of a search for it
    Tweak tweak = {};
    const char *fileName = "corpus.txt";
};

void runningXmlText(TAppSettings &s)
{
    s.xmlOwnTagWord = false;
    s.xmlOwnTagSentence = false;
}

// Regression: with the default settings `“Hello,” she said — I don’t know…` gave the
// words “HELLO, ”, —, DON’T and KNOW…; a search for "know" missed it and every
// total was off.
const PunctuationCase kCases[] = {
    {"quotes dash apostrophe and ellipsis", u"“Hello,” she said — I don’t know…"_qs,
     u"\"Hello,\" she said - I don't know."_qs, "HELLO SHE SAID I DON T KNOW SENT", "know", "7 1 1 1 1 1"},
    {"a quote after the full stop keeps the sentence going", u"He said “it is really.” She laughed."_qs,
     u"He said \"it is really.\" She laughed."_qs, "HE SAID IT IS REALLY SHE LAUGHED SENT", "really",
     "7 1 1 1 1 1"},
    {"a no-break space before the closing quote", u"It is really.\u00A0» Yes."_qs,
     u"It is really. \" Yes."_qs, "IT IS REALLY YES SENT", "yes", "4 1 1 1 1 1"},
    {"Unicode spaces", u"one\u00A0two\u2009three\u3000four\u202Ffive\u2002six"_qs,
     u"one two three four five six"_qs, "ONE TWO THREE FOUR FIVE SIX", "four", "6 1 1 1 1 1"},
    {"guillemets and primes", u"«Bonjour» ‹toi› 5′ 6″ ‚x‛"_qs, u"\"Bonjour\" \"toi\" 5' 6\" 'x'"_qs,
     "BONJOUR TOI 5 6 X", "toi", "5 1 1 1 1 1"},
    {"hyphens, dashes and minus", u"well‐known 1990–1999 non‑stop a‒b c―d e−f"_qs,
     u"well-known 1990-1999 non-stop a-b c-d e-f"_qs, "WELL KNOWN 1990 1999 NON STOP A B C D E F", "known",
     "12 1 1 1 1 1"},
    // The abbreviation test looks back to the delimiter before the letters.
    {"an abbreviation after a dash", u"x—A. b"_qs, u"x-A. b"_qs, "X A B", "b", "3 1 1 1 1 1"},
    {"a capital after a typographic quote", u"Yes. “No,” he said. “ok” then."_qs,
     u"Yes. \"No,\" he said. \"ok\" then."_qs, "YES SENT NO HE SAID OK THEN SENT", "ok", "6 2 1 1 1 1",
     [](TAppSettings &s) {
         s.tsSentencesCapital = true;
         s.tsSentencesIncQuotes = false;
     }},
    {"a no-break space before a tag after the word", u"dog\u00A0<w NN1> barks<w VVZ>."_qs,
     u"dog <w NN1> barks<w VVZ>."_qs, "DOG/NN1 BARKS/VVZ SENT", "dog", "2 1 1 1 1 1"},
    // Kana begin with the byte that the ideographic space begins with in UTF-8.
    {"kana around a dash and an ideographic space", u"ありがとう—こんにちは\u3000東京"_qs,
     u"ありがとう-こんにちは 東京"_qs, u"ありがとう こんにちは 東京"_qs, u"東京"_qs, "3 1 1 1 1 1"},
    {"a delimiter of the user's own", u"alpha·beta。gamma"_qs, u"alpha,beta,gamma"_qs, "ALPHA BETA GAMMA",
     "beta", "3 1 1 1 1 1", [](TAppSettings &s) { s.WrdDelims += u"·。"_qs; }},
    {"a delimiter outside the Basic Multilingual Plane", u"alpha😀beta 😀gamma"_qs, u"alpha,beta ,gamma"_qs,
     "ALPHA BETA GAMMA", "gamma", "3 1 1 1 1 1", [](TAppSettings &s) { s.WrdDelims += u"😀"_qs; }},
    {"XML: a delimiter outside the Basic Multilingual Plane", u"<Paragraph>alpha😀beta</Paragraph>"_qs,
     u"<Paragraph>alpha,beta</Paragraph>"_qs, "ALPHA BETA PARA", "beta", "2 1 1 1 1 1",
     [](TAppSettings &s) {
         runningXmlText(s);
         s.xmlWordDelims += u"😀"_qs;
     },
     "corpus.xml"},
    {"XML running text", u"<Paragraph>“Hello,” she said — I don’t know…</Paragraph>"_qs,
     u"<Paragraph>\"Hello,\" she said - I don't know.</Paragraph>"_qs, "HELLO SHE SAID I DON T KNOW SENT PARA",
     "don", "7 1 1 1 1 1", runningXmlText, "corpus.xml"},
    {"XML sentence that ends before a closing quote",
     u"<Paragraph>He said “it is really.” She\u00A0laughed.</Paragraph>"_qs,
     u"<Paragraph>He said \"it is really.\" She laughed.</Paragraph>"_qs,
     "HE SAID IT IS REALLY SHE LAUGHED SENT PARA", "laughed", "7 1 1 1 1 1", runningXmlText, "corpus.xml"},
};

void PrintTo(const PunctuationCase &row, std::ostream *out)
{
    *out << row.name;
}

QString withoutPositions(const QString &index)
{
    static const QRegularExpression position(QStringLiteral("@\\d+(-\\d+)?"));
    return QString(index).remove(position);
}

class TypographicPunctuation : public IndexingTest, public ::testing::WithParamInterface<PunctuationCase> {
protected:
    // The index of `text` written in `utf16` or UTF-8, and the totals of a search.
    QString indexOf(const PunctuationCase &row, const QString &text, bool utf16, QString &totals)
    {
        appSettings().SetDefaults();
        if (row.tweak)
            row.tweak(appSettings());
        TIndexedFile file;
        file.SetFileName(writeFile(QString::fromLatin1(row.fileName), utf16 ? utf16Bytes(text, false) : text.toUtf8()));
        EXPECT_TRUE(file.Parced());
        TBinSet textSet;
        searchAllMatches({&file}, row.search, &textSet);
        totals = describeTotals(textSet);
        return describeIndex(file);
    }
};

} // namespace

TEST_P(TypographicPunctuation, SplitsAsItsAsciiCounterpart)
{
    const PunctuationCase &row = GetParam();
    for (const bool utf16 : {false, true}) {
        const std::string encoding = utf16 ? "UTF-16" : "UTF-8";
        QString typographicTotals;
        QString asciiTotals;
        const QString typographic = indexOf(row, row.typographic, utf16, typographicTotals);
        const QString ascii = indexOf(row, row.ascii, utf16, asciiTotals);
        EXPECT_EQ(withoutPositions(typographic), row.words) << encoding;
        EXPECT_EQ(withoutPositions(ascii), row.words) << encoding << " (ASCII)";
        EXPECT_EQ(typographicTotals, row.totals) << encoding;
        EXPECT_EQ(asciiTotals, row.totals) << encoding << " (ASCII)";
        // In UTF-16 each of these characters is one unit, as its counterpart is.
        if (utf16 && row.typographic.size() == row.ascii.size()) {
            EXPECT_EQ(typographic, ascii) << encoding;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, TypographicPunctuation, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<PunctuationCase> &info) {
                             return rowTestName(info.param.name);
                         });

// Positions stay byte positions in UTF-8 and unit positions in UTF-16, and the
// concordance shows the typographic text around the words it found.
TEST_F(IndexingTest, TypographicPunctuationKeepsPositionsAndShowsInContext)
{
    const QString text = u"“Hello,” she said — I don’t know…"_qs;
    struct Expected {
        bool utf16;
        const char *index;
    };
    const Expected encodings[] = {
        {false, "HELLO@4-8 SHE@14-16 SAID@18-21 I@27-27 DON@29-31 T@35-35 KNOW@37-40 SENT@41"},
        {true, "HELLO@2-6 SHE@10-12 SAID@14-17 I@21-21 DON@23-25 T@27-27 KNOW@29-32 SENT@33"},
    };
    for (const Expected &e : encodings) {
        TIndexedFile file;
        file.SetFileName(writeFile(QStringLiteral("novel.txt"), e.utf16 ? utf16Bytes(text, false) : text.toUtf8()));
        EXPECT_EQ(describeIndex(file), QString::fromLatin1(e.index)) << e.utf16;
        EXPECT_EQ(concordanceLines(searchAllMatches({&file}, QStringLiteral("know"))),
                  QStringList{u"“Hello,” she said — I don’t [know]…"_qs})
            << e.utf16;
        EXPECT_EQ(concordanceLines(searchAllMatches({&file}, QStringLiteral("hello"))),
                  QStringList{u"“[Hello],” she said — I don’t know…"_qs})
            << e.utf16;
    }
}
