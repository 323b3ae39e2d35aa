#include "core/shell/text_window_state.h"

#include "core/settings/xml_document.h"

namespace {
const QString AttrFileName = QStringLiteral("FileName");
const QString AttrX = QStringLiteral("Position.X");
const QString AttrY = QStringLiteral("Position.Y");
const QString AttrWidth = QStringLiteral("Width");
const QString AttrHeight = QStringLiteral("Height");
const QString AttrWindowState = QStringLiteral("WindowState");
} // namespace

void TTextWindowState::SaveSettingsToXML(XmlElement &node) const
{
    node.removeChildren();
    while (!node.attributes().empty()) {
        const QString name = node.attributes().front().first;
        node.removeAttribute(name);
    }
    node.setAttribute(AttrFileName, FileName);
    node.setInt(AttrX, X);
    node.setInt(AttrY, Y);
    node.setInt(AttrWidth, Width);
    node.setInt(AttrHeight, Height);
    node.setInt(AttrWindowState, WindowState);
}

TTextWindowState TTextWindowState::LoadSettingsFromXML(const XmlElement &node)
{
    TTextWindowState state;
    state.WindowState = int(node.readInt(AttrWindowState));
    state.X = int(node.readInt(AttrX));
    state.Y = int(node.readInt(AttrY));
    state.Width = int(node.readInt(AttrWidth));
    state.Height = int(node.readInt(AttrHeight));
    state.FileName = node.readText(AttrFileName);
    return state;
}
