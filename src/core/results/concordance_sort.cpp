#include "core/results/concordance_sort.h"

#include "core/results/concordance_line.h"

#include <algorithm>
#include <numeric>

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

int sign(qsizetype value)
{
    return (value > 0) - (value < 0);
}

// Ordinal over the 16-bit code units; a prefix is less than the longer text. Sort keys
// are single words, for which a plain loop beats the general string comparison.
int compareCodeUnits(const QString &a, const QString &b)
{
    const QChar *pa = a.constData();
    const QChar *pb = b.constData();
    const qsizetype common = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (pa[i] != pb[i])
            return pa[i].unicode() < pb[i].unicode() ? -1 : 1;
    }
    return sign(a.size() - b.size());
}

}  // namespace

int CompareMatches(const TConcordanceLine &m1, const TConcordanceLine &m2, int key)
{
    if (key == cskOriginal)
        return sign(m1.Match.OriOrder - m2.Match.OriOrder);
    const QString *text1 = textKey(m1, key);
    if (!text1)
        return 0;
    return compareCodeUnits(*text1, *textKey(m2, key));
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
    // their quadratic cost on large bins. It sorts the lines' places, which are cheap to
    // move, and moves every line once at the end.
    std::vector<int> order(lines.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&lines, sort1, sort2](int a, int b) {
        return CompareSort(lines[size_t(a)], lines[size_t(b)], sort1, sort2) < 0;
    });
    std::vector<TConcordanceLine> sorted;
    sorted.reserve(lines.size());
    for (const int place : order)
        sorted.push_back(std::move(lines[size_t(place)]));
    lines.swap(sorted);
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
