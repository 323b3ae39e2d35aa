// UTF-16 text: letters beyond Latin-1 are passed over like ASCII letters, without the
// detectors' tests, unless a delimiter, a marker or a tag may begin with them. One row
// per kind of detector that can begin with such a character, each in a small text.
#include "indexing_test_support.h"
#include "support/qt_print.h"

#include <functional>
#include <ostream>

namespace {

using Tweak = std::function<void(TAppSettings &)>;

// The text is kept as a QString and encoded by the test itself, so each row is read as UTF-16.
struct Utf16Case {
    const char *name;
    QString text;
    Tweak tweak;
    QString expected;
};

void PrintTo(const Utf16Case &row, std::ostream *out)
{
    *out << row.name;
}

QByteArray utf16le(const QString &text)
{
    // The mark comes first in the file but takes no position: the first letter after it is at 1.
    return QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

// Positions count 16-bit units, not bytes: three kana are 1-3 and the full stop after them is 4.
const Utf16Case kCases[] = {
    {"Cyrillic words and a full stop", QStringLiteral("Слово и дело. Конец"), {},
     QStringLiteral("СЛОВО@1-5 И@7-7 ДЕЛО@9-12 SENT@13 КОНЕЦ@15-19")},
    {"a sentence delimiter beyond Latin-1", QStringLiteral("ことば。つぎ。おわり"),
     [](TAppSettings &s) { s.tsSentencesDelimiters += QStringLiteral("。"); },
     QStringLiteral("ことば@1-3 SENT@4 つぎ@5-6 SENT@7 おわり@8-10")},
    {"a word delimiter beyond Latin-1", QStringLiteral("ことば、つぎ"),
     [](TAppSettings &s) { s.WrdDelims += QStringLiteral("、"); }, QStringLiteral("ことば@1-3 つぎ@5-6")},
    {"a section marker beginning beyond Latin-1", QStringLiteral("один ⁂ два три ⁂ четыре"),
     [](TAppSettings &s) {
         // The marker is one unit long and stands at 6 and 16; the numbers in the items start from
         // 0.
         s.tsSectionsType = 0;
         s.tsSectionsStart = QStringLiteral("⁂");
     },
     QStringLiteral("ОДИН@1-4 SECT#0@6 ДВА@8-10 ТРИ@12-14 SECT#1@16 ЧЕТЫРЕ@18-23")},
    {"a paragraph marker beginning beyond Latin-1", QStringLiteral("один⁋два"),
     [](TAppSettings &s) {
         // The marker touches letters on both sides, so it has to end the word at 4 and let the
         // next begin at 6.
         s.tsParagraphsType = 0;
         s.tsParagraphsStart = QStringLiteral("⁋");
     },
     QStringLiteral("ОДИН@1-4 PARA@5 ДВА@6-8")},
    {"a markup tag beginning beyond Latin-1", QStringLiteral("слово⟨пропуск⟩ещё"),
     [](TAppSettings &s) {
         // The skipped stretch runs from 6 to 14, both brackets included, and leaves no item.
         s.TagStart = QStringLiteral("⟨");
         s.TagStop = QStringLiteral("⟩");
     },
     QStringLiteral("СЛОВО@1-5 ЕЩЁ@15-17")},
    {"a part-of-speech tag beginning beyond Latin-1", QStringLiteral("слово⟪сущ⟫ дело"),
     [](TAppSettings &s) {
         // The tag's text becomes the part after the slash, and its brackets count towards the
         // span 1-10.
         s.psTagsStart[0] = QStringLiteral("⟪");
         s.psTagStop = QStringLiteral("⟫");
     },
     QStringLiteral("СЛОВО/СУЩ@1-10 ДЕЛО@12-15")},
};

class Utf16DetectorsTable : public IndexingTest, public ::testing::WithParamInterface<Utf16Case> {};

} // namespace

TEST_P(Utf16DetectorsTable, IndexHoldsTheExpectedItems)
{
    const Utf16Case &row = GetParam();
    // The first row has no change to make, and an empty function must not be called.
    if (row.tweak)
        row.tweak(appSettings());
    TIndexedFile file;
    file.SetFileName(writeFile(QStringLiteral("corpus.txt"), utf16le(row.text)));
    // Stops the row here, so that an index is compared only after a parse that succeeded.
    ASSERT_TRUE(file.Parced());
    EXPECT_EQ(describeIndex(file), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Rows, Utf16DetectorsTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Utf16Case> &info) { return rowTestName(info.param.name); });
