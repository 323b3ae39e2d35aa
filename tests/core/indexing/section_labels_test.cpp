// What the text calls each section, beside the name that titles its distributions.

#include "core/indexing/indexed_file.h"
#include "core/settings/app_settings.h"
#include "indexing_test_support.h"
#include "support/qt_print.h"

#include <functional>

namespace {

// One row: a text written to a file of the given name, the settings it needs, and what its
// sections should be called. The two lists run in parallel, one entry per section. An empty tweak
// means the default settings.
struct LabelCase {
    const char *name;
    const char *file;
    QByteArray text;
    std::function<void(TAppSettings &)> tweak;
    QStringList names;
    QStringList labels;
};

// Sections, paragraphs and sentences come from div, p and s elements. The rows that use this have
// no element around single words.
void teiLike(TAppSettings &s)
{
    s.xmlSectionTempl.NodeName = QStringLiteral("div");
    s.xmlParagraphTempl.NodeName = QStringLiteral("p");
    s.xmlSentenceTempl.NodeName = QStringLiteral("s");
    s.xmlOwnTagWord = false;
}

class SectionLabels : public IndexingTest {};

} // namespace

TEST_F(SectionLabels, AreTheHeadingsAndIdsTheTextGives)
{
    // The first heading wins over xml:id, with its inner tags dropped and its line break folded
    // into a space. A div with no heading, id or n gets its number, so the fourth becomes "#4".
    // XML rows expect one entry more than they have divs, with an empty name and label.
    const LabelCase cases[] = {
        {"plain text: the words after the pattern", "a.txt", "<Sec> One\nA b.\n<Sec>  Two  \nC d.\n<Sec>\nE f.\n",
         nullptr, {"<Sec>", "<Sec>", "<Sec>"}, {"One", "Two", ""}},
        {"plain text: after a regular expression", "a.txt", "Chapter 1: Dawn\nA b.\nChapter 2: Dusk\nC d.\n",
         [](TAppSettings &s) {
             // The matched text becomes the name and the rest of the line the label: "Chapter 1:
             // Dawn" gives "Chapter 1:" and "Dawn".
             s.tsSectionsType = 2;
             s.tsSectionsStart = QStringLiteral("Chapter [0-9]+:");
         },
         {"Chapter 1:", "Chapter 2:"}, {"Dawn", "Dusk"}},
        {"XML: heading, then id, then number", "a.xml",
         "<r><div xml:id=\"d1\"><head>The <hi>first</hi>\n part</head><head>Not this</head><p><s>A b.</s></p></div>"
         "<div id=\"d2\"><p><s>C.</s></p></div><div n=\"iii\"><p><s>D.</s></p></div><div><p><s>E.</s></p></div></r>",
         teiLike, {"div", "div", "div", "div", ""}, {"The first part", "d2", "iii", "#4", ""}},
        {"XML named by an attribute: the name says it all", "a.xml",
         "<r><div type=\"intro\"><head>Hello</head><p><s>A.</s></p></div></r>",
         [](TAppSettings &s) {
             teiLike(s);
             s.xmlSectionNameDetectionType = xsndtCusAttrName;
             s.xmlSectionDetectionAttrName = QStringLiteral("type");
         },
         {"intro", ""}, {"", ""}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Settings are shared by the whole program, so without this the regular expression of one
        // row would still be set in the next.
        appSettings().SetDefaults();
        if (c.tweak)
            c.tweak(appSettings());
        TIndexedFile file;
        file.SetFileName(writeFile(QLatin1String(c.file), c.text));
        ASSERT_TRUE(file.Parced());
        QStringList names, labels;
        for (int i = 0; i < file.SectionNamesCount(); ++i) {
            names << file.GetSectionName(i);
            labels << file.GetSectionLabel(i);
        }
        // Comparing whole lists also checks how many sections were found.
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(labels, c.labels);
    }
}
