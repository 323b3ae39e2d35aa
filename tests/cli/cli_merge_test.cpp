// tarnvale-cli merge: searches over parts of a corpus, merged, print what one search
// over all of it prints, byte for byte in every format; parts that do not belong
// together are refused, naming the part.

#include "cli_runner.h"

#include "support/qt_print.h"
#include "support/test_files.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace {

// The macro must expand to a string literal, as the compiler joins it with the literal after it.
const QString FixtureA = QStringLiteral(TARNVALE_FIXTURES "/jobs/a.txt");
const QString FixtureB = QStringLiteral(TARNVALE_FIXTURES "/jobs/b.txt");
const QString BncFixture = QStringLiteral(TARNVALE_FIXTURES "/xml/bnc.xml");
const QString BncPreset = QStringLiteral(TARNVALE_SOURCE_DIR "/data/presets/bnc.xxs");

// Five plain texts, two of them with sections, and five BNC texts (the preset goes
// before the files of every search, as it applies to the files after it).
struct MergeCorpus {
    // Files are written into the runner's home folder, so the paths hold good only while that
    // CliRunner lives; make it first and let it outlive the corpus.
    explicit MergeCorpus(const CliRunner &cli)
    {
        // The order matters, since shards() cuts the list in place. Cut in two, the first part
        // gets sections.txt and the second more.txt, so section counts come from both parts and
        // have to be combined.
        plain = {FixtureA,
                 writeTestFile(cli.file(QStringLiteral("sections.txt")),
                               "<Sec> Early days\nThe cat sat. A cat ran.\n\n<Sec> Later on\nNo cat. The cat slept "
                               "here today.\n"),
                 writeTestFile(cli.file(QStringLiteral("quoted.txt")),
                               "\u201cThe cat,\u201d she said, \u201cis the dog\u2019s.\u201d\n\nThe end.\n"),
                 FixtureB,
                 writeTestFile(cli.file(QStringLiteral("more.txt")),
                               "<Sec> One\nThe the the cat.\n<Sec> Two\nA dog. The cat and the cat.\n")};
        const QByteArray bnc = readTestFile(BncFixture);
        // Five copies under five names, not one path five times: a search counts a repeated file
        // once, and merge refuses a file that two parts searched.
        for (int i = 0; i < 5; ++i)
            tagged.append(writeTestFile(cli.file(QStringLiteral("bnc%1.xml").arg(i)), bnc));
    }
    QStringList plain;
    QStringList tagged;
};

// `files` in `count` runs of files in corpus order, as even as they go.
std::vector<QStringList> shards(const QStringList &files, int count)
{
    std::vector<QStringList> runs{size_t(count)};
    // Scaling the index by integer division keeps neighbours together and stays below `count`.
    // Five files in two runs give 0/5, 2/5, 4/5, 6/5 and 8/5, thus 0, 0, 0, 1, 1: three files,
    // then two. With more runs than files, some runs would stay empty.
    for (qsizetype i = 0; i < files.size(); ++i)
        runs[size_t(i * count / files.size())].append(files[i]);
    return runs;
}

struct MergeCase {
    const char *name;
    QStringList options;    // the search's, but the files
    bool tagged;            // over the BNC texts with their preset
};

// The options go unchanged to the part searches and to the search over the whole list, so a row
// needs no expected output of its own. Leave out --format and --statistics, which the test adds
// itself.
const MergeCase MergeCases[] = {
    {"every distribution", {"-p", "the", "--distributions", "sent,para,sect,text"}, false},
    {"separate texts", {"-p", "cat", "--distributions", "sent,para,sect,text", "--separate", "texts"}, false},
    {"separate sections", {"-p", "the", "--distributions", "sent,sect", "--separate", "sections"}, false},
    {"separate texts and sections", {"-p", "the", "--distributions", "sent,text", "--separate", "texts,sections"},
     false},
    {"regular expression", {"-s", "regex", "-p", "ca.", "--distributions", "sent,para"}, false},
    {"phrase with wildcards", {"-p", "the c*", "--distributions", "sent,text"}, false},
    {"word and tag", {"-s", "tag", "-p", "*&NN1", "--distributions", "sent,text"}, true},
    {"word and tag, separate texts", {"-s", "tag", "-p", "*&NN1", "--distributions", "text", "--separate", "texts"},
     true},
};

// Called for a shard as well as for the whole list: each part is searched by a process of its own,
// which has to be given the preset again.
QStringList searchFiles(const MergeCase &test, const QStringList &files)
{
    return test.tagged ? QStringList{BncPreset} + files : files;
}

} // namespace

// For each case and number of parts, the parts are searched first and saved, then each output is
// asked of merge and of a single search and the two are compared. That makes 1 + 2 + 5 part
// searches and 3 * 5 * 2 further runs, 38 processes for each case.
TEST(CliMerge, PartsMergedPrintWhatOneSearchOverAllTheirFilesPrints)
{
    CliRunner cli;
    const MergeCorpus corpus(cli);
    // These options shape only what is printed at the end; the parts are saved as JSON without
    // them. The rows with --statistics therefore check that a part holds enough to print the
    // statistics after merging.
    const QList<QStringList> outputs{{"--format", "text"},
                                     {"--format", "text", "--statistics"},
                                     {"--format", "json"},
                                     {"--format", "csv"},
                                     {"--format", "csv", "--statistics"}};
    for (const MergeCase &test : MergeCases) {
        const QStringList &files = test.tagged ? corpus.tagged : corpus.plain;
        // One part checks that a result survives being saved and read back, two make uneven runs
        // of three and two files, and five leave a single file in each.
        for (const int count : {1, 2, 5}) {
            QStringList parts;
            for (const QStringList &shard : shards(files, count)) {
                // Numbered by the size before the append, so the first is part0.json. The names
                // recur for each count and case, so each round writes its parts again before
                // merging them.
                parts.append(cli.file(QStringLiteral("part%1.json").arg(parts.size())));
                const CliResult part = cli.run(QStringList{"search", "-q", "--format", "json", "-o", parts.back()}
                                               + test.options + searchFiles(test, shard));
                ASSERT_EQ(part.exitCode, 0) << test.name << ": " << part.err.toStdString();
            }
            for (const QStringList &output : outputs) {
                const CliResult whole
                    = cli.run(QStringList{"search", "-q"} + output + test.options + searchFiles(test, files));
                ASSERT_EQ(whole.exitCode, 0) << test.name << ": " << whole.err.toStdString();
                // No pattern, distribution or preset is given here: merge has to take them, or
                // what came of them, from the parts. Only the output options are repeated, so that
                // both are printed alike.
                const CliResult merged = cli.run(QStringList{"merge"} + output + parts);
                const std::string what = std::string(test.name) + ", " + std::to_string(count) + " parts, "
                                         + output.join(u' ').toStdString();
                EXPECT_EQ(merged.exitCode, 0) << what << ": " << merged.err.toStdString();
                EXPECT_EQ(merged.err, "") << what;
                EXPECT_EQ(merged.out, whole.out) << what;
            }
        }
    }
}

// A JSON part knows what it searched: the files as absolute paths, and a fingerprint
// that changes with the pattern, the syntax and a setting that changes the counts, but
// not with one that changes nothing counted.
TEST(CliMerge, APartNamesItsFilesAndFingerprintsWhatItCounted)
{
    CliRunner cli;
    // Returns the "merge" object of one search over FixtureA. The exit code is checked with
    // EXPECT, as ASSERT cannot be used in a function that returns a value. Output that is not JSON
    // gives an empty object, and its empty fingerprint would pass below as merely a different one.
    const auto part = [&](const QStringList &options) {
        const CliResult search = cli.run(QStringList{"search", "-q", "--format", "json"} + options + QStringList{FixtureA});
        EXPECT_EQ(search.exitCode, 0) << search.err.toStdString();
        return QJsonDocument::fromJson(search.out).object().value(QStringLiteral("merge")).toObject();
    };
    const QJsonObject plain = part({"-p", "the"});
    EXPECT_EQ(plain.value(QStringLiteral("files")).toArray(),
              QJsonArray{QFileInfo(FixtureA).canonicalFilePath()});
    const QString fingerprint = plain.value(QStringLiteral("fingerprint")).toString();
    // Rules out the empty string too, which a missing member would give and which would make the
    // equalities below hold for nothing.
    EXPECT_EQ(fingerprint.size(), 64);
    // Settings that change nothing a search counts: parts may differ in them.
    for (const QStringList &same : QList<QStringList>{{"-p", "the", "--set", "maSaveWorkspaceOnExit=1"},
                                                      {"-p", "the", "--set", "maUseIndexCache=0"},
                                                      {"-p", "the", "--set", "maIndexCacheLimitMB=100"},
                                                      {"-p", "the", "--no-cache"}})
        EXPECT_EQ(part(same).value(QStringLiteral("fingerprint")).toString(), fingerprint) << same.join(u' ').toStdString();
    // Each row departs from the plain search in one thing, so a failure shows which thing the
    // fingerprint leaves out.
    for (const QStringList &other : QList<QStringList>{{"-p", "The"},
                                                       {"-p", "the", "-s", "regex"},
                                                       {"-p", "the", "--distributions", "sent"},
                                                       {"-p", "the", "--set", "soCaseSensitive=1"},
                                                       {"-p", "the", "--set", "tsSentencesDelimiters=."},
                                                       {"-p", "the", "--set", "SentPercentBins=4"}})
        EXPECT_NE(part(other).value(QStringLiteral("fingerprint")).toString(), fingerprint) << other.join(u' ').toStdString();
}

TEST(CliMerge, PartsThatDoNotBelongTogetherAreRefusedNamingThePart)
{
    CliRunner cli;
    const QString link = cli.file(QStringLiteral("a-link.txt"));
    ASSERT_TRUE(QFile::link(FixtureA, link));
    const auto search = [&](const QString &name, const QStringList &arguments) {
        const QString path = cli.file(name);
        const CliResult result = cli.run(QStringList{"search", "-q", "-o", path} + arguments);
        EXPECT_EQ(result.exitCode, 0) << name.toStdString() << ": " << result.err.toStdString();
        return path;
    };
    const QString a = search("a.json", {"--format", "json", "-p", "the", FixtureA});
    const QString b = search("b.json", {"--format", "json", "-p", "the", FixtureB});
    // Searched over FixtureB, which a.json does not hold, so the pattern is the one reason left to
    // refuse the pair. The next search does the same for the distributions.
    const QString cat = search("cat.json", {"--format", "json", "-p", "cat", FixtureB});
    const QString sentences = search("sent.json", {"--format", "json", "-p", "the", "--distributions", "sent", FixtureB});
    const QString ab = search("ab.json", {"--format", "json", "-p", "the", FixtureA, FixtureB});
    // The link's own path is new, so this overlap is found only if files are compared by their
    // canonical paths, and the message names the target.
    const QString linked = search("linked.json", {"--format", "json", "-p", "the", link});
    const QString text = search("text.txt", {"-p", "the", FixtureB});
    const QString concordance = search("concordance.json", {"--format", "json", "--concordance", "-p", "the", FixtureB});
    const QString comparison = search("comparison.json", {"--format", "json", "-p", "the", "-p", "cat", FixtureB});
    const QString settings = writeTestFile(cli.file(QStringLiteral("other.json")), "{\"pattern\": \"the\"}\n");
    const QByteArray bytes = readTestFile(b);
    const QByteArray half = bytes.left(bytes.size() / 2);
    const QString truncated = writeTestFile(cli.file(QStringLiteral("truncated.json")), half);
    // The same half is parsed here, so the expected reason and offset are Qt's own and follow the
    // length of the file.
    QJsonParseError halfError;
    QJsonDocument::fromJson(half, &halfError);
    QByteArray wrongCount = bytes;
    // Puts a -1 in front of the counts. The text can still be parsed as JSON, so the refusal has
    // to come from a check of the values. If the layout of the JSON changes, nothing is replaced,
    // the part stays good and the case fails.
    wrongCount.replace("\"observed\": [\n", "\"observed\": [\n                -1,\n");
    const QString damaged = writeTestFile(cli.file(QStringLiteral("damaged.json")), wrongCount);
    const QString missing = cli.file(QStringLiteral("missing.json"));
    const QString canonicalA = QFileInfo(FixtureA).canonicalFilePath();

    // The parts are given to merge in this order. The damaged part comes first in its case, so a
    // bad part is named there even with a good one after it; the concordance stands alone, so it
    // is refused even with nothing to combine.
    const struct {
        QStringList parts;
        QString message;
    } cases[] = {
        {{a, cat}, "cannot merge " + cat + ": it is a search with another pattern, syntax or settings than " + a
                       + " (their fingerprints differ)"},
        {{a, sentences}, "cannot merge " + sentences + ": it is a search with another pattern, syntax or settings than "
                             + a + " (their fingerprints differ)"},
        {{a, b, ab}, "cannot merge " + ab + ": it searched " + canonicalA + ", which " + a + " searched too"},
        {{a, linked}, "cannot merge " + linked + ": it searched " + canonicalA + ", which " + a + " searched too"},
        {{a, a}, "cannot merge " + a + ": it searched " + canonicalA + ", which " + a + " searched too"},
        {{a, truncated}, "cannot merge " + truncated + ": it is damaged (" + halfError.errorString() + " at byte "
                             + QString::number(halfError.offset) + ")"},
        {{damaged, a}, "cannot merge " + damaged + ": it is damaged (no valid \"observed\")"},
        {{a, text}, "cannot merge " + text + ": it is damaged (illegal value at byte 1)"},
        {{concordance}, "cannot merge " + concordance + ": it holds a concordance, which merge does not combine"},
        {{a, settings}, "cannot merge " + settings
                            + ": it is no JSON of tarnvale-cli search --format json (its \"merge\" member is missing or "
                              "of another version)"},
        {{a, comparison}, "cannot merge " + comparison + ": it holds comparisons, which merge does not combine"},
        {{a, missing}, "cannot open " + missing + ": No such file or directory"},
    };
    for (const auto &test : cases) {
        const CliResult merged = cli.run(QStringList{"merge"} + test.parts);
        EXPECT_EQ(merged.exitCode, 1) << test.message.toStdString();
        // Nothing may reach standard output before the refusal, even when the first part was good.
        EXPECT_EQ(merged.out, "") << test.message.toStdString();
        EXPECT_EQ(QString::fromUtf8(merged.err), "tarnvale-cli: " + test.message + "\n");
    }
}
