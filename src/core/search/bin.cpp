/*
 * Copies a bin and carries it to and from its XML element, leaving the form of each match to
 * TMatch.
 */
#include "core/search/bin.h"

#include "core/common/errors.h"
#include "core/search/clear_element.h"
#include "core/settings/xml_document.h"

void TBin::CopyTo(TBin &bin) const
{
    bin.BinType = BinType;
    bin.ValFrom = ValFrom;
    bin.ValTo = ValTo;
    bin.FMatches = FMatches;
}

void TBin::ToXml(XmlElement &element) const
{
    clearElement(element);
    element.setInt(QStringLiteral("BinType"), BinType);
    element.setInt(QStringLiteral("ValFrom"), ValFrom);
    element.setInt(QStringLiteral("ValTo"), ValTo);
    for (const TMatch &match : FMatches)
        match.ToXml(element.appendChild(QStringLiteral("M")));
}

void TBin::FromXml(const XmlElement &element)
{
    // Tested as a plain int before the cast, so that no number outside the enum becomes a
    // TBinType; a refusal here comes before any field has changed.
    const int binType = element.readInt32(QStringLiteral("BinType"));
    if (binType < btPrecentage || binType > btOther)
        throw ConversionError(QStringLiteral("BinType %1 of element %2 is not a bin type (0 to 3)")
                                  .arg(binType)
                                  .arg(element.name()));
    BinType = TBinType(binType);
    ValFrom = element.readInt32(QStringLiteral("ValFrom"));
    ValTo = element.readInt32(QStringLiteral("ValTo"));
    for (const auto &child : element.children()) {
        TMatch match;
        match.FromXml(*child);
        // Reached only once the match has been read whole, so a child that throws adds nothing
        // itself.
        FMatches.append(match);
    }
}
