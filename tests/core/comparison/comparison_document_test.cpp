// What a comparison window shows and saves, over a corpus whose figures are known by
// hand, and the compare command that opens the windows.

#include "core/comparison/comparison_document.h"

#include "core/common/errors.h"
#include "core/comparison/compare_command.h"
#include "core/jobs/session_fixture.h"
#include "core/search/file_name_cache.h"
#include "core/settings/xml_document.h"
#include "core/shell/workspace_file.h"
#include "support/qt_print.h"

namespace {

// Most tests here build options with byGenre(), run the command with compare() and read the
// windows it opened through comparisons(). The corpus starts empty: SetUp() only writes the files,
// and a test adds those it needs.
class ComparisonDocument : public SessionFixture {
protected:
    void SetUp() override
    {
        // The base class goes first, because the files, the settings and the session used below
        // come from it.
        SessionFixture::SetUp();
        // Bins "1 Other #": "cat" first, other, last, first in ca01; last three times
        // and first once in cb01.
        A = writeFile(QStringLiteral("ca01.txt"), "cat sat here. the cat sat. a cat. cat on mat.\n");
        B = writeFile(QStringLiteral("cb01.txt"), "the cat. a cat. my cat. cat here.\n");
        // The name does not begin with "c", so the expression of byGenre() puts this file in no
        // group.
        Notes = writeFile(QStringLiteral("notes.txt"), "cat.\n");
        // Type 2 takes the sentence bins from the position list instead of a number of equal
        // parts. The list gives three bins, shown in the data lines as 1, P and #.
        appSettings().SentType = 2;
        appSettings().SentPositions = QStringLiteral("1 Other #");
    }

    // Asks for two distributions, so one run of the command opens two windows, sentences before
    // paragraphs.
    TCompareOptions byGenre() const
    {
        TCompareOptions options;
        options.search.syntax = 1;
        options.search.area = 1;
        options.search.sentences = true;
        options.search.paragraphs = true;
        options.patterns = QStringList{"cat"};
        // The captured text names the group: ca01.txt goes to "a" and cb01.txt to "b".
        options.grouping = ParseComparisonGrouping(QStringLiteral("name:^c(.)"));
        return options;
    }

    void compare(const TCompareOptions &options)
    {
        ConfirmCompareOptions(options, appSettings());
        DoCompare(*Session, options, Factory, Progress, Dialogue);
    }

    // Collects the comparison windows in the order of the session's child list. The cast gives
    // null for a window of another kind, which is passed over. The pointers are borrowed from the
    // windows, so fetch them again after windows are closed or loaded.
    std::vector<TComparisonDocument *> comparisons() const
    {
        std::vector<TComparisonDocument *> found;
        for (int i = 0; i < Session->ChldForms.MDIChildCount(); ++i)
            if (auto *access = dynamic_cast<TComparisonDocumentAccess *>(Session->ChldForms.child(i)))
                found.push_back(&access->comparisonDocument());
        return found;
    }

    QString A, B, Notes;
};

} // namespace

// Rows {2, 1, 1} and {1, 0, 3}, n 8, columns 3, 1, 4: E 1.5, 0.5, 2 in each row.
// Adjusted residuals of row a: 0.5 / sqrt(1.5 * 0.5 * 0.625) = 0.730297,
// 0.5 / sqrt(0.5 * 0.5 * 0.875) = 1.06904, -1 / sqrt(2 * 0.5 * 0.5) = -1.41421; row b
// mirrors them. Chi-square 7/3, p exp(-7/6) = 0.311, V sqrt(7/24) = 0.540.
TEST_F(ComparisonDocument, ShowsTheTableBarsAndTestOfTheGroups)
{
    Session->AddFileToCorpus(A, &Progress);
    Session->AddFileToCorpus(B, &Progress);
    compare(byGenre());
    const std::vector<TComparisonDocument *> documents = comparisons();
    // An assertion that stops the test, since the lines below index both documents.
    ASSERT_EQ(documents.size(), 2u);
    const TComparisonDocument &sentences = *documents[0];
    EXPECT_EQ(sentences.Title, QStringLiteral("\"cat\" compared by name:^c(.) in sentences"));
    EXPECT_EQ(documents[1]->Title, QStringLiteral("\"cat\" compared by name:^c(.) in paragraphs"));
    // The data lines carry more digits than the table on screen. A share is taken within its
    // group: 2 of the 4 matches of a give 50. The empty cell (b, P) still has a row, with an
    // expected count and a residual.
    EXPECT_EQ(sentences.DataLines(), (QStringList{"group,position,observed,share %,expected,adjusted residual",
                                                  "a,1,2,50,1.5,0.730297", "a,P,1,25,0.5,1.06904",
                                                  "a,#,1,25,2,-1.41421", "b,1,1,25,1.5,-0.730297",
                                                  "b,P,0,0,0.5,-1.06904", "b,#,3,75,2,1.41421"}));
    // Row and column count from 0, so this is the residual of (a, 1), 0.730297 in the data lines
    // and rounded to two decimals here.
    EXPECT_EQ(sentences.Cell(0, 5), QStringLiteral("0.73"));
    EXPECT_EQ(sentences.TestLine(), QStringLiteral("chi-square: 2.33; df 2; p 0.311 \u00b7 Cramer's V: 0.54"));
    // ca01 has 3 + 3 + 2 + 3 = 11 words and cb01 has 4 * 2 = 8, so the rates are 4 / 11 and 4 / 8
    // of a million.
    EXPECT_EQ(sentences.GroupLines(), (QStringList{"a: 4 matches, 11 words, 363636 per million words",
                                                   "b: 4 matches, 8 words, 500000 per million words"}));
    EXPECT_EQ(sentences.BinAxisTitle(), QStringLiteral("position of word in sentence"));
    // Group b, bin #: 3 of its 4 matches, as a share until ShowCounts is set.
    EXPECT_DOUBLE_EQ(sentences.BarValue(1, 2), 75);
    EXPECT_EQ(sentences.ValueAxisTitle(), QStringLiteral("Share of the group's matches (%)"));
    // The reference sentences names this same document, so the switch shows through it at once.
    documents[0]->ShowCounts = true;
    EXPECT_DOUBLE_EQ(sentences.BarValue(1, 2), 3);
    EXPECT_EQ(sentences.ValueAxisTitle(), QStringLiteral("Frequency"));
    EXPECT_EQ(sentences.ConcordanceCaption(1, 2),
              QStringLiteral("\"cat\" compared by name:^c(.) in sentences, group: b, position: #"));
    ASSERT_EQ(sentences.Bin(1, 2).Count(), 3);
    // The group holds matches and not only counts: they lead back to the file they were found in.
    EXPECT_EQ(cachedFileName(sentences.Bin(1, 2).GetMatch(0).FileNameIndex), B);
    // Both files belong to a group, so there is nothing to tell the user.
    EXPECT_TRUE(Dialogue.shown().isEmpty());
}

TEST_F(ComparisonDocument, WorkspacesKeepComparisonsBesideDistributions)
{
    Session->AddFileToCorpus(A, &Progress);
    Session->AddFileToCorpus(B, &Progress);
    compare(byGenre());
    std::vector<TComparisonDocument *> saved = comparisons();
    ASSERT_EQ(saved.size(), 2u);
    // Only the second window is changed. The first keeps its defaults, so a state restored to the
    // wrong window would show.
    saved[1]->ShowCounts = true;
    saved[1]->Geometry = {5, 6, 700, 400, TWindowPlacement::Normal};
    // The lines are copied out now, because the windows they come from are closed before the
    // comparison with the restored ones.
    const QStringList sentenceLines = saved[0]->DataLines();
    const QStringList paragraphLines = saved[1]->DataLines();
    const QString workspace = path(QStringLiteral("compare.twf"));
    SaveWorkspaceToFile(*Session, workspace);

    XmlDocument file = XmlDocument::load(workspace);
    QStringList forms;
    for (const auto &form : file.needTop(QStringLiteral("Forms")).children())
        forms.append(form->name());
    EXPECT_EQ(forms, (QStringList{"ComparisonForm", "ComparisonForm"}));

    // With the old windows gone, comparisons() can find only those that the workspace brings back.
    Session->ChldForms.CloseAllForms();
    LoadWorkspaceFromFile(*Session, workspace, Factory, Progress, Dialogue);
    const std::vector<TComparisonDocument *> restored = comparisons();
    ASSERT_EQ(restored.size(), 2u);
    EXPECT_EQ(restored[0]->DataLines(), sentenceLines);
    EXPECT_EQ(restored[1]->DataLines(), paragraphLines);
    EXPECT_EQ(restored[1]->Title, QStringLiteral("\"cat\" compared by name:^c(.) in paragraphs"));
    EXPECT_EQ(restored[1]->Kind(), bskPargraph);
    EXPECT_EQ(restored[0]->Patterns, QStringList{"cat"});
    EXPECT_EQ(restored[0]->Grouping, QStringLiteral("name:^c(.)"));
    EXPECT_FALSE(restored[0]->ShowCounts);
    EXPECT_TRUE(restored[1]->ShowCounts);
    EXPECT_EQ(restored[1]->Geometry.Width, 700);
    EXPECT_FALSE(restored[1]->FromSearch);
    EXPECT_EQ(restored[0]->TestLine(), QStringLiteral("chi-square: 2.33; df 2; p 0.311 \u00b7 Cramer's V: 0.54"));
    // The matches come back with their files, not just the figures of the table.
    EXPECT_EQ(cachedFileName(restored[0]->Bin(1, 2).GetMatch(0).FileNameIndex), B);
    EXPECT_TRUE(Dialogue.shown().isEmpty());
}

TEST_F(ComparisonDocument, AWorkspaceWhoseGroupsDifferInTheirBinsIsRefused)
{
    // Group a has two bins and group b one, so they cannot be rows of one table.
    const QString workspace = writeFile(QStringLiteral("odd.twf"),
                                        "<Settings/><General Version=\"2\"/><Forms>"
                                        "<ComparisonForm Title=\"T\"><Group Name=\"a\"><BinSet><Bin/><Bin/></BinSet>"
                                        "</Group><Group Name=\"b\"><BinSet><Bin/></BinSet></Group></ComparisonForm>"
                                        "</Forms>");
    try {
        LoadWorkspaceFromFile(*Session, workspace, Factory, Progress, Dialogue);
        // Reached only if loading throws nothing.
        ADD_FAILURE() << "no error";
    } catch (const Error &error) {
        EXPECT_EQ(error.message(), QStringLiteral("the groups of the comparison \"T\" have different bins"));
    }
    // The refusal leaves no half-loaded comparison window behind.
    EXPECT_TRUE(comparisons().empty());
}

TEST_F(ComparisonDocument, TheCommandNamesWhatItLeavesOutAndWarnsOfAnEmptyCorpus)
{
    compare(byGenre());
    EXPECT_EQ(Dialogue.texts(ScriptedDialogue::Kind::Warning), QStringList{"There is no files in current corpus."});
    // Forgets the warning, so that the next check sees only what the second run says.
    Dialogue.clearShown();
    // Notes stands between the two grouped files, so a file left out must not end the grouping of
    // those after it.
    for (const QString &file : {A, Notes, B})
        Session->AddFileToCorpus(file, &Progress);
    compare(byGenre());
    EXPECT_EQ(Dialogue.texts(ScriptedDialogue::Kind::Information),
              QStringList{"These files belong to no group and are left out of the comparison: notes.txt"});
    // Two windows in all: the run over the empty corpus opened none.
    EXPECT_EQ(comparisons().size(), 2u);
}

TEST_F(ComparisonDocument, OptionsThatCannotBeComparedSayWhy)
{
    // A null grouping leaves the default, which compares patterns. An empty problem means that the
    // options can be compared.
    const struct {
        const char *row;
        QStringList patterns;
        const char *grouping;
        bool sentences;
        const char *problem;
    } cases[] = {
        {"patterns, one given", {"cat"}, nullptr, true, "Give two or more patterns, one per line, to compare patterns."},
        {"folders, two given", {"cat", "dog"}, "folder", true, "Give one pattern to compare groups of files."},
        {"no distribution", {"cat", "dog"}, nullptr, false, "Choose at least one distribution to compare."},
        {"expression without a group", {"cat"}, "name:^c.", true, "the file-name expression \"^c.\" has no capture group"},
        {"patterns", {"cat", "dog"}, nullptr, true, ""},
        {"file names", {"cat"}, "name:^c(.)", true, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        TCompareOptions options;
        options.search.sentences = c.sentences;
        options.patterns = c.patterns;
        if (c.grouping) {
            // The grouping is filled in by hand, because ParseComparisonGrouping() throws on an
            // expression without a capture group and the check under test would not be reached.
            options.grouping.kind = QString::fromLatin1(c.grouping) == QStringLiteral("folder")
                                        ? TComparisonGrouping::Kind::Folder
                                        : TComparisonGrouping::Kind::FileName;
            // Drops the five characters of "name:", so "name:^c." leaves "^c.". The folder case is
            // already decided by its two patterns.
            options.grouping.argument = QString::fromLatin1(c.grouping).mid(5);
        }
        EXPECT_EQ(CompareOptionsProblem(options), QString::fromLatin1(c.problem));
    }
    // Blanks around a pattern and the carriage return of a Windows line end are cut off, and lines
    // with nothing left are dropped.
    EXPECT_EQ(PatternLines(QStringLiteral(" however \n\nbut\r\n  \nyet")), (QStringList{"however", "but", "yet"}));
}
