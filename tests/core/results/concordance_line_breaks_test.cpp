// A hard-wrapped text in the concordance: a line break between two words shows as one
// space in the context pieces, the preview, the export lines and the sort keys, for
// every kind of line end and in 8-bit and UTF-16 files alike.
#include "core/results/concordance_document.h"

#include "core/results/corpus_files.h"
#include "core/results/match_context.h"
#include "core/results/search_concordance.h"
#include "core/search/indexed_corpus.h"
#include "core/settings/app_settings.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace {

QString hardWrapped(const QString &eol)
{
    return "It was the best of times, it was the worst" + eol + "of times, it was the age of wisdom, it was the"
           + eol + "age of foolishness." + eol;
}

struct LineEndCase {
    const char *name;
    QString eol;
    QString afterWorst;   // the 50 characters after "worst"
};

// Regression: line breaks were removed without replacement, so "the" at the end of one
// line and "age" at the start of the next read "theage", in the lines and the sort keys.
TEST(ConcordanceLineBreaks, BecomeOneSpaceBetweenWords)
{
    const LineEndCase cases[] = {
        {"LF", "\n", "of times, it was the age of wisdom, it was the ag"},
        {"CR LF", "\r\n", "of times, it was the age of wisdom, it was the"},
        {"CR", "\r", "of times, it was the age of wisdom, it was the ag"},
    };
    const QString beforeWorst = QStringLiteral("It was the best of times, it was the ");
    for (const LineEndCase &c : cases) {
        for (const bool utf16 : {false, true}) {
            const std::string row = std::string(c.name) + (utf16 ? " (UTF-16)" : " (8-bit)");
            appSettings().SetDefaults();
            const QString text = hardWrapped(c.eol);
            IndexedCorpus corpus;
            TIndexedFile &file
                = corpus.add(QStringLiteral("dickens.txt"), utf16 ? utf16Bytes(text, false) : text.toUtf8());

            TConcordanceDocument worst;
            worst.GetInfoFromBin(searchAllMatches({&file}, QStringLiteral("worst")));
            ASSERT_EQ(worst.LineCount(), 1) << row;
            const TConcordanceLine &line = worst.Line(0);
            // A break at the very edge of a piece is dropped: the brackets stand there.
            EXPECT_EQ(line.TextBefore, beforeWorst) << row;
            EXPECT_EQ(line.TextMatch, QStringLiteral("worst")) << row;
            EXPECT_EQ(line.TextAfter, c.afterWorst) << row;
            // The line shows that break as one space beside the brackets.
            EXPECT_EQ(worst.LineText(0), beforeWorst + "[worst] " + c.afterWorst) << row;
            EXPECT_EQ(worst.MakeText(TExportOptions()), QStringList{beforeWorst + "[[worst]] " + c.afterWorst}) << row;
            EXPECT_EQ(worst.PreviewHtml(0), beforeWorst + "<font color=\"blue\"><b>worst</b></font> of times, it "
                                                          "was the age of wisdom, it was the age of foolishness.")
                << row;

            // "of" after "the<break>age": its first word to the left is "age", not "theage",
            // so it sorts before "best" rather than after it.
            TConcordanceDocument of;
            of.GetInfoFromBin(searchAllMatches({&file}, QStringLiteral("of")));
            ASSERT_EQ(of.LineCount(), 4) << row;
            EXPECT_EQ(of.Line(3).SortWords[1], QStringLiteral("age")) << row;
            EXPECT_EQ(of.Line(3).SortWords[0], QStringLiteral("the")) << row;
            EXPECT_TRUE(of.LineText(1).startsWith("It was the best of times, it was the worst [of] times, it")) << row;
            of.Sort(csk1stLeft, cskNone);
            QList<int> order;
            for (const TConcordanceLine &sorted : of.Lines())
                order.append(sorted.Match.OriOrder);
            EXPECT_EQ(order, (QList<int>{2, 3, 0, 1})) << row;
        }
    }
}

TEST(ConcordanceLineBreaks, RemoveReturnsAddsASpaceOnlyBetweenWords)
{
    struct Case {
        const char *name;
        QString text;
        QString expected;
    };
    const Case cases[] = {
        {"no break", "a b", "a b"},
        {"one run of each kind", "a\nb\r\nc\rd\n\r\n\re", "a b c d e"},
        {"space beside the run", "a \nb\r\n c", "a b c"},
        {"tab or form feed beside the run", "a\t\r\nb\n\fc", "a\tb\fc"},
        {"at the very start and end", "\r\na b\n", "a b"},
        {"only breaks", "\r\n\r\n", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RemoveReturns(c.text), c.expected) << c.name;
}

}  // namespace
