/*
 * Stores a text viewer's file name and placement as attributes of one XML element and reads them
 * back.
 */
#include "core/shell/text_window_state.h"

#include "core/search/clear_element.h"
#include "core/settings/xml_document.h"

namespace {
const QString AttrFileName = QStringLiteral("FileName");
} // namespace

void TTextWindowState::SaveSettingsToXML(XmlElement &node) const
{
    clearElement(node);
    node.setFileName(AttrFileName, FileName);
    Placement.SaveToXML(node);
}

TTextWindowState TTextWindowState::LoadSettingsFromXML(const XmlElement &node)
{
    // Filled locally, so a conversion error leaves the caller without a half-read state.
    TTextWindowState state;
    state.Placement.LoadFromXML(node);
    state.FileName = node.readFileName(AttrFileName);
    return state;
}
