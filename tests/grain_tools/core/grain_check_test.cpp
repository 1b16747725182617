// The grain-check windows' texts and layouts, shared by both programs.
#include "grain_tools/core/grain_check.h"

#include <gtest/gtest.h>

#include <set>

namespace ft {
namespace {

TEST(GrainCheck, TextsOfOneGrain) {
    GrainCheckValues g;
    g.id = 7;
    g.ns = 1E-07;  // a grain counted without spontaneous tracks
    g.ni = 42;
    g.area = 12.04F;
    g.uranium = 0.46;
    g.age = 123.456, g.ageError = 7.04;
    g.shape = "E";
    g.comment = "rim";
    const auto t = crystalCheckTexts(g);
    EXPECT_EQ(t[0], "7");
    EXPECT_EQ(t[1], "0");
    EXPECT_EQ(t[2], "42");
    EXPECT_EQ(t[3], "12.0");
    EXPECT_EQ(t[4], "0.5");
    EXPECT_EQ(t[5], "  123.5  \xC2\xB1  7.0 Ma  ");
    EXPECT_EQ(t[10], "Euhedral");
    EXPECT_EQ(t[12], "rim");
    EXPECT_EQ(t[6], "");
}

TEST(GrainCheck, ShapeNamesCapitalsOnly) {
    EXPECT_EQ(shapeName("S"), "Subhedral");
    EXPECT_EQ(shapeName("A"), "Ahedral");
    EXPECT_EQ(shapeName("R"), "Rounded");
    EXPECT_EQ(shapeName("e"), "");
    EXPECT_EQ(shapeName(""), "");
}

// Every window has each label index once; Qualto's crystal check names its rows as its
// own window does ("Uran"), Sarvel's as its ("Uranium").
TEST(GrainCheck, LayoutsHaveEveryLabelOnce) {
    for (const GrainCheckLayout* l : {&xyPointCheckLayout(), &crystalCheckLayout(), &dataCheckLayout()}) {
        std::set<int> captions, values;
        for (const auto& c : l->captions) captions.insert(c.index);
        for (const auto& v : l->values) values.insert(v.index);
        const size_t n = l == &dataCheckLayout() ? 3 : 15;
        EXPECT_EQ(captions.size(), n) << l->caption;
        EXPECT_EQ(values.size(), n) << l->caption;
        EXPECT_EQ(l->captions.size(), n) << l->caption;
        EXPECT_EQ(l->values.size(), n) << l->caption;
    }
    EXPECT_EQ(crystalCheckLayout().caption, "Crystal check");
    EXPECT_EQ(crystalCheckLayout().name, "frmXYCheck");
    EXPECT_EQ(dataCheckLayout().name, "frmXYCheckGENERAL");
    EXPECT_EQ(xyPointCheckLayout().caption, "XY point check");
    auto captionOf = [](const GrainCheckLayout& l, int i) {
        for (const auto& c : l.captions)
            if (c.index == i) return c.caption;
        return std::string();
    };
    EXPECT_EQ(captionOf(crystalCheckLayout(), 4), "Uran");
    EXPECT_EQ(captionOf(xyPointCheckLayout(), 4), "Uranium");
    EXPECT_EQ(captionOf(dataCheckLayout(), 2), "S. d.");
}

}  // namespace
}  // namespace ft
