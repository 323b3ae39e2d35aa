/*
 * Carries the options between the program's settings and the form a dialog edits, where numbers
 * are held as text. OptionsValuesFrom fills the values from the settings; ApplyOptionsValues sends
 * them back, but only after OptionsProblem has found nothing wrong with any of them. The checks
 * report a problem as a message and success as an empty string, and the first problem found ends
 * them. Their order matters, because later checks and the final storing convert texts to numbers
 * without testing again.
 */
#include "core/dialogs/options_values.h"

#include "core/dialogs/positions_check.h"
#include "core/search/bin_count_rules.h"
#include "core/settings/app_settings.h"

namespace {

// Where each distribution lives in the settings, and how its messages name it.
struct DistributionFields {
    // Pointers to members let one piece of code read and write all four distributions, each
    // through its own row of the table below.
    int TAppSettings::*type;
    int TAppSettings::*percentBins;
    QString TAppSettings::*positions;
    const char *unitName;
};
// Row i belongs to Distributions[i] of the dialog's values, so the order here must match the order
// in which the dialog fills that array.
constexpr std::array<DistributionFields, DistributionCount> Distributions = {{
    {&TAppSettings::SentType, &TAppSettings::SentPercentBins, &TAppSettings::SentPositions, "sentences"},
    {&TAppSettings::ParaType, &TAppSettings::ParaPercentBins, &TAppSettings::ParaPositions, "paragraphs"},
    {&TAppSettings::SectType, &TAppSettings::SectPercentBins, &TAppSettings::SectPositions, "sections"},
    {&TAppSettings::TextType, &TAppSettings::TextPercentBins, &TAppSettings::TextPositions, "texts"},
}};

// The values kept in the settings' type fields. OptionsValuesFrom compares with both, so a stored
// type that is neither leaves both choices unchecked.
constexpr int PercentType = 1;
constexpr int PositionsType = 2;

QString positiveNumberMessage(const QString &fieldName)
{
    return QStringLiteral("Incorrect value of \"%1\", it should be positive number.").arg(fieldName);
}

QString positionsMessage(const char *unitName)
{
    return QStringLiteral(
               "Incorrect value of \"Positions for %1\", it should be set of positive numbers or numbers with # at "
               "end, divided with spaces. Word \"Other\" also can be included into set. Example: \"1 2 3 1# 2# Other\".")
        .arg(QLatin1String(unitName));
}

bool isPercentageBins(const QString &text)
{
    // A text that is no whole number gives an empty optional, and the && then keeps it from being
    // dereferenced.
    const std::optional<int> value = WholeNumber(text);
    return value && IsValidPercentageBins(*value);
}

bool isCount(const QString &text)
{
    const std::optional<int> value = WholeNumber(text);
    // 0 is accepted, so a minimum or an exclusion limit can be 0; a negative number is not.
    return value && *value >= 0;
}

// Tests only the choice that is checked, so a malformed text in the other field does not block the
// dialog.
QString distributionProblem(const TDistributionValues &values, const char *unitName)
{
    const QString unit = QLatin1String(unitName);
    if (values.PercentChecked && !isPercentageBins(values.PercentBins))
        return PercentageBinsFieldMessage(unit);
    if (values.PositionsChecked && !CheckPositions(values.Positions))
        return positionsMessage(unitName);
    // Counted only once the grammar has passed, so the count is taken of a well-formed list. A
    // list of exactly MaxPositionBins still passes.
    if (values.PositionsChecked && PositionBinCount(values.Positions) > MaxPositionBins)
        return PositionBinsFieldMessage(unit);
    return QString();
}

// Looks at what a list means rather than how it is written. It runs after distributionProblem has
// accepted the grammar of every checked list, so "0 1" gets this far and is then refused for its
// position 0.
QString positionsProblemMessage(const TDistributionValues &values, const char *unitName)
{
    if (!values.PositionsChecked)
        return QString();
    const QString field = QStringLiteral("Incorrect value of \"Positions for %1\", ").arg(QLatin1String(unitName));
    switch (PositionsProblem(values.Positions)) {
    case TPositionsProblem::None:
        return QString();
    case TPositionsProblem::PositionZero:
        return field + QStringLiteral("it should not include position 0: the first position is 1.");
    case TPositionsProblem::OtherTwice:
        return field + QStringLiteral("it should include word \"Other\" only once.");
    case TPositionsProblem::PositionTwice:
        return field + QStringLiteral("it should include each position only once.");
    case TPositionsProblem::FromBeginningAfterFromEnd:
        return field + QStringLiteral("it should list the positions from the beginning before the positions with # at end.");
    }
    return QString();
}

// The wildcard fields in the dialog's order, with the names their messages use.
struct WildcardField {
    // A pointer to a const member, as the checks only read the texts.
    const QString TOptionsValues::*text;
    const char *name;
};
// The order also decides the wording of a clash: the later field is told to differ from the
// earlier one.
constexpr WildcardField Wildcards[] = {
    {&TOptionsValues::Star, "Wildcard: 0 or more"},
    {&TOptionsValues::Question, "Wildcard: exactly 1"},
    {&TOptionsValues::Percent, "Wildcard: 0 or 1"},
};

QString notEmptyMessage(const char *fieldName)
{
    return QStringLiteral("Incorrect value of \"%1\", it should not be empty.").arg(QLatin1String(fieldName));
}

// A wildcard is one character (matching reads the first one of each field): an empty one
// matches as a literal nothing, and two wildcards of one character make one of them
// unusable.
QString wildcardsProblem(const TOptionsValues &values)
{
    // All three fields must be known to hold a character before any are compared, because at(0)
    // below must not be called on an empty string.
    for (const WildcardField &field : Wildcards)
        if ((values.*field.text).isEmpty())
            return notEmptyMessage(field.name);
    // Compares each pair once: second with first, then third with first and second. Only first
    // characters count, so "*a" and "*b" clash.
    for (size_t i = 1; i < std::size(Wildcards); ++i)
        for (size_t j = 0; j < i; ++j)
            if ((values.*Wildcards[i].text).at(0) == (values.*Wildcards[j].text).at(0))
                return QStringLiteral("Incorrect value of \"%1\", it should differ from \"%2\".")
                    .arg(QLatin1String(Wildcards[i].name), QLatin1String(Wildcards[j].name));
    return QString();
}

// The checks that follow the dialog's first twelve: values that are well formed but make
// a search find nothing, or less than it should.
QString searchProblem(const TOptionsValues &values)
{
    // Repeats the walk over the distributions that OptionsProblem has already made for grammar and
    // size, so those messages come before these.
    for (int i = 0; i < DistributionCount; ++i) {
        const QString problem =
            positionsProblemMessage(values.Distributions[size_t(i)], Distributions[size_t(i)].unitName);
        if (!problem.isEmpty())
            return problem;
    }
    // Both dereferences rely on OptionsProblem having passed the two texts through isCount first.
    // Equal limits are accepted: 3 and 3 pass, while a maximum of 2 with a minimum of 3 is
    // refused.
    if (*WholeNumber(values.AtMax) < *WholeNumber(values.AtMin))
        return QStringLiteral(
            "Incorrect value of \"Maximal number of words\", it should not be less than \"Minimal number of words\".");
    const QString wildcards = wildcardsProblem(values);
    if (!wildcards.isEmpty())
        return wildcards;
    if (values.WrdDelims.isEmpty())
        return notEmptyMessage("Word delimiters");
    return QString();
}

void storeDistribution(const TDistributionValues &values, const DistributionFields &fields, TAppSettings &settings)
{
    // With PercentChecked unset, the positions type is stored.
    settings.*fields.type = values.PercentChecked ? PercentType : PositionsType;
    // The number of bins of a distribution set to positions is not checked; a text that
    // is no number at all keeps the stored one rather than failing half way.
    if (const std::optional<int> bins = WholeNumber(values.PercentBins))
        settings.*fields.percentBins = *bins;
    // Stored even when percentages are chosen, so the dialog shows the same list next time; in
    // that case its text has not been checked.
    settings.*fields.positions = values.Positions;
}

} // namespace

TOptionsValues OptionsValuesFrom(const TAppSettings &settings)
{
    TOptionsValues values;
    values.Star = settings.wcStar;
    values.Question = settings.wcQuestion;
    values.Percent = settings.wcPercent;
    values.Ampersant = settings.sdAmpersant;
    values.At = settings.sdAt;
    values.AtMin = QString::number(settings.sdAtMinWords);
    values.AtMax = QString::number(settings.sdAtMaxWords);
    values.WrdDelims = settings.WrdDelims;
    values.Words = settings.soWords;
    values.SkipTags = settings.soSkipTags;
    values.ForwardPreffered = settings.soForwardBinsPreffered;
    values.ExclSent = QString::number(settings.ExclSentLessThan);
    values.ExclPara = QString::number(settings.ExclParaLessThan);
    values.CaseSensitive = settings.soCaseSensitive;
    values.NoBndrsCross = settings.NoBndrsCross;
    for (int i = 0; i < DistributionCount; ++i) {
        const DistributionFields &fields = Distributions[size_t(i)];
        TDistributionValues &distribution = values.Distributions[size_t(i)];
        // At most one of the two flags is set, since the stored type can equal only one of the
        // constants.
        distribution.PercentChecked = settings.*fields.type == PercentType;
        distribution.PositionsChecked = settings.*fields.type == PositionsType;
        // The fields of both choices are filled, whichever is in use, so that switching in the
        // dialog starts from the stored values.
        distribution.PercentBins = QString::number(settings.*fields.percentBins);
        distribution.Positions = settings.*fields.positions;
    }
    values.UseIndexCache = settings.maUseIndexCache;
    values.IndexCacheLimit = QString::number(settings.maIndexCacheLimitMB);
    return values;
}

QString OptionsProblem(const TOptionsValues &values)
{
    // Holds pointers into values rather than copies of the texts; the names are those the messages
    // quote.
    const std::pair<const QString *, const char *> counts[] = {
        {&values.AtMin, "Minimal number of words"},
        {&values.AtMax, "Maximal number of words"},
        {&values.ExclSent, "Exclude sentences less than words:"},
        {&values.ExclPara, "Exclude paragraphs less than sentences:"},
    };
    // Comes first because searchProblem converts two of these texts without testing them.
    for (const auto &[text, fieldName] : counts)
        if (!isCount(*text))
            return positiveNumberMessage(QLatin1String(fieldName));
    for (int i = 0; i < DistributionCount; ++i) {
        const QString problem = distributionProblem(values.Distributions[size_t(i)], Distributions[size_t(i)].unitName);
        if (!problem.isEmpty())
            return problem;
    }
    // Needs the counts and the grammar of the lists to have passed, so it cannot be moved further
    // up.
    const QString problem = searchProblem(values);
    if (!problem.isEmpty())
        return problem;
    // Checked even when the cache is switched off, because ApplyOptionsValues converts the text in
    // either case.
    if (!isCount(values.IndexCacheLimit))
        return positiveNumberMessage(QStringLiteral("Index cache limit, MB"));
    return QString();
}

// The numbers are compared as texts, so "05" against a stored 5 counts as a change. Wildcards,
// word limits and distributions are left out, so changing them does not ask for a new parse.
bool OptionsNeedReparce(const TOptionsValues &values, const TAppSettings &settings)
{
    return values.WrdDelims != settings.WrdDelims || values.Words != settings.soWords
           || values.SkipTags != settings.soSkipTags || values.ExclSent != QString::number(settings.ExclSentLessThan)
           || values.ExclPara != QString::number(settings.ExclParaLessThan)
           || values.CaseSensitive != settings.soCaseSensitive;
}

QString ApplyOptionsValues(const TOptionsValues &values, TAppSettings &settings, bool &NeedToReparceCorpus)
{
    // Every check is done before the first assignment, so a refused set of values leaves the
    // settings and the flag untouched.
    const QString problem = OptionsProblem(values);
    if (!problem.isEmpty())
        return problem;
    // Must come before the assignments, after which values and settings would agree. The flag is
    // only raised, never cleared, so a request the caller already holds survives.
    if (OptionsNeedReparce(values, settings))
        NeedToReparceCorpus = true;
    settings.wcStar = values.Star;
    settings.wcQuestion = values.Question;
    settings.wcPercent = values.Percent;
    settings.sdAmpersant = values.Ampersant;
    settings.sdAt = values.At;
    // This and the other dereferences below have a number to read, because OptionsProblem returned
    // empty only after isCount accepted each of these texts.
    settings.sdAtMinWords = *WholeNumber(values.AtMin);
    settings.sdAtMaxWords = *WholeNumber(values.AtMax);
    settings.soWords = values.Words;
    settings.soSkipTags = values.SkipTags;
    settings.soForwardBinsPreffered = values.ForwardPreffered;
    settings.ExclSentLessThan = *WholeNumber(values.ExclSent);
    settings.ExclParaLessThan = *WholeNumber(values.ExclPara);
    for (int i = 0; i < DistributionCount; ++i)
        storeDistribution(values.Distributions[size_t(i)], Distributions[size_t(i)], settings);
    settings.WrdDelims = values.WrdDelims;
    settings.soCaseSensitive = values.CaseSensitive;
    settings.NoBndrsCross = values.NoBndrsCross;
    settings.maUseIndexCache = values.UseIndexCache;
    settings.maIndexCacheLimitMB = *WholeNumber(values.IndexCacheLimit);
    // The empty string tells the caller that the values were stored.
    return QString();
}
