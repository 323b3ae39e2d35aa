#pragma once
// Distributions of searches over disjoint parts of a corpus, read back from their JSON
// and summed into the distribution one search over all of it makes: bins, totals and
// the all-words baseline are sums, and the texts (sections) behind the dispersion are
// those of the parts one after another. Every statistic is then computed from the sums
// by the code that computes it after a search, so a merged result is the same result.
//
// A part's distribution is read from the members DistributionJson writes (title,
// axisTitle, unit, text, section, observed, baseline, totals, statistics.dispersion.parts)
// and the shape of its bins, which DistributionBinShapes writes beside them.

#include "core/results/results_document.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QtGlobal>

#include <array>
#include <memory>
#include <optional>
#include <vector>

struct TBinShape {
    int type = 0;   // TBinType
    int from = 0;
    int to = 0;
    bool operator==(const TBinShape &) const = default;
};

struct TDistributionSums {
    QString title;
    QString axisTitle;
    TDistributionScope scope;
    std::vector<TBinShape> bins;
    std::vector<qint64> observed;
    std::vector<qint64> baseline;        // empty: not counted
    // matches, words, sentences, paragraphs, sections, texts
    std::array<qint64, 6> totals{};
    std::vector<TextShare> parts;
};

// [[type, from, to], ...] of the bins of `document`, in bin order.
QJsonArray DistributionBinShapes(const TResultsDocument &document);

// One distribution of a part. Throws ConversionError naming the member that is missing
// or of the wrong kind.
TDistributionSums DistributionSumsFromJson(const QJsonObject &distribution, const QJsonArray &binShapes);

// Adds `part` to `sum`: the same distribution (title, unit, bins) over further files.
// Throws ConversionError when it is another distribution.
void AddDistributionSums(TDistributionSums &sum, const TDistributionSums &part);

// The document a search would have opened for the summed distribution. Throws
// ConversionError when a sum is too large for the counts of a distribution.
std::unique_ptr<TResultsDocument> DocumentFromSums(const TDistributionSums &sums);
