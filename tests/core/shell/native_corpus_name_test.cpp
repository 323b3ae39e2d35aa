// Corpus files whose names are not valid UTF-8 (Latin-1 bytes, say): indexed, searched,
// read back for contexts and the text viewer, and kept by a workspace, under their own
// bytes; shown with U+FFFD in messages.

#include "core/common/errors.h"
#include "core/common/native_file_name.h"
#include "core/indexing/corpus_file_access.h"
#include "core/shell/corpus_loading.h"
#include "core/shell/searched_session_fixture.h"
#include "core/shell/text_file_reader.h"
#include "core/shell/workspace_file.h"
#include "support/qt_print.h"

#include <fcntl.h>
#include <unistd.h>

namespace {

class NativeCorpusName : public SearchedSessionFixture {
protected:
    // QTemporaryDir cannot remove what it cannot name.
    void TearDown() override
    {
        SessionFixture::TearDown();
        for (const QByteArray &written : FWritten)
            ::unlink(written.constData());
    }

    // Writes `text` to the file of the folder whose name is `nativeName`'s bytes, made
    // with the system's own calls; gives the program's form of its path.
    QString writeNativeFile(const QByteArray &nativeName, const QByteArray &text)
    {
        const QByteArray path = Folder.path().toUtf8() + '/' + nativeName;
        const int handle = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        EXPECT_GE(handle, 0) << path.toStdString();
        EXPECT_EQ(::write(handle, text.constData(), size_t(text.size())), text.size());
        ::close(handle);
        FWritten.append(path);
        return FileNameFromNative(path);
    }

    // Each concordance line as "<context before>[<match>]".
    QStringList concordanceLines() const
    {
        QStringList lines;
        for (const TConcordanceLine &line : allConcordanceLines())
            lines.append(line.TextBefore + u'[' + line.TextMatch + u']');
        return lines;
    }

    QList<QByteArray> FWritten;
};

} // namespace

// Regression: Qt's UTF-8 decoding made "caf\xE9.txt" into "caf\uFFFD.txt", a name no file has.
TEST_F(NativeCorpusName, ALatin1NamedFileIsIndexedSearchedReadAndKeptByAWorkspace)
{
    const QString file = writeNativeFile("caf\xE9.txt", "A black cat. The cat sat.\n");
    ASSERT_TRUE(HasEscapedBytes(file));
    Session->AddFileToCorpus(file, &Progress);
    EXPECT_EQ(Session->corpusFile(0).IndexedWordsCount(), 6);
    EXPECT_FALSE(Session->corpusFile(0).ChangedSinceIndexing());
    EXPECT_EQ(ReadTextFileForDisplay(file), QStringLiteral("A black cat. The cat sat.\n"));
    searchWordInSentences(QStringLiteral("cat"));
    const QStringList lines = concordanceLines();
    EXPECT_EQ(lines, (QStringList { "A black cat. The [cat]", "A black [cat]" }));

    const QString workspace = path(QStringLiteral("work.twf"));
    SaveWorkspaceToFile(*Session, workspace);
    Session->ChldForms.CloseAllForms();
    Session->UnloadCorpus();
    LoadWorkspaceFromFile(*Session, workspace, Factory, Progress, Dialogue);

    EXPECT_EQ(corpusNames(), QStringList { file });
    EXPECT_EQ(concordanceLines(), lines) << "the restored matches read their file";
    EXPECT_TRUE(Dialogue.shown().isEmpty());
}

// Two names that differ only in bytes that are not UTF-8 would read alike decoded.
TEST_F(NativeCorpusName, NamesThatDifferOnlyInOtherBytesAreTwoFiles)
{
    const QString e = writeNativeFile("caf\xE9.txt", "One cat.\n");
    const QString f = writeNativeFile("caf\xE8.txt", "Two cats here.\n");
    const TCorpusLoadResult loaded = LoadCorpusFiles(*Session, { e, f }, Progress);

    EXPECT_EQ(loaded.AlreadyInCorpus, QStringList());
    EXPECT_EQ(corpusNames(), (QStringList { e, f }));
    EXPECT_EQ(Session->corpusFile(1).IndexedWordsCount(), 3);
}

TEST_F(NativeCorpusName, AMissingFileIsNamedWithTheReplacementCharacter)
{
    const QString gone = FileNameFromNative(Folder.path().toUtf8() + "/nop\xE9.txt");
    const QString shown = Folder.path() + QStringLiteral("/nop\uFFFD.txt");
    try {
        RequireCorpusFile(gone);
        ADD_FAILURE() << "no error";
    } catch (const FileError &error) {
        EXPECT_EQ(error.message(), "cannot open " + shown + ": No such file or directory");
        EXPECT_EQ(
            QByteArray(error.what()), ("cannot open " + shown + ": No such file or directory").toUtf8());
    }
}
