// tarnvale-cli search --format csv, the structured members of --format json and
// --concordance as data: the same distributions and lines as the text output, named
// field by field.

#include "cli_runner.h"
#include "text_output.h"

#include "core/jobs/test_job.h"
#include "support/csv_reader.h"
#include "support/qt_print.h"
#include "support/test_files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <map>
#include <set>

namespace {

// A record as a map from the header's names.
using Row = std::map<QString, QString>;
// Checks the header and the field counts while reading, but goes on after a mismatch so that the
// rows can still be compared. Fields are stored under the expected names by position, not under
// the names the header really has.
std::vector<Row> csvRows(const QByteArray &out, const QStringList &expectedHeader)
{
    const std::vector<QStringList> records = readCsvRecords(QString::fromUtf8(out));
    std::vector<Row> rows;
    // Returns at once, since front() below needs at least one record; even a search without rows
    // has to print its header.
    if (records.empty()) {
        ADD_FAILURE() << "no header";
        return rows;
    }
    EXPECT_EQ(records.front(), expectedHeader);
    for (size_t i = 1; i < records.size(); ++i) {
        EXPECT_EQ(records[i].size(), expectedHeader.size()) << "record " << i;
        Row row;
        // Bounded by both lengths. A record that is too short leaves its last names out of the
        // map, and at() on one of those throws; a field beyond the header is not stored.
        for (qsizetype f = 0; f < expectedHeader.size() && f < records[i].size(); ++f)
            row[expectedHeader[f]] = records[i][f];
        rows.push_back(row);
    }
    return rows;
}

// The order is part of the format: csvRows compares the header as a list and assigns the fields by
// position.
const QStringList DistributionHeader{"pattern", "unit", "text", "section", "bin", "label", "observed"};
// These follow DistributionHeader when --statistics is given with CSV; the test joins the two
// lists in that order.
const QStringList StatisticsColumns{"expected", "ratio", "residual", "chi2", "df", "p", "g2", "w", "dp", "dpnorm"};

// The data use one singular word for the unit where titles use their own wording: "sentence"
// becomes "sentences" but "text" becomes "text(s)". An unknown unit gives "?", which makes the
// title comparison fail and not pass unseen.
QString wording(const QString &unit)
{
    if (unit == QLatin1String("sentence"))
        return QStringLiteral("sentences");
    if (unit == QLatin1String("paragraph"))
        return QStringLiteral("paragraphs");
    if (unit == QLatin1String("section"))
        return QStringLiteral("sections");
    return unit == QLatin1String("text") ? QStringLiteral("text(s)") : QStringLiteral("?");
}

// The sections of the fixtures as the titles name them: after the marker every heading
// begins with, where the data name them by their headings.
QString sectionInTitle(const QString &section)
{
    // The two names are the headings in TidyCorpus. A heading added to that fixture has to be
    // added here, or titleOf would expect it in a title that shows "<Sec>". Other names pass
    // through unchanged.
    return section == QLatin1String("Early days") || section == QLatin1String("Later on") ? QStringLiteral("<Sec>")
                                                                                          : section;
}

// The title the text output gives the distribution a CSV row belongs to.
QString titleOf(const Row &row)
{
    // The section comes before the text, and an empty field leaves its part out. Unit "text" with
    // text cats, "tame".txt and no section gives "cat" distribution in text(s) of "cats,
    // "tame".txt" text; quotes inside a name are not escaped.
    QString title = u'"' + row.at("pattern") + QStringLiteral("\" distribution in ") + wording(row.at("unit"));
    if (!row.at("section").isEmpty())
        title += QStringLiteral(" of \"") + sectionInTitle(row.at("section")) + QStringLiteral("\" section");
    if (!row.at("text").isEmpty())
        title += QStringLiteral(" of \"") + row.at("text") + QStringLiteral("\" text");
    return title;
}

// The CSV rows back as text chunks: a distribution begins at bin 1.
std::vector<QStringList> chunksFromCsv(const std::vector<Row> &rows)
{
    // The rows must begin with a bin 1, as each later row is added to the last chunk opened. The
    // CSV has no other mark between two distributions.
    std::vector<QStringList> chunks;
    for (const Row &row : rows) {
        if (row.at("bin") == QLatin1String("1"))
            chunks.push_back({titleOf(row)});
        // A new chunk holds just its title, so its size is 1 when bin 1 arrives; after three bins
        // it is 4, the number the next row must carry. A gap or a repeated bin breaks the match.
        EXPECT_EQ(row.at("bin").toInt(), chunks.back().size()) << "bins count from 1 in order";
        chunks.back().append(row.at("label") + u',' + row.at("observed"));
    }
    return chunks;
}

// Two sections of one text, named by their headings, and a text whose name needs quotes.
struct TidyCorpus {
    // Writes both files on construction, at paths the runner gives out, so a runner has to exist
    // first. "cat" occurs four times in the sections file, twice under each heading, and twice in
    // the quoted one.
    explicit TidyCorpus(const CliRunner &cli)
        : sections(writeTestFile(cli.file(QStringLiteral("sections.txt")),
                                 "<Sec> Early days\nThe cat sat. A cat ran.\n\n<Sec> Later on\nNo cat. The cat slept here today.\n")),
          quoted(writeTestFile(cli.file(QStringLiteral("cats, \"tame\".txt")), "A cat. The cat, the dog.\n"))
    {
    }
    // A path to pass on the command line, not the text of the file; the same holds for the member
    // below.
    QString sections;
    QString quoted;
};

// A parse error is recorded but does not stop the test: the result is then an empty object, and
// arrays read from it are empty too.
QJsonObject parsedJson(const QByteArray &out)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(out, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return document.object();
}

} // namespace

TEST(CliTidyData, CsvHasARowForEveryBinOfEveryDistributionOfTheTextOutput)
{
    CliRunner cli;
    const TidyCorpus corpus(cli);
    const QStringList files{fixtureJobCorpusFile("a.txt"), fixtureJobCorpusFile("b.txt"), corpus.sections,
                            corpus.quoted};
    // The options go between the pattern and the files, so that each row searches the same corpus
    // and differs only in how the distributions are divided.
    const struct {
        const char *row;
        QStringList options;
    } cases[] = {
        {"every kind over the whole corpus", {}},
        {"separate texts", {"--separate", "texts"}},
        {"separate sections", {"--separate", "sections"}},
        {"texts and sections, positions", {"--separate", "texts,sections", "--set", "ParaType=2"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        const QStringList search = QStringList{"search", "-p", "cat"} + c.options + files;
        const CliResult text = cli.run(search);
        const CliResult csv = cli.run(QStringList(search) << "--format" << "csv");
        ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
        ASSERT_EQ(csv.exitCode, 0) << csv.err.toStdString();
        const std::vector<Row> rows = csvRows(csv.out, DistributionHeader);
        // One comparison covers titles, labels, counts and order: the CSV is turned back into the
        // blocks the text output prints.
        EXPECT_EQ(chunksFromCsv(rows), distributionChunks(text.out));
        // Guards against a kind missing from both outputs, which the comparison above could not
        // notice.
        std::set<QString> units;
        for (const Row &row : rows)
            units.insert(row.at("unit"));
        EXPECT_EQ(units, (std::set<QString>{"sentence", "paragraph", "section", "text"}));
    }
}

TEST(CliTidyData, CsvStatisticsAreTheJsonNumbers)
{
    CliRunner cli;
    const QStringList search{"search", "-p", "the", "--separate", "texts", fixtureJobCorpusFile("a.txt"),
                             fixtureJobCorpusFile("b.txt")};
    const CliResult csv = cli.run(QStringList(search) << "--format" << "csv" << "--statistics");
    // JSON needs no --statistics for its numbers, whereas the CSV columns appear only with it.
    const CliResult json = cli.run(QStringList(search) << "--format" << "json");
    ASSERT_EQ(csv.exitCode, 0) << csv.err.toStdString();
    const std::vector<Row> rows = csvRows(csv.out, DistributionHeader + StatisticsColumns);
    const QJsonArray distributions = parsedJson(json.out)["distributions"].toArray();

    // Null in JSON has to be an empty cell, and a number has to be a filled one. The emptiness
    // test is needed because an empty string converts to 0 and would pass for a real zero. Values
    // are compared as doubles, so "0.50" equals 0.5, but digits lost in the CSV make them differ.
    auto same = [](const QString &cell, const QJsonValue &value) {
        return value.isNull() ? cell.isEmpty() : !cell.isEmpty() && cell.toDouble() == value.toDouble();
    };
    // Runs on through all distributions while bin starts again at 0 for each. After distributions
    // of 10 and 5 bins it stands at 15, the first row of the third.
    size_t at = 0;
    for (const QJsonValue &value : distributions) {
        const QJsonObject distribution = value.toObject();
        const QJsonObject statistics = distribution["statistics"].toObject();
        const QJsonObject dispersion = statistics["dispersion"].toObject();
        const QJsonArray labels = distribution["labels"].toArray();
        for (qsizetype bin = 0; bin < labels.size(); ++bin, ++at) {
            // Has to stop the test, as the next line takes a reference to that row.
            ASSERT_LT(at, rows.size());
            const Row &row = rows[at];
            const std::string where = (distribution["title"].toString() + u' ' + labels[bin].toString()).toStdString();
            EXPECT_EQ(titleOf(row), distribution["title"].toString()) << where;
            EXPECT_EQ(row.at("label"), labels[bin].toString()) << where;
            EXPECT_TRUE(same(row.at("expected"), distribution["expected"][bin])) << where;
            EXPECT_TRUE(same(row.at("ratio"), distribution["ratios"][bin])) << where;
            EXPECT_TRUE(same(row.at("residual"), distribution["residuals"][bin])) << where;
            // From here on the values belong to the distribution as a whole, so every one of its
            // rows has to repeat them; expected, ratio and residual above differ by bin.
            EXPECT_TRUE(same(row.at("chi2"), statistics["chiSquare"]["value"])) << where;
            // The df and p columns are those of chi-square; of the G-square test only the value
            // has a column.
            EXPECT_TRUE(same(row.at("df"), statistics["chiSquare"]["df"])) << where;
            EXPECT_TRUE(same(row.at("p"), statistics["chiSquare"]["p"])) << where;
            EXPECT_TRUE(same(row.at("g2"), statistics["gSquare"]["value"])) << where;
            EXPECT_TRUE(same(row.at("w"), statistics["effectSizeW"])) << where;
            EXPECT_TRUE(same(row.at("dp"), dispersion["dp"])) << where;
            EXPECT_TRUE(same(row.at("dpnorm"), dispersion["dpNorm"])) << where;
        }
    }
    // Fewer rows would have stopped the loop already; this catches rows left over at the end of
    // the CSV.
    EXPECT_EQ(at, rows.size());
    // Without this the test would pass if both outputs held no distributions.
    EXPECT_GT(at, 0u);
}

// Fields that hold commas and quotes stay one field each.
TEST(CliTidyData, CsvQuotesFieldsAsRfc4180Says)
{
    CliRunner cli;
    const TidyCorpus corpus(cli);
    // The pattern has quotes and a comma of its own and the file name has both as well, so two
    // fields of one row need quoting.
    const CliResult csv = cli.run({"search", "-s", "regex", "-p", "c(a)t|\"x,y\"", "--separate", "texts",
                                   "--distributions", "text", "--format", "csv", corpus.quoted});
    ASSERT_EQ(csv.exitCode, 0) << csv.err.toStdString();
    // Checked on the raw bytes, because a reader could accept other quoting too. Fields with
    // commas or quotes are wrapped and their quotes doubled, while the plain field "text" stays
    // bare. The two commas in a row are the empty section, followed by bin 1.
    EXPECT_TRUE(csv.out.contains("\n\"c(a)t|\"\"x,y\"\"\",text,\"cats, \"\"tame\"\".txt\",,1,")) << csv.out.toStdString();
    const std::vector<Row> rows = csvRows(csv.out, DistributionHeader);
    ASSERT_FALSE(rows.empty());
    // Reading the row back has to give the original strings, with the doubled quotes single again.
    EXPECT_EQ(rows.front().at("pattern"), QStringLiteral("c(a)t|\"x,y\""));
    EXPECT_EQ(rows.front().at("text"), QStringLiteral("cats, \"tame\".txt"));
}

// Landed readers of labels, observed, expected, ratios and residuals still work; the
// records say the same bin by bin, and unit, text and section say what the title says.
TEST(CliTidyData, JsonDistributionsNameTheirUnitTextSectionAndBins)
{
    CliRunner cli;
    const TidyCorpus corpus(cli);
    const CliResult json = cli.run({"search", "-p", "cat", "--separate", "texts,sections", "--format", "json",
                                    corpus.sections, fixtureJobCorpusFile("a.txt")});
    ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();
    const QJsonArray distributions = parsedJson(json.out)["distributions"].toArray();
    ASSERT_FALSE(distributions.isEmpty());
    std::set<QString> units;
    for (const QJsonValue &value : distributions) {
        const QJsonObject d = value.toObject();
        const std::string title = d["title"].toString().toStdString();
        // Holds just the four names titleOf reads. A null section turns into an empty string here,
        // which titleOf leaves out of the title, the same as an empty CSV field.
        Row row{{"pattern", "cat"},
                {"unit", d["unit"].toString()},
                {"text", d["text"].toString()},
                {"section", d["section"].toString()}};
        EXPECT_EQ(titleOf(row), d["title"].toString());
        units.insert(d["unit"].toString());
        // With texts kept separate, each distribution belongs to one text, so its name may not be
        // null.
        EXPECT_FALSE(d["text"].isNull()) << title;
        const QJsonArray bins = d["bins"].toArray();
        // Stops the test on a mismatch, since the loop indexes the older arrays with the positions
        // of the records.
        ASSERT_EQ(bins.size(), d["labels"].toArray().size()) << title;
        for (qsizetype i = 0; i < bins.size(); ++i) {
            const QJsonObject bin = bins[i].toObject();
            // QJsonObject gives its keys sorted, so this list is alphabetical whatever order the
            // output has. A member added to the bin records has to be added here in its sorted
            // place.
            EXPECT_EQ(bin.keys(), (QStringList{"expected", "label", "observed", "ratio", "residual"})) << title;
            // Compares the JSON values themselves, without conversion, so a null in the array has
            // to be null in the record as well.
            EXPECT_EQ(bin["label"], d["labels"][i]) << title;
            EXPECT_EQ(bin["observed"], d["observed"][i]) << title;
            EXPECT_EQ(bin["expected"], d["expected"][i]) << title;
            EXPECT_EQ(bin["ratio"], d["ratios"][i]) << title;
            EXPECT_EQ(bin["residual"], d["residuals"][i]) << title;
        }
    }
    EXPECT_EQ(units, (std::set<QString>{"sentence", "paragraph", "section", "text"}));

    const CliResult whole = cli.run({"search", "-p", "cat", "--format", "json", fixtureJobCorpusFile("a.txt")});
    for (const QJsonValue &value : parsedJson(whole.out)["distributions"].toArray()) {
        // Null and not left out: isNull() is false for a missing key, so a reader can rely on both
        // members being there when nothing is separated.
        EXPECT_TRUE(value["text"].isNull());
        EXPECT_TRUE(value["section"].isNull());
    }
}

TEST(CliTidyData, ConcordanceRecordsAreTheLinesOfConcordance)
{
    CliRunner cli;
    const TidyCorpus corpus(cli);
    // Two kinds of distribution are asked for, so each match is listed twice, once by its sentence
    // and once by its text.
    const QStringList search{"search", "-p", "cat", "--distributions", "sent,text", "--concordance",
                             fixtureJobCorpusFile("a.txt"), fixtureJobCorpusFile("b.txt"), corpus.quoted};
    const CliResult text = cli.run(search);
    const CliResult csv = cli.run(QStringList(search) << "--format" << "csv");
    const CliResult json = cli.run(QStringList(search) << "--format" << "json");
    ASSERT_EQ(csv.exitCode, 0) << csv.err.toStdString();
    ASSERT_EQ(json.exitCode, 0) << json.err.toStdString();

    // The text output's caption and match lines, without the tables.
    QStringList expected;
    for (const QStringList &chunk : distributionChunks(text.out)) {
        // Starts empty for each block, so a match line cannot take over the caption of the
        // distribution before it.
        QString caption;
        for (const QString &line : chunk) {
            // A caption holds for all match lines up to the next one. Lines that are neither, such
            // as the title and the counts of the table, are passed over.
            if (line.contains(QStringLiteral(", position: ")))
                caption = line;
            else if (line.contains(QStringLiteral("[[")))
                expected.append(caption + u'|' + line);
        }
    }
    const std::vector<Row> rows =
        csvRows(csv.out, {"pattern", "unit", "label", "file", "start", "end", "left", "match", "right"});
    const QJsonArray records = parsedJson(json.out)["concordance"].toArray();
    // Has to hold before the loop, which takes the record and the row with the same index.
    ASSERT_EQ(size_t(records.size()), rows.size());
    QStringList fromCsv;
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row &row = rows[i];
        // Rebuilds caption and match line from the separate fields. Left "The ", match "cat" and
        // right " sat" give "The [[cat]] sat", so the spaces around the match have to be kept in
        // the fields.
        fromCsv.append(u'"' + row.at("pattern") + QStringLiteral("\" distribution in ") + wording(row.at("unit"))
                       + QStringLiteral(", position: ") + row.at("label") + u'|' + row.at("left") + QStringLiteral("[[")
                       + row.at("match") + QStringLiteral("]]") + row.at("right"));
        // The positions are where the match stands in its file (1-based, both ends in).
        const QByteArray bytes = readTestFile(row.at("file"));
        // Positions count bytes, as they cut the undecoded file. In "The cat sat" the match has
        // start 5 and end 7, so mid(4, 3) yields "cat".
        const qint64 start = row.at("start").toLongLong();
        const qint64 end = row.at("end").toLongLong();
        EXPECT_EQ(QString::fromUtf8(bytes.mid(start - 1, end - start + 1)), row.at("match")) << i;
        const QJsonObject record = records[qsizetype(i)].toObject();
        // Goes through the CSV columns by name, so a JSON record needs a member of the same name
        // for each of them.
        for (const auto &[name, value] : row) {
            const QJsonValue field = record[name];
            // Start and end are numbers in JSON but text in CSV, so numbers are written out as
            // integers before the comparison.
            EXPECT_EQ(field.isDouble() ? QString::number(field.toInteger()) : field.toString(), value) << name.toStdString();
        }
    }
    // Both lists are in output order, so the CSV has to keep the order of the text output as well
    // as its lines.
    EXPECT_EQ(fromCsv, expected);
    EXPECT_EQ(expected.size(), 10);   // five cats (a.txt 2, b.txt 1, the quoted file 2) in two distributions
}

// Every section shares the marker or element that makes it a section; the data name each
// by what its text calls it, where the titles keep the shared name.
TEST(CliTidyData, SectionsAreNamedByTheirHeadingsOrIds)
{
    CliRunner cli;
    const TidyCorpus corpus(cli);
    // Each div is named in another way: the first by its xml:id; the second by its head, which
    // wins over n="2" and loses its inner tags to read "Later on"; the third has none of these and
    // becomes "#3", its place among the sections.
    const QString xml = writeTestFile(
        cli.file(QStringLiteral("sections.xml")),
        "<TEI><text><body><div xml:id=\"ch1\"><p><s>The cat sat.</s></p></div>"
        "<div n=\"2\"><head>Later <hi>on</hi></head><p><s>No cat here.</s></p></div>"
        "<div><p><s>A cat.</s></p></div></body></text></TEI>\n");
    const QStringList teiLike{"--set", "xmlSectionTempl.VNodeName=div", "--set", "xmlParagraphTempl.VNodeName=p",
                              "--set", "xmlSentenceTempl.VNodeName=s", "--set", "xmlOwnTagWord=0"};
    // "sections" lists the names the data must give, in order; "titleSection" is the one shared
    // name that all the titles of the row keep.
    const struct {
        const char *row;
        QStringList arguments;
        QStringList sections;
        QString titleSection;
    } cases[] = {
        {"plain text: the heading after the marker", {corpus.sections}, {"Early days", "Later on"}, "<Sec>"},
        {"XML: id, heading, number", QStringList(teiLike) << xml, {"ch1", "Later on", "#3"}, "div"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        // A single kind of distribution keeps the lists short: with sections separated, each
        // section gives one distribution and so one name.
        const QStringList search =
            QStringList{"search", "-p", "cat", "--separate", "sections", "--distributions", "sent"} + c.arguments;
        const CliResult csv = cli.run(QStringList(search) << "--format" << "csv");
        const CliResult json = cli.run(QStringList(search) << "--format" << "json");
        ASSERT_EQ(csv.exitCode, 0) << csv.err.toStdString();
        QStringList fromCsv;
        // A section's name is repeated on each of its rows; taking bin 1 alone gives one name for
        // each distribution, to match the JSON list.
        for (const Row &row : csvRows(csv.out, DistributionHeader))
            if (row.at("bin") == QLatin1String("1"))
                fromCsv.append(row.at("section"));
        QStringList fromJson;
        for (const QJsonValue &distribution : parsedJson(json.out)["distributions"].toArray()) {
            fromJson.append(distribution["section"].toString());
            // Checks that the titles still use the shared name, such as of "div" section, even
            // where the data say "ch1".
            EXPECT_TRUE(distribution["title"].toString().contains(" of \"" + c.titleSection + "\" section"))
                << distribution["title"].toString().toStdString();
        }
        // Compared as lists, so the sections also have to come in the order of the text, and none
        // may be missing or doubled.
        EXPECT_EQ(fromCsv, c.sections);
        EXPECT_EQ(fromJson, c.sections);
    }
}
