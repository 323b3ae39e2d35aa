#pragma once
// Drop-down boxes on the accessibility bus, named by their label. Qt names a combo box
// there by its current value on Linux (a screen reader reads "Pattern" as "jury", a
// detection drop-down as "HTML/SGML Markers"), whatever its accessible name says. The
// interface installed here keeps Qt's role, children and actions, and gives the name
// the box's accessible name, or else the text of the label it is the buddy of; the
// value stays the current text.

// Installs the interface for every QComboBox created afterwards; calling it again does
// nothing. The application calls it at start-up.
void InstallComboBoxAccessibility();
