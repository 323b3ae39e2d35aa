/*
 * Checks that the GUI tests run on Qt's offscreen platform.
 */
#include <QGuiApplication>
#include "support/qt_print.h"
#include <gtest/gtest.h>

TEST(Offscreen, PlatformIsOffscreen)
{
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
}
