// tarnvale-cli search with several --pattern or a --group-by: the comparison tables,
// their test lines and JSON, and what does not go with them.

#include "cli_runner.h"

#include "support/qt_print.h"
#include "support/test_files.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {

// Three-word sentences put "cat" at 1 %, 51 % or 100 % of its sentence, so into the
// first, second or third of the bins 0-33, 34-67, 68-100.
class CliComparison : public ::testing::Test {
protected:
    // The tests' figures come from these sentences. For "cat" the three bins hold {2, 1, 1} in A,
    // {1, 0, 3} in B, {1, 0, 1} in J and {0, 1, 1} in Notes, with 12, 12, 9 and 6 words. A and J
    // lie in learned, B and Notes in fiction. Three names match ^c(.), while notes.txt does not.
    // Changing a sentence changes the expected tables below.
    void SetUp() override
    {
        ASSERT_TRUE(QDir(Cli.homePath()).mkpath(QStringLiteral("learned")));
        ASSERT_TRUE(QDir(Cli.homePath()).mkpath(QStringLiteral("fiction")));
        A = writeTestFile(Cli.file("learned/ca01.txt"), "cat x y. cat x y. x cat y. x y cat.\n");
        B = writeTestFile(Cli.file("fiction/cb01.txt"), "x y cat. x y cat. x y cat. cat x y.\n");
        J = writeTestFile(Cli.file("learned/cj01.txt"), "x dog y. dog x cat. cat dog y.\n");
        Notes = writeTestFile(Cli.file("fiction/notes.txt"), "dog x cat. x cat y.\n");
    }

    // Limits the run to the sentence distribution, so a JSON answer has one distribution or
    // comparison and the tests can take element 0. The files go last, after the options.
    CliResult search(const QStringList &options, const QStringList &files) const
    {
        return Cli.run(QStringList { "search", "--distributions", "sent" } + options + files);
    }

    // Output that is not JSON gives an empty object, so the checks on its fields fail instead of
    // crashing.
    static QJsonObject json(const CliResult &result) { return QJsonDocument::fromJson(result.out).object(); }

    // GoogleTest builds a new fixture for each test, so the runner and the files are made afresh
    // and no test sees what another one left.
    CliRunner Cli;
    QString A, B, J, Notes;
};

// A missing or non-array value gives an empty list, which then differs from the expected row.
QList<qint64> integers(const QJsonValue &value)
{
    QList<qint64> list;
    for (const QJsonValue &item : value.toArray())
        list.append(item.toInteger());
    return list;
}

} // namespace

// Rows {2, 1, 1} and {1, 0, 3}: E = 1.5, 0.5, 2 in each row, chi-square 7/3, df 2,
// p exp(-7/6) = 0.311403, V sqrt(7/24) = 0.540062.
TEST_F(CliComparison, PrintsTheTableAndTheTestOfTheGroups)
{
    // The group is what the parentheses capture: "a" from ca01.txt and "b" from cb01.txt.
    // Chi-square adds (O - E)² / E: 0.25/1.5 + 0.25/0.5 + 1/2 = 7/6 for one row, the same for the
    // other, so 7/3. V is the root of that over the 8 matches.
    const CliResult result = search({ "--group-by", "name:^c(.)", "--pattern", "cat" }, { A, B, Notes });
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(QString::fromUtf8(result.out),
        QString(80, QLatin1Char('-'))
            + QStringLiteral("\n"
                             "\"cat\" compared by name:^c(.) in sentences\n"
                             "group,0% - 33%,34% - 67%,68% - 100%\n"
                             "a,2,1,1\n"
                             "b,1,0,3\n"
                             "chi-square: 2.33333; df 2; p 0.311403\n"
                             "Cramer's V: 0.540062\n"));
    // A file without a group is a notice on standard error; the exit code stays 0 and the table on
    // standard output is not disturbed.
    EXPECT_EQ(QString::fromUtf8(result.err),
        QStringLiteral("tarnvale-cli: in no group, left out: %1\n").arg(Notes));
}

TEST_F(CliComparison, JsonHoldsEveryFigureOfTheTable)
{
    // Notes is left out of the files here, so both files have a group and the figures are those of
    // the table above.
    const CliResult result
        = search({ "--group-by", "name:^c(.)", "--pattern", "cat", "--format", "json" }, { A, B });
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QJsonObject document = json(result);
    EXPECT_EQ(document["grouping"].toString(), QStringLiteral("name:^c(.)"));
    const QJsonArray comparisons = document["comparisons"].toArray();
    ASSERT_EQ(comparisons.size(), 1);
    const QJsonObject c = comparisons[0].toObject();
    EXPECT_EQ(c["unit"].toString(), QStringLiteral("sentence"));
    EXPECT_EQ(
        c["labels"].toArray().toVariantList(), (QVariantList { "0% - 33%", "34% - 67%", "68% - 100%" }));
    const QJsonArray groups = c["groups"].toArray();
    ASSERT_EQ(groups.size(), 2);
    const QJsonObject a = groups[0].toObject();
    EXPECT_EQ(a["name"].toString(), QStringLiteral("a"));
    EXPECT_EQ(integers(a["observed"]), (QList<qint64> { 2, 1, 1 }));
    EXPECT_EQ(a["matches"].toInteger(), 4);
    EXPECT_EQ(a["words"].toInteger(), 12);
    // Group a has 2 of its 4 matches in the first bin, which is a share of 50 per cent; its rate
    // is 4 matches in 12 words, or about 333333 per million.
    EXPECT_DOUBLE_EQ(a["share"].toArray()[0].toDouble(), 50);
    EXPECT_DOUBLE_EQ(a["perMillion"].toDouble(), 1e6 * 4 / 12);
    // Indexed by group, then by bin: row b has 4 matches and the third bin 4 of the 8, so 4 * 4 /
    // 8 = 2 are expected.
    EXPECT_DOUBLE_EQ(c["expected"].toArray()[1].toArray()[2].toDouble(), 2);
    // The adjusted residual is (O - E) / sqrt(E * (1 - row share) * (1 - column share)). For group
    // b, bin 3 that is (3 - 2) / sqrt(2 * 0.5 * 0.5), about 1.41421.
    EXPECT_NEAR(
        c["adjustedResiduals"].toArray()[1].toArray()[2].toDouble(), 1 / std::sqrt(2 * 0.5 * 0.5), 1e-12);
    EXPECT_NEAR(c["chi2"].toDouble(), 7.0 / 3, 1e-12);
    EXPECT_EQ(c["df"].toInt(), 2);
    EXPECT_NEAR(c["p"].toDouble(), std::exp(-7.0 / 6), 1e-12);
    EXPECT_NEAR(c["cramersV"].toDouble(), std::sqrt(7.0 / 24), 1e-12);
    // isNull() is false for a key that is absent, so "reason" must be written, with null, even
    // when the test is defined.
    EXPECT_TRUE(c["reason"].isNull());
}

TEST_F(CliComparison, CsvHoldsOneRecordPerGroupAndBin)
{
    const CliResult result = search({"--group-by", "name:^c(.)", "--pattern", "cat", "--format", "csv"}, {A, B});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QStringList lines = QString::fromUtf8(result.out).split(QLatin1Char('\n'));
    // Two groups by three bins make six records. The text ends with a line break, so split() adds
    // an empty eighth piece, checked at the end.
    ASSERT_EQ(lines.size(), 8) << "a header, six records and the end of the last line";
    EXPECT_EQ(lines[0], QStringLiteral("unit,group,bin,label,observed,matches,words,perMillion,share,expected,"
                                       "adjustedResidual,chi2,df,p,cramersV"));
    const QStringList b3 = lines[6].split(QLatin1Char(','));
    ASSERT_EQ(b3.size(), 15) << lines[6].toStdString();
    EXPECT_EQ(b3.mid(0, 7), (QStringList{"sentence", "b", "3", "68% - 100%", "3", "4", "12"}));
    EXPECT_DOUBLE_EQ(b3[7].toDouble(), 1e6 * 4 / 12);
    // 3 of the 4 matches of b fall in this bin, so its share is 75 per cent; the fields after it
    // are the same figures as in the JSON test.
    EXPECT_DOUBLE_EQ(b3[8].toDouble(), 75);
    EXPECT_DOUBLE_EQ(b3[9].toDouble(), 2);
    EXPECT_NEAR(b3[10].toDouble(), 1 / std::sqrt(2 * 0.5 * 0.5), 1e-12);
    EXPECT_NEAR(b3[11].toDouble(), 7.0 / 3, 1e-12);
    EXPECT_EQ(b3[12], QStringLiteral("2"));
    EXPECT_NEAR(b3[13].toDouble(), std::exp(-7.0 / 6), 1e-12);
    EXPECT_NEAR(b3[14].toDouble(), std::sqrt(7.0 / 24), 1e-12);
    EXPECT_TRUE(lines[7].isEmpty());
}

TEST_F(CliComparison, EachPatternsRowIsItsOwnSearch)
{
    // Compares the program with itself: a row of the comparison must equal a separate search for
    // that pattern over the same files. For "cat" both should give {4, 2, 6}, 12 matches in 39
    // words. "dog" occurs in two of the files only, so the rows differ and a mix-up of patterns
    // would show.
    const QStringList patterns { "cat", "dog", "x" };
    QStringList options { "--format", "json" };
    for (const QString &pattern : patterns)
        options += { "--pattern", pattern };
    const CliResult compared = search(options, { A, B, J, Notes });
    ASSERT_EQ(compared.exitCode, 0) << compared.err.toStdString();
    const QJsonArray groups = json(compared)["comparisons"].toArray()[0].toObject()["groups"].toArray();
    // ASSERT and not EXPECT, since the loop below reads a group for each pattern.
    ASSERT_EQ(groups.size(), patterns.size());
    for (qsizetype i = 0; i < patterns.size(); ++i) {
        SCOPED_TRACE(patterns[i].toStdString());
        const CliResult alone = search({ "--format", "json", "--pattern", patterns[i] }, { A, B, J, Notes });
        const QJsonObject distribution = json(alone)["distributions"].toArray()[0].toObject();
        const QJsonObject group = groups[i].toObject();
        EXPECT_EQ(group["name"].toString(), patterns[i]);
        EXPECT_EQ(integers(group["observed"]), integers(distribution["observed"]));
        EXPECT_EQ(group["matches"].toInteger(), distribution["totals"].toObject()["matches"].toInteger());
        EXPECT_EQ(group["words"].toInteger(), distribution["totals"].toObject()["words"].toInteger());
    }
}

TEST_F(CliComparison, FolderGroupsAddUpToTheWholeSearch)
{
    // The two folders split the four files without overlap: learned holds {3, 1, 2} in 21 words
    // and fiction {1, 1, 4} in 18. Together they must give the {4, 2, 6} and 39 words of the
    // search without groups.
    const CliResult compared
        = search({ "--format", "json", "--group-by", "folder", "--pattern", "cat" }, { A, B, J, Notes });
    ASSERT_EQ(compared.exitCode, 0) << compared.err.toStdString();
    const QJsonArray groups = json(compared)["comparisons"].toArray()[0].toObject()["groups"].toArray();
    ASSERT_EQ(groups.size(), 2);
    // The groups follow the order of the files on the command line, where A from learned comes
    // first; sorted by name, fiction would lead.
    EXPECT_EQ(groups[0].toObject()["name"].toString(), QStringLiteral("learned"));
    EXPECT_EQ(groups[1].toObject()["name"].toString(), QStringLiteral("fiction"));
    QList<qint64> observed { 0, 0, 0 };
    qint64 matches = 0, words = 0;
    for (const QJsonValue &group : groups) {
        const QList<qint64> row = integers(group.toObject()["observed"]);
        // value() gives 0 past the end of a row, so a row that is too short shows as a wrong sum
        // and not as a crash.
        for (int bin = 0; bin < 3; ++bin)
            observed[bin] += row.value(bin);
        matches += group.toObject()["matches"].toInteger();
        words += group.toObject()["words"].toInteger();
    }
    const QJsonObject whole
        = json(search({ "--format", "json", "--pattern", "cat" }, { A, B, J, Notes }))["distributions"]
              .toArray()[0]
              .toObject();
    EXPECT_EQ(observed, integers(whole["observed"]));
    EXPECT_EQ(matches, whole["totals"].toObject()["matches"].toInteger());
    EXPECT_EQ(words, whole["totals"].toObject()["words"].toInteger());
}

TEST_F(CliComparison, SaysWhyTheTestIsNotDefined)
{
    // Two ways to leave the test without a basis: A and J share the folder learned, so there is
    // one group, and neither "mouse" nor "rat" occurs in the files. Both are results and not
    // errors, hence exit code 0.
    const struct {
        const char *row;
        QStringList options;
        QString reason;
    } cases[] = {
        { "one group", { "--group-by", "folder", "--pattern", "cat" }, "one group" },
        { "no matches", { "--pattern", "mouse", "--pattern", "rat" }, "no matches in the bins" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        const CliResult result = search(c.options, { A, J });
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        const QStringList lines = QString::fromUtf8(result.out).split(QLatin1Char('\n'));
        ASSERT_GE(lines.size(), 3);
        // The text ends with a line break, so the last piece is empty; the two test lines stand
        // just before it.
        EXPECT_EQ(lines[lines.size() - 3], QStringLiteral("chi-square: not defined (%1)").arg(c.reason));
        EXPECT_EQ(lines[lines.size() - 2], QStringLiteral("Cramer's V: not defined (%1)").arg(c.reason));
        const QJsonObject comparison
            = json(search(c.options + QStringList { "--format", "json" }, { A, J }))["comparisons"]
                  .toArray()[0]
                  .toObject();
        // The figures must be present as null and not left out, as isNull() is false for an absent
        // key. A zero here could be taken for a computed result.
        EXPECT_TRUE(
            comparison["chi2"].isNull() && comparison["df"].isNull() && comparison["cramersV"].isNull());
        EXPECT_EQ(comparison["reason"].toString(), c.reason);
    }
}

// The attribute of each text's markup: a vertical file's <text> line, a CoNLL-U file's
// "# newdoc id"; a text without it is left out.
TEST_F(CliComparison, AttributeGroupsFollowTheTextsMarkup)
{
    // The files differ in which attributes they carry: news and fiction have id and genre, more
    // has just genre, bare just id. So a different file is left out for each of the two groupings
    // below.
    const QString news = writeTestFile(Cli.file("a.vrt"), "<text id=\"t1\" genre=\"news\">\n<s>\nHowever\nit\nrained\n.\n"
                                                          "</s>\n</text>\n");
    const QString fiction = writeTestFile(Cli.file("b.vrt"), "<text id=\"t2\" genre=\"fiction\">\n<s>\nShe\nleft\n,\n"
                                                             "however\n.\n</s>\n</text>\n");
    const QString more = writeTestFile(Cli.file("c.vrt"), "<text genre=\"news\">\n<s>\nwe\nstayed\nhowever\n</s>\n</text>\n");
    const QString bare = writeTestFile(Cli.file("d.vrt"), "<text id=\"t4\">\n<s>\nhowever\n</s>\n</text>\n");
    const QString conllu = writeTestFile(Cli.file("e.conllu"), "# newdoc id = t5\n# text = However.\n"
                                                               "1\tHowever\thowever\tADV\t_\t_\t0\troot\t_\t_\n\n");
    const CliResult genre = search({"--group-by", "attribute:genre", "--pattern", "however", "--format", "json"},
                                   {news, fiction, more, bare});
    ASSERT_EQ(genre.exitCode, 0) << genre.err.toStdString();
    const QJsonArray groups = json(genre)["comparisons"].toArray()[0].toObject()["groups"].toArray();
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].toObject()["name"].toString(), QStringLiteral("news"));
    // The two matches come from two files, "However" in a.vrt and "however" in c.vrt: files with
    // the same attribute value share a group, and the search ignores case.
    EXPECT_EQ(groups[0].toObject()["matches"].toInteger(), 2);
    EXPECT_EQ(groups[1].toObject()["name"].toString(), QStringLiteral("fiction"));
    EXPECT_EQ(QString::fromUtf8(genre.err), QStringLiteral("tarnvale-cli: in no group, left out: %1\n").arg(bare));

    // Mixes the two formats in one run: t1 comes from the <text> line and t5 from the "# newdoc
    // id" comment, and both become groups of the same grouping.
    const CliResult id = search({"--group-by", "attribute:id", "--pattern", "however", "--format", "json"},
                                {news, more, conllu});
    ASSERT_EQ(id.exitCode, 0) << id.err.toStdString();
    const QJsonArray ids = json(id)["comparisons"].toArray()[0].toObject()["groups"].toArray();
    ASSERT_EQ(ids.size(), 2);
    EXPECT_EQ(ids[0].toObject()["name"].toString(), QStringLiteral("t1"));
    EXPECT_EQ(ids[1].toObject()["name"].toString(), QStringLiteral("t5"));
    EXPECT_EQ(QString::fromUtf8(id.err), QStringLiteral("tarnvale-cli: in no group, left out: %1\n").arg(more));
}

TEST_F(CliComparison, AWorkspaceKeepsTheComparisons)
{
    const QString workspace = Cli.file(QStringLiteral("compare.twf"));
    // Calls the runner directly because search() asks for the sentence distribution alone, and two
    // distributions are needed here.
    const CliResult result = Cli.run({"search", "--distributions", "sent,para", "--group-by", "folder", "--pattern",
                                      "cat", "--workspace", workspace, A, B, J});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QByteArray bytes = readTestFile(workspace);
    // The workspace is UTF-16 text with a two-byte mark in front. The mark is skipped, and the
    // remaining bytes are halved to give the number of code units.
    const QString text = QString::fromUtf16(reinterpret_cast<const char16_t *>(bytes.constData() + 2),
                                            (bytes.size() - 2) / 2);
    // One form for each of the two distributions. Each form lists the folders learned and fiction,
    // which makes the four groups counted below.
    EXPECT_EQ(text.count(QStringLiteral("<ComparisonForm ")), 2);
    EXPECT_TRUE(text.contains(QStringLiteral("Title=\"&quot;cat&quot; compared by folder in paragraphs\"")))
        << text.left(2000).toStdString();
    EXPECT_EQ(text.count(QStringLiteral("<Group Name=")), 4);
}

TEST_F(CliComparison, RefusesWhatDoesNotGoWithAComparison)
{
    // The first three rows combine options that exclude each other; the rest give a grouping that
    // is unknown, has no parentheses to capture a name, or is repeated. The message has to match
    // whole, so a row refused for another reason fails.
    const struct {
        QStringList options;
        const char *message;
    } cases[] = {
        { { "--pattern", "cat", "--pattern", "dog", "--group-by", "folder" },
            "several --pattern do not go with --group-by" },
        { { "--pattern", "cat", "--pattern", "dog", "--separate", "texts" },
            "--separate does not go with a comparison" },
        { { "--group-by", "folder", "--pattern", "cat", "--concordance" },
            "--concordance does not go with a comparison" },
        { { "--group-by", "genre", "--pattern", "cat" },
            "unknown grouping \"genre\": use folder, name:REGEX or attribute:NAME" },
        { { "--group-by", "name:^c.", "--pattern", "cat" },
            "the file-name expression \"^c.\" has no capture group" },
        { { "--group-by", "folder", "--group-by", "name:(.)", "--pattern", "cat" },
            "--group-by given more than once" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.message);
        const CliResult result = search(c.options, { A, B });
        EXPECT_NE(result.exitCode, 0);
        EXPECT_EQ(QString::fromUtf8(result.err),
            QStringLiteral("tarnvale-cli: %1 (see tarnvale-cli --help)\n")
                .arg(QString::fromLatin1(c.message)));
        EXPECT_TRUE(result.out.isEmpty());
    }
    // The expression is valid, but neither file name begins with q. That shows only once the files
    // are matched, so the message has no pointer to --help, and the exit code is 1.
    const CliResult none = search({ "--group-by", "name:^q(.)", "--pattern", "cat" }, { A, B });
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_EQ(
        QString::fromUtf8(none.err), QStringLiteral("tarnvale-cli: no corpus file belongs to a group\n"));
}
