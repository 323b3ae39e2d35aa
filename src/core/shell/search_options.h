#pragma once
// TSearchOptions: what the search options dialog holds, without the dialog. The window
// (or a batch run, which takes the dialog as confirmed without showing it) fills these
// values from the settings, lets the user change them, and on OK writes them back into
// the settings with ConfirmSearchOptions.

#include <QString>

class TAppSettings;

struct TSearchOptions {
    int syntax = 0;              // checked syntax button: 1 word/phrase, 2 regular expression, 3 word/tag; 0 none
    QString pattern;             // the pattern box, as typed
    int area = 0;                // 1 whole corpus, 2 only the file of the active text window; 0 none
    bool sentences = false;      // the four distribution check boxes
    bool paragraphs = false;
    bool sections = false;
    bool texts = false;
    bool separateTexts = false;  // "Separate for each text" (else "Combined for all texts")
    bool separateSections = false;
};

// The dialog as the search command opens it from a Search menu item of `menuSyntax`:
// everything from the settings, the pattern box holding the last pattern of the
// settings' own syntax, and then the menu item's syntax button checked.
TSearchOptions SearchOptionsForCommand(const TAppSettings &settings, int menuSyntax);

// The last pattern stored for a syntax (1 to 3); empty for any other value.
QString LastPatternOf(const TAppSettings &settings, int syntax);

// The OK button: adds a non-blank pattern to the front of the history (dropping an
// entry equal to it without regard to case, and the oldest beyond 20), stores the
// syntax and its pattern, the area (when one is checked), the distributions and the
// separate counts.
void ConfirmSearchOptions(const TSearchOptions &options, TAppSettings &settings);

// The pattern the engine searches for: a word/tag pattern that begins with "&" gets a
// "*" in front.
QString EnginePattern(const TSearchOptions &options);
