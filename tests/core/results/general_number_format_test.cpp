/*
 * Checks that FormatGeneral3 rounds to three significant digits without trailing zeros, switches
 * to an exponent for large and very small values, and puts in the decimal separator it is given.
 */
#include "core/results/general_number_format.h"

#include "core/common/errors.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct FormatCase {
    const char *name;
    double value;
    const char *expected;
};

// Rounding comes before the choice of form: 999 stays plain, but 999.5 rounds to 1000, which has
// four integer digits and becomes 1E+003. The small limit itself is still plain: 0.00001 is
// written out, 0.0000012 is not. Leading zeros don't count as digits, hence 0.0123.
const FormatCase kCases[] = {
    {"whole number", 4, "4"},
    {"zero", 0, "0"},
    {"one half", 1.5, "1.5"},
    {"ten thirds", 10.0 / 3.0, "3.33"},
    {"two thirds rounds up", 2.0 / 3.0, "0.667"},
    {"three digits integer", 999, "999"},
    {"rounds to four digits", 999.5, "1E+003"},
    {"four digit integer part", 1234.5, "1.23E+003"},
    {"trailing zeros of mantissa", 1000, "1E+003"},
    {"large", 25000000, "2.5E+007"},
    {"fraction keeps three digits", 12.345, "12.3"},
    {"just at small limit", 0.00001, "0.00001"},
    {"below small limit", 0.0000012, "1.2E-006"},
    {"small fraction", 0.0123456, "0.0123"},
    {"negative", -2.5, "-2.5"},
};

TEST(GeneralNumberFormat, TableOfCases)
{
    for (const FormatCase &c : kCases)
        EXPECT_EQ(FormatGeneral3(c.value, QStringLiteral(".")), QString::fromLatin1(c.expected))
            << c.name;
}

TEST(GeneralNumberFormat, UsesTheGivenDecimalSeparator)
{
    EXPECT_EQ(FormatGeneral3(3.5, QStringLiteral(",")), QStringLiteral("3,5"));
    // The separator applies to the mantissa of the exponent form too.
    EXPECT_EQ(FormatGeneral3(1234.5, QStringLiteral(",")), QStringLiteral("1,23E+003"));
}

TEST(GeneralNumberFormat, NotANumberIsAnError)
{
    EXPECT_THROW(FormatGeneral3(std::numeric_limits<double>::quiet_NaN(), QStringLiteral(".")),
                 ConversionError);
}

}  // namespace
