// A corpus file edited, cut short or deleted after it was indexed: a search reads it as
// it is now, and a workspace saved before the edit says which files no longer hold its
// matches, instead of letting their concordances show other text.
#include "core/common/errors.h"
#include "core/indexing/indexed_file.h"
#include "core/results/concordance_document.h"
#include "core/results/concordance_records.h"
#include "core/settings/xml_document.h"
#include "core/shell/restored_match_check.h"
#include "core/shell/search_command.h"
#include "core/shell/search_options.h"
#include "core/shell/searched_session_fixture.h"
#include "core/shell/workspace_file.h"
#include "support/qt_print.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

namespace {

const QByteArray kOriginal = "One cat here. Two cats there. A cat again.\n";

struct Change {
    const char *name;
    QByteArray text;  // the file afterwards; empty: the file is deleted
    int cats = 0;     // the words "cat" in it
};

class ChangedCorpusFile : public SearchedSessionFixture {
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        loadOriginal();
    }

    // A new session over the original file, for the next row of a table.
    void restart()
    {
        Session.reset();
        Dialogue.clearShown();
        SessionFixture::SetUp();
        loadOriginal();
    }

    void loadOriginal()
    {
        File = writeFile(QStringLiteral("a.txt"), kOriginal);
        Session->AddFileToCorpus(File, &Progress);
    }

    // Rewrites (or deletes) the file a little later than it was written, so that even
    // an edit keeping its size shows in its time of last change.
    void apply(const Change &change)
    {
        if (change.text.isEmpty()) {
            QFile::remove(File);
            return;
        }
        const QDateTime before = QFileInfo(File).lastModified();
        QFile file(File);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(change.text);
        file.setFileTime(before.addSecs(2), QFileDevice::FileModificationTime);
    }

    void searchCat() { searchWordInSentences(QStringLiteral("cat")); }

    // Every concordance line of every distribution.
    QStringList concordanceLines() const
    {
        QStringList lines;
        for (const TConcordanceLine &line : allConcordanceLines())
            lines.append(line.TextMatch);
        return lines;
    }

    QString File;
};

} // namespace

TEST_F(ChangedCorpusFile, ASearchReadsTheFileAsItIsNow)
{
    const Change changes[] = {
        {"words added in front", "A cat. " + kOriginal, 3},
        {"cut short", "One cat here.", 1},
        {"rewritten to the same length", "A cat here!! The cats there. One cat again.\n", 2},
    };
    for (const Change &change : changes) {
        restart();
        apply(change);
        EXPECT_TRUE(Session->corpusFile(0).ChangedSinceIndexing()) << change.name;
        searchCat();
        EXPECT_FALSE(Session->corpusFile(0).ChangedSinceIndexing()) << change.name;
        const QStringList lines = concordanceLines();
        EXPECT_EQ(lines, QStringList(lines.size(), QStringLiteral("cat")))
            << change.name << ": " << lines.join(u'|').toStdString();
        EXPECT_EQ(lines.size(), change.cats) << change.name;
    }
}

TEST_F(ChangedCorpusFile, ASearchStopsWithTheNameOfAFileThatIsGone)
{
    apply({"deleted", {}});
    try {
        searchCat();
        FAIL() << "the search went through";
    } catch (const FileError &error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("cannot open ") + File)) << error.what();
    }
}

// A file changed between the search and its concordance gives no line of other text:
// even an edit keeping the length shows in the file's time of last change.
TEST_F(ChangedCorpusFile, AConcordanceAfterTheSearchRefusesAFileChangedSince)
{
    const QString changed = QStringLiteral("cannot read %1: it has changed since it was indexed");
    struct Row {
        Change change;
        QString reason;  // empty: the file is left as it was and still reads
    };
    const Row rows[] = {
        {{"left alone", kOriginal}, {}},
        {{"rewritten to the same length", "A cat here!! The cats there. One cat again.\n"}, changed},
        {{"cut short", "One cat here."}, changed},
        {{"text added at the end", kOriginal + "More cats.\n"}, changed},
        {{"deleted", {}}, QStringLiteral("cannot open %1: No such file or directory")},
    };
    for (const Row &row : rows) {
        restart();
        searchCat();
        if (!row.reason.isEmpty())
            apply(row.change);
        QStringList unreadable;
        QStringList matches;
        for (TResultsDocument *distribution : distributions())
            for (const TConcordanceRecord &record : ConcordanceRecords(*distribution, &unreadable))
                matches.append(record.match);
        ASSERT_FALSE(matches.isEmpty()) << row.change.name;
        if (row.reason.isEmpty()) {
            EXPECT_EQ(matches, QStringList(matches.size(), QStringLiteral("cat"))) << row.change.name;
            EXPECT_EQ(unreadable, QStringList()) << row.change.name;
        } else {
            EXPECT_EQ(matches, QStringList(matches.size(), QString())) << row.change.name;
            EXPECT_EQ(unreadable, QStringList{row.reason.arg(File)}) << row.change.name;
        }
    }
}

TEST_F(ChangedCorpusFile, WorkspaceLoadNamesFilesThatNoLongerHoldItsMatches)
{
    const Change changes[] = {
        {"unchanged", kOriginal},
        {"text added at the end", kOriginal + "More cats.\n"},
        {"cut short", "One cat here."},
        {"rewritten", "Catalogue: one dog, two cats and a cat.\n"},
        {"deleted", {}},
    };
    const QString workspace = path(QStringLiteral("work.twf"));
    for (const Change &change : changes) {
        restart();
        searchCat();
        SaveWorkspaceToFile(*Session, workspace);
        apply(change);
        Session->ChldForms.CloseAllForms();
        QString error;
        try {
            LoadWorkspaceFromFile(*Session, workspace, Factory, Progress, Dialogue);
        } catch (const Error &e) {
            error = e.message();
        }
        const QStringList warnings = Dialogue.texts(ScriptedDialogue::Kind::Warning);
        const std::string shown = error.toStdString() + " / " + warnings.join(u'|').toStdString();
        const bool stillFits = change.text.startsWith(kOriginal);
        if (change.text.isEmpty()) {
            EXPECT_EQ(error, QStringLiteral("cannot open the workspace %1: these corpus files cannot be read:\n"
                                            "%2: No such file or directory")
                                 .arg(workspace, File))
                << change.name << ": " << shown;
            EXPECT_TRUE(warnings.isEmpty()) << change.name << ": " << shown;
        } else if (stillFits) {
            EXPECT_TRUE(error.isEmpty() && warnings.isEmpty()) << change.name << ": " << shown;
        } else {
            EXPECT_TRUE(error.isEmpty()) << change.name << ": " << shown;
            EXPECT_EQ(warnings, QStringList{ChangedCorpusFilesMessage({File})}) << change.name;
        }
    }
}

// Matches read back from a workspace were found in the file as it was when the workspace
// was saved. A rewrite that keeps every word's place passes the fit check at opening;
// the stamp the workspace keeps (or, for a workspace without stamps, the file as the
// opening indexed it) still refuses the concordance. Each row opens the workspace for a
// file this run has never searched, as a later run of the program would.
TEST_F(ChangedCorpusFile, AConcordanceOfWorkspaceMatchesRefusesAFileChangedSinceTheMatchesWereFound)
{
    const QByteArray sameShape = "One dog here. Two dogs there. A dog again.\n";
    const QString changed = QStringLiteral("cannot read %1: it has changed since it was indexed");
    enum class When { Never, BeforeOpening, AfterOpening };
    const struct {
        const char *name;
        bool stamped;  // false: a workspace written before workspaces kept stamps
        When rewrite;
        bool refused;
    } rows[] = {
        {"stamped, left alone", true, When::Never, false},
        {"stamped, rewritten before opening", true, When::BeforeOpening, true},
        {"stamped, rewritten after opening", true, When::AfterOpening, true},
        {"without stamps, left alone", false, When::Never, false},
        {"without stamps, rewritten after opening", false, When::AfterOpening, true},
    };
    int fresh = 0;
    for (const auto &row : rows) {
        restart();
        searchCat();
        const QString saved = path(QStringLiteral("saved.twf"));
        SaveWorkspaceToFile(*Session, saved);
        // The same file under a name never searched, with the same time of last change.
        const QString restored = path(QStringLiteral("restored-%1.txt").arg(++fresh));
        ASSERT_TRUE(QFile::copy(File, restored));
        QFile copy(restored);
        ASSERT_TRUE(copy.open(QIODevice::ReadWrite));
        ASSERT_TRUE(copy.setFileTime(QFileInfo(File).lastModified(), QFileDevice::FileModificationTime));
        copy.close();
        XmlDocument document = XmlDocument::load(saved);
        // The file-name cache also names the files of earlier tests of this process.
        for (const char *top : {"FNCache", "Corpus"}) {
            for (const auto &item : document.needTop(QString::fromLatin1(top)).children()) {
                if (item->readText(QStringLiteral("FileName")) != File)
                    continue;
                item->setAttribute(QStringLiteral("FileName"), restored);
                if (!row.stamped) {
                    item->removeAttribute(QStringLiteral("Size"));
                    item->removeAttribute(QStringLiteral("Modified"));
                }
            }
        }
        const QString workspace = path(QStringLiteral("restored.twf"));
        document.save(workspace);
        Session->ChldForms.CloseAllForms();
        const Change rewrite{"same shape", sameShape};
        if (row.rewrite == When::BeforeOpening) {
            File = restored;
            apply(rewrite);
        }
        LoadWorkspaceFromFile(*Session, workspace, Factory, Progress, Dialogue);
        EXPECT_TRUE(Dialogue.texts(ScriptedDialogue::Kind::Warning).isEmpty())
            << row.name << ": every match still fits";
        if (row.rewrite == When::AfterOpening) {
            File = restored;
            apply(rewrite);
        }
        QStringList unreadable;
        QStringList matches;
        for (TResultsDocument *distribution : distributions())
            for (const TConcordanceRecord &record : ConcordanceRecords(*distribution, &unreadable))
                matches.append(record.match);
        ASSERT_FALSE(matches.isEmpty()) << row.name;
        if (row.refused) {
            EXPECT_EQ(matches, QStringList(matches.size(), QString())) << row.name;
            EXPECT_EQ(unreadable, QStringList{changed.arg(restored)}) << row.name;
        } else {
            EXPECT_EQ(matches, QStringList(matches.size(), QStringLiteral("cat"))) << row.name;
            EXPECT_EQ(unreadable, QStringList()) << row.name;
        }
    }
}
