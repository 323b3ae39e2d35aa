/*
 * Checks the in-memory XML element: reading attributes as text, Booleans and integers, and
 * finding, adding and removing children. A missing attribute gives the caller's default, while one
 * that is present but cannot be converted throws ConversionError. The ensure methods create what
 * is absent, and the need methods throw XmlError instead.
 */
#include "core/common/errors.h"
#include "core/settings/xml_document.h"

#include "support/qt_print.h"

#include <gtest/gtest.h>

TEST(XmlElement, ReadsBooleansAsNumbersOrTrueFalseInAnyCase)
{
    const struct {
        const char *text;
        // A number counts as true when it is not zero, even one with far too many digits for 64
        // bits, so readBool cannot simply go through readInt.
        bool expected;
    } rows[] = {{"0", false}, {"1", true}, {"-3", true}, {"+0", false}, {"000", false},
                {"123456789012345678901234567890", true}, {"True", true}, {"tRUE", true},
                {"FALSE", false}, {"false", false}};
    for (const auto &row : rows) {
        XmlElement e("soWords");
        e.setAttribute("Value", row.text);
        // The default passed is the opposite of the expected value, so a reader that fell back to
        // it would fail.
        EXPECT_EQ(e.readBool("Value", !row.expected), row.expected) << row.text;
    }
}

TEST(XmlElement, ReadsIntegersAsDecimalNumbers)
{
    const struct {
        const char *text;
        // Signs and leading zeros are accepted, "007" being 7 and not octal, and both ends of the
        // 64-bit range must be read exactly.
        qint64 expected;
    } rows[] = {{"0", 0}, {"42", 42}, {"-7", -7}, {"+5", 5}, {"007", 7},
                {"9223372036854775807", std::numeric_limits<qint64>::max()},
                {"-9223372036854775808", std::numeric_limits<qint64>::min()}};
    for (const auto &row : rows) {
        XmlElement e("n");
        e.setAttribute("Value", row.text);
        // No row expects 99, so getting it would mean that the text was ignored.
        EXPECT_EQ(e.readInt("Value", 99), row.expected) << row.text;
    }
}

TEST(XmlElement, MissingAttributesGiveTheDefault)
{
    const XmlElement e("e");
    EXPECT_EQ(e.readText("Value"), QString());
    EXPECT_EQ(e.readText("Value", "d"), "d");
    EXPECT_FALSE(e.readBool("Value"));
    EXPECT_TRUE(e.readBool("Value", true));
    EXPECT_EQ(e.readInt("Value"), 0);
    EXPECT_EQ(e.readInt32("Value", -4), -4);
}

TEST(XmlElement, UnconvertibleTextNamesTheElementAttributeAndText)
{
    const struct {
        const char *text;
        const char *type;
        // An empty value is an error here, unlike a missing attribute, and a leading space is not
        // trimmed. The two large numbers are each one above the maximum of their type: 2147483648
        // for 32 bits and 9223372036854775808 for 64.
        QString message;
    } rows[] = {
        {"abc", "int", R"(cannot convert "abc" to an integer (element sdAtMaxWords, attribute Value))"},
        {"", "int", R"(cannot convert "" to an integer (element sdAtMaxWords, attribute Value))"},
        {"1.5", "int", R"(cannot convert "1.5" to an integer (element sdAtMaxWords, attribute Value))"},
        {" 1", "int", R"(cannot convert " 1" to an integer (element sdAtMaxWords, attribute Value))"},
        {"-", "int", R"(cannot convert "-" to an integer (element sdAtMaxWords, attribute Value))"},
        {"9223372036854775808", "int",
         R"(cannot convert "9223372036854775808" to an integer (element sdAtMaxWords, attribute Value))"},
        {"2147483648", "int32",
         R"(cannot convert "2147483648" to an integer (element sdAtMaxWords, attribute Value))"},
        {"maybe", "bool", R"(cannot convert "maybe" to a Boolean (element sdAtMaxWords, attribute Value))"},
        {"", "bool", R"(cannot convert "" to a Boolean (element sdAtMaxWords, attribute Value))"},
        {"yes", "bool", R"(cannot convert "yes" to a Boolean (element sdAtMaxWords, attribute Value))"},
    };
    for (const auto &row : rows) {
        XmlElement e("sdAtMaxWords");
        e.setAttribute("Value", row.text);
        try {
            // Comparing with a std::string compares the characters; two char pointers would
            // compare addresses.
            if (row.type == std::string("int"))
                e.readInt("Value");
            else if (row.type == std::string("int32"))
                e.readInt32("Value");
            else
                e.readBool("Value");
            // ADD_FAILURE lets the loop go on to the remaining rows, where FAIL would leave the
            // test.
            ADD_FAILURE() << row.text << ": no exception";
        } catch (const ConversionError &error) {
            EXPECT_EQ(error.message(), row.message) << row.text;
        }
    }
}

TEST(XmlElement, EnsureAppendsOnceAndNeedNamesWhatIsMissing)
{
    XmlDocument document;
    XmlElement &settings = document.ensureTop("Settings");
    EXPECT_EQ(&document.ensureTop("Settings"), &settings);
    XmlElement &first = settings.ensureChild("A");
    settings.appendChild("A");
    // With two children named A, ensureChild must return the first and add none, hence the count
    // of 2. Comparing addresses shows that it is the same element and not an equal one.
    EXPECT_EQ(&settings.ensureChild("A"), &first);
    EXPECT_EQ(settings.childCount(), 2);

    try {
        settings.needChild("NoBndrsCross");
        FAIL() << "no exception";
    } catch (const XmlError &e) {
        EXPECT_EQ(e.message(), "element Settings has no child element NoBndrsCross");
    }
    try {
        document.needTop("Job");
        FAIL() << "no exception";
    } catch (const XmlError &e) {
        EXPECT_EQ(e.message(), "the document has no element Job");
    }
}

TEST(XmlElement, RemoveChildLeavesTheOthersInOrder)
{
    XmlElement e("e");
    e.appendChild("a");
    XmlElement &b = e.appendChild("b");
    e.appendChild("c");
    // The child is picked out by its address, not by its name.
    e.removeChild(&b);
    ASSERT_EQ(e.childCount(), 2);
    EXPECT_EQ(e.child(0).name(), "a");
    EXPECT_EQ(e.child(1).name(), "c");
}
