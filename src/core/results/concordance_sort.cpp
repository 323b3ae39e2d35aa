#include "core/results/concordance_sort.h"

#include "core/results/concordance_line.h"

#include <algorithm>

namespace {

const QString *textKey(const TConcordanceLine &line, int key)
{
    switch (key) {
    case csk2ndLeft: return &line.SortWords[0];
    case csk1stLeft: return &line.SortWords[1];
    case cskSearchTerm: return &line.SortMatch;
    case csk1stRight: return &line.SortWords[2];
    case csk2ndRight: return &line.SortWords[3];
    default: return nullptr;
    }
}

int sign(int value)
{
    return (value > 0) - (value < 0);
}

}  // namespace

int CompareMatches(const TConcordanceLine &m1, const TConcordanceLine &m2, int key)
{
    if (key == cskOriginal)
        return sign(m1.Match.OriOrder - m2.Match.OriOrder);
    const QString *text1 = textKey(m1, key);
    if (!text1)
        return 0;
    // QString::compare is ordinal over the 16-bit code units.
    return sign(QString::compare(*text1, *textKey(m2, key), Qt::CaseSensitive));
}

int CompareSort(const TConcordanceLine &m1, const TConcordanceLine &m2, int sort1, int sort2)
{
    const int first = CompareMatches(m1, m2, sort1);
    if (first == 0 && sort1 != cskOriginal && sort2 != cskNone)
        return CompareMatches(m1, m2, sort2);
    return first;
}

void SortMatches(std::vector<TConcordanceLine> &lines, int sort1, int sort2)
{
    // A stable sort gives exactly the order of repeated adjacent exchanges, without
    // their quadratic cost on large bins.
    std::stable_sort(lines.begin(), lines.end(), [sort1, sort2](const TConcordanceLine &a, const TConcordanceLine &b) {
        return CompareSort(a, b, sort1, sort2) < 0;
    });
}

QString SortKeyWording(int key)
{
    switch (key) {
    case cskNone: return QStringLiteral("No Second Sort");
    case csk2ndLeft: return QStringLiteral("2nd Left");
    case csk1stLeft: return QStringLiteral("1st Left");
    case cskSearchTerm: return QStringLiteral("Search Term");
    case csk1stRight: return QStringLiteral("1st Right");
    case csk2ndRight: return QStringLiteral("2nd Right");
    case cskOriginal: return QStringLiteral("Original Order");
    default: return QString();
    }
}
