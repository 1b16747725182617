#include "platform/core/palette.h"

#include <gtest/gtest.h>

namespace ft {
namespace {

// Each name against the colour its word says, in red, green, blue.
struct NamedEntry {
    const char* word;
    int index;
    int r, g, b;
};

const NamedEntry kNamed[] = {
    {"black", kBlack, 0, 0, 0},
    {"blue", kBlue, 0, 0, 128},
    {"green", kGreen, 0, 128, 0},
    {"cyan", kCyan, 0, 128, 128},
    {"red", kRed, 128, 0, 0},
    {"magenta", kMagenta, 128, 0, 128},
    {"brown", kBrown, 128, 128, 0},
    {"light grey", kLightGrey, 192, 192, 192},
    {"grey", kGrey, 128, 128, 128},
    {"light blue", kLightBlue, 0, 0, 255},
    {"light green", kLightGreen, 0, 255, 0},
    {"light cyan", kLightCyan, 0, 255, 255},
    {"light red", kLightRed, 255, 0, 0},
    {"light magenta", kLightMagenta, 255, 0, 255},
    {"yellow", kYellow, 255, 255, 0},
    {"white", kWhite, 255, 255, 255},
};

TEST(PaletteNames, EachNameIsTheColourItSays) {
    for (const NamedEntry& e : kNamed) {
        const Rgb c = QBColor(e.index);
        EXPECT_EQ(c.red(), e.r) << e.word;
        EXPECT_EQ(c.green(), e.g) << e.word;
        EXPECT_EQ(c.blue(), e.b) << e.word;
    }
}

TEST(PaletteNames, SixteenDistinctIndexes) {
    bool seen[16] = {};
    for (const NamedEntry& e : kNamed) {
        ASSERT_GE(e.index, 0) << e.word;
        ASSERT_LE(e.index, 15) << e.word;
        EXPECT_FALSE(seen[e.index]) << e.word << " repeats an index";
        seen[e.index] = true;
    }
}

// The shared roles, against the colours the windows were designed with.
struct Role {
    const char* name;
    Rgb colour;
    int r, g, b;
};

TEST(PaletteRoles, SharedRolesKeepTheirDesignedColours) {
    const Role roles[] = {
        {"ink", kInk, 0, 0, 0},
        {"paper", kPaperWhite, 255, 255, 255},
        {"window face", kWindowGrey, 192, 192, 192},
        {"caption", kCaptionBlue, 0, 0, 255},
        {"warning", kWarningRed, 255, 0, 0},
        {"entry", kEntryYellow, 255, 255, 0},
        {"design white", kDesignWhite, 255, 255, 255},
    };
    for (const Role& r : roles) EXPECT_EQ(r.colour, Rgb::fromRgb(r.r, r.g, r.b)) << r.name;
}

// Names and roles are constants: a design table or a static pen can use them.
static_assert(QBColor(kLightRed) == Rgb::fromRgb(255, 0, 0));
static_assert(QBColor(16) == Rgb{});

}  // namespace
}  // namespace ft
