#pragma once
// What a workspace stores of a text viewer (element TextForm): the file it shows and
// the window's place, size and state.

#include "core/settings/window_placement.h"

#include <QString>
#include <utility>

class XmlElement;

struct TTextWindowState {
    TTextWindowState(QString fileName = QString(), const TWindowPlacement &placement = {})
        : FileName(std::move(fileName)), Placement(placement)
    {
    }

    QString FileName;
    TWindowPlacement Placement;

    // Empties `node` (children and attributes), then sets FileName and the attributes
    // of the placement, in that order.
    void SaveSettingsToXML(XmlElement &node) const;
    // Missing attributes read as empty or 0; a maximised viewer's place and size are
    // not read. Throws ConversionError for a value that is not a number.
    static TTextWindowState LoadSettingsFromXML(const XmlElement &node);
};
