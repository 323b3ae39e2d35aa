// The state of a distribution in a workspace file: one element per distribution window.
//
//   <ResultsForm Position.X=".." Position.Y=".." Width=".." Height=".." WindowState=".."
//                Title=".." XAxisTitle="..">
//       <BinSet ...> (TBinSet::ToXml)
//   </ResultsForm>

#include "core/results/results_document.h"

#include "core/search/clear_element.h"
#include "core/settings/xml_document.h"

namespace {

const QString kTitle = QStringLiteral("Title");
const QString kXAxisTitle = QStringLiteral("XAxisTitle");
const QString kBinSet = QStringLiteral("BinSet");

}  // namespace

void TResultsDocument::SaveSettingsToXML(XmlElement &element) const
{
    clearElement(element);
    Geometry.SaveToXML(element);
    element.setAttribute(kTitle, Title);
    element.setAttribute(kXAxisTitle, XAxisTitle);
    FSavedBinSet.ToXml(element.ensureChild(kBinSet));
}

void TResultsDocument::LoadSettingsFromXML(XmlElement &element, const QString &decimalSeparator)
{
    // Everything is read before anything changes, so a bad element leaves the document
    // as it was.
    TResultsGeometry geometry = Geometry;
    geometry.LoadFromXML(element);
    const QString title = element.readText(kTitle);
    const QString xAxisTitle = element.readText(kXAxisTitle);
    TBinSet binSet;
    binSet.FromXml(element.ensureChild(kBinSet));

    Geometry = geometry;
    GetInfoFromBinSet(binSet, decimalSeparator);
    Title = title;
    XAxisTitle = xAxisTitle;
}
