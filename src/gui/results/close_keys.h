#pragma once
// The keys that close a result window: Escape, Ctrl+W and Ctrl+F4, wherever the focus
// is in the window.

class QAction;
class QWidget;

// Adds to `window` an action that closes it on those keys, and returns it.
QAction *addCloseKeys(QWidget &window);
