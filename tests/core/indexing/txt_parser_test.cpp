// Plain-text structure detection: one row per behaviour, each a small text indexed
// with the default settings changed as the row says.
#include "core/indexing/corpus_indexer.h"
#include "core/settings/xml_document.h"
#include "indexing_test_support.h"
#include "several_files_corpus.h"
#include "support/qt_print.h"

#include <QStringDecoder>
#include <functional>
#include <ostream>

namespace {

using Tweak = std::function<void(TAppSettings &)>;

// The expected text lists the index items in order. A word is WORD@first-last with positions
// counted from 1, while a sentence, paragraph or section item carries one position. In "The dog
// barks." the space is position 4, so DOG@5-7 follows THE@1-3, and the full stop gives SENT@14.
struct TxtCase {
    const char *name;
    QByteArray text;
    Tweak tweak;
    QString expected;
    // An empty list means the names are not compared at all. To claim that sections exist without
    // names, a row lists empty strings, one for each section.
    QStringList sectionNames = {};
};

// Words without part-of-speech tags: each word item spans just its word.
void plain(TAppSettings &s) { s.psOutsideOfWord = false; }

// Runs plain first, so the row's own change is applied last and wins if both touch the same
// setting.
Tweak plainAnd(const Tweak &more)
{
    // The capture must be a copy: the argument is a temporary that is gone once the table has been
    // built, long before a test calls the result.
    return [more](TAppSettings &s) { plain(s); more(s); };
}

// The bytes of a UTF-16 file (little-endian, with its byte-order mark).
QByteArray utf16le(const QString &text)
{
    // Both lengths are given explicitly. QString counts 16-bit units, hence twice its size in
    // bytes, and the units are copied in the machine's own byte order, which agrees with the mark
    // on a little-endian machine.
    return QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

// Shared by a table row and the side-by-side test below. With all four tags empty, the parser
// falls back on the words HEADER, /HEADER, BODY and /BODY.
void withoutHeaderAndBodyTags(TAppSettings &s)
{
    s.tsHeaderStartTag.clear();
    s.tsHeaderStopTag.clear();
    s.tsBodyStartTag.clear();
    s.tsBodyStopTag.clear();
}

// Positions are bytes in the 8-bit rows and 16-bit units in the UTF-16 rows, where the byte-order
// mark is not counted. Two rows fix the edge of the body tag scan: after 4,095 letters the tag
// starts at character 4,096 and is found, so B is at 4,102; after 18 + 4,100 characters it starts
// at 4,119 and is missed. That second row turns tag skipping off so that the missed tag shows up
// as the word BODY.
const TxtCase kCases[] = {
    {"plain layout", "The dog barks.", plain, "THE@1-3 DOG@5-7 BARKS@9-13 SENT@14"},
    {"untagged words in the tag-after layout span just their word", "The dog barks.", {},
     "THE@1-3 DOG@5-7 BARKS@9-13 SENT@14"},
    {"leading delimiter and one-word sentences", ", Hello. World.", plain,
     "HELLO@3-7 SENT@8 WORLD@10-14 SENT@15"},
    {"abbreviations", "U.S. law. Mr. Smith.", plain,
     "U@1-1 S@3-3 LAW@6-8 SENT@9 MR@11-12 SENT@13 SMITH@15-19 SENT@20"},
    {"number before a period", "In 1999. Then", plain, "IN@1-2 1999@4-7 THEN@10-13"},
    {"listed exception", "Mr. Smith.", plainAnd([](TAppSettings &s) { s.tsSentencesExceptions = {"Mr."}; }),
     "MR@1-2 SMITH@5-9 SENT@10"},
    {"exception at either period", "see e.g. this.",
     plainAnd([](TAppSettings &s) { s.tsSentencesExceptions = {"e.g."}; }),
     "SEE@1-3 E@5-5 G@7-7 THIS@10-13 SENT@14"},
    {"trailing quote keeps the sentence open", "He said. \"Go\" now. End", plain,
     "HE@1-2 SAID@4-7 GO@11-12 NOW@15-17 SENT@18 END@20-22"},
    {"trailing quotes off", "He said. \"Go\" now. End",
     plainAnd([](TAppSettings &s) { s.tsSentencesIncQuotes = false; }),
     "HE@1-2 SAID@4-7 SENT@8 GO@11-12 NOW@15-17 SENT@18 END@20-22"},
    {"capital required", "one. two. Three.", plainAnd([](TAppSettings &s) { s.tsSentencesCapital = true; }),
     "ONE@1-3 TWO@6-8 SENT@9 THREE@11-15 SENT@16"},
    {"sentence markers", "<s>a b</s><s>c</s>", plainAnd([](TAppSettings &s) {
         // The markers match in any letter case: "<S>" finds "<s>". SENT stands at the first
         // character of the stop marker, 7 and 15, and the start marker at 11 adds no item.
         s.tsSentencesType = 0;
         s.tsSentencesStart = "<S>";
         s.tsSentencesStop = "</s>";
     }),
     "A@4-4 B@6-6 SENT@7 C@14-14 SENT@15"},
    {"paragraphs by two new lines", "a\r\n\r\nb\r\rc\n\nd",
     plainAnd([](TAppSettings &s) { s.tsParagraphsType = 2; }),
     "A@1-1 PARA@2 B@6-6 PARA@7 C@9-9 PARA@10 D@12-12"},
    {"no paragraph before the first word", "\n\n\na\n\n", plainAnd([](TAppSettings &s) { s.tsParagraphsType = 2; }),
     "A@4-4 PARA@5"},
    {"paragraphs by each new line", "a\nb\n\nc", plainAnd([](TAppSettings &s) { s.tsParagraphsType = 1; }),
     "A@1-1 PARA@2 B@3-3 PARA@4 C@6-6"},
    {"indented paragraphs need two spaces", "a\n  b\n c", plain, "A@1-1 PARA@2 B@5-5 C@8-8"},
    {"paragraph markers", "x [p] y", plainAnd([](TAppSettings &s) {
         // The marker fills positions 3 to 5 and gives one item at its first character; its letter
         // does not become a word.
         s.tsParagraphsType = 0;
         s.tsParagraphsStart = "[P]";
     }),
     "X@1-1 PARA@3 Y@7-7"},
    {"section pattern before and after words", "<Sec>one two<Sec>three", plain,
     "ONE@6-8 TWO@10-12 SECT#1@13 THREE@18-22", {"<Sec>", "<Sec>"}},
    {"section pattern with a wildcard", "Chapter 1 text. Chapter 2 more.",
     plainAnd([](TAppSettings &s) { s.tsSectionsStart = "Chapter ?"; }),
     "CHAPTER@1-7 1@9-9 TEXT@11-14 SENT@15 SECT#1@17 MORE@27-30 SENT@31", {"Chapter 1", "Chapter 2"}},
    {"section markers keep names empty", "a [S] b [s] c", plainAnd([](TAppSettings &s) {
         // The markers at 3 and 9 give two items but three sections, because the text before the
         // first marker counts as one.
         s.tsSectionsType = 0;
         s.tsSectionsStart = "[S]";
     }),
     "A@1-1 SECT#0@3 B@7-7 SECT#1@9 C@13-13", {"", "", ""}},
    {"section regular expression", "Chapter 1 text. Chapter 22 more.", plainAnd([](TAppSettings &s) {
         // Here the words of both headings stay out of the index, whereas the wildcard row above
         // keeps CHAPTER and 1 from its first heading. A heading with no word before it gives a
         // name but no SECT item, so the first item is the second heading's, at 17.
         s.tsSectionsType = 2;
         s.tsSectionsStart = "Chapter \\d+";
     }),
     "TEXT@11-14 SENT@15 SECT#1@17 MORE@28-31 SENT@32", {"Chapter 1", "Chapter 22"}},
    {"section heading inside skipped markup", "Chapter 1 a <b Chapter 2> c Chapter 3 d",
     plainAnd([](TAppSettings &s) {
         // The match at 16 lies inside the markup from 13 to 25. It must be dropped without using
         // up a section number, so the heading at 29 becomes SECT#1 and is named "Chapter 3".
         s.tsSectionsType = 2;
         s.tsSectionsStart = "Chapter \\d+";
     }),
     "A@11-11 C@27-27 SECT#1@29 D@39-39", {"Chapter 1", "Chapter 3"}},
    {"section heading inside skipped markup near the end of a longer text",
     QByteArray(9790, ' ') + "Chapter 1 a <b Chapter 2> c Chapter 3 d", plainAnd([](TAppSettings &s) {
         // The same text moved on by 9,790 blanks: each position grows by that amount, as A goes
         // from 11 to 9,801. The blanks hold no word, so the first heading still gives no item.
         s.tsSectionsType = 2;
         s.tsSectionsStart = "Chapter \\d+";
     }),
     "A@9801-9801 C@9817-9817 SECT#1@9819 D@9829-9829", {"Chapter 1", "Chapter 3"}},
    {"markup skipped", "a <p> b", plain, "A@1-1 B@7-7"},
    {"markup read as text", "a <p> b", plainAnd([](TAppSettings &s) { s.soSkipTags = false; }),
     "A@1-1 P@4-4 B@7-7"},
    {"markup without its end is text", "a <p b", plain, "A@1-1 P@4-4 B@6-6"},
    {"part of speech after the word", "dog<w NN1> barks<w VVZ> .", {},
     "DOG/NN1@1-10 BARKS/VVZ@12-23 SENT@25"},
    {"part of speech before the word", "<w NN1>dog <w VVZ>barks .",
     [](TAppSettings &s) { s.psBeforeWord = true; }, "DOG/NN1@1-10 BARKS/VVZ@12-23 SENT@25"},
    {"tag with no word before it", "<w NN1> dog", {}, "/NN1@1-7 DOG@9-11"},
    {"part of speech embedded in the word", "The/AT dog/NN1", [](TAppSettings &s) {
         // The item covers word, delimiter and tag together, so "The/AT" is 1-6.
         s.psOutsideOfWord = false;
         s.psEmbeddedInWord = true;
         s.psDelimeter = "/";
     },
     "THE/AT@1-6 DOG/NN1@8-14"},
    {"character mode with a search expression", "xaby", [](TAppSettings &s) {
         // Each character becomes an item of its own, and a match is added after the character it
         // starts on. The match covers 2 to 3, and the "b" inside it gets no item.
         s.soWords = false;
         s.swSyntax = 2;
     },
     "X@1-1 A@2-2 MATCH@2-3 Y@4-4"},
    {"character mode: a match inside skipped markup hides no later match", "<ab> ab", [](TAppSettings &s) {
         // The expression also fits at 2, inside the tag. That match has to be passed over, and
         // the search must go on to find the one at 6.
         s.soWords = false;
         s.swSyntax = 2;
     },
     "A@6-6 MATCH@6-7"},
    {"character mode without an expression", "ab c.", [](TAppSettings &s) { s.soWords = false; },
     "A@1-1 B@2-2 C@4-4 SENT@5"},
    {"body between header and body tags", "<Header>title</Header><Body>text here</Body>tail", plain,
     "TEXT@29-32 HERE@34-37"},
    {"body start tag beyond the first 4,096 characters is not looked for",
     "<Header>h</Header>" + QByteArray(4100, ' ') + "<Body>b",
     plainAnd([](TAppSettings &s) { s.soSkipTags = false; }), "BODY@4120-4123 B@4125-4125"},
    {"body start tag at the last character the header scan looks at",
     QByteArray(4095, 'x') + "<Body>b", plain, "B@4102-4102"},
    {"sentence marker that begins with a word delimiter", "a b/S c",
     plainAnd([](TAppSettings &s) {
         // The slash also ends a word, so the marker has to be recognised at that point; otherwise
         // S would be indexed as a word at 5.
         s.tsSentencesType = 0;
         s.tsSentencesStop = "/s";
     }),
     "A@1-1 B@3-3 SENT@4 C@7-7"},
    {"header stop tag in any letter case", "<header>x</HEADER>y z", plain, "Y@19-19 Z@21-21"},
    {"empty header and body tags stand for HEADER and BODY", "HEADERtitle/HEADERBODYtext here/BODYtail",
     plainAnd(withoutHeaderAndBodyTags), "TEXT@23-26 HERE@28-31"},
    {"tag after the spaces that follow a word", "dog  <w NN1> cat/x y,z", {},
     "DOG/NN1@1-12 CAT@14-16 X@18-18 Y@20-20 Z@22-22"},
    {"sentence marker that begins with a letter", "boxx! fox x!", plainAnd([](TAppSettings &s) {
         // The marker can begin in the middle of a word. At 3 the "x" is followed by another "x",
         // so it stays in BOX; at 4 it is followed by "!", so the word ends there. The "x" of
         // "fox" is followed by a space and remains a letter.
         s.tsSentencesType = 0;
         s.tsSentencesStop = "x!";
     }),
     "BOX@1-3 SENT@4 FOX@7-9 SENT@11"},
    {"case-sensitive indexing", "Dog dog", plainAnd([](TAppSettings &s) { s.soCaseSensitive = true; }),
     "Dog@1-3 dog@5-7"},
    // UTF-16: letters beyond Latin-1 are passed over like ASCII letters, without the
    // detectors' tests, unless a delimiter, a marker or a tag may begin with them.
    {"UTF-16 Cyrillic words and a full stop", utf16le(QStringLiteral("Слово и дело. Конец")), {},
     QStringLiteral("СЛОВО@1-5 И@7-7 ДЕЛО@9-12 SENT@13 КОНЕЦ@15-19")},
    {"UTF-16 sentence delimiter beyond Latin-1", utf16le(QStringLiteral("ことば。つぎ。おわり")),
     [](TAppSettings &s) { s.tsSentencesDelimiters += QStringLiteral("。"); },
     QStringLiteral("ことば@1-3 SENT@4 つぎ@5-6 SENT@7 おわり@8-10")},
    {"UTF-16 word delimiter beyond Latin-1", utf16le(QStringLiteral("ことば、つぎ")),
     [](TAppSettings &s) { s.WrdDelims += QStringLiteral("、"); }, QStringLiteral("ことば@1-3 つぎ@5-6")},
    {"UTF-16 section marker beginning beyond Latin-1", utf16le(QStringLiteral("один ⁂ два три ⁂ четыре")),
     [](TAppSettings &s) {
         s.tsSectionsType = 0;
         s.tsSectionsStart = QStringLiteral("⁂");
     },
     QStringLiteral("ОДИН@1-4 SECT#0@6 ДВА@8-10 ТРИ@12-14 SECT#1@16 ЧЕТЫРЕ@18-23")},
    {"UTF-16 paragraph marker beginning beyond Latin-1", utf16le(QStringLiteral("один⁋два")),
     [](TAppSettings &s) {
         // No space surrounds the marker, so it must be noticed while the letters of a word are
         // being passed over.
         s.tsParagraphsType = 0;
         s.tsParagraphsStart = QStringLiteral("⁋");
     },
     QStringLiteral("ОДИН@1-4 PARA@5 ДВА@6-8")},
    {"UTF-16 markup tag beginning beyond Latin-1", utf16le(QStringLiteral("слово⟨пропуск⟩ещё")),
     [](TAppSettings &s) {
         s.TagStart = QStringLiteral("⟨");
         s.TagStop = QStringLiteral("⟩");
     },
     QStringLiteral("СЛОВО@1-5 ЕЩЁ@15-17")},
    {"UTF-16 part-of-speech tag beginning beyond Latin-1", utf16le(QStringLiteral("слово⟪сущ⟫ дело")),
     [](TAppSettings &s) {
         // The tag is counted in the span of its word: five letters plus the five characters of
         // the tag make 1-10.
         s.psTagsStart[0] = QStringLiteral("⟪");
         s.psTagStop = QStringLiteral("⟫");
     },
     QStringLiteral("СЛОВО/СУЩ@1-10 ДЕЛО@12-15")},
};

// Rows print as their name in test names and failures.
void PrintTo(const TxtCase &row, std::ostream *out)
{
    *out << row.name;
}

class TxtParserTable : public IndexingTest, public ::testing::WithParamInterface<TxtCase> {};

} // namespace

TEST_P(TxtParserTable, IndexHoldsTheExpectedItems)
{
    const TxtCase &row = GetParam();
    // Rows written with {} hold an empty function, and calling one would throw.
    if (row.tweak)
        row.tweak(appSettings());
    TIndexedFile file;
    // Set for every row, but it yields MATCH items only with the character mode and search syntax
    // of the two match rows. The row without an expression has "ab" in its text too and expects
    // none.
    file.RegExPattern = QStringLiteral("ab");
    file.SetFileName(writeFile(QStringLiteral("corpus.txt"), row.text));
    ASSERT_TRUE(file.Parced());
    EXPECT_EQ(describeIndex(file), row.expected);
    // Comparing whole lists checks the number of sections as well as their names.
    if (!row.sectionNames.isEmpty()) {
        QStringList names;
        for (int i = 0; i < file.SectionNamesCount(); ++i)
            names << file.GetSectionName(i);
        EXPECT_EQ(names, row.sectionNames);
    }
}

// GoogleTest needs unique test names, so no two rows may share a name.
INSTANTIATE_TEST_SUITE_P(Rows, TxtParserTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TxtCase> &info) { return rowTestName(info.param.name); });

namespace {

// As text, so that a failure shows the setting that changed.
QString settingsXml(const TAppSettings &settings)
{
    XmlDocument document;
    settings.ToXml(document);
    QStringDecoder decoder(QStringDecoder::Utf16);
    // The decoder's result is turned into a QString within this statement, while the bytes it
    // refers to still exist.
    return decoder(document.toBytes());
}

class TxtParserSettings : public IndexingTest {};

} // namespace

// Regression: a parse filled the empty header and body tags into the one settings
// object, while the files parsed beside it read them; under load two parses wrote the
// same setting at once and one string was never freed.
TEST_F(TxtParserSettings, FilesIndexedSideBySideLeaveTheSettingsAsTheyWere)
{
    // Empty tags make each parse need the fallback words, which is the case where the settings
    // could be written to.
    withoutHeaderAndBodyTags(appSettings());
    const QString before = settingsXml(appSettings());
    QStringList paths;
    for (int file = 0; file < 6; ++file)
        paths << writeFile(QStringLiteral("f%1.txt").arg(file), "HEADERtitle/HEADERBODY" + textOf(file, 50));
    std::vector<std::unique_ptr<TIndexedFile>> owned;
    TCorpusIndexingOptions options;
    // Six files on three threads let parses overlap while they read the same settings.
    options.Threads = 3;

    const TCorpusIndexing indexed = IndexCorpusFiles(freshCorpus(paths, owned), options);

    EXPECT_EQ(indexed.Handled, 6);
    for (const auto &file : owned)
        EXPECT_TRUE(file->Parced()) << file->FileName().toStdString();
    // Compares everything the settings write to XML, not just the four tags.
    EXPECT_EQ(settingsXml(appSettings()), before);
    indexDictionary().ClearItems();
}

namespace {

class TxtParserExpressions : public IndexingTest {};

// The match and section items of the index, in order.
QString matchesAndSections(TIndexedFile &file)
{
    QStringList kept;
    // Items are separated by single spaces. The filter goes by prefix alone, so a row's text must
    // not hold a word that would pass for a match or section item.
    for (const QString &item : describeIndex(file).split(u' '))
        if (item.startsWith(QStringLiteral("MATCH@")) || item.startsWith(QStringLiteral("SECT")))
            kept.append(item);
    return kept.join(u' ');
}

} // namespace

// Regression: an 8-bit file was matched byte by byte, so an expression found no
// character beyond ASCII in UTF-8 text (not a quote, not an accented letter) and its
// "." took one byte of such a character. Matches are in byte positions, as ever.
TEST_F(TxtParserExpressions, EightBitTextIsMatchedAsTheCharactersItsBytesStandFor)
{
    // A hex escape runs on over every hex digit after it, so a byte followed by a digit or by a
    // letter from a to f needs the literal split there. In the first row the opening quote takes
    // bytes 4 to 6, each accented letter two and the closing quote 12 to 14, which gives
    // MATCH@4-14.
    const struct {
        const char *name;
        QByteArray text;
        QString pattern;
        bool section;  // the expression marks sections, not matches of a search
        QString expected;
    } rows[] = {
        {"typographic quotes in UTF-8", "Un \xE2\x80\x9C\xC3\xA9t\xC3\xA9\xE2\x80\x9D chaud.",
         QStringLiteral("\u201C[^\u201D]+\u201D"), false, "MATCH@4-14"},
        {"a dot takes a whole character", "caf\xC3\xA9! th\xC3\xA9!", QStringLiteral("f.!"), false, "MATCH@3-6"},
        {"letters beyond ASCII in any case", "\xC3\x89T\xC3\x89 x", QStringLiteral("\u00E9t\u00E9"), false,
         "MATCH@1-5"},
        {"a byte that is not UTF-8 is its Windows-1252 character", "caf\xE9! \x93x\x94",
         QStringLiteral("\u00E9!|\u201Cx\u201D"), false, "MATCH@4-5 MATCH@7-9"},
        {"an ASCII match after characters of several bytes", "\xE2\x80\x9C\xE2\x80\x9D ab", QStringLiteral("ab"),
         false, "MATCH@8-9"},
        {"section headings beyond ASCII", "\xC2\xA7 1 a. \xC2\xA7 2 b.", QStringLiteral("\u00A7 \\d"), true,
         "SECT#1@9"},
    };
    for (const auto &row : rows) {
        // The rows share one test, so the character mode of one would otherwise carry over into
        // the next.
        appSettings().SetDefaults();
        if (row.section) {
            appSettings().tsSectionsType = 2;
            appSettings().tsSectionsStart = row.pattern;
        } else {
            appSettings().soWords = false;
            appSettings().swSyntax = 2;
        }
        TIndexedFile file;
        // A section pattern travels in the settings and a search pattern in the file object, so
        // just one of the two is filled.
        file.RegExPattern = row.section ? QString() : row.pattern;
        file.SetFileName(writeFile(QStringLiteral("corpus.txt"), row.text));
        // A failure here ends the whole loop, and the name tells which row it was.
        ASSERT_TRUE(file.Parced()) << row.name;
        EXPECT_EQ(matchesAndSections(file), row.expected) << row.name;
    }
}
