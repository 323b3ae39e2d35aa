// TEI and BNC XML read through the shipped presets, loaded with the corpus as a user
// would: every word with its tag, and the sentences, paragraphs and sections the markup
// gives, against counts made by hand from the fixtures.

#include "core/indexing/indexed_file.h"
#include "core/jobs/session_fixture.h"
#include "core/search/bin_set.h"
#include "core/settings/xml_presets.h"
#include "core/shell/corpus_loading.h"
#include "core/shell/search_command.h"
#include "core/shell/search_options.h"
#include "support/qt_print.h"

namespace {

// Loads each fixture text together with its preset, then checks it from two sides: the index
// written out as text, and the totals of a search over the same loaded corpus. The index text
// shows where each boundary mark falls, and the totals show which of those marks the search
// counts.
class XmlPresetCorpus : public SessionFixture {
protected:
    // The index buffer is held just for this call: it has to be prepared before the data can be
    // written out, and it is freed once the text is built. The string returned stays valid after
    // that.
    QString indexText(int file)
    {
        TIndexedFile &indexed = Session->corpusFile(file);
        indexed.PrepareIndexBuffer();
        const QString text = indexed.IndexedDataToString();
        indexed.FreeIndexBuffer();
        return text;
    }

    // "words sentences paragraphs sections matches" of a Word/Tag search.
    QString searchTotals(const QString &pattern)
    {
        // Forms left by the previous row go first, so that the front distribution read below
        // belongs to this search.
        Session->ChldForms.CloseAllForms();
        TSearchOptions o;
        o.syntax = 3;
        o.pattern = pattern;
        o.area = 1;
        o.sentences = true;
        ConfirmSearchOptions(o, appSettings());
        DoSearch(*Session, o, nullptr, Factory, Progress, Dialogue);
        // A search that made no distribution gives a readable text here, which fails the
        // comparison in the caller, instead of front() being called on an empty list.
        if (distributions().empty())
            return QStringLiteral("no distribution");
        const TBinSet &set = distributions().front()->SavedBinSet();
        return QStringLiteral("%1 %2 %3 %4 %5")
            .arg(set.TotalWords)
            .arg(set.TotalSentences)
            .arg(set.TotalParagraphs)
            .arg(set.TotalSections)
            .arg(set.TotalMatches);
    }
};

} // namespace

TEST_F(XmlPresetCorpus, ReadsTeiAndBncExactly)
{
    // The totals can be checked against the index text. In the first row 14 words stand before 5
    // <SENT> marks, and NN1 tags CHAPTER, DOG and CAT, hence 3 matches. There are three <SECT>
    // marks but 2 counted sections, as no word stands between the last two. The names follow the
    // marks and not the counted sections: each row lists one name more than it has <SECT> marks,
    // with an empty string for a section without a name.
    const struct {
        const char *fixture;
        const char *preset;
        const char *index;
        const char *pattern;
        const char *totals;
        QStringList sectionNames;
    } rows[] = {
        {"tei_tagged.xml", "tei.xxs",
         // The header's two paragraphs hold no words and count for nothing.
         " <PARA> <PARA> CHAPTER(NN1) ONE(CRD) <SENT> THE(AT0) DOG(NN1) BARKED(VVD) <SENT> IT(PNP) RAN(VVD)"
         " AWAY(AV0) <SENT> <PARA> HELLO(ITJ) SHE(PNP) SAID(VVD) <SENT> <PARA> <SECT> THE(AT0) CAT(NN1)"
         " SLEPT(VVD) <SENT> <PARA> <SECT> <SECT>",
         "*&NN1", "14 5 3 2 3", {"1", "2", "", ""}},
        {"tei_plain.xml", "tei.xxs",
         " <PARA> IT() WAS() A() BRIGHT() COLD() DAY() IN() APRIL() <SENT> AND() THE() CLOCKS() WERE()"
         " STRIKING() THIRTEEN() <SENT> <PARA> WINSTON() SLIPPED() QUICKLY() THROUGH() THE() GLASS() DOORS()"
         " <SENT> <PARA> <SECT> CALL() ME() ISHMAEL() <SENT> <PARA> <SECT>",
         "the", "24 4 3 2 2", {"first", "", ""}},
        {"bnc.xml", "bnc.xxs",
         " <PARA> CHAPTER(NN1) ONE(CRD) <SENT> THE(AT0) DOG(NN1) BARKED(VVD) <SENT> WHY(AVQ) <SENT> <PARA>"
         " A(AT0) BIT(NN1) LATE(AJ0) <SENT> <PARA> <SECT> IT(PNP) WAS(VBD) OVER(AJ0) <SENT> <PARA> <SECT>",
         "*&AJ0", "12 5 3 2 2", {"1", "2", ""}},
    };
    for (const auto &row : rows) {
        // Without this the previous row's text would still be loaded, and the count of 1 and the
        // index 0 used below would not hold.
        Session->UnloadCorpus();
        const QStringList files{XmlPresetFile(QString::fromUtf8(row.preset)),
                                QStringLiteral(TARNVALE_FIXTURES "/xml/") + QString::fromUtf8(row.fixture)};
        const TCorpusLoadResult loaded = LoadCorpusFiles(*Session, files, Progress);
        ASSERT_EQ(loaded.Failures, QStringList()) << row.fixture;
        // Two files were passed in and one corpus file is expected, so the preset must be applied
        // and not added as a text. Both checks are assertions because the lines below read corpus
        // file 0.
        ASSERT_EQ(Session->corpusCount(), 1) << row.fixture;
        EXPECT_EQ(indexText(0), QString::fromUtf8(row.index)) << row.fixture;
        EXPECT_EQ(searchTotals(QString::fromUtf8(row.pattern)), QString::fromUtf8(row.totals)) << row.fixture;
        QStringList names;
        for (int k = 0; k < Session->corpusFile(0).SectionNamesCount(); ++k)
            names << Session->corpusFile(0).GetSectionName(k);
        EXPECT_EQ(names, row.sectionNames) << row.fixture;
    }
}
