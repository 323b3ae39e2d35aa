// The notice of a concordance whose lines could not all be read.
#include "core/results/concordance_messages.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace {

// Numbers start at 1, so with `count` problems the last path is /c/<count>.txt, which lets the
// tests predict the last line shown.
QStringList problems(int count)
{
    QStringList result;
    for (int i = 1; i <= count; ++i)
        result.append(QStringLiteral("cannot open /c/%1.txt: No such file or directory").arg(i));
    return result;
}

TEST(ConcordanceMessages, NoticeNamesTenFilesAndCountsTheRest)
{
    const QString first =
        QStringLiteral("Some lines are empty because their corpus files could not be read:");
    struct Case {
        int files;
        QString lastLine;
        qsizetype lineCount;
    };
    // The line count includes the heading: 10 files give 1 + 10 = 11 lines. From 11 files on, the
    // ten names are followed by one line counting the rest, so 25 files also give 12 lines, ending
    // in 25 - 10 = 15 more.
    const Case cases[] = {
        {1, QStringLiteral("cannot open /c/1.txt: No such file or directory"), 2},
        {10, QStringLiteral("cannot open /c/10.txt: No such file or directory"), 11},
        {11, QStringLiteral("and 1 more file"), 12},
        {25, QStringLiteral("and 15 more files"), 12},
    };
    for (const Case &c : cases) {
        const QStringList lines = UnreadableFilesText(problems(c.files)).split(u'\n');
        EXPECT_EQ(lines.size(), c.lineCount) << c.files;
        EXPECT_EQ(lines.front(), first) << c.files;
        EXPECT_EQ(lines.back(), c.lastLine) << c.files;
    }
    // No problems must give empty text, not a heading with nothing under it.
    EXPECT_EQ(UnreadableFilesText({}), QString());
}

TEST(ConcordanceMessages, ExportQuestionAsksAfterTheNotice)
{
    EXPECT_EQ(ExportEmptyLinesQuestion(problems(1)),
              UnreadableFilesText(problems(1)) + QStringLiteral("\n\nExport the lines anyway?"));
}

}  // namespace
