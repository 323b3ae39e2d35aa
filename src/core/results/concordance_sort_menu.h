#pragma once
// The content of a concordance window's "Sort" submenu: what each item is captioned and
// which two sort keys it sets. The window builds its menu from this and calls
// TConcordanceDocument::Sort(Sort1, Sort2) when an item is chosen.

#include <QString>
#include <vector>

struct TSortMenuItem {
    QString Caption;
    int Sort1;
    int Sort2;
    QString Shortcut;   // in QKeySequence's portable text form; empty for none
};

struct TSortSubmenu {
    QString Caption;                  // the first key, with its accelerator
    std::vector<TSortMenuItem> Items; // "No Second Sort", then the other four keys
};

struct TSortMenu {
    std::vector<TSortSubmenu> FirstKeys;   // one per first key, then a separator
    std::vector<TSortMenuItem> Pairs;      // "1st Right, 1st Left", "1st Left, 1st Right"; then a separator
    TSortMenuItem OriginalOrder;           // "&Original Order"
};

TSortMenu ConcordanceSortMenu();
