#pragma once
// TWindowPlacement: where a child window stands, as workspace files keep it for text
// viewers (TextForm) and distributions (ResultsForm). Plain data; the window moves it
// to and from its widget.
//
// In XML it is five Integer attributes, in this order:
//   Position.X (left edge)  Position.Y (top edge)  Width  Height  WindowState

class XmlElement;

struct TWindowPlacement {
    enum { Normal = 0, Minimised = 1, Maximised = 2 };

    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    int WindowState = Normal;

    // Sets the five attributes in the order above, after those the element holds.
    void SaveToXML(XmlElement &element) const;
    // Reads WindowState (default 0); unless it is Maximised, also the place and size
    // (each default 0). A maximised window keeps the place and size it had, so that
    // leaving the maximised state has a sensible size to return to. A value that is not
    // an int throws ConversionError and changes nothing.
    void LoadFromXML(const XmlElement &element);
};
