#include "core/jobs/pattern_to_string.h"

#include "core/settings/app_settings.h"

namespace {

QString syntaxName(int syntax)
{
    switch (syntax) {
    case 1:
        return QStringLiteral("word/phrase ");
    case 2:
        return QStringLiteral("reg. exp. ");
    case 3:
        return QStringLiteral("word/tag ");
    default:
        return QString();
    }
}

} // namespace

QString PatternToString(const TAppSettings &settings)
{
    // The pieces are joined as they stand, so a list piece ending in ", " meets the
    // leading blank of the section piece: the wizard has always shown two blanks there.
    QString line = QStringLiteral("Search for ") + syntaxName(settings.swSyntax);
    line += QLatin1Char('"') + settings.CurrentPattern() + QStringLiteral("\", ");
    line += QStringLiteral("show distr. in ");
    if (settings.srSent)
        line += QStringLiteral("sentences, ");
    if (settings.srPara)
        line += QStringLiteral("paragraphs, ");
    if (settings.srSect)
        line += QStringLiteral("sections, ");
    if (settings.srText)
        line += QStringLiteral("texts, ");
    line += settings.SeparateBinSetsForEachSection ? QStringLiteral(" separate for sections, ")
                                                   : QStringLiteral(" combined for sections, ");
    line += settings.SeparateBinSetsForEachText ? QStringLiteral(" separate for texts.")
                                                : QStringLiteral(" combined for texts.");
    return line;
}
