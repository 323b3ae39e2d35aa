/*
 * Writes a text window's file name and placement to an XML element and reads them back. Saving
 * empties the element first, so it can be reused; loading accepts absent attributes but throws on
 * a value that is not a number.
 */
#include "core/common/errors.h"
#include "core/settings/xml_document.h"
#include "core/shell/text_window_state.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

TEST(TextWindowState, WritesItsAttributesInOrderReplacingWhatWasThere)
{
    XmlDocument document;
    XmlElement &node = document.appendTop(QStringLiteral("TextForm"));
    // This attribute and the child below are leftovers that saving has to remove.
    node.setAttribute(QStringLiteral("Stale"), QStringLiteral("x"));
    node.appendChild(QStringLiteral("Child"));
    // The placement is left, top, width, height and state. The negative top checks that the sign
    // survives both directions.
    TTextWindowState state{QStringLiteral("/d/a.txt"), {10, -5, 507, 350, TWindowPlacement::Minimised}};

    state.SaveSettingsToXML(node);

    EXPECT_EQ(node.childCount(), 0);
    // Skips the two-byte mark and halves the remaining byte count to get the number of UTF-16
    // units.
    EXPECT_EQ(QString::fromUtf16(reinterpret_cast<const char16_t *>(document.toBytes().constData() + 2),
                                 (document.toBytes().size() - 2) / 2),
              QStringLiteral("\r\n<TextForm FileName=\"/d/a.txt\" Position.X=\"10\" Position.Y=\"-5\" "
                             "Width=\"507\" Height=\"350\" WindowState=\"1\"/>"));
    const TTextWindowState back = TTextWindowState::LoadSettingsFromXML(node);
    EXPECT_EQ(back.FileName, state.FileName);
    EXPECT_EQ(back.Placement.Top, -5);
    EXPECT_EQ(back.Placement.Height, 350);
    EXPECT_EQ(back.Placement.WindowState, TWindowPlacement::Minimised);
}

TEST(TextWindowState, MissingAttributesReadAsEmptyAndZero)
{
    // The element's name is in another letter case and only Width is set, so everything else has
    // to fall back to empty, 0 or Normal.
    XmlElement node(QStringLiteral("TEXTFORM"));
    node.setInt(QStringLiteral("Width"), 300);
    const TTextWindowState state = TTextWindowState::LoadSettingsFromXML(node);
    EXPECT_TRUE(state.FileName.isEmpty());
    EXPECT_EQ(state.Placement.Left, 0);
    EXPECT_EQ(state.Placement.Width, 300);
    EXPECT_EQ(state.Placement.WindowState, TWindowPlacement::Normal);

    node.setAttribute(QStringLiteral("Height"), QStringLiteral("tall"));
    EXPECT_THROW(TTextWindowState::LoadSettingsFromXML(node), ConversionError);
}
