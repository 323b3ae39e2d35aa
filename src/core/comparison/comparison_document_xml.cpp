// The state of a comparison in a workspace file (the layout is in comparison_document.h).

#include "core/comparison/comparison_document.h"

#include "core/common/errors.h"
#include "core/search/clear_element.h"
#include "core/settings/xml_document.h"

namespace {

// Saving and loading share these names, so changing one makes the matching part of existing
// workspaces unreadable.
const QString kTitle = QStringLiteral("Title");
const QString kGrouping = QStringLiteral("Grouping");
const QString kKind = QStringLiteral("Kind");
const QString kShowCounts = QStringLiteral("ShowCounts");
const QString kPattern = QStringLiteral("Pattern");
const QString kText = QStringLiteral("Text");
const QString kGroup = QStringLiteral("Group");
const QString kName = QStringLiteral("Name");
const QString kBinSet = QStringLiteral("BinSet");

} // namespace

void TComparisonDocument::SaveSettingsToXML(XmlElement &element) const
{
    // Patterns and groups are appended below, so saving twice into one element would otherwise
    // repeat them.
    clearElement(element);
    Geometry.SaveToXML(element);
    element.setAttribute(kTitle, Title);
    element.setAttribute(kGrouping, Grouping);
    // The kind is stored as its enum number; reordering TBinSetKind would change what saved
    // workspaces mean.
    element.setInt(kKind, FSets.kind);
    element.setBool(kShowCounts, ShowCounts);
    for (const QString &pattern : Patterns)
        element.appendChild(kPattern).setAttribute(kText, pattern);
    for (size_t group = 0; group < FSets.sets.size(); ++group) {
        XmlElement &child = element.appendChild(kGroup);
        // value() gives an empty name if there are fewer names than sets, where at() would need
        // the index to exist.
        child.setAttribute(kName, FSets.names.value(qsizetype(group)));
        FSets.sets[group].ToXml(child.ensureChild(kBinSet));
    }
}

void TComparisonDocument::LoadSettingsFromXML(const XmlElement &element)
{
    // Everything is read before anything changes, so a bad element leaves the document
    // as it was.
    TWindowPlacement geometry = Geometry;
    geometry.LoadFromXML(element);
    TComparisonSets sets;
    // Must be read before the children, because each group's set is given this kind in the loop.
    sets.kind = TBinSetKind(element.readInt32(kKind, bskSentence, bskSentence, bskText));
    QStringList patterns;
    for (const auto &child : element.children()) {
        if (child->name() == kPattern) {
            patterns.append(child->readText(kText));
        } else if (child->name() == kGroup) {
            TBinSet set;
            // A group without a BinSet keeps its default set and still has to pass the bin count
            // check below.
            if (const XmlElement *binSet = child->findChild(kBinSet))
                set.FromXml(*binSet);
            set.Kind = sets.kind;
            // Name and set are appended together, so they keep the same index.
            sets.names.append(child->readText(kName));
            sets.sets.push_back(std::move(set));
        }
    }
    const bool showCounts = element.readBool(kShowCounts);
    // The table addresses bins by one index across all groups, so counts such as 3, 3 and 4 are
    // refused. A single group, or none, passes.
    for (const TBinSet &set : sets.sets) {
        if (set.Count() != sets.sets.front().Count())
            throw ConversionError(QStringLiteral("the groups of the comparison \"%1\" have different bins")
                                      .arg(element.readText(kTitle)));
    }

    Geometry = geometry;
    Title = element.readText(kTitle);
    Grouping = element.readText(kGrouping);
    Patterns = patterns;
    ShowCounts = showCounts;
    // Marks the geometry as restored, so the window is not fitted to the main window when first
    // shown.
    FromSearch = false;
    // Recomputes the figures, which are not stored in the workspace.
    SetGroups(std::move(sets));
}
