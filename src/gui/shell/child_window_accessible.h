#pragma once
// Child windows on the accessibility bus. A top-level QWidget is shown there as a plain
// client area (a "filler" to AT-SPI), which screen readers neither list among the
// windows nor name. Every TChildWindow (text, distribution and concordance windows, and
// any later kind) is instead a window (AT-SPI "frame") named by its caption.

// Installs the accessible interface of child windows; later calls do nothing. Must run
// before a child window is first asked for its interface (TChildWindow's constructor
// calls it).
void installChildWindowAccessibility();
