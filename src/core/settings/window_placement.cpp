/*
 * Copies a window's place, size and state to and from integer attributes of an XML element; both
 * directions share the name constants below, so loading looks up exactly what saving wrote.
 */
#include "core/settings/window_placement.h"

#include "core/settings/xml_document.h"

namespace {
const QString AttrLeft = QStringLiteral("Position.X");
const QString AttrTop = QStringLiteral("Position.Y");
const QString AttrWidth = QStringLiteral("Width");
const QString AttrHeight = QStringLiteral("Height");
const QString AttrWindowState = QStringLiteral("WindowState");
} // namespace

void TWindowPlacement::SaveToXML(XmlElement &element) const
{
    element.setInt(AttrLeft, Left);
    element.setInt(AttrTop, Top);
    element.setInt(AttrWidth, Width);
    element.setInt(AttrHeight, Height);
    element.setInt(AttrWindowState, WindowState);
}

void TWindowPlacement::LoadFromXML(const XmlElement &element)
{
    // Each read below can throw, so they fill a copy that replaces the object only after the last
    // one succeeds.
    TWindowPlacement read = *this;
    read.WindowState = element.readInt32(AttrWindowState);
    if (read.WindowState != Maximised) {
        read.Left = element.readInt32(AttrLeft);
        read.Top = element.readInt32(AttrTop);
        read.Width = element.readInt32(AttrWidth);
        read.Height = element.readInt32(AttrHeight);
    }
    *this = read;
}
