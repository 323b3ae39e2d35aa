/*
 * Checks the wording of the file, XML and regular expression errors, each made by its own factory
 * function.
 */
#include "core/common/errors.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

TEST(Errors, MessagesNameWhatAndWhere)
{
    EXPECT_EQ(FileError::cannot("open", "/data/a.txt", "No such file or directory").message(),
              QStringLiteral("cannot open /data/a.txt: No such file or directory"));
    EXPECT_EQ(XmlError::at("s.xml", 3, 7, "not well-formed").message(),
              QStringLiteral("s.xml:3:7: not well-formed"));
    // Line and column 0 mean no known place, so both are left out.
    EXPECT_EQ(XmlError::at("s.xml", 0, 0, "empty").message(), QStringLiteral("s.xml: empty"));
    EXPECT_STREQ(RegexError::invalid("a(", "missing )").what(),
                 "invalid regular expression \"a(\": missing )");
}
