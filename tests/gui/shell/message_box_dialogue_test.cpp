/*
 * Checks how filter strings of the form "caption|patterns|caption|patterns" become Qt filters
 * joined by ";;", and how a file extension is taken from such a Qt filter.
 */
#include "core/shell/shell_texts.h"
#include "gui/shell/message_box_dialogue.h"
#include "support/qt_print.h"

#include <gtest/gtest.h>

TEST(QtFileFilter, TurnsTheProgramsFiltersIntoQtFilters)
{
    // Semicolons between patterns become spaces, and patterns already in a caption aren't
    // repeated. "*.*" turns into "*", because in Qt "*.*" would leave out names without a dot.
    EXPECT_EQ(QtFileFilter(QStringLiteral("All supported files|*.txt;*.xml;*.xxs|Text files (*.txt)|*.txt|XML files "
                                          "(*.xml)|*.xml|XML parser settings files (*.xxs)|*.xxs|All files (*.*)|*.*")),
              QStringLiteral("All supported files (*.txt *.xml *.xxs);;Text files (*.txt);;XML files (*.xml);;"
                             "XML parser settings files (*.xxs);;All files (*)"));
    // The first filter is the one the dialog starts with.
    EXPECT_EQ(QtFileFilter(LoadCorpusFilter),
              QStringLiteral("All files (*);;All supported files (*.txt *.xml *.vrt *.conllu *.xxs);;Text files "
                             "(*.txt);;XML files (*.xml);;Vertical files (*.vrt);;CoNLL-U files (*.conllu);;"
                             "XML parser settings files (*.xxs)"));
    EXPECT_EQ(QtFileFilter(WorkspaceFilter), QStringLiteral("Tarnvale Workspace File (*.twf)"));
}

TEST(QtFilterSuffix, IsTheExtensionOfTheFirstPattern)
{
    EXPECT_EQ(QtFilterSuffix(QStringLiteral("PNG images (*.png)")), QStringLiteral("png"));
    // With several patterns the first one decides, so "*.txt *.text" gives "txt".
    EXPECT_EQ(QtFilterSuffix(QStringLiteral("Text files (*.txt *.text)")), QStringLiteral("txt"));
    // A wildcard names no extension, so the result is empty, as it is for a filter without
    // parentheses.
    EXPECT_EQ(QtFilterSuffix(QStringLiteral("All files (*)")), QString());
    EXPECT_EQ(QtFilterSuffix(QStringLiteral("Any (*.*)")), QString());
    EXPECT_EQ(QtFilterSuffix(QStringLiteral("No patterns")), QString());
}
