// The placement tables must give exactly the bin the set's own pass over its bins gives,
// for every layout of bins a set can hold and both preferred directions.

#include "core/search/bin_placement.h"
#include "core/search/bin_set.h"
#include "core/settings/app_settings.h"
#include "core/settings/xml_document.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Bounds are inclusive. Position bins use only the first one, and the second stays at -1.
struct BinSpec {
    TBinType type;
    int from;
    int to;
};

struct Layout {
    const char *name;
    std::vector<BinSpec> bins;
};

// Builds the set by way of XML because the set's own preparing methods cannot make these layouts:
// they give either adjoining percentage ranges or positions, not a mixture, an overlap or a
// reversed range such as 40 to 30.
TBinSet setOf(const Layout &layout)
{
    XmlDocument document;
    XmlElement &element = document.appendTop(QStringLiteral("BinSet"));
    for (const BinSpec &spec : layout.bins) {
        XmlElement &bin = element.appendChild(QStringLiteral("Bin"));
        bin.setAttribute(QStringLiteral("BinType"), QString::number(int(spec.type)));
        bin.setAttribute(QStringLiteral("ValFrom"), QString::number(spec.from));
        bin.setAttribute(QStringLiteral("ValTo"), QString::number(spec.to));
    }
    TBinSet set;
    set.FromXml(element);
    return set;
}

// Each layout aims at one rule of precedence. In the overlapping one, 30 percent lies in both
// ranges and belongs to the first bin; with two Other bins a match that fits nowhere else goes to
// the last. Reversed ranges can hold nothing, and without bins there is no place for any match.
const Layout Layouts[] = {
    {"ten percentage bins", {{btPrecentage, 0, 10}, {btPrecentage, 11, 20}, {btPrecentage, 21, 30},
                             {btPrecentage, 31, 100}}},
    {"overlapping percentages: the first wins", {{btPrecentage, 20, 60}, {btPrecentage, 0, 40}}},
    {"positions of both directions and Other",
     {{btPosFromBegin, 1, -1}, {btPosFromEnd, 1, -1}, {btPosFromBegin, 2, -1}, {btOther, -1, -1},
      {btPosFromEnd, 3, -1}}},
    {"the same position twice", {{btPosFromBegin, 2, -1}, {btPosFromBegin, 2, -1}, {btPosFromEnd, 2, -1}}},
    {"percentage before and after a position bin",
     {{btPosFromEnd, 1, -1}, {btPrecentage, 50, 100}, {btPosFromBegin, 1, -1}, {btPrecentage, 0, 49}}},
    {"two Other bins: the last takes the rest", {{btOther, -1, -1}, {btPosFromBegin, 3, -1}, {btOther, -1, -1}}},
    {"empty and reversed ranges", {{btPrecentage, 40, 30}, {btPosFromBegin, 0, -1}, {btPrecentage, 5, 5}}},
    {"no bins", {}},
};

// The set's own search serves as the expected result, so no bin numbers are written down here. A
// change to the placement rules must be made in both classes to keep them equal.
TEST(BinPlacement, AgreesWithTheSetForEveryLayoutAndPosition)
{
    for (const bool forward : {true, false}) {
        // The set reads this preference from the global settings while the tables get it as an
        // argument; both must have the same value or the comparison means nothing.
        appSettings().soForwardBinsPreffered = forward;
        for (const Layout &layout : Layouts) {
            const TBinSet set = setOf(layout);
            const BinPlacement placement(set, forward);
            // The tables may be asked only when they are usable; otherwise the lookups below would
            // have no meaning.
            ASSERT_TRUE(placement.usable()) << layout.name;
            // Goes one past each end of 0 to 100, and positions run from 0 to 5, past the largest
            // bound of 3, so values outside the tables are looked up too. That makes 103 x 36 =
            // 3708 matches per layout and direction.
            for (int percent = -1; percent <= 101; ++percent)
                for (int fromBeginning = 0; fromBeginning <= 5; ++fromBeginning)
                    for (int fromEnd = 0; fromEnd <= 5; ++fromEnd) {
                        TMatch match;
                        match.Percent = percent;
                        match.WordsFromBeginning = fromBeginning;
                        match.WordsFromEnd = fromEnd;
                        // The false makes the set use the word positions, the ones filled in
                        // above. ASSERT stops at the first difference, as one wrong rule would
                        // otherwise report thousands.
                        ASSERT_EQ(placement.binFor(percent, fromBeginning, fromEnd), set.CorespodingBin(match, false))
                            << layout.name << (forward ? ", forward" : ", backward") << ": percent " << percent
                            << ", from beginning " << fromBeginning << ", from end " << fromEnd;
                    }
        }
    }
    // The settings are shared by the whole process, so the changed preference must not reach later
    // tests.
    appSettings().SetDefaults();
}

// Bounds such as 1048576 or -5 are declined rather than turned into tables, and the caller then
// has to ask the set itself. A position of that size would need a table as long, and a negative
// one cannot be an index.
TEST(BinPlacement, HugeOrNegativeBoundsAreLeftToTheSet)
{
    EXPECT_FALSE(BinPlacement(setOf({"huge", {{btPosFromBegin, 1 << 20, -1}}}), true).usable());
    EXPECT_FALSE(BinPlacement(setOf({"negative", {{btPrecentage, -5, 10}}}), true).usable());
}

} // namespace
