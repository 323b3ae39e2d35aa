/*
 * Words the axis title and the heading of a distribution from its bin set alone; nothing is stored
 * between calls. Both functions choose a phrase by Kind through the helpers' switches, and the
 * heading then adds the quoted pattern and names.
 */
#include "core/results/results_titles.h"

#include "core/search/bin_set.h"

namespace {

QString percentageAxisTitle(TBinSetKind kind)
{
    switch (kind) {
    case bskSentence: return QStringLiteral("% of sentence");
    case bskPargraph: return QStringLiteral("% of paragraph");
    case bskSection: return QStringLiteral("% of section");
    case bskText: return QStringLiteral("% of text");
    }
    // A kind with no case above gives an empty string, so the axis goes without a title.
    return QString();
}

QString positionAxisTitle(TBinSetKind kind)
{
    switch (kind) {
    case bskSentence: return QStringLiteral("position of word in sentence");
    case bskPargraph: return QStringLiteral("position of sentence in paragraph");
    case bskSection: return QStringLiteral("position of sentence in section");
    case bskText: return QStringLiteral("position of sentence in text");
    }
    return QString();
}

QString distributionWording(TBinSetKind kind)
{
    switch (kind) {
    case bskSentence: return QStringLiteral(" distribution in sentences");
    case bskPargraph: return QStringLiteral(" distribution in paragraphs");
    case bskSection: return QStringLiteral(" distribution in sections");
    case bskText: return QStringLiteral(" distribution in text(s)");
    }
    return QString();
}

QString quoted(const QString &text)
{
    return u'"' + text + u'"';
}

}  // namespace

QString ResultsAxisTitle(const TBinSet &binSet)
{
    // The count is tested first so that bin 0 is asked for only when it exists; its type decides
    // for the whole set.
    const bool percentage = binSet.Count() > 0 && binSet.GetBin(0).BinType == btPrecentage;
    return percentage ? percentageAxisTitle(binSet.Kind) : positionAxisTitle(binSet.Kind);
}

QString ResultsTitle(const TBinSet &binSet)
{
    QString title = quoted(binSet.Pattern) + distributionWording(binSet.Kind);
    // Pattern cat, kind bskSection and section name Intro give: "cat" distribution in sections of
    // "Intro" section.
    if (!binSet.SectionName.isEmpty())
        title += QStringLiteral(" of ") + quoted(binSet.SectionName) + QStringLiteral(" section");
    if (!binSet.TextName.isEmpty())
        title += QStringLiteral(" of ") + quoted(binSet.TextName) + QStringLiteral(" text");
    return title;
}
