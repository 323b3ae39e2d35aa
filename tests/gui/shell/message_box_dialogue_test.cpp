/*
 * Checks that QtFileFilter() puts the patterns of each entry in parentheses, separated by spaces,
 * and joins the entries with ";;", for a long and a single-entry filter.
 */
#include "core/shell/shell_texts.h"
#include "gui/shell/message_box_dialogue.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

TEST(QtFileFilter, TurnsTheProgramsFiltersIntoQtFilters)
{
    EXPECT_EQ(QtFileFilter(LoadCorpusFilter),
              QStringLiteral("All supported files (*.txt *.xml *.xxs);;Text files (*.txt);;XML files (*.xml);;"
                             "XML parser settings files (*.xxs);;All files (*)"));
    EXPECT_EQ(QtFileFilter(WorkspaceFilter), QStringLiteral("Tarnvale Workspace File (*.twf)"));
}
