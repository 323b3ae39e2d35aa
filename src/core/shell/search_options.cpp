/*
 * Moves search choices between the settings and TSearchOptions, and gives the engine its pattern.
 * patternField maps a syntax to the settings member that stores its last pattern, so reading and
 * writing use the same mapping. The star rule is likewise shared by the stored pattern and the
 * engine's pattern.
 */
#include "core/shell/search_options.h"

#include "core/settings/app_settings.h"
#include "core/shell/search_dialog_state.h"

namespace {

const int MaxPatternHistory = 20;
const int WordTagSyntax = 3;

QString withStarBeforeAmpersand(int syntax, const QString &pattern)
{
    // "&NN1" becomes "*&NN1". A second pass changes nothing, as the result no longer begins with
    // "&", so a stored pattern can go through here again.
    if (syntax == WordTagSyntax && pattern.startsWith(QLatin1Char('&')))
        return QLatin1Char('*') + pattern;
    return pattern;
}

void rememberPattern(const QString &pattern, QStringList &history)
{
    if (pattern.trimmed().isEmpty())
        return;
    for (int i = 0; i < history.size(); ++i) {
        // With {"Cat", "dog"} in the history, confirming "cat" gives {"cat", "dog"}: the newest
        // spelling wins and moves to the front.
        if (history.at(i).compare(pattern, Qt::CaseInsensitive) == 0) {
            history.removeAt(i);
            break;
        }
    }
    history.prepend(pattern);
    if (history.size() > MaxPatternHistory)
        history.removeLast();
}

// The settings field that keeps the last pattern of a syntax; null for no syntax.
QString TAppSettings::*patternField(int syntax)
{
    switch (syntax) {
    case 1:
        return &TAppSettings::stWordPhrase;
    case 2:
        return &TAppSettings::stRegEx;
    case 3:
        return &TAppSettings::stWordTag;
    default:
        return nullptr;
    }
}

} // namespace

QString LastPatternOf(const TAppSettings &settings, int syntax)
{
    QString TAppSettings::*field = patternField(syntax);
    return field ? settings.*field : QString();
}

TSearchOptions SearchOptionsForCommand(const TAppSettings &settings, int menuSyntax)
{
    TSearchDialogState dialog(settings);
    dialog.CheckSyntax(menuSyntax);
    return dialog.Options;
}

void ConfirmSearchOptions(const TSearchOptions &options, TAppSettings &settings)
{
    // The history keeps the pattern as typed, while the syntax's own field gets the star: "&NN1"
    // here, "*&NN1" there.
    rememberPattern(options.pattern, settings.swPatternHistory);
    // With syntax 0 the stored syntax and all three last patterns stay as they were.
    if (QString TAppSettings::*field = patternField(options.syntax)) {
        settings.swSyntax = options.syntax;
        settings.*field = withStarBeforeAmpersand(options.syntax, options.pattern);
    }
    if (options.area == 1 || options.area == 2)
        settings.swArea = options.area;
    settings.srSent = options.sentences;
    settings.srPara = options.paragraphs;
    settings.srSect = options.sections;
    settings.srText = options.texts;
    settings.SeparateBinSetsForEachText = options.separateTexts;
    settings.SeparateBinSetsForEachSection = options.separateSections;
}

QString EnginePattern(const TSearchOptions &options)
{
    return withStarBeforeAmpersand(options.syntax, options.pattern);
}
