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

const QString kPositionX = QStringLiteral("Position.X");
const QString kPositionY = QStringLiteral("Position.Y");
const QString kWidth = QStringLiteral("Width");
const QString kHeight = QStringLiteral("Height");
const QString kWindowState = QStringLiteral("WindowState");
const QString kTitle = QStringLiteral("Title");
const QString kXAxisTitle = QStringLiteral("XAxisTitle");
const QString kBinSet = QStringLiteral("BinSet");
constexpr int kMaximised = 2;

}  // namespace

void TResultsDocument::SaveSettingsToXML(XmlElement &element) const
{
    clearElement(element);
    element.setInt(kPositionX, Geometry.Left);
    element.setInt(kPositionY, Geometry.Top);
    element.setInt(kWidth, Geometry.Width);
    element.setInt(kHeight, Geometry.Height);
    element.setInt(kWindowState, Geometry.WindowState);
    element.setAttribute(kTitle, Title);
    element.setAttribute(kXAxisTitle, XAxisTitle);
    FSavedBinSet.ToXml(element.ensureChild(kBinSet));
}

void TResultsDocument::LoadSettingsFromXML(XmlElement &element, const QString &decimalSeparator)
{
    // Everything is read before anything changes, so a bad element leaves the document
    // as it was.
    TResultsGeometry geometry = Geometry;
    geometry.WindowState = element.readInt32(kWindowState);
    if (geometry.WindowState != kMaximised) {
        geometry.Left = element.readInt32(kPositionX);
        geometry.Top = element.readInt32(kPositionY);
        geometry.Width = element.readInt32(kWidth);
        geometry.Height = element.readInt32(kHeight);
    }
    const QString title = element.readText(kTitle);
    const QString xAxisTitle = element.readText(kXAxisTitle);
    TBinSet binSet;
    binSet.FromXml(element.ensureChild(kBinSet));

    Geometry = geometry;
    GetInfoFromBinSet(binSet, decimalSeparator);
    Title = title;
    XAxisTitle = xAxisTitle;
}
