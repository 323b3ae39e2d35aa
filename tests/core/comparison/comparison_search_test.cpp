// Comparisons over a small corpus: the figures of each group are those of a search for
// that group alone, file groups add up to the whole corpus, and each grouping makes
// the groups its name says.

#include "core/comparison/comparison_search.h"

#include "core/common/errors.h"
#include "core/jobs/session_fixture.h"
#include "core/shell/search_command.h"
#include "core/shell/search_options.h"
#include "support/qt_print.h"

#include <QDir>

#include <cmath>

namespace {

// Checks comparisons against ordinary searches. load() fills the session that compare() works on,
// while searchAlone() runs the same search in a second session, whose bin sets serve as the wanted
// figures.
class ComparisonSearch : public SessionFixture {
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        // The folders must exist before files can be written into them. Their names become the
        // group names when grouping by folder.
        ASSERT_TRUE(QDir(Folder.path()).mkpath(QStringLiteral("learned")));
        ASSERT_TRUE(QDir(Folder.path()).mkpath(QStringLiteral("fiction")));
        // Bins "1 Other #". "cat": first, other, last, first in ca01; last three times
        // and first once in cb01. cj02 adds another learned text.
        Files = {writeFile(QStringLiteral("learned/ca01.txt"), "cat sat here. the cat sat. a cat. cat on mat.\n"),
                 writeFile(QStringLiteral("fiction/cb01.txt"), "the cat. a cat. my cat. cat here.\n"),
                 writeFile(QStringLiteral("learned/cj02.txt"), "no dog here. a dog sat. cat dog.\n"),
                 writeFile(QStringLiteral("fiction/notes.txt"), "dog and cat. cat.\n")};
        // Sentence bins come from the position list, which gives the three bins 1, P and # that
        // the figures worked out by hand rely on.
        appSettings().SentType = 2;
        appSettings().SentPositions = QStringLiteral("1 Other #");
    }

    void TearDown() override
    {
        // Its documents leave the registry of the newest session: it goes first.
        Alone.reset();
        SessionFixture::TearDown();
    }

    // The order of the list becomes the order of the corpus, and the groups come out in the order
    // in which their first files stand there.
    void load(const QStringList &files)
    {
        for (const QString &file : files)
            Session->AddFileToCorpus(file, &Progress);
    }

    TSearchOptions options(const QString &pattern = QStringLiteral("cat")) const
    {
        TSearchOptions o;
        o.syntax = 1;
        o.pattern = pattern;
        o.area = 1;
        o.sentences = true;
        o.paragraphs = true;
        return o;
    }

    // An empty grouping compares the patterns over all files; otherwise the files are grouped and
    // one pattern is expected. A grouping that cannot be parsed throws from here, as does a
    // comparison that finds no group, and the tests of refusals rely on that.
    TComparison compare(const QStringList &patterns, const QString &grouping)
    {
        ConfirmSearchOptions(options(patterns.value(0)), appSettings());
        const TComparisonGrouping byPatterns;
        // The patterns to compare travel in their own argument; the pattern inside options() is
        // the default "cat" whatever the list holds.
        return RunComparison(*Session, options(), patterns,
                             grouping.isEmpty() ? byPatterns : ParseComparisonGrouping(grouping), Progress);
    }

    // The sentence and paragraph distributions of one search over `files` alone, in a
    // session of their own.
    std::vector<const TBinSet *> searchAlone(const QStringList &files, const QString &pattern)
    {
        // Sessions nest: the one before must be gone before the next becomes current.
        Alone.reset();
        // The assignment by itself would build the new session before destroying the old one,
        // which is why the reset above is a step of its own.
        Alone = std::make_unique<TSession>(appSettings(), path(QStringLiteral("alone.xml")));
        for (const QString &file : files)
            Alone->AddFileToCorpus(file, &Progress);
        const TSearchOptions o = options(pattern);
        ConfirmSearchOptions(o, appSettings());
        DoSearch(*Alone, o, nullptr, Factory, Progress, Dialogue);
        // The pointers lead into documents of Alone. They hold until the next call of
        // searchAlone() or TearDown(), so use one result before asking for another. Sentences come
        // first and paragraphs second, the same order as the kinds of a comparison.
        std::vector<const TBinSet *> sets;
        for (const TResultsDocument *document : registeredDistributions(Alone->ChldForms))
            sets.push_back(&document->SavedBinSet());
        return sets;
    }

    // In corpus order: 0 and 2 are the learned texts ca01 and cj02, 1 and 3 the fiction texts cb01
    // and notes. Only notes does not begin with "c".
    QStringList Files;
    // Owns the second session, and at most one exists at a time.
    std::unique_ptr<TSession> Alone;
};

// Keeps the order of the bins, so comparing two results also compares the number of bins.
std::vector<qint64> counts(const TBinSet &set)
{
    std::vector<qint64> observed;
    for (const TBin &bin : set.BinList())
        observed.push_back(bin.Count());
    return observed;
}

// Compares numbers only, not the matches themselves. None of the checks stops the test, so a
// failure lists all the figures that differ.
void expectSameFigures(const TBinSet &actual, const TBinSet &wanted)
{
    EXPECT_EQ(counts(actual), counts(wanted));
    EXPECT_EQ(actual.TotalMatches, wanted.TotalMatches);
    EXPECT_EQ(actual.TotalWords, wanted.TotalWords);
    EXPECT_EQ(actual.TotalSentences, wanted.TotalSentences);
    EXPECT_EQ(actual.TotalTexts, wanted.TotalTexts);
}

} // namespace

// Rows {2, 1, 1} and {1, 0, 3}, n = 8, columns 3, 1, 4: E = 1.5, 0.5, 2 in both rows.
// Chi-square 2 (0.5^2/1.5 + 0.5^2/0.5 + 1^2/2) = 7/3, df 2, p exp(-7/6), V sqrt(7/24).
// Adjusted residual of (ca, 1): 0.5 / sqrt(1.5 * (1 - 4/8) * (1 - 3/8)).
TEST_F(ComparisonSearch, GivesTheFiguresOfTheGroupsByHand)
{
    // cj02 is not loaded, since it would add a third group "j" and change the figures.
    load({Files[0], Files[1]});
    const TComparison comparison = compare({"cat"}, QStringLiteral("name:^c(.)"));
    ASSERT_FALSE(comparison.cancelled);
    ASSERT_EQ(comparison.kinds.size(), 2u);
    // Entry 0 is the sentence distribution. The comparison holds bin sets, and the table with its
    // test is computed from them here.
    const ComparisonTable t = ComparisonTableOf(comparison.kinds[0]);
    EXPECT_EQ(t.kind, bskSentence);
    EXPECT_EQ(t.labels, (QStringList{"1", "P", "#"}));
    ASSERT_EQ(t.groups.size(), 2u);
    EXPECT_EQ(t.groups[0].name, QStringLiteral("a"));
    EXPECT_EQ(t.groups[0].observed, (std::vector<qint64>{2, 1, 1}));
    EXPECT_EQ(t.groups[0].words, 11);
    EXPECT_EQ(t.groups[1].name, QStringLiteral("b"));
    EXPECT_EQ(t.groups[1].observed, (std::vector<qint64>{1, 0, 3}));
    EXPECT_EQ(t.groups[1].words, 8);
    EXPECT_EQ(t.groups[1].matches, 4);
    // Stops here with the reason if the test is not defined, because the values dereferenced below
    // would then be empty.
    ASSERT_TRUE(t.notDefined.isEmpty()) << t.notDefined.toStdString();
    // Group b, bin #: row total 4 times column total 4, divided by 8 matches.
    EXPECT_NEAR(*t.expected[1][2], 2, 1e-12);
    EXPECT_NEAR(*t.adjustedResiduals[0][0], 0.5 / std::sqrt(1.5 * 0.5 * 0.625), 1e-12);
    EXPECT_NEAR(*t.chiSquare, 7.0 / 3, 1e-12);
    EXPECT_EQ(t.df, 2);
    EXPECT_NEAR(*t.p, std::exp(-7.0 / 6), 1e-12);
    EXPECT_NEAR(*t.cramersV, std::sqrt(7.0 / 24), 1e-12);
    EXPECT_EQ(ComparisonTitle(comparison, bskSentence), QStringLiteral("\"cat\" compared by name:^c(.) in sentences"));
}

TEST_F(ComparisonSearch, EachFileGroupIsASearchOverItAloneAndTheGroupsAddUpToTheWhole)
{
    load(Files);
    const TComparison comparison = compare({"cat"}, QStringLiteral("folder"));
    ASSERT_EQ(comparison.kinds.size(), 2u);
    ASSERT_EQ(comparison.kinds[0].names, (QStringList{"learned", "fiction"}));
    // Must follow the order of the names checked above, learned and then fiction, because the
    // index of the group selects both the bin set and the files to search alone.
    const QStringList members[] = {{Files[0], Files[2]}, {Files[1], Files[3]}};
    for (size_t kind = 0; kind < 2; ++kind) {
        for (size_t group = 0; group < 2; ++group) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ", group " << group);
            // One search gives both distributions, but it is run anew for each kind and group, and
            // only the set of the current kind is compared.
            const std::vector<const TBinSet *> alone = searchAlone(members[group], QStringLiteral("cat"));
            ASSERT_EQ(alone.size(), 2u);
            expectSameFigures(comparison.kinds[kind].sets[group], *alone[kind]);
        }
        SCOPED_TRACE(testing::Message() << "kind " << kind << ", whole corpus");
        const std::vector<const TBinSet *> whole = searchAlone(Files, QStringLiteral("cat"));
        TBinSet sum;
        // Works on a copy, so that adding the second group leaves the sets of the comparison as
        // they were.
        comparison.kinds[kind].sets[0].CopyTo(sum);
        sum.AddCountsOf(comparison.kinds[kind].sets[1]);
        // The bins are summed here one by one, while the totals checked below come from
        // AddCountsOf().
        std::vector<qint64> added = counts(comparison.kinds[kind].sets[0]);
        for (size_t bin = 0; bin < added.size(); ++bin)
            added[bin] += comparison.kinds[kind].sets[1].GetBin(int(bin)).Count();
        EXPECT_EQ(added, counts(*whole[kind]));
        EXPECT_EQ(sum.TotalMatches, whole[kind]->TotalMatches);
        EXPECT_EQ(sum.TotalWords, whole[kind]->TotalWords);
        EXPECT_EQ(sum.TotalSentences, whole[kind]->TotalSentences);
    }
}

TEST_F(ComparisonSearch, PatternsOverOneIndexEqualSeparateSearches)
{
    load(Files);
    const QStringList patterns{"cat", "dog", "a"};
    const TComparison comparison = compare(patterns, QString());
    ASSERT_EQ(comparison.kinds.size(), 2u);
    // When patterns are compared, the patterns themselves name the groups, in the order given.
    EXPECT_EQ(comparison.kinds[1].names, patterns);
    for (qsizetype group = 0; group < patterns.size(); ++group) {
        // Each pattern is searched over the whole corpus, since here the groups share all the
        // files.
        const std::vector<const TBinSet *> alone = searchAlone(Files, patterns[group]);
        ASSERT_EQ(alone.size(), 2u);
        for (size_t kind = 0; kind < 2; ++kind) {
            SCOPED_TRACE(testing::Message() << "pattern " << patterns[group].toStdString() << ", kind " << kind);
            expectSameFigures(comparison.kinds[kind].sets[size_t(group)], *alone[kind]);
        }
    }
    EXPECT_EQ(ComparisonTitle(comparison, bskPargraph), QStringLiteral("\"cat\", \"dog\", \"a\" compared in paragraphs"));
}

TEST_F(ComparisonSearch, EachGroupingMakesTheGroupsItNames)
{
    load(Files);
    // The fourth file gets no attributes, so both attribute groupings leave it out. Only the
    // second file has an "id", which leaves the first and third out of that grouping too.
    Session->corpusFile(0).SetTextAttributes({{"genre", "press"}});
    Session->corpusFile(1).SetTextAttributes({{"genre", "fiction"}, {"id", "b"}});
    Session->corpusFile(2).SetTextAttributes({{"genre", "press"}});
    // Sizes count files. With "name:^c.(\d)" the texts ca01, cb01 and cj02 all capture "0" and
    // fall into one group of three, while notes.txt does not match and is left out.
    const struct {
        const char *grouping;
        QStringList names;
        std::vector<int> sizes;
        QStringList leftOut;
    } cases[] = {
        {"folder", {"learned", "fiction"}, {2, 2}, {}},
        {"name:^c(.)", {"a", "b", "j"}, {1, 1, 1}, {Files[3]}},
        {"name:^c.(\\d)", {"0"}, {3}, {Files[3]}},
        {"attribute:genre", {"press", "fiction"}, {2, 1}, {Files[3]}},
        {"attribute:id", {"b"}, {1}, {Files[0], Files[2], Files[3]}},
    };
    // Borrowed pointers to the files of the session, in corpus order. No search is needed to group
    // them.
    std::vector<TIndexedFile *> corpus;
    for (int i = 0; i < Session->corpusCount(); ++i)
        corpus.push_back(&Session->corpusFile(i));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.grouping);
        const TFileGroups groups = GroupCorpusFiles(corpus, ParseComparisonGrouping(QString::fromLatin1(c.grouping)));
        QStringList names;
        std::vector<int> sizes;
        for (const TFileGroup &group : groups.groups) {
            names.append(group.name);
            sizes.push_back(int(group.files.size()));
        }
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(sizes, c.sizes);
        EXPECT_EQ(groups.leftOut, c.leftOut);
    }
}

TEST_F(ComparisonSearch, FoldersOfTheSameNameAreNamedByTheirPath)
{
    ASSERT_TRUE(QDir(Folder.path()).mkpath(QStringLiteral("one/texts")));
    ASSERT_TRUE(QDir(Folder.path()).mkpath(QStringLiteral("two/texts")));
    // Both folders are called "texts", so the last part of the path cannot tell them apart and the
    // whole path is used. "learned" is unique and keeps its short name.
    load({writeFile(QStringLiteral("one/texts/a.txt"), "cat.\n"), writeFile(QStringLiteral("two/texts/b.txt"), "cat.\n"),
          Files[0]});
    const TComparison comparison = compare({"cat"}, QStringLiteral("folder"));
    EXPECT_EQ(comparison.kinds[0].names,
              (QStringList{QDir::cleanPath(path("one/texts")), QDir::cleanPath(path("two/texts")), "learned"}));
}

TEST_F(ComparisonSearch, RefusesGroupingsThatCannotBeMade)
{
    // These fail while the grouping is parsed, before a corpus is needed. A prefix with nothing
    // after it counts as unknown, just as a word without a prefix does.
    const struct {
        const char *grouping;
        const char *message;
    } cases[] = {
        {"genre", "unknown grouping \"genre\": use folder, name:REGEX or attribute:NAME"},
        {"name:", "unknown grouping \"name:\": use folder, name:REGEX or attribute:NAME"},
        {"name:^c.", "the file-name expression \"^c.\" has no capture group"},
        {"name:^c(", "invalid regular expression \"^c(\": missing closing parenthesis"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.grouping);
        try {
            ParseComparisonGrouping(QString::fromLatin1(c.grouping));
            ADD_FAILURE() << "no error";
        } catch (const Error &error) {
            EXPECT_EQ(error.message(), QString::fromLatin1(c.message));
        }
    }
    // The expression is valid this time, but the only file, notes.txt, does not match it, so the
    // failure comes from the grouping of the corpus.
    load({Files[3]});
    try {
        compare({"cat"}, QStringLiteral("name:^c(.)"));
        ADD_FAILURE() << "no error";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), QStringLiteral("no corpus file belongs to a group"));
    }
    // Taken as no match, the file would silently be left out of its group.
    const QString name = QString(39, u'a') + QStringLiteral("c.txt");
    load({writeFile(name, "cat.\n")});
    try {
        // The two nested repetitions can divide the 39 letters in a vast number of ways, and the
        // "c" after them makes $ fail for each. The engine gives up before it comes to the second
        // alternative, which would have matched that "c".
        compare({"cat"}, QStringLiteral("name:(a+)+$|(c)"));
        ADD_FAILURE() << "no error";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), QStringLiteral("regular expression \"(a+)+$|(c)\" is too complex: the expression "
                                                  "engine could not finish matching it on the file name \"")
                                       + name + u'"');
    }
}

TEST_F(ComparisonSearch, SetsTheSeparateCountingAsideAndGivesItBack)
{
    load({Files[0], Files[1]});
    TSearchOptions separate = options();
    separate.separateTexts = true;
    // Puts the separate counting into the application settings, where the last check looks for it.
    ConfirmSearchOptions(separate, appSettings());
    // The empty braces are a default grouping, which compares the two patterns.
    const TComparison comparison = RunComparison(*Session, separate, {"cat", "sat"}, {}, Progress);
    ASSERT_EQ(comparison.kinds[0].sets.size(), 2u);
    // Both texts are counted in the one set of the pattern, although separate sets for each text
    // were asked for.
    EXPECT_EQ(comparison.kinds[0].sets[0].TotalTexts, 2);
    // The setting is on again after the run, so a later ordinary search still counts texts
    // separately.
    EXPECT_TRUE(appSettings().SeparateBinSetsForEachText);
}
