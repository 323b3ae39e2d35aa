// Part-of-speech tags out of a concordance's sort keys, where the tag settings put them.
#include "core/results/part_of_speech_tags.h"

#include "core/results/concordance_document.h"
#include "core/results/corpus_files.h"
#include "core/settings/app_settings.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace {

// Checks that part-of-speech tags are taken out of text according to the tag settings, and that
// concordance sort keys hold the bare words while the displayed lines keep their tags. The first
// test passes settings objects built by two helpers straight to RemovePartOfSpeechTags. The second
// works through the application-wide settings, which have to be in place before the document is
// filled and are put back to their defaults at the end.
TAppSettings embedded(const QString &delimiter)
{
    TAppSettings settings;
    settings.SetDefaults();
    settings.psEmbeddedInWord = true;
    settings.psDelimeter = delimiter;
    return settings;
}

// Two tag starts share one stop: the given start and "{". That is why "{NN2]cats" loses its tag
// although the case asks for "[w".
TAppSettings outside(const QString &start, const QString &stop)
{
    TAppSettings settings;
    settings.SetDefaults();
    settings.psOutsideOfWord = true;
    settings.psTagsStart = {start, QStringLiteral("{"), QString(), QString()};
    settings.psTagStop = stop;
    return settings;
}

TEST(RemovePartOfSpeechTags, TakesOutTheTagsWhereTheSettingsPutThem)
{
    TAppSettings none;
    none.SetDefaults();
    struct Case {
        const char *name;
        TAppSettings settings;
        const char *text;
        const char *expected;
    };
    // An embedded tag runs from the delimiter to the next space, tab or line break. In "./." the
    // first full stop is therefore the word and "/." the tag, which leaves ".".
    const Case cases[] = {
        {"Brown tags with hyphens and signs", embedded("/"), "The/at Senate/nn-tl protected/vbn-hl Atlanta's/np$ ./.",
         "The Senate protected Atlanta's ."},
        {"a tag runs to the next tab or line break", embedded("/"), "jury/nn\tsaid/vbd\nFriday/nr",
         "jury\tsaid\nFriday"},
        {"a tab as the delimiter joins word and tag", embedded("\t"), "dog\tNN1 barks\tVVZ", "dog barks"},
        {"a delimiter of two characters", embedded("__"), "dog__NN1 barks__VVZ", "dog barks"},
        {"a space marks no tag", embedded(" "), "dog NN1", "dog NN1"},
        {"an empty delimiter marks no tag", embedded(""), "dog/NN1", "dog/NN1"},
        {"embedding off: the delimiter is text", none, "and/or", "and/or"},
        {"outside tags, any start, letter case aside", outside("[w", "]"), "[W NN1]dog {NN2]cats", "dog cats"},
        {"a start without a stop is no tag", outside("[w", "]"), "[w NN1]dog [w cat", "dog [w cat"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RemovePartOfSpeechTags(QString::fromUtf8(c.text), c.settings), QString::fromUtf8(c.expected))
            << c.name;
}

TEST(ConcordanceSortKeys, TaggedWordsSortByTheWordNotByTheirTag)
{
    appSettings().SetDefaults();
    appSettings().psEmbeddedInWord = true;
    appSettings().psDelimeter = QStringLiteral("/");
    CorpusFiles files;
    // Before the tags were left out, "zoning/vbg-hl" sorted under "hl", before the "tl"
    // of "protected/vbn-tl", and "law/nn-hl" after "law/nn-tl".
    const QByteArray text = "the/at zoning/vbg-hl law/nn-tl of/in-hl Zulu/np ./.\n"
                            "the/at protected/vbn-tl law/nn-hl by/in-tl Fulton/np ./.\n";
    const int file = files.add(text);
    TBin bin;
    // The match spans word and tag, nine bytes for "law/nn-tl", so the key "law" shows that the
    // tag is dropped from the matched text as well as from its neighbours.
    for (const qsizetype at : {text.indexOf("law"), text.lastIndexOf("law")})
        bin.AddMatch(eightBitMatch(file, at + 1, at + 9));
    TConcordanceDocument document(files.lookup());
    document.GetInfoFromBin(bin);

    // Puts the keys in reading order: SortWords 0 and 1 are the second and first word on the left,
    // 2 and 3 the first and second on the right. The keys are in lower case, so "Zulu" gives
    // "zulu".
    const auto keys = [&](int row) {
        const TConcordanceLine &line = document.Line(row);
        return QStringList{line.SortWords[0], line.SortWords[1], line.SortMatch, line.SortWords[2],
                           line.SortWords[3]};
    };
    EXPECT_EQ(keys(0), (QStringList{"the", "zoning", "law", "of", "zulu"}));
    EXPECT_EQ(keys(1), (QStringList{"the", "protected", "law", "by", "fulton"}));

    const struct {
        int key;
        int firstShown;   // the line as loaded that comes first
    } sorts[] = {{csk1stLeft, 1}, {cskSearchTerm, 0}, {csk1stRight, 1}, {csk2ndRight, 1}};
    for (const auto &sort : sorts) {
        // Without going back to the loaded order, the tie on the search term could keep the order
        // left by the sort before it.
        document.Sort(cskOriginal, cskNone);
        document.Sort(sort.key, cskNone);
        EXPECT_EQ(document.Line(0).Match.OriOrder, sort.firstShown) << SortKeyWording(sort.key).toStdString();
    }
    document.Sort(cskOriginal, cskNone);
    EXPECT_TRUE(document.LineText(0).startsWith(QStringLiteral("the/at zoning/vbg-hl [law/nn-tl] of/in-hl Zulu/np")))
        << "the lines keep their tags";
    // The settings are shared by the whole test program, so a test that relies on the defaults
    // would otherwise meet the "/" delimiter.
    appSettings().SetDefaults();
}

}  // namespace
