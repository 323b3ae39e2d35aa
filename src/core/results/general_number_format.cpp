/*
 * Writes a double with three significant digits by letting Qt round it once into scientific text
 * and then placing the separator by hand. The rounded exponent picks one of three layouts:
 * scientific, with an integer part, or a fraction below one. The sign is set aside at the start
 * and put back in front of whichever layout is used.
 */
#include "core/results/general_number_format.h"

#include "core/common/errors.h"

#include <cmath>

namespace {

constexpr int kSignificantDigits = 3;
constexpr int kSmallestFixedExponent = -5;   // 0.00001
constexpr int kExponentDigits = 3;

QString dropTrailingZeros(QString fraction)
{
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    return fraction;
}

QString joinParts(const QString &integerPart, const QString &fraction, const QString &separator)
{
    return fraction.isEmpty() ? integerPart : integerPart + separator + fraction;
}

}  // namespace

QString FormatGeneral3(double value, const QString &decimalSeparator)
{
    if (!std::isfinite(value))
        throw ConversionError(QStringLiteral("%1 is not a number that can be shown").arg(value));
    // Negative zero also compares equal to 0, so it is shown without a sign.
    if (value == 0)
        return QStringLiteral("0");

    // Qt rounds correctly to the wanted digits; "d.dde+XX" gives the digits and the
    // exponent of the rounded value, so no second rounding can creep in.
    const QString scientific = QString::number(std::fabs(value), 'e', kSignificantDigits - 1);
    const qsizetype ePos = scientific.indexOf(u'e');
    // Skips the point at index 1: "3.33e+00" has its e at 4, which gives "3" and "33".
    const QString digits = scientific.left(1) + scientific.mid(2, ePos - 2);
    const int exponent = scientific.mid(ePos + 1).toInt();
    const QString sign = value < 0 ? QStringLiteral("-") : QString();

    // Testing the rounded exponent matters at the edge: 999.6 rounds to "1.00e+03" and becomes
    // "1E+003".
    if (exponent >= kSignificantDigits || exponent < kSmallestFixedExponent) {
        const QString mantissa = joinParts(digits.left(1), dropTrailingZeros(digits.mid(1)),
                                           decimalSeparator);
        const QString exponentText = QString::number(std::abs(exponent))
                                         .rightJustified(kExponentDigits, u'0');
        return sign + mantissa + (exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+"))
               + exponentText;
    }
    // For 12.5 the digits are "125" and the exponent is 1, so two digits go before the separator:
    // "12.5".
    if (exponent >= 0) {
        return sign + joinParts(digits.left(exponent + 1),
                                dropTrailingZeros(digits.mid(exponent + 1)), decimalSeparator);
    }
    // For 0.05 the exponent is -2, so one zero precedes the "5".
    const QString fraction = QString(-exponent - 1, u'0') + dropTrailingZeros(digits);
    return sign + joinParts(QStringLiteral("0"), fraction, decimalSeparator);
}
