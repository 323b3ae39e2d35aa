/*
 * Keeps the search choices consistent while the user clicks and types, and builds the example line
 * from the configured wildcards. The constructor copies the settings into Options, and each
 * handler then changes Options and refreshes what depends on it. The settings stay untouched until
 * Confirm. Pattern and example both follow Options.syntax, so it has to be set before either is
 * looked up.
 */
#include "core/shell/search_dialog_state.h"

#include "core/settings/app_settings.h"

namespace {

const QString Ampersand = QStringLiteral("&");

QString examplesLine(const QStringList &examples)
{
    return QStringLiteral("e.g. \"") + examples.join(QStringLiteral("\", \"")) + u'"';
}

} // namespace

QString SearchExamples(const TAppSettings &settings, int syntax)
{
    const QString &percent = settings.wcPercent;
    const QString &question = settings.wcQuestion;
    const QString &star = settings.wcStar;
    const QString a = settings.sdAmpersant == Ampersand ? QStringLiteral("&&") : settings.sdAmpersant;
    switch (syntax) {
    case 1:
        return examplesLine({QStringLiteral("colo") + percent + QStringLiteral("r table"),
                             QStringLiteral("post office") + question,
                             QStringLiteral("computer ") + settings.sdAt + QStringLiteral(" program")});
    case 2:
        return examplesLine({QStringLiteral("\\b[A-Z0-9._%+-]"), QStringLiteral("reg(ular expressions?|ex(p|es)?)")});
    case 3:
        return examplesLine({QStringLiteral("colo") + percent + u'r' + a + QStringLiteral("NN1 table") + a
                                 + QStringLiteral("NN1"),
                             QStringLiteral("post") + a + QStringLiteral(" office") + question + a + u'N' + star});
    default:
        return QString();
    }
}

TSearchDialogState::TSearchDialogState(const TAppSettings &settings)
    : History(settings.swPatternHistory), FSettings(settings)
{
    Options.sentences = settings.srSent;
    Options.paragraphs = settings.srPara;
    Options.sections = settings.srSect;
    Options.texts = settings.srText;
    // A stored value outside 1 to 3, say 7, becomes 0, which has neither a last pattern nor
    // examples.
    Options.syntax = (settings.swSyntax >= 1 && settings.swSyntax <= 3) ? settings.swSyntax : 0;
    Options.area = (settings.swArea == 1 || settings.swArea == 2) ? settings.swArea : 0;
    Options.separateTexts = settings.SeparateBinSetsForEachText;
    Options.separateSections = settings.SeparateBinSetsForEachSection;
    GetLastTerm();
    SetExamples();
}

void TSearchDialogState::CheckSyntax(int syntax)
{
    Options.syntax = syntax;
    SetExamples();
}

void TSearchDialogState::SyntaxClicked(int syntax)
{
    Options.syntax = syntax;
    if (!TermEdited)
        GetLastTerm();
    SetExamples();
}

void TSearchDialogState::PatternEdited(const QString &text)
{
    Options.pattern = text;
    TermEdited = true;
}

void TSearchDialogState::SectionsClicked(bool separate)
{
    Options.separateSections = separate;
    TextEnabled = !separate;
    // Switching back to combined counts enables the box again but does not restore its tick.
    if (!TextEnabled)
        Options.texts = false;
}

void TSearchDialogState::Confirm(TAppSettings &settings) const
{
    ConfirmSearchOptions(Options, settings);
}

void TSearchDialogState::GetLastTerm()
{
    setPattern(LastPatternOf(FSettings, Options.syntax));
}

// Putting a text into the box is a change like any other, unless the text is the same.
void TSearchDialogState::setPattern(const QString &text)
{
    // Compared before the assignment, while the old text is still there. With nothing stored for
    // syntax 1 and "cat" for 2, a box opened on 1 stays empty and unedited; clicking 2 loads "cat"
    // and marks it edited, so clicking 3 keeps "cat".
    if (text != Options.pattern)
        TermEdited = true;
    Options.pattern = text;
}

void TSearchDialogState::SetExamples()
{
    // With syntax 0 the previous example line stays, which is empty just after construction.
    if (Options.syntax >= 1 && Options.syntax <= 3)
        Example = SearchExamples(FSettings, Options.syntax);
}
