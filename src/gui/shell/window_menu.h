#pragma once
// The Window menu's part that follows the registry: one entry per registered child
// document, in registry order, captioned as the document says. Entries added here carry
// a non-zero tag (their action data); the menu's fixed items carry none.

#include <functional>

class QMenu;
class TChldForms;
class TChildDocument;

// Removes the entries of an earlier rebuild and appends the current ones. Choosing an
// entry calls `choose` with its document.
void RebuildWindowEntries(QMenu &menu, const TChldForms &registry,
                          const std::function<void(TChildDocument *)> &choose);
