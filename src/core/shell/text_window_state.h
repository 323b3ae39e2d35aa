#pragma once
// What a workspace stores of a text viewer (element TextForm): the file it shows and
// the window's place, size and state.

#include <QString>

class XmlElement;

struct TTextWindowState {
    enum { Normal = 0, Minimised = 1, Maximised = 2 };

    QString FileName;
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
    int WindowState = Normal;

    // Empties `node` (children and attributes), then sets FileName, Position.X,
    // Position.Y, Width, Height, WindowState in that order.
    void SaveSettingsToXML(XmlElement &node) const;
    // Missing attributes read as empty or 0. Throws ConversionError for a value that is
    // not a number.
    static TTextWindowState LoadSettingsFromXML(const XmlElement &node);
};
