#pragma once
// TSearchDialogState: what the search options dialog (TfrmSearchOptions) shows and how
// it reacts to the user, without its widgets. The window hands every click and edit to
// it and shows what it holds; a batch run, which takes the dialog as confirmed without
// showing it, uses it just the same.
//
// The pattern box remembers whether its text counts as edited (TermEdited): any change
// of the text, and any key pressed in the box. Filling the box with a restored pattern
// is such a change, so a syntax click then keeps that pattern; only while the box holds
// nothing edited does a syntax click load the last pattern of the clicked syntax.

#include "core/shell/search_options.h"

#include <QStringList>

class TAppSettings;

class TSearchDialogState {
public:
    // The creation handler: the pattern history, the check boxes and buttons from the
    // settings, the last pattern of the settings' syntax and its example line.
    // `settings` must outlive the state; it is only read.
    explicit TSearchDialogState(const TAppSettings &settings);

    TSearchOptions Options;   // the controls' values
    QStringList History;      // the drop-down list of the pattern box
    QString Example;          // the example line (lblExample)
    bool TermEdited = false;
    bool TextEnabled = true;  // the "Text" check box

    // Checks a syntax button from code (the Search menu item's): not a click, so the
    // pattern stays as it is; the example line is that syntax's, so that the examples
    // always belong to the syntax the dialog was opened for.
    void CheckSyntax(int syntax);
    // A click on a syntax button.
    void SyntaxClicked(int syntax);
    // The text of the pattern box changed, or a key was pressed in it; `text` is the
    // box's text afterwards.
    void PatternEdited(const QString &text);
    // A click on "Separate for each section" (true) or "Combined for all Sections"
    // (false): "Text" is enabled only with combined section counts, and unchecked
    // while disabled.
    void SectionsClicked(bool separate);
    // The OK button: writes the choices into `settings` (ConfirmSearchOptions).
    void Confirm(TAppSettings &settings) const;

private:
    void GetLastTerm();
    void SetExamples();
    void setPattern(const QString &text);

    const TAppSettings &FSettings;
};

// The example line for a syntax (1 to 3; empty for any other): "e.g. " and the
// examples in double quotes, separated by ", ", built with the current wildcard and
// separator characters. A separator that is the single character "&" is written "&&",
// as a label shows a single "&" as a mnemonic.
QString SearchExamples(const TAppSettings &settings, int syntax);
