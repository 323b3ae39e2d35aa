/*
 * Pins the exact wording of the status lines, captions and messages that the shell shows, since a
 * changed letter is visible to the user.
 */
#include "core/shell/shell_texts.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

TEST(ShellTexts, CorpusStatusTextByFileCount)
{
    // Zero has a sentence of its own and 1 takes the singular, while 2 and 12 share the plural.
    const struct {
        int files;
        const char *text;
    } rows[] = {
        {0, "No files loaded"},
        {1, "1 file in current corpus"},
        {2, "2 files in current corpus"},
        {12, "12 files in current corpus"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(CorpusStatusText(row.files), QString::fromUtf8(row.text)) << row.files << " files";
}

TEST(ShellTexts, ViewerAndMessageTexts)
{
    EXPECT_EQ(TextFileStatusText(QStringLiteral("/d/a.txt")), QStringLiteral("Text File: /d/a.txt"));
    EXPECT_EQ(TextViewerCaption(QStringLiteral("/d/a.txt")), QStringLiteral("Text file - [/d/a.txt]"));
    EXPECT_EQ(XmlSettingsLoadedMessage(QStringLiteral("tei.xxs")),
              QStringLiteral("XML settings is loaded from file tei.xxs."));
}
