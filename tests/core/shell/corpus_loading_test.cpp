// "Load Corpus File(s)..." once the files are chosen: which loaded files gave no word,
// and the command-line tool's way of ending at the first file that cannot be loaded.

#include "core/common/errors.h"
#include "core/jobs/session_fixture.h"
#include "core/settings/app_settings.h"
#include "core/settings/xml_settings_file.h"
#include "core/shell/corpus_loading.h"
#include "support/qt_print.h"

#include <QFileInfo>

namespace {

class CorpusLoading : public SessionFixture {
protected:
    QStringList corpusFileNames() const
    {
        QStringList names;
        for (const QString &name : corpusNames())
            names.append(QFileInfo(name).fileName());
        return names;
    }
};

} // namespace

// Regression: an XML corpus read with settings that do not fit it became a text of no
// words, and nothing said so.
TEST_F(CorpusLoading, FilesThatGiveNoWordAreNamedAndStayInTheCorpus)
{
    const QByteArray teiText = "<TEI><text><p><s>It rained.</s></p></text></TEI>";
    const QString tei = writeFile(QStringLiteral("tei.xml"), teiText);
    // A copy: the corpus holds one file once (a second load of it is left out).
    const QString teiAgain = writeFile(QStringLiteral("tei-again.xml"), teiText);
    const QString empty = writeFile(QStringLiteral("empty.txt"), "");
    const QString marks = writeFile(QStringLiteral("marks"), " ... ;; -- \n");
    const QString words = writeFile(QStringLiteral("words.txt"), "One sentence. Another one.\n");
    TAppSettings tagged;
    tagged.SetDefaults();
    tagged.xmlSentenceTempl.NodeName = QStringLiteral("s");
    const QString sentences = path(QStringLiteral("s.xxs"));
    saveXmlSettingsFile(tagged, sentences);

    // The same TEI text before and after settings that read it.
    const TCorpusLoadResult loaded =
        LoadCorpusFiles(*Session, {words, tei, empty, sentences, teiAgain, marks}, Progress);

    EXPECT_EQ(loaded.FilesWithoutWords, QStringList({tei, empty, marks}));
    EXPECT_EQ(loaded.Failures, QStringList());
    EXPECT_EQ(corpusFileNames(), QStringList({"words.txt", "tei.xml", "empty.txt", "tei-again.xml", "marks"}));
    EXPECT_EQ(Session->corpusFile(0).IndexedWordsCount(), 4);
    EXPECT_EQ(Session->corpusFile(3).IndexedWordsCount(), 2);
}

// The command-line tool ends at the first file that cannot be loaded.
TEST_F(CorpusLoading, StoppingAtTheFirstErrorThrowsItAndKeepsTheFilesBefore)
{
    const QString a = writeFile(QStringLiteral("a.txt"), "A.");
    const QString gone = path(QStringLiteral("gone.txt"));
    const QString broken = writeFile(QStringLiteral("broken.xxs"), "<XMLTextSettings><x");
    const QString b = writeFile(QStringLiteral("b.txt"), "B.");
    const struct {
        const char *row;
        QString bad;
    } rows[] = {{"a corpus file", gone}, {"an XML settings file", broken}};
    for (const auto &row : rows) {
        Session->UnloadCorpus();
        EXPECT_THROW(LoadCorpusFiles(*Session, {a, row.bad, b}, Progress, true), Error) << row.row;
        EXPECT_EQ(corpusFileNames(), QStringList({"a.txt"})) << row.row;
    }
}

