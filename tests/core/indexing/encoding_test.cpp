// The encoding rule: 8-bit files keep byte positions and decode their words from
// UTF-8 (Windows-1252 where the bytes are not UTF-8); UTF-16 files of either byte
// order count 16-bit units after the mark.
#include "indexing_test_support.h"
#include "support/qt_print.h"

#include <ostream>

namespace {

struct EncodingCase {
    const char *fixture;
    QString expected;
    bool unicode;
    bool bigEndian;
};

const EncodingCase kCases[] = {
    {"utf8_bom.txt", "HELLO@4-8 WORLD@10-14", false, false},
    {"utf8_cafe.txt", QString::fromUtf16(u"CAF\u00c9@1-5 AU@7-8 LAIT@10-13"), false, false},
    {"cp1252_cafe.txt", QString::fromUtf16(u"CAF\u00c9@1-4 \u201cQUOTED\u201d@6-13"), false, false},
    {"utf16le.txt", "HI@1-2 YOU@4-6 SENT@7", true, false},
    {"utf16be.txt", "HI@1-2 YOU@4-6 SENT@7", true, true},
    {"utf16_odd.txt", "AB@1-2", true, false},
    {"utf16_greek.txt", QString::fromUtf16(u"\u039a\u0391\u039b\u0389@1-4 \u039c\u0388\u03a1\u0391@6-9 SENT@10"), true, false},
};

// Rows print as their fixture in test names and failures.
void PrintTo(const EncodingCase &row, std::ostream *out)
{
    *out << row.fixture;
}

class EncodingTable : public IndexingTest, public ::testing::WithParamInterface<EncodingCase> {};

} // namespace

TEST_P(EncodingTable, WordsDecodedPositionsKept)
{
    const EncodingCase &row = GetParam();
    appSettings().psOutsideOfWord = false;
    TIndexedFile file;
    file.SetFileName(fixture(QString::fromLatin1(row.fixture)));
    EXPECT_EQ(describeIndex(file), row.expected) << row.fixture;
    EXPECT_EQ(file.FileIsUnicode, row.unicode) << row.fixture;
    EXPECT_EQ(file.FUnicodeBOM, row.bigEndian) << row.fixture;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, EncodingTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<EncodingCase> &info) {
                             std::string name = info.param.fixture;
                             return name.substr(0, name.find('.'));
                         });
