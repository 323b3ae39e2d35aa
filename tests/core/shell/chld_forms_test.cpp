/*
 * Checks the registry of open documents that a session keeps, with fake documents standing in for
 * windows. A fake announces itself from its constructor and announces its leaving from closeChild,
 * then records its name and deletes itself, so the tests compare the registered captions with the
 * names recorded as closed. A document is not told which session to join: it lands in the current
 * one, which is the session built last and still alive. Because documents delete themselves, a
 * pointer to one is dead once its closing call returns.
 */
#include "core/indexing/indexed_file.h"
#include "core/shell/child_form_events.h"
#include "core/shell/chld_forms.h"
#include "core/shell/session.h"
#include "support/qt_print.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// A headless document that registers and unregisters itself the way windows do.
class FakeDocument : public TChildDocument {
public:
    // The announcement stands in the constructor body, after the members are set, so a caption or
    // kind asked for during registration is already valid. `closed` is kept as a bare pointer and
    // must outlive the document.
    FakeDocument(TChildKind kind, QString name, std::vector<QString> *closed)
        : FKind(kind), FName(std::move(name)), FClosed(closed)
    {
        TChildFormCreateEvent announce(this);
    }
    TChildKind childKind() const override { return FKind; }
    QString windowMenuCaption() const override { return FName; }
    // Only a text document reports a file. A results document called "/d/a.txt" therefore does not
    // count as a viewer of that path.
    QString shownFileName() const override { return FKind == TChildKind::Text ? FName : QString(); }
    void corpusFileRemoved(const TIndexedFile *file) override { removedFiles.push_back(file); }
    // The order matters: the document leaves the registry while it is still whole, then copies out
    // its name, and deletes itself last. It must have been made with new, and nothing may touch a
    // member after the delete.
    void closeChild() override
    {
        TChildFormDestoryEvent announce(this);
        FClosed->push_back(FName);
        delete this;
    }

    std::vector<const TIndexedFile *> removedFiles;

private:
    TChildKind FKind;
    QString FName;
    std::vector<QString> *FClosed;
};

class ChldFormsTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the session goes first, while the folder, the
    // settings and the list of closed names it may still reach are alive. Keep the session
    // declared last.
    QTemporaryDir home;

    // The QFile closes on return, which flushes the text to disk before the session indexes it.
    QString corpusFile(const QString &name) const
    {
        QFile file(home.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(name);
        file.write("A word.\n");
        return file.fileName();
    }

    TAppSettings settings;
    std::vector<QString> closed;  // outlives the session, which closes what is left
    TSession session{settings, home.filePath(QStringLiteral("settings3.xml"))};

    // The caller does not own the result: the document frees itself in closeChild, and one left
    // open is closed by its session.
    TChildDocument *open(TChildKind kind, const QString &name)
    {
        return new FakeDocument(kind, name, &closed);
    }
    QStringList registered() const
    {
        QStringList names;
        for (int i = 0; i < session.ChldForms.MDIChildCount(); ++i)
            names.append(session.ChldForms.child(i)->windowMenuCaption());
        return names;
    }
};

TEST_F(ChldFormsTest, DocumentsRegisterOnCreationInOpeningOrderAndLeaveOnClose)
{
    open(TChildKind::Text, QStringLiteral("a.txt"));
    TChildDocument *middle = open(TChildKind::Results, QStringLiteral("Sentence"));
    open(TChildKind::Concordance, QStringLiteral("Concordance"));
    EXPECT_EQ(registered(), QStringList({"a.txt", "Sentence", "Concordance"}));

    middle->closeChild();
    EXPECT_EQ(registered(), QStringList({"a.txt", "Concordance"}));
}

TEST_F(ChldFormsTest, DeleteIgnoresNullUnknownDocumentsAndBadIndexes)
{
    // This one lives on the stack and never announces itself, so the registry does not know it.
    // Its closeChild does nothing, as deleting it would be an error.
    struct Unregistered : TChildDocument {
        TChildKind childKind() const override { return TChildKind::Text; }
        QString windowMenuCaption() const override { return QString(); }
        void closeChild() override {}
    } stranger;
    open(TChildKind::Text, QStringLiteral("a.txt"));

    session.ChldForms.Delete(nullptr);
    session.ChldForms.Delete(&stranger);
    // One document is open, so 0 is the one valid index; 5 lies past the end and -1 before the
    // start.
    session.ChldForms.DeleteByIdx(5);
    session.ChldForms.DeleteByIdx(-1);

    EXPECT_EQ(registered(), QStringList({"a.txt"}));
}

TEST_F(ChldFormsTest, CloseAllFormsClosesNewestFirstAndEmptiesTheRegistry)
{
    open(TChildKind::Text, QStringLiteral("a.txt"));
    open(TChildKind::Results, QStringLiteral("Sentence"));
    open(TChildKind::Concordance, QStringLiteral("Concordance"));

    session.ChldForms.CloseAllForms();

    EXPECT_EQ(closed, (std::vector<QString>{"Concordance", "Sentence", "a.txt"}));
    EXPECT_EQ(session.ChldForms.MDIChildCount(), 0);
    EXPECT_TRUE(session.ChldForms.enabled());
}

TEST_F(ChldFormsTest, CloseKindClosesOnlyThatKind)
{
    struct Row {
        const char *name;
        TChildKind kind;
        QStringList left;
    };
    // The two texts sit at positions 0 and 2 of four, so closing the Text kind must cope with
    // positions that shift as documents leave: after "a.txt" goes, "b.txt" is at 1.
    const Row rows[] = {
        {"Texts", TChildKind::Text, {"Sentence", "Concordance"}},
        {"Results", TChildKind::Results, {"a.txt", "b.txt", "Concordance"}},
        {"Concordances", TChildKind::Concordance, {"a.txt", "Sentence", "b.txt"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        open(TChildKind::Text, QStringLiteral("a.txt"));
        open(TChildKind::Results, QStringLiteral("Sentence"));
        open(TChildKind::Text, QStringLiteral("b.txt"));
        open(TChildKind::Concordance, QStringLiteral("Concordance"));

        session.ChldForms.CloseKind(row.kind);

        EXPECT_EQ(registered(), row.left);
        // Empties the registry so that the next row starts again with its own four documents.
        session.ChldForms.CloseAllForms();
    }
}

// Regression: paths were compared without letter case, so "Show" for /data/a.txt
// raised the viewer of the other file /data/A.TXT.
TEST_F(ChldFormsTest, FindTextDocumentFindsTheViewerOfThatVeryPath)
{
    // Opened first and with the same caption, so a lookup that ignored the kind, or compared
    // captions, would return this one.
    open(TChildKind::Results, QStringLiteral("/data/A.TXT"));
    TChildDocument *upper = open(TChildKind::Text, QStringLiteral("/data/A.TXT"));
    TChildDocument *lower = open(TChildKind::Text, QStringLiteral("/data/a.txt"));
    EXPECT_EQ(session.ChldForms.FindTextDocument(QStringLiteral("/data/A.TXT")), upper);
    EXPECT_EQ(session.ChldForms.FindTextDocument(QStringLiteral("/data/a.txt")), lower);
    EXPECT_EQ(session.ChldForms.FindTextDocument(QStringLiteral("/Data/a.txt")), nullptr);
}

TEST_F(ChldFormsTest, RemovingACorpusFileClosesItsViewersAndTellsTheOthers)
{
    TIndexedFile &kept = session.AddFileToCorpus(corpusFile(QStringLiteral("kept.txt")), nullptr);
    TIndexedFile &removed = session.AddFileToCorpus(corpusFile(QStringLiteral("gone.txt")), nullptr);
    open(TChildKind::Text, QStringLiteral("/d/a.txt"));
    open(TChildKind::Text, QStringLiteral("/d/A.txt"));  // another file
    auto *other = static_cast<FakeDocument *>(open(TChildKind::Text, QStringLiteral("/d/b.txt")));
    open(TChildKind::Results, QStringLiteral("/d/a.txt"));

    // The viewer's path is passed apart from the corpus file, so it need not be that file's own
    // path. One document of four goes: "/d/A.txt" differs in case, and the last "/d/a.txt" is a
    // results document.
    session.RemoveCorpusFileAndViewers(&removed, QStringLiteral("/d/a.txt"));

    EXPECT_EQ(registered(), QStringList({"/d/A.txt", "/d/b.txt", "/d/a.txt"}));
    // Compares addresses only; the removed file is not read through the reference after its
    // removal.
    EXPECT_EQ(other->removedFiles, (std::vector<const TIndexedFile *>{&removed}));
    EXPECT_EQ(session.corpusCount(), 1);
    EXPECT_TRUE(session.CorpusContains(&kept));
}

TEST_F(ChldFormsTest, DestroyingTheSessionClosesItsDocuments)
{
    {
        // While `inner` lives it is the current session, so the document joins it although the
        // fixture's session exists too. The end of the block closes the document and makes the
        // outer session current again.
        TSession inner(settings, home.filePath(QStringLiteral("inner.xml")));
        open(TChildKind::Text, QStringLiteral("inner.txt"));
        EXPECT_EQ(TSession::current(), &inner);
    }
    EXPECT_EQ(closed, (std::vector<QString>{"inner.txt"}));
    EXPECT_EQ(TSession::current(), &session);
    EXPECT_EQ(session.ChldForms.MDIChildCount(), 0);
}

} // namespace
