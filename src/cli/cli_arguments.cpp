/*
 * Turns the words of the command line into one CliArguments value, or throws a UsageError whose
 * text points to the help. The parser sorts options from plain words; the first plain word names
 * the command and the rest are its files. Options the command does not take are refused next,
 * before the values of the others are read and converted. Search has the longest path, since its
 * options depend on each other and are checked together once they are filled in. Nothing is opened
 * or run here: file names are passed on as text.
 */
#include "cli_arguments.h"

#include <QCommandLineParser>

namespace {

// An option built with a value name, such as FILE, takes a value; one without is a plain switch.
// Where there is a short name it stands first and the long one last, an order optionWord relies
// on.
struct CliOptions {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}};
    QCommandLineOption version{{QStringLiteral("V"), QStringLiteral("version")}};
    QCommandLineOption quiet{{QStringLiteral("q"), QStringLiteral("quiet")}};
    QCommandLineOption output{{QStringLiteral("o"), QStringLiteral("output")}, QString(), QStringLiteral("FILE")};
    QCommandLineOption settings{QStringLiteral("settings"), QString(), QStringLiteral("FILE")};
    QCommandLineOption set{QStringLiteral("set"), QString(), QStringLiteral("NAME=VALUE")};
    QCommandLineOption write{QStringLiteral("write"), QString(), QStringLiteral("FILE")};
    QCommandLineOption syntax{{QStringLiteral("s"), QStringLiteral("syntax")}, QString(), QStringLiteral("SYNTAX")};
    QCommandLineOption distributions{QStringLiteral("distributions"), QString(), QStringLiteral("LIST")};
    QCommandLineOption separate{QStringLiteral("separate"), QString(), QStringLiteral("LIST")};
    QCommandLineOption workspace{QStringLiteral("workspace"), QString(), QStringLiteral("FILE")};
    QCommandLineOption concordance{QStringLiteral("concordance")};
    QCommandLineOption stats{QStringLiteral("stats")};
    QCommandLineOption statistics{QStringLiteral("statistics")};
    QCommandLineOption format{QStringLiteral("format"), QString(), QStringLiteral("FORMAT")};
    QCommandLineOption pattern{{QStringLiteral("p"), QStringLiteral("pattern")}, QString(), QStringLiteral("P")};
    QCommandLineOption filesFrom{QStringLiteral("files-from"), QString(), QStringLiteral("FILE")};
    QCommandLineOption groupBy{QStringLiteral("group-by"), QString(), QStringLiteral("GROUPING")};
    QCommandLineOption noCache{QStringLiteral("no-cache")};
    QCommandLineOption clear{QStringLiteral("clear")};

    // The parser knows just the options in this list: one left out here would be refused as
    // unknown when the user types it.
    QList<QCommandLineOption> all() const
    {
        return {help,          version,  quiet,       output, settings,   set,    write,   syntax,
                distributions, separate, workspace, concordance, stats, statistics, format, pattern, filesFrom,
                groupBy,       noCache,  clear};
    }
    // What a command does not take, of the options that are not everybody's.
    QList<QCommandLineOption> notFor(CliCommand command) const
    {
        // noCache is kept out of this group because run takes it as well as search.
        const QList<QCommandLineOption> searching{syntax,      distributions, separate, workspace, concordance,
                                                  stats,       statistics,    format,   pattern,   filesFrom,
                                                  groupBy};
        switch (command) {
        case CliCommand::Run:
            return QList<QCommandLineOption>{output, settings, set, write, clear} + searching;
        case CliCommand::Settings:
            return QList<QCommandLineOption>{noCache, clear} + searching;
        case CliCommand::Merge:
            // Merge cannot use the searching group, as it takes two of its options, --statistics
            // and --format. A new search option therefore has to be added here too, or merge would
            // accept it without a word.
            return QList<QCommandLineOption>{settings, set,   write, syntax,  distributions, separate, workspace,
                                             concordance, stats, pattern, filesFrom, groupBy,  noCache,  clear};
        case CliCommand::Cache:
            return QList<QCommandLineOption>{output, write, noCache} + searching;
        // This is the branch search falls into. Help and version requests have returned before
        // this is asked.
        default:
            return {write, clear};
        }
    }
};

// Builds the error and leaves the throwing to the caller, so the compiler sees that a function
// such as parseSyntax ends there and needs no return after it.
UsageError usageError(const QString &what)
{
    return UsageError(what + QStringLiteral(" (see tarnvale-cli --help)"));
}

// Lets the hint in brackets follow the parser's own message without a full stop between them.
QString withoutFullStop(const QString &text)
{
    return text.endsWith(QLatin1Char('.')) ? text.chopped(1) : text;
}

// The long name of an option, as the user would write it.
QString optionWord(const QCommandLineOption &option)
{
    return QStringLiteral("--") + option.names().constLast();
}

// An absent option and one given an empty value both come back as an empty string, so callers that
// must tell them apart ask isSet first. A repeated option is an error rather than the last one
// winning: "-o a -o b" gives "--output given more than once".
QString singleValue(const QCommandLineParser &parser, const QCommandLineOption &option)
{
    const QStringList values = parser.values(option);
    if (values.size() > 1)
        throw usageError(QStringLiteral("%1 given more than once").arg(optionWord(option)));
    return values.isEmpty() ? QString() : values.constFirst();
}

// "a,b" and "--x a --x b" both give {a, b}.
QStringList listValues(const QCommandLineParser &parser, const QCommandLineOption &option)
{
    // Empty parts are kept, so "a,,b" gives three items, and the callers then refuse the empty one
    // as an unknown name.
    QStringList items;
    for (const QString &value : parser.values(option))
        items += value.split(QLatin1Char(','));
    return items;
}

// An empty word, which is what singleValue gives for an absent option, selects the same syntax as
// "word". Letter case counts, so "Regex" is refused.
int parseSyntax(const QString &word)
{
    if (word.isEmpty() || word == QStringLiteral("word"))
        return 1;
    if (word == QStringLiteral("regex"))
        return 2;
    if (word == QStringLiteral("tag"))
        return 3;
    throw usageError(QStringLiteral("unknown syntax \"%1\": use word, regex or tag").arg(word));
}

CliFormat parseFormat(const QString &word)
{
    if (word.isEmpty() || word == QStringLiteral("text"))
        return CliFormat::Text;
    if (word == QStringLiteral("json"))
        return CliFormat::Json;
    if (word == QStringLiteral("csv"))
        return CliFormat::Csv;
    throw usageError(QStringLiteral("unknown format \"%1\": use text, json or csv").arg(word));
}

// Called only when the option is given; otherwise the initial values of the search stand.
void parseDistributions(const QStringList &names, CliSearchArguments &search)
{
    // Clearing all four first makes the list replace the initial choice instead of adding to it:
    // "--distributions sent,text" leaves sentences and texts on, paragraphs and sections off.
    search.sentences = search.paragraphs = search.sections = search.texts = false;
    for (const QString &name : names) {
        if (name == QStringLiteral("sent"))
            search.sentences = true;
        else if (name == QStringLiteral("para"))
            search.paragraphs = true;
        else if (name == QStringLiteral("sect"))
            search.sections = true;
        else if (name == QStringLiteral("text"))
            search.texts = true;
        else
            throw usageError(
                QStringLiteral("unknown distribution \"%1\": use sent, para, sect or text").arg(name));
    }
}

// Works as parseDistributions does: the names given replace the initial choice, and a name given
// twice changes nothing.
void parseSeparate(const QStringList &names, CliSearchArguments &search)
{
    search.separateTexts = search.separateSections = false;
    for (const QString &name : names) {
        if (name == QStringLiteral("texts"))
            search.separateTexts = true;
        else if (name == QStringLiteral("sections"))
            search.separateSections = true;
        else
            throw usageError(QStringLiteral("unknown --separate value \"%1\": use texts or sections").arg(name));
    }
}

// Rethrows the grouping parser's error as a usage error, so that a bad --group-by is reported with
// the same hint as other mistakes on the command line.
TComparisonGrouping parseGrouping(const QString &text)
{
    try {
        return ParseComparisonGrouping(text);
    } catch (const Error &error) {
        throw usageError(error.message());
    }
}

// Several patterns, or --group-by: what goes with a comparison.
void checkComparison(const QCommandLineParser &parser, const CliOptions &options, const CliSearchArguments &search)
{
    if (!search.comparison())
        return;
    if (search.patterns.size() > 1 && search.grouping.groupsFiles())
        throw usageError(QStringLiteral("several --pattern do not go with --group-by"));
    for (const QCommandLineOption *option : {&options.separate, &options.concordance}) {
        if (parser.isSet(*option))
            throw usageError(QStringLiteral("%1 does not go with a comparison").arg(optionWord(*option)));
    }
}

CliSettingsSource settingsSource(const QCommandLineParser &parser, const CliOptions &options)
{
    CliSettingsSource source;
    source.settingsFile = singleValue(parser, options.settings);
    for (const QString &assignment : parser.values(options.set)) {
        // The split is at the first equals sign, so "A=b=c" sets A to "b=c" and "A=" sets it to an
        // empty value. Position 0 (no name) and -1 (no sign) are both refused. Repeated names are
        // all kept, in the order given.
        const qsizetype equals = assignment.indexOf(QLatin1Char('='));
        if (equals <= 0)
            throw usageError(QStringLiteral("--set takes NAME=VALUE, not \"%1\"").arg(assignment));
        source.assignments.append({assignment.left(equals), assignment.mid(equals + 1)});
    }
    return source;
}

CliSearchArguments searchArguments(const QCommandLineParser &parser, const CliOptions &options,
                                   const QStringList &files)
{
    CliSearchArguments search;
    search.settings = settingsSource(parser, options);
    search.syntax = parseSyntax(singleValue(parser, options.syntax));
    if (parser.isSet(options.distributions))
        parseDistributions(listValues(parser, options.distributions), search);
    if (parser.isSet(options.separate))
        parseSeparate(listValues(parser, options.separate), search);
    search.workspaceFile = singleValue(parser, options.workspace);
    search.concordance = parser.isSet(options.concordance);
    search.stats = parser.isSet(options.stats);
    search.statistics = parser.isSet(options.statistics);
    search.format = parseFormat(singleValue(parser, options.format));
    // The concordance as data is its lines alone, without the tables they would follow.
    if (search.concordance && search.statistics && search.format != CliFormat::Text)
        throw usageError(QStringLiteral("--statistics does not go with --concordance --format %1")
                             .arg(singleValue(parser, options.format)));
    // This check must come before constFirst below, which needs a list that is not empty.
    if (!parser.isSet(options.pattern))
        throw usageError(QStringLiteral("search needs --pattern"));
    // Read without listValues, so a comma stays part of the pattern; several patterns need the
    // option repeated.
    search.patterns = parser.values(options.pattern);
    search.pattern = search.patterns.constFirst();
    if (parser.isSet(options.groupBy))
        search.grouping = parseGrouping(singleValue(parser, options.groupBy));
    // Has to follow the patterns and the grouping, since the check reads both from search.
    checkComparison(parser, options, search);
    search.filesFrom = singleValue(parser, options.filesFrom);
    // Files named as plain words and a --files-from list may be given together; only the lack of
    // both is an error.
    if (files.isEmpty() && search.filesFrom.isEmpty())
        throw usageError(QStringLiteral("search needs at least one corpus file"));
    search.files = files;
    return search;
}

CliCommand commandNamed(const QString &word)
{
    if (word == QStringLiteral("run"))
        return CliCommand::Run;
    if (word == QStringLiteral("search"))
        return CliCommand::Search;
    if (word == QStringLiteral("settings"))
        return CliCommand::Settings;
    if (word == QStringLiteral("merge"))
        return CliCommand::Merge;
    if (word == QStringLiteral("cache"))
        return CliCommand::Cache;
    throw usageError(QStringLiteral("unknown command \"%1\"").arg(word));
}

} // namespace

// The first element must be the program's name, as Qt's parser skips it.
CliArguments parseCliArguments(const QStringList &arguments)
{
    CliOptions options;
    QCommandLineParser parser;
    parser.addOptions(options.all());
    if (!parser.parse(arguments))
        throw usageError(withoutFullStop(parser.errorText()));

    CliArguments result;
    QStringList words = parser.positionalArguments();
    // Help wins over version, and both are answered before a command is asked for. The result goes
    // back as it was built, so its initial command is what a help request yields. An unknown
    // option still fails first, because parsing has already run.
    if (parser.isSet(options.help))
        return result;
    if (parser.isSet(options.version)) {
        result.command = CliCommand::Version;
        return result;
    }
    if (words.isEmpty())
        throw usageError(QStringLiteral("no command given"));
    const QString command = words.takeFirst();
    result.command = commandNamed(command);
    // Refusing here lets the code below read options without asking whether they suit the command:
    // for run, outputFile can only be empty.
    for (const QCommandLineOption &option : options.notFor(result.command)) {
        if (parser.isSet(option))
            throw usageError(QStringLiteral("%1 does not go with %2").arg(optionWord(option), command));
    }
    result.quiet = parser.isSet(options.quiet);
    result.noCache = parser.isSet(options.noCache);
    result.clearCache = parser.isSet(options.clear);
    result.outputFile = singleValue(parser, options.output);
    switch (result.command) {
    case CliCommand::Run:
        if (words.size() != 1)
            throw usageError(QStringLiteral("run takes exactly one job file"));
        result.jobFile = words.constFirst();
        break;
    case CliCommand::Search:
        // The command word has been taken off by now, so words holds the corpus files alone.
        result.search = searchArguments(parser, options, words);
        break;
    case CliCommand::Merge:
        if (words.isEmpty())
            throw usageError(QStringLiteral("merge needs at least one JSON part of a search"));
        result.merge = {words, parser.isSet(options.statistics), parseFormat(singleValue(parser, options.format))};
        break;
    case CliCommand::Settings:
        if (!words.isEmpty())
            throw usageError(QStringLiteral("settings takes no file but --settings FILE"));
        result.settings = settingsSource(parser, options);
        result.writeFile = singleValue(parser, options.write);
        // Compares values, not presence, so an empty value for either option counts as not given.
        if (!result.writeFile.isEmpty() && !result.outputFile.isEmpty())
            throw usageError(QStringLiteral("--write does not go with --output"));
        break;
    case CliCommand::Cache:
        if (!words.isEmpty())
            throw usageError(QStringLiteral("cache takes no file"));
        result.settings = settingsSource(parser, options);
        break;
    default:
        break;
    }
    return result;
}
