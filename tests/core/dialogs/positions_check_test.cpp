/*
 * Checks how lists of bin positions are read and judged at three depths: a strict whole-number
 * reader, a yes/no grammar check, and a finer verdict that names why a well-formed list would
 * leave a bin empty. The tables drive each function directly, so a new rule is a new row.
 */
#include "core/dialogs/positions_check.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace {

TEST(WholeNumber, TakesASignAndDigitsThatFitAnInt)
{
    EXPECT_EQ(WholeNumber(QStringLiteral("-12")), -12);
    EXPECT_EQ(WholeNumber(QStringLiteral("+7")), 7);
    EXPECT_EQ(WholeNumber(QStringLiteral("2147483647")), 2147483647);
    // An empty text, outer spaces, a lone sign or 2147483648, one above the largest int, give
    // nullopt, never a partial or clamped number.
    for (const char *text : {"", " 3", "3 ", "3.0", "0x10", "2147483648", "-"})
        EXPECT_EQ(WholeNumber(QLatin1String(text)), std::nullopt) << '"' << text << '"';
}

TEST(CheckPositions, AcceptsTheGrammarThatBinSetsRead)
{
    const struct {
        const char *text;
        bool accepted;
    } rows[] = {
        {"1 2 Other 1# #", true}, {"other", true}, {"OTHER", true}, {"#", true}, {"0#", true},
        {"3   4", true}, {" 7 ", true}, {"0", true}, {"+3", true},
        {"", false}, {"   ", false}, {"\t \n", false}, {"1,2", false}, {"##", false}, {"-1", false},
        {"x#", false}, {"1#2", false}, {"1\t2", false}, {"Others", false}, {"1 2 x", false},
        {"99999999999", false},   // does not fit the number a bin holds
    };
    for (const auto &row : rows)
        EXPECT_EQ(CheckPositions(QString::fromUtf8(row.text)), row.accepted) << '"' << row.text << '"';
}

} // namespace

TEST(PositionsProblem, NamesWhatKeepsBinsEmpty)
{
    using P = TPositionsProblem;
    // Values are compared, not spellings: "00" is zero, and "#" equals "0#". Plain numbers may
    // descend, as in "Other 3 1", but none may follow one with #.
    const struct {
        const char *text;
        P problem;
    } rows[] = {
        {"1 2 Other 1# #", P::None},
        {"1 2 3 1# 2# Other", P::None},
        {"0#", P::None},
        {"Other 3 1", P::None},
        {"0 1", P::PositionZero},
        {"1 00", P::PositionZero},
        {"1 # 2", P::FromBeginningAfterFromEnd},
        {"1# 1", P::FromBeginningAfterFromEnd},
        {"1 2 Other Other", P::OtherTwice},
        {"other OTHER", P::OtherTwice},
        {"1 1", P::PositionTwice},
        {"# 0#", P::PositionTwice},
        {"2# 2#", P::PositionTwice},
    };
    for (const auto &row : rows)
        EXPECT_EQ(PositionsProblem(QString::fromUtf8(row.text)), row.problem) << row.text;
}
