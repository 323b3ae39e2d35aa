// Fields of comma-separated data files as spreadsheets and csv readers take them.
#include "core/common/csv_text.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

namespace {

// A comma, a quote, a line feed or a carriage return puts the field in quotes, and a quote inside
// is doubled; an empty field stays empty, with no pair of quotes.
TEST(CsvField, QuotesOnlyAFieldThatNeedsIt)
{
    const struct {
        const char *name;
        QString field;
        QString written;
    } cases[] = {
        {"plain", QStringLiteral("0% - 33%"), QStringLiteral("0% - 33%")},
        {"empty", QString(), QString()},
        {"a comma", QStringLiteral("1,2"), QStringLiteral("\"1,2\"")},
        {"a quote is doubled", QStringLiteral("say \"cat\""), QStringLiteral("\"say \"\"cat\"\"\"")},
        {"a line break", QStringLiteral("a\nb"), QStringLiteral("\"a\nb\"")},
        {"a carriage return", QStringLiteral("a\rb"), QStringLiteral("\"a\rb\"")},
        {"a TAB inside is data", QStringLiteral("a\tb"), QStringLiteral("a\tb")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CsvField(c.field), c.written) << c.name;
    // Each field is quoted on its own before the commas go between them, so only a,b gets quotes;
    // no line end is added.
    EXPECT_EQ(CsvRecord({QStringLiteral("1#"), QStringLiteral("a,b"), QStringLiteral("12")}),
              QStringLiteral("1#,\"a,b\",12"));
}

}  // namespace
