/*
 * Splits a position list at spaces and judges it in two passes: CheckPositions tests the grammar
 * word by word, and PositionsProblem turns the words into signed positions to find clashes between
 * them. The second pass relies on the first, since it reads an unparsable number as 0 instead of
 * reporting bad grammar.
 */
#include "core/dialogs/positions_check.h"

#include "core/settings/xml_document.h"

#include <QSet>
#include <QStringList>
#include <algorithm>
#include <limits>

namespace {

QStringList positionWords(const QString &text)
{
    return text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

bool isPositionWord(const QString &word)
{
    // A lone "#" is accepted here because chopping it below would leave an empty text, which is no
    // number. "5##" is refused: one "#" is chopped and "5#" does not convert.
    if (word.compare(QLatin1String("OTHER"), Qt::CaseInsensitive) == 0 || word == QLatin1String("#"))
        return true;
    const QString number = word.endsWith(QLatin1Char('#')) ? word.chopped(1) : word;
    const std::optional<int> value = WholeNumber(number);
    return value && *value >= 0;
}

bool onlySpacesAndControls(const QString &text)
{
    for (const QChar c : text)
        if (c != u' ' && c.category() != QChar::Other_Control)
            return false;
    return true;
}

} // namespace

std::optional<int> WholeNumber(const QString &text)
{
    const std::optional<qint64> value = parseDecimalInteger(text);
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*value);
}

bool CheckPositions(const QString &text)
{
    // Without this test a blank text would pass, because all_of is true for an empty list.
    if (onlySpacesAndControls(text))
        return false;
    const QStringList words = positionWords(text);
    return std::all_of(words.begin(), words.end(), isPositionWord);
}

TPositionsProblem PositionsProblem(const QString &text)
{
    bool other = false;
    bool fromEnd = false;
    // Positions from the beginning as n, from the end as -n (1 the last).
    QSet<qint64> positions;
    for (const QString &word : positionWords(text)) {
        if (word.compare(QLatin1String("OTHER"), Qt::CaseInsensitive) == 0) {
            if (other)
                return TPositionsProblem::OtherTwice;
            other = true;
            continue;
        }
        qint64 position = 0;
        if (word.endsWith(QLatin1Char('#'))) {
            const std::optional<int> before = word.size() == 1 ? 0 : WholeNumber(word.chopped(1));
            // "#" and "0#" both give -1 and "3#" gives -4, so "# 0#" counts as a repeat. The sum
            // is made in qint64 because the largest int plus 1 would overflow.
            position = -(qint64(before.value_or(0)) + 1);
            fromEnd = true;
        } else {
            position = WholeNumber(word).value_or(0);
            if (position == 0)
                return TPositionsProblem::PositionZero;
            if (fromEnd)
                return TPositionsProblem::FromBeginningAfterFromEnd;
        }
        if (positions.contains(position))
            return TPositionsProblem::PositionTwice;
        positions.insert(position);
    }
    return TPositionsProblem::None;
}
