/*
 * Checks how a window placement is written to and read from the attributes of an XML element.
 * Saving appends to whatever the element already holds, and loading depends on the stored window
 * state, because a maximised window gives up its state but not its place and size. A value that
 * cannot be converted must leave the placement untouched.
 */
#include "core/settings/window_placement.h"

#include "core/common/errors.h"
#include "core/settings/xml_document.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

TEST(WindowPlacement, WritesFiveAttributesAfterThoseAlreadyThere)
{
    XmlElement element(QStringLiteral("TextForm"));
    element.setAttribute(QStringLiteral("FileName"), QStringLiteral("/a.txt"));
    TWindowPlacement{-3, 20, 300, 200, TWindowPlacement::Minimised}.SaveToXML(element);

    // The list is compared in order, so the existing FileName must stay first, and the state is
    // written as its number, 1 for minimised.
    const std::vector<std::pair<QString, QString>> expected = {
        {"FileName", "/a.txt"}, {"Position.X", "-3"},  {"Position.Y", "20"},
        {"Width", "300"},       {"Height", "200"},     {"WindowState", "1"}};
    EXPECT_EQ(element.attributes(), expected);
}

TEST(WindowPlacement, ReadsPlaceAndSizeUnlessMaximised)
{
    // These values differ from those in the rows, so a field that was kept can be told from one
    // that was read.
    const TWindowPlacement before{7, 8, 652, 376, TWindowPlacement::Normal};
    const struct {
        const char *row;
        QList<std::pair<const char *, int>> attributes;
        TWindowPlacement expected;
    } rows[] = {
        {"normal", {{"Position.X", 10}, {"Position.Y", 20}, {"Width", 300}, {"Height", 200}, {"WindowState", 0}},
         {10, 20, 300, 200, TWindowPlacement::Normal}},
        {"minimised", {{"Position.X", 10}, {"Position.Y", 20}, {"Width", 300}, {"Height", 200}, {"WindowState", 1}},
         {10, 20, 300, 200, TWindowPlacement::Minimised}},
        {"maximised keeps its place and size",
         {{"Position.X", 10}, {"Position.Y", 20}, {"Width", 300}, {"Height", 200}, {"WindowState", 2}},
         {7, 8, 652, 376, TWindowPlacement::Maximised}},
        {"missing attributes read as 0", {{"Width", 300}}, {0, 0, 300, 0, TWindowPlacement::Normal}},
    };
    for (const auto &row : rows) {
        XmlElement element(QStringLiteral("ResultsForm"));
        for (const auto &[name, value] : row.attributes)
            element.setInt(QString::fromLatin1(name), value);
        // Each row starts from a fresh copy, so nothing loaded by one row reaches the next.
        TWindowPlacement read = before;
        read.LoadFromXML(element);
        EXPECT_EQ(read.Left, row.expected.Left) << row.row;
        EXPECT_EQ(read.Top, row.expected.Top) << row.row;
        EXPECT_EQ(read.Width, row.expected.Width) << row.row;
        EXPECT_EQ(read.Height, row.expected.Height) << row.row;
        EXPECT_EQ(read.WindowState, row.expected.WindowState) << row.row;
    }
}

TEST(WindowPlacement, AValueThatIsNotANumberChangesNothing)
{
    XmlElement element(QStringLiteral("TextForm"));
    // The state and the left position are valid and only the height is not. Both must still be
    // unchanged after the throw, so loading has to convert the values before it stores them.
    element.setInt(QStringLiteral("WindowState"), 1);
    element.setInt(QStringLiteral("Position.X"), 10);
    element.setAttribute(QStringLiteral("Height"), QStringLiteral("tall"));
    TWindowPlacement placement{1, 2, 3, 4, TWindowPlacement::Normal};

    EXPECT_THROW(placement.LoadFromXML(element), ConversionError);
    EXPECT_EQ(placement.Left, 1);
    EXPECT_EQ(placement.WindowState, TWindowPlacement::Normal);
}
