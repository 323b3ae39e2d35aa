// Runs of words between quiet delimiters: with tags after words (the default layout)
// the main pass indexes such runs in a loop of its own, with short words looked up in
// a form of their own. A text without tags must give there the word items it gives in
// the plain layout, which takes the general steps: the same words, numbers and spans.
// (Boundaries may stand in another order: in the tag-after layout a word that a
// boundary follows waits for its tag, so the boundary goes before it.)
#include "indexing_test_support.h"
#include "support/qt_print.h"

#include <QRandomGenerator>
#include <ostream>

namespace {

// Words of one to twelve letters, some capitalised, some accented, between spaces,
// commas and typographic quotes, with sentence ends, paragraph indents and now and
// then a heading, `bytes` long: the runs cross the buffer's slides.
QByteArray runningText(int bytes)
{
    static const char *const joints[] = {" ", " ", " ", " ", ", ", " \xE2\x80\x9C", "\xE2\x80\x9D ", "\xE2\x80\x99",
                                         ". ", "\n  ", " - ", "\xC2\xA0"};
    static const char *const accented[] = {"caf\xC3\xA9", "na\xC3\xAFve", "Stra\xC3\x9F" "e",
                                           "\xD1\x81\xD0\xBB\xD0\xBE\xD0\xB2\xD0\xBE"};
    QRandomGenerator random(3);
    QByteArray text;
    while (text.size() < bytes) {
        if (random.bounded(10) == 0) {
            text += accented[random.bounded(int(std::size(accented)))];
        } else {
            QByteArray word;
            const int length = 1 + random.bounded(12);
            for (int i = 0; i < length; ++i)
                word += char('a' + random.bounded(26));
            if (random.bounded(5) == 0)
                word[0] = char(word[0] - 'a' + 'A');
            text += word;
        }
        text += random.bounded(400) == 0 ? QByteArray("\nChapter ") : QByteArray(joints[random.bounded(int(std::size(joints)))]);
    }
    return text;
}

QByteArray utf16le(const QByteArray &utf8)
{
    const QString text = QString::fromUtf8(utf8);
    return QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

struct RunCase {
    const char *name;
    QByteArray text;
    bool sectionsByExpression = false;
};

void PrintTo(const RunCase &row, std::ostream *out)
{
    *out << row.name;
}

const RunCase kRuns[] = {
    {"words about eight units long", "a bb seven77 eight888 nine99999 seventy eighteen Dog dog DOG dOg end"},
    {"short words near the end of the text", "x yy zzzzzzz"},
    {"long word at the end of the text", "x yy zzzzzzzzzzzz"},
    {"accented words and typographic quotes",
     "caf\xC3\xA9 na\xC3\xAFve \xE2\x80\x9Cquoted\xE2\x80\x9D don\xE2\x80\x99t Stra\xC3\x9F" "e \xE2\x80\x94 dash"},
    {"running text across slides", runningText(40000)},
    {"running text in UTF-16", utf16le(runningText(30000))},
    {"running text with headings found by an expression", runningText(30000), true},
};

class WordRunsTable : public IndexingTest, public ::testing::WithParamInterface<RunCase> {
protected:
    // The word items of the index, as describeIndex() gives them.
    QStringList wordsIndexedWith(bool tagsAfterWords)
    {
        const RunCase &row = GetParam();
        appSettings().SetDefaults();
        appSettings().psOutsideOfWord = tagsAfterWords;
        if (row.sectionsByExpression) {
            appSettings().tsSectionsType = 2;
            appSettings().tsSectionsStart = QStringLiteral("Chapter");
        }
        TIndexedFile file;
        file.SetFileName(writeFile(QStringLiteral("corpus.txt"), row.text));
        EXPECT_TRUE(file.Parced());
        QStringList words = describeIndex(file).split(QLatin1Char(' '));
        words.removeIf([](const QString &item) {
            return item.startsWith(QLatin1String("SENT@")) || item.startsWith(QLatin1String("PARA@"))
                || item.startsWith(QLatin1String("SECT#"));
        });
        return words;
    }
};

} // namespace

TEST_P(WordRunsTable, TagAfterLayoutIndexesTheWordsOfUntaggedTextAsThePlainLayoutDoes)
{
    const QStringList plain = wordsIndexedWith(false);
    const QStringList tagsAfter = wordsIndexedWith(true);
    EXPECT_GE(plain.size(), 3);
    ASSERT_EQ(tagsAfter.size(), plain.size());
    for (qsizetype i = 0; i < plain.size(); ++i)
        ASSERT_EQ(tagsAfter[i], plain[i]) << "word " << i;
}

INSTANTIATE_TEST_SUITE_P(Rows, WordRunsTable, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<RunCase> &info) { return rowTestName(info.param.name); });
