#include "cli_arguments.h"

#include "core/common/errors.h"

#include <QCommandLineParser>

namespace {

struct CliOptions {
    QCommandLineOption help{{QStringLiteral("h"), QStringLiteral("help")}};
    QCommandLineOption settings{QStringLiteral("settings"), QString(), QStringLiteral("FILE")};
    QCommandLineOption syntax{QStringLiteral("syntax"), QString(), QStringLiteral("SYNTAX")};
    QCommandLineOption distributions{QStringLiteral("distributions"), QString(), QStringLiteral("LIST")};
    QCommandLineOption separate{QStringLiteral("separate"), QString(), QStringLiteral("LIST")};
    QCommandLineOption workspace{QStringLiteral("workspace"), QString(), QStringLiteral("FILE")};
    QCommandLineOption concordance{QStringLiteral("concordance")};
    QCommandLineOption stats{QStringLiteral("stats")};
    QCommandLineOption statistics{QStringLiteral("statistics")};
    QCommandLineOption format{QStringLiteral("format"), QString(), QStringLiteral("FORMAT")};
    QCommandLineOption pattern{QStringLiteral("pattern"), QString(), QStringLiteral("P")};
    QCommandLineOption groupBy{QStringLiteral("group-by"), QString(), QStringLiteral("GROUPING")};

    QList<QCommandLineOption> all() const
    {
        return {help, settings, syntax, distributions, separate, workspace, concordance, stats, statistics, format,
                pattern, groupBy};
    }
    QList<QCommandLineOption> searchOnly() const
    {
        return {settings, syntax, distributions, separate, workspace, concordance, stats, statistics, format, pattern,
                groupBy};
    }
};

Error usageError(const QString &what)
{
    return Error(what + QStringLiteral(" (see tarnvale-cli --help)"));
}

QString withoutFullStop(const QString &text)
{
    return text.endsWith(QLatin1Char('.')) ? text.chopped(1) : text;
}

QString singleValue(const QCommandLineParser &parser, const QCommandLineOption &option)
{
    const QStringList values = parser.values(option);
    if (values.size() > 1)
        throw usageError(QStringLiteral("--%1 given more than once").arg(option.names().constLast()));
    return values.isEmpty() ? QString() : values.constFirst();
}

// "a,b" and "--x a --x b" both give {a, b}.
QStringList listValues(const QCommandLineParser &parser, const QCommandLineOption &option)
{
    QStringList items;
    for (const QString &value : parser.values(option))
        items += value.split(QLatin1Char(','));
    return items;
}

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

bool parseJsonFormat(const QString &word)
{
    if (word.isEmpty() || word == QStringLiteral("text"))
        return false;
    if (word == QStringLiteral("json"))
        return true;
    throw usageError(QStringLiteral("unknown format \"%1\": use text or json").arg(word));
}

void parseDistributions(const QStringList &names, CliSearchArguments &search)
{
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
    for (const QCommandLineOption *option : {&options.separate, &options.concordance, &options.workspace}) {
        if (parser.isSet(*option))
            throw usageError(QStringLiteral("--%1 does not go with a comparison").arg(option->names().constLast()));
    }
}

CliSearchArguments searchArguments(const QCommandLineParser &parser, const CliOptions &options,
                                   const QStringList &files)
{
    CliSearchArguments search;
    search.settingsFile = singleValue(parser, options.settings);
    search.syntax = parseSyntax(singleValue(parser, options.syntax));
    if (parser.isSet(options.distributions))
        parseDistributions(listValues(parser, options.distributions), search);
    if (parser.isSet(options.separate))
        parseSeparate(listValues(parser, options.separate), search);
    search.workspaceFile = singleValue(parser, options.workspace);
    search.concordance = parser.isSet(options.concordance);
    search.stats = parser.isSet(options.stats);
    search.statistics = parser.isSet(options.statistics);
    search.json = parseJsonFormat(singleValue(parser, options.format));
    if (search.json && search.concordance)
        throw usageError(QStringLiteral("--concordance does not go with --format json"));
    if (!parser.isSet(options.pattern))
        throw usageError(QStringLiteral("search needs --pattern"));
    search.patterns = parser.values(options.pattern);
    search.pattern = search.patterns.constFirst();
    if (parser.isSet(options.groupBy))
        search.grouping = parseGrouping(singleValue(parser, options.groupBy));
    checkComparison(parser, options, search);
    if (files.isEmpty())
        throw usageError(QStringLiteral("search needs at least one corpus file"));
    search.files = files;
    return search;
}

} // namespace

CliArguments parseCliArguments(const QStringList &arguments)
{
    CliOptions options;
    QCommandLineParser parser;
    parser.addOptions(options.all());
    if (!parser.parse(arguments))
        throw usageError(withoutFullStop(parser.errorText()));

    CliArguments result;
    QStringList words = parser.positionalArguments();
    if (parser.isSet(options.help))
        return result;
    if (words.isEmpty())
        throw usageError(QStringLiteral("no command given"));
    const QString command = words.takeFirst();
    if (command == QStringLiteral("run")) {
        for (const QCommandLineOption &option : options.searchOnly()) {
            if (parser.isSet(option))
                throw usageError(QStringLiteral("--%1 does not go with run").arg(option.names().constLast()));
        }
        if (words.size() != 1)
            throw usageError(QStringLiteral("run takes exactly one job file"));
        result.command = CliCommand::Run;
        result.jobFile = words.constFirst();
    } else if (command == QStringLiteral("search")) {
        result.command = CliCommand::Search;
        result.search = searchArguments(parser, options, words);
    } else {
        throw usageError(QStringLiteral("unknown command \"%1\"").arg(command));
    }
    return result;
}
