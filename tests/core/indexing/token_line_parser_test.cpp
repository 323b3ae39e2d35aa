// Vertical (.vrt) and CoNLL-U (.conllu) files: one token per line, read into the same
// items as the other parsers make - word items spanning the word column, boundaries
// where the markup puts them, sections named by their ids.
#include "indexing_test_support.h"

#include "core/indexing/token_line_format.h"
#include "support/qt_print.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <random>

namespace {

// Unlike fixture() of the base class, this looks in the token_lines folder.
QString tokenFixture(const char *name)
{
    return QStringLiteral(TARNVALE_FIXTURES "/token_lines/") + QLatin1String(name);
}

// Puts a byte-order mark first, then each 16-bit unit as two bytes. "A" (0x0041) becomes 00 41 in
// big-endian order and 41 00 in little-endian. A character outside the basic plane is already two
// units in a QString, and each is written in turn.
QByteArray utf16(const QByteArray &utf8, bool bigEndian)
{
    const QString text = QString::fromUtf8(utf8);
    // Built from a C string, which ends at the first zero byte; neither mark contains one, so both
    // bytes are kept.
    QByteArray bytes(bigEndian ? "\xFE\xFF" : "\xFF\xFE");
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        bytes.append(bigEndian ? high : low).append(bigEndian ? low : high);
    }
    return bytes;
}

// Names in section order. There can be one more than the index has SECT items, because a SECT item
// marks where a section ends and the last section may run to the end of the file.
QStringList sectionNames(const TIndexedFile &file)
{
    QStringList names;
    for (int i = 0; i < file.SectionNamesCount(); ++i)
        names << file.GetSectionName(i);
    return names;
}

// Positions worked out by hand from the fixtures' bytes: the word column only, the
// boundaries at the first character of the line that makes them.
const QString kStoryVrtIndex = QStringLiteral(
    "THE/DET@72-74 QUICK/ADJ@84-88 FOX/NOUN@100-102 JUMPS/VERB@113-117 ./PUNCT@129-129 SENT@139 "
    "THE/DET@155-157 DOG/NOUN@167-169 SLEEPS/VERB@180-185 SENT@198 PARA@203 "
    "A/DET@216-216 CAT/NOUN@224-226 !/PUNCT@242-242 SENT@252 PARA@257 SECT#1@262 "
    "THE/DET@290-292 OWL/NOUN@302-304 SEES/VERB@315-318 THE/DET@329-331 FOX/NOUN@341-343 SENT@354 SECT#2@359");
// A blank line ends a sentence and takes one byte here, so a paragraph starting on the next line
// is one position further: SENT@510, then PARA@511. The two parts of a contraction, DOES and N'T,
// are words of their own.
const QString kStoryConlluIndex = QStringLiteral(
    "THE/DET@74-76 QUICK/ADJ@103-107 FOX/NOUN@137-139 JUMPS/VERB@169-173 ./PUNCT@216-216 SENT@242 "
    "THE/DET@290-292 DOG/NOUN@319-321 DOES/AUX@379-382 N'T/PART@409-411 SLEEP/VERB@442-446 SENT@510 PARA@511 "
    "A/DET@538-538 CAT/NOUN@563-565 !/PUNCT@594-594 SENT@620 SECT#1@621 "
    "THE/DET@650-652 OWL/NOUN@679-681 SEES/VERB@711-714 THE/DET@744-746 FOX/NOUN@773-775 SENT@801");

class TokenLineParserTest : public IndexingTest {};

// The vertical story expects a third, empty name because its closing tag ends the "owl" section at
// 359 and leaves an empty one after it. The CoNLL-U story has no closing mark, so "owl" runs to
// the end of the file and there is one SECT item for two names.
TEST_F(TokenLineParserTest, FixturesGiveWordsTagsAndBoundariesAsTheMarkupSays)
{
    const struct {
        const char *fixture;
        QString index;
        QStringList sections;
    } rows[] = {
        {"story.vrt", kStoryVrtIndex, {"fox", "owl", ""}},
        {"story.conllu", kStoryConlluIndex, {"fox", "owl"}},
    };
    for (const auto &row : rows) {
        TIndexedFile file;
        file.SetFileName(tokenFixture(row.fixture));
        EXPECT_EQ(describeIndex(file), row.index) << row.fixture;
        EXPECT_EQ(sectionNames(file), row.sections) << row.fixture;
        EXPECT_FALSE(file.FileIsUnicode) << row.fixture;
    }
}

// The same text in UTF-16 of either byte order counts 16-bit units after the mark,
// which for ASCII text are the 8-bit file's byte numbers.
TEST_F(TokenLineParserTest, Utf16FilesOfEitherByteOrderGiveTheSamePositions)
{
    for (const bool bigEndian : {false, true}) {
        for (const char *name : {"story.vrt", "story.conllu"}) {
            const QByteArray bytes = readTestFile(tokenFixture(name));
            TIndexedFile file;
            // The copy keeps the fixture's suffix, so that it is read in the same format.
            file.SetFileName(writeFile(QStringLiteral("u.") + QFileInfo(QLatin1String(name)).suffix(),
                                       utf16(bytes, bigEndian)));
            EXPECT_EQ(describeIndex(file), QByteArray(name).endsWith("vrt") ? kStoryVrtIndex : kStoryConlluIndex)
                << name << (bigEndian ? " big-endian" : " little-endian");
            EXPECT_TRUE(file.FileIsUnicode);
            // The flag tells the byte order, not whether a mark is present: it is false for the
            // little-endian file, which has a mark too.
            EXPECT_EQ(file.FUnicodeBOM, bigEndian);
        }
    }
}

// In the 8-bit file the mark (3) and "<s>" with CR LF (5) put the first word at 9, and its six
// bytes end at 14. In UTF-16 the mark is not counted and the word has five units, so it spans
// 6-10. The second word is then four positions apart, 21 against 17: three for the mark and one
// for the two-byte letter.
TEST_F(TokenLineParserTest, EightBitWordsAreDecodedAndCountBytes)
{
    // "naïve" is six bytes of UTF-8; the byte-order mark counts three.
    const QByteArray vrt = "\xEF\xBB\xBF<s>\r\nna\xC3\xAFve\tADJ\r\nword\tNOUN\r\n</s>\r\n";
    TIndexedFile eightBit;
    // The upper-case suffix checks that the format is recognised whatever the case of the suffix.
    eightBit.SetFileName(writeFile(QStringLiteral("n.VRT"), vrt));
    EXPECT_EQ(describeIndex(eightBit), QString::fromUtf8("NAÏVE/ADJ@9-14 WORD/NOUN@21-24 SENT@32"));
    TIndexedFile sixteenBit;
    // The first three bytes are the UTF-8 mark; they are cut off because utf16() writes its own.
    sixteenBit.SetFileName(writeFile(QStringLiteral("n.vrt"), utf16(vrt.mid(3), false)));
    EXPECT_EQ(describeIndex(sixteenBit), QString::fromUtf8("NAÏVE/ADJ@6-10 WORD/NOUN@17-20 SENT@28"));
}

// Checks the line reader alone, without a file or an index, so a failure here points to the
// reading of a line rather than to buffers or positions.
TEST_F(TokenLineParserTest, LinesReadByTheirFormat)
{
    const auto vertical = TCorpusFormat::cfVertical;
    const auto conllu = TCorpusFormat::cfConllu;
    // Columns count from 1: in "dogs, NNS, dog" the tag is column 2, and in a CoNLL-U line DET is
    // column 4. The word itself is in the first column of a vertical line and the second of a
    // CoNLL-U line.
    const TTokenColumns vrtColumns = tokenColumns(vertical, 2);
    const TTokenColumns conlluColumns = tokenColumns(conllu, 4);
    using K = TTokenLineKind;
    // Several rows guard near misses. A lone "<" followed by a tab is a word, not a tag; "<sent>"
    // must not pass for "<s>", nor "# newdocument" for "# newdoc". An underscore means no tag in
    // the tag column but is a real word in the word column. Attributes keep the space that follows
    // the tag name.
    const struct {
        const char *name;
        TCorpusFormat format;
        const char *line;
        TTokenLineKind kind;
        const char *word;
        const char *pos;
        const char *attributes;
    } rows[] = {
        {"vrt token", vertical, "dogs\tNNS\tdog", K::tlkToken, "dogs", "NNS", ""},
        {"vrt token without a tag", vertical, "dogs", K::tlkToken, "dogs", "", ""},
        {"vrt token with CR LF", vertical, "dogs\tNNS\r", K::tlkToken, "dogs", "NNS", ""},
        {"vrt less-than sign as a word", vertical, "<\tSYM", K::tlkToken, "<", "SYM", ""},
        {"vrt empty word column", vertical, "\tNN", K::tlkNone, "", "", ""},
        {"vrt sentence", vertical, "<s id=\"3\">", K::tlkSentenceStart, "", "", ""},
        {"vrt sentence end", vertical, "</s>", K::tlkSentenceEnd, "", "", ""},
        {"vrt indented paragraph", vertical, "  <p>", K::tlkParagraphStart, "", "", ""},
        {"vrt paragraph end", vertical, "</p>", K::tlkParagraphEnd, "", "", ""},
        {"vrt text", vertical, "<text id=\"a b\">", K::tlkSectionStart, "", "", " id=\"a b\""},
        {"vrt div end", vertical, "</div>", K::tlkSectionEnd, "", "", ""},
        {"vrt other tag", vertical, "<g/>", K::tlkNone, "", "", ""},
        {"vrt tag named like s", vertical, "<sent>", K::tlkNone, "", "", ""},
        {"vrt blank line", vertical, "", K::tlkNone, "", "", ""},
        {"vrt after a byte-order mark", vertical, "\r\r\r<s>", K::tlkSentenceStart, "", "", ""},
        {"conllu token", conllu, "1\tThe\tthe\tDET\tDT\t_", K::tlkToken, "The", "DET", ""},
        {"conllu no tag", conllu, "2\tdog\tdog\t_\tNN", K::tlkToken, "dog", "", ""},
        {"conllu underscore word", conllu, "3\t_\t_\tPUNCT", K::tlkToken, "_", "PUNCT", ""},
        {"conllu range", conllu, "3-4\tdoesn't\t_\t_", K::tlkNone, "", "", ""},
        {"conllu empty node", conllu, "8.1\tsleeps\tsleep\tVERB", K::tlkNone, "", "", ""},
        {"conllu blank", conllu, "", K::tlkSentenceBreak, "", "", ""},
        {"conllu blank with CR", conllu, "\r", K::tlkSentenceBreak, "", "", ""},
        {"conllu newpar", conllu, "# newpar", K::tlkParagraphStart, "", "", ""},
        {"conllu newpar id", conllu, "# newpar id = p2", K::tlkParagraphStart, "", "", ""},
        {"conllu newdoc", conllu, "# newdoc id = d1", K::tlkSectionStart, "", "", " id = d1"},
        {"conllu newdoc tight", conllu, "#newdoc", K::tlkSectionStart, "", "", ""},
        {"conllu other comment", conllu, "# newdocument = x", K::tlkNone, "", "", ""},
        {"conllu text comment", conllu, "# text = The dog.", K::tlkNone, "", "", ""},
    };
    for (const auto &row : rows) {
        const QString line = QString::fromUtf8(row.line);
        const TTokenLine read
            = readTokenLine(line, row.format, row.format == conllu ? conlluColumns : vrtColumns);
        // Compared as integers so that a failure prints readable numbers.
        EXPECT_EQ(int(read.kind), int(row.kind)) << row.name;
        // The result yields its parts through in(line), so it has to be given the same line that
        // was read.
        EXPECT_EQ(read.word.in(line), QString::fromUtf8(row.word)) << row.name;
        EXPECT_EQ(read.pos.in(line), QString::fromUtf8(row.pos)) << row.name;
        EXPECT_EQ(read.attributes.in(line), QString::fromUtf8(row.attributes)) << row.name;
    }
}

// With column 3 the vertical tag is the lemma, with column 5 the CoNLL-U tag is DT or NNS.
// Lower-case "the" comes back as THE, so tags are upper-cased like words. Positions still follow
// the word column: the first vertical token line is 12 bytes long, which moves the next word from
// 5 to 17.
TEST_F(TokenLineParserTest, SettingChoosesThePartOfSpeechColumn)
{
    // Both columns are set before any file is named or read, since they decide what goes into the
    // index.
    appSettings().psVrtPOSColumn = 3;
    appSettings().psConlluPOSColumn = 5;
    const QByteArray vrt = "<s>\nThe\tDET\tthe\nowls\tNOUN\towl\n</s>\n";
    const QByteArray conllu = "1\tThe\tthe\tDET\tDT\n2\towls\towl\tNOUN\tNNS\n\n";
    // This line has two columns where the setting asks for the third; the word is still indexed,
    // without a tag.
    const QByteArray vrtWithoutLemma = "dog\tNOUN\n";
    TIndexedFile vertical, conll, shortLines;
    vertical.SetFileName(writeFile(QStringLiteral("c.vrt"), vrt));
    conll.SetFileName(writeFile(QStringLiteral("c.conllu"), conllu));
    shortLines.SetFileName(writeFile(QStringLiteral("d.vrt"), vrtWithoutLemma));
    EXPECT_EQ(describeIndex(vertical), QStringLiteral("THE/THE@5-7 OWLS/OWL@17-20 SENT@31"));
    EXPECT_EQ(describeIndex(conll), QStringLiteral("THE/DT@3-5 OWLS/NNS@20-23 SENT@38"));
    EXPECT_EQ(describeIndex(shortLines), QStringLiteral("DOG@1-3"));
}

// A boundary is made where a section that has words ends, be it at a closing tag or at the next
// opening one. In "no closing tags" the second "<text>" starts at 17 and gives SECT#1@17. A
// section still without words makes no boundary; an opening tag with an id just renames it, so "t"
// becomes "d1", while one without an id leaves "t" in place.
TEST_F(TokenLineParserTest, SectionsWithoutIdsAndEmptySectionsTakeTheNextName)
{
    const struct {
        const char *name;
        const char *file;
        QString index;
        QStringList sections;
    } rows[] = {
        // Numbered by the search ("#1", "#2") where the name is empty.
        {"no ids", "<text>\na\n</text>\n<text>\nb\n</text>\n", "A@8 SECT#1@10 B@25 SECT#2@27", {"", "", ""}},
        {"nested div renames the wordless text", "<text id=\"t\">\n<div id=\"d1\">\na\n</div>\n<div id=\"d2\">\nb\n",
         "A@29 SECT#1@31 B@52", {"d1", "d2"}},
        {"a div without id keeps the name", "<text id=\"t\">\n<div>\na\n", "A@21", {"t"}},
        {"no closing tags", "<text id=\"x\">\na\n<text id=\"y\">\nb\n", "A@15 SECT#1@17 B@31", {"x", "y"}},
    };
    for (const auto &row : rows) {
        TIndexedFile file;
        file.SetFileName(writeFile(QStringLiteral("s.vrt"), row.file));
        QString index = describeIndex(file);
        // Drops the end positions, turning "A@8-8" into "A@8", since this test is about section
        // boundaries.
        index.replace(QRegularExpression(QStringLiteral("-\\d+")), QString());
        EXPECT_EQ(index, row.index) << row.name;
        EXPECT_EQ(sectionNames(file), row.sections) << row.name;
    }
}

// Vertical files give the attributes of the first text tag, even after a div, and a later text tag
// adds nothing. CoNLL-U files gather the newdoc comments that come before the first token, so
// "genre" is kept and "source" is not. XML files give those of the root element with entities
// decoded, and plain text gives none even if it looks like markup. Values may be in single quotes
// or have no quotes.
TEST_F(TokenLineParserTest, TextAttributesOfEachFormat)
{
    using Attributes = TIndexedFile::TTextAttributes;
    const struct {
        const char *name;
        QByteArray bytes;
        Attributes attributes;
    } rows[] = {
        {"story.vrt", readTestFile(tokenFixture("story.vrt")),
         {{"id", "fox"}, {"author", "A. Writer & Co"}, {"year", "2020"}}},
        {"story.conllu", readTestFile(tokenFixture("story.conllu")), {{"id", "fox"}}},
        {"a.vrt", "<div id=\"d\">\n<text title='Caf\xC3\xA9' n=3>\nx\n<text id=\"later\">\n",
         {{"title", QString::fromUtf8("Café")}, {"n", "3"}}},
        {"b.conllu", "# newdoc id = doc 1\n# newdoc genre = news\n1\tx\n\n# newdoc source = late\n2\ty\n",
         {{"id", "doc 1"}, {"genre", "news"}}},
        {"c.xml", "<corpus id=\"c1\" lang=\"d&amp;e\"><Section><Paragraph/></Section></corpus>",
         {{"id", "c1"}, {"lang", "d&e"}}},
        {"d.txt", "<text id=\"no\">plain</text>", {}},
    };
    for (const auto &row : rows) {
        TIndexedFile file;
        file.SetFileName(writeFile(QLatin1String(row.name), row.bytes));
        EXPECT_EQ(file.TextAttributes(), row.attributes) << row.name;
    }
    TIndexedFile vrt;
    vrt.SetFileName(tokenFixture("story.vrt"));
    EXPECT_EQ(vrt.TextAttribute(QStringLiteral("year")), QStringLiteral("2020"));
    // An attribute the text does not have gives a null string, which callers can tell from an
    // empty value.
    EXPECT_TRUE(vrt.TextAttribute(QStringLiteral("genre")).isNull());
}

// Lines of every length, across many buffer slides: every word item spans exactly its
// word's bytes, and a line longer than the buffer keeps is read as far as its word.
TEST_F(TokenLineParserTest, GeneratedFileAcrossBufferSlides)
{
    // The standard fixes this generator's sequence for a given seed, and plain remainders are used
    // instead of library distributions, whose results may differ between platforms. The file is
    // therefore the same in every run.
    std::mt19937 random(7);
    const QStringList vocabulary = {"a", "tree", "über", "walks", "x"};
    QByteArray bytes;
    struct Word {
        QByteArray text, pos;
        qint64 start;
    };
    std::vector<Word> words;
    int sentences = 0;
    for (int i = 0; i < 6000; ++i) {
        // Starts a new sentence every ninth word, closing the one before it. For 6000 words that
        // makes 667 sentences, the last of which is never closed.
        if (i % 9 == 0) {
            bytes += i == 0 ? "<s>\n" : "</s>\n<s>\n";
            ++sentences;
        }
        const QByteArray word = vocabulary.at(int(random() % vocabulary.size())).toUtf8();
        const QByteArray pos = "T" + QByteArray::number(int(random() % 4));
        // Six lines (i = 999, 1999 and so on up to 5999) get 3000 filler letters, the others 0 to
        // 39. The filler goes into the third column, so it lengthens the line without changing the
        // word or the tag.
        const int padding = i % 1000 == 999 ? 3000 : int(random() % 40);
        // Must come before the line is appended: the size so far, plus one because positions count
        // from 1, is where the word will start.
        words.push_back({word, pos, bytes.size() + 1});
        bytes += word + '\t' + pos + '\t' + QByteArray(padding, 'l') + '\n';
    }
    TIndexedFile file;
    file.SetFileName(writeFile(QStringLiteral("big.vrt"), bytes));
    size_t next = 0;
    int sentenceItems = 0;
    for (const TIndexItem &item : indexItemsOf(file)) {
        if (item.ItemType == iitSentDelimiter)
            ++sentenceItems;
        if (item.ItemType != iitWord)
            continue;
        // Stops the test before an extra word item could read past the end of the list.
        ASSERT_LT(next, words.size());
        // The counter moves on here, so the messages below number words from 1.
        const Word &word = words[next++];
        const TDicItem &entry = indexDictionary().ItemByIndex(item.IndexID);
        // The dictionary holds words in upper case, while positions count the bytes in the file.
        // "über" is found as "ÜBER" and, being five bytes long, ends four after its start.
        EXPECT_EQ(entry.sWord, QString::fromUtf8(word.text).toUpper()) << next;
        EXPECT_EQ(entry.sPOS, QString::fromUtf8(word.pos)) << next;
        // Copies: the record's fields are packed, and a reference to one may be misaligned.
        const qint64 start = item.LocationStart;
        const qint64 end = item.LocationEnd;
        EXPECT_EQ(start, word.start) << next;
        EXPECT_EQ(end, word.start + word.text.size() - 1) << next;
    }
    // The loop checks just the words that came back; this catches any missing at the end.
    EXPECT_EQ(next, words.size());
    // With 667 sentences, 666 delimiters are expected.
    EXPECT_EQ(sentenceItems, sentences - 1);  // the last sentence is closed by the end of the file
}

} // namespace
