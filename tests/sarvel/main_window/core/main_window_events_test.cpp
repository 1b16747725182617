// The main window's load and activation steps on its controls, and the description
// of the second file.
#include <gtest/gtest.h>

#include "sarvel/sample/core/menu_profiles.h"
#include "sarvel/main_window/core/main_window_events.h"
#include "menu_test_support.h"

namespace ft {
namespace {

using menutest::Fixture;

// One load setting and its expected result. In the four cases below, Frame2 is hidden exactly when
// agePrompt is 0. Its height is 1332 with weightPrompt on and 900 with it off, and the weighted
// rows follow weightPrompt.
struct PromptCase {
    int agePrompt, weightPrompt;
    double geomFactor;
    bool frame2Hidden;
    int frame2Height;
    bool weightedShown;
    const char* geomCaption;  // nullptr: the geometry factor stays hidden
};

class LoadByPrompts : public ::testing::TestWithParam<PromptCase> {};

TEST_P(LoadByPrompts, AgeFrameWeightedRowsAndGeometryFactor) {
    const PromptCase& c = GetParam();
    Fixture f;
    f.state->settings.Age_Prompt = c.agePrompt;
    f.state->settings.Weight_Prompt = c.weightPrompt;
    f.state->calibration.Geom_Factor = c.geomFactor;
    loadMainWindow(*f.state, f.port);
    // A control counts as hidden only if the port recorded a visibility for it and that visibility
    // is false; one the load never touched counts as shown.
    EXPECT_EQ(f.port.visible.count("Frame2") && !f.port.visible.at("Frame2"), c.frame2Hidden);
    EXPECT_EQ(f.port.heights.at("Frame2"), c.frame2Height);
    // The check window's height reads 0 when the load never set it. So with the age prompt on the
    // load must leave it alone or set 0, and with it off it must set 1350.
    EXPECT_EQ(f.port.heights.count("frmXYCheck") ? f.port.heights.at("frmXYCheck") : 0, c.agePrompt ? 0 : 1350);
    // These five must have a visibility recorded: at() throws if the load skipped one, and that
    // fails the test.
    for (const char* n : {"lblDataName(17)", "lblDataName(24)", "lblData(26)", "lblData(28)", "lblData(31)"})
        EXPECT_EQ(f.port.visible.at(n), c.weightedShown) << n;
    // These four may be left untouched, which counts as shown, so the load only has to hide them
    // when the weighted rows are off.
    for (const char* n : {"lblData(27)", "lblData(32)", "lblData(36)", "lblData(37)"})
        EXPECT_EQ(!f.port.visible.count(n) || f.port.visible.at(n), c.weightedShown) << n;
    EXPECT_EQ(f.port.visible.at("lblGeomFac"), c.geomCaption != nullptr);
    EXPECT_EQ(f.port.visible.at("lblGeomF"), c.geomCaption != nullptr);
    // Case three gives 0.55 and expects "0.55"; case four gives 1 and expects "1", without
    // decimals.
    if (c.geomCaption) {
        EXPECT_EQ(f.port.caption("lblGeomF"), c.geomCaption);
    }
}

// All four on/off combinations of the two prompts; here the geometry factor shows only when
// exactly one prompt is on.
INSTANTIATE_TEST_SUITE_P(MainWindow, LoadByPrompts,
                         ::testing::Values(PromptCase{1, 1, 0.5, false, 1332, true, nullptr},
                                           PromptCase{0, 0, 0.5, true, 900, false, nullptr},
                                           PromptCase{1, 0, 0.55, false, 900, false, "0.55"},
                                           PromptCase{0, 1, 1, true, 1332, true, "1"}));

// Spe_Pct_False is set beforehand so that the load's reset of it can be seen below.
TEST(Load, MenusStripsAndSpectrumBoxes) {
    Fixture f;
    f.state->spectrum.Spe_Pct_False = true;
    loadMainWindow(*f.state, f.port);
    std::map<std::string, bool> menus;
    // The expected Enabled states come from the windowLoad profile; each of its items must have
    // been set by the load, as at() throws on one that was not.
    const MenuProfile atLoad = menus::windowLoad();
    for (const auto& [item, on] : atLoad.states()) menus[item] = on;
    for (const auto& [item, on] : menus) EXPECT_EQ(f.port.enabled.at(item), on) << item;
    EXPECT_FALSE(f.port.enabled.at("frmZeta.cmdActual"));
    EXPECT_FALSE(f.state->spectrum.Spe_Pct_False);

    using B = std::vector<int>;
    // Left, top, width, height in twips: the strips against the X-Y plot, the spectrum
    // 4550 wide with its strip, the histogram and its strips stacked under it.
    EXPECT_EQ(f.port.bounds.at("pictXYvertBar"), (B{3140, 480, 100, 3000}));
    // The strips sit flush with the X-Y plot: the vertical bar ends at 3140 + 100 = 3240, the
    // plot's left, and the horizontal bar starts at 480 + 3000 = 3480, the plot's bottom.
    EXPECT_EQ(f.port.bounds.at("pictXYhorBar"), (B{3240, 3480, 2760, 100}));
    EXPECT_EQ(f.port.bounds.at("pictSPE"), (B{6480, 3120, 4550, 2340}));
    // Stacked down from the spectrum: 3120 + 2340 = 5460 for its strip, + 100 = 5560 for the
    // histogram, + 1950 = 7510 for the histogram's strip. All are 4550 wide instead of the
    // designed 4572.
    EXPECT_EQ(f.port.bounds.at("pictSPscale"), (B{6480, 5460, 4550, 100}));
    EXPECT_EQ(f.port.bounds.at("pictBAR"), (B{6480, 5560, 4550, 1950}));
    EXPECT_EQ(f.port.bounds.at("pictBARscale"), (B{6480, 7510, 4550, 100}));
    EXPECT_EQ(f.port.bounds.at("pictVertBar"), (B{6380, 5560, 100, 1950}));
    for (const char* n : {"lblSpe1", "lblSpe3", "lblSpe10", "lblSpe100", "lblSpe1000", "txtSpeMaxInp", "txtSpeMinInp"})
        EXPECT_EQ(f.port.bounds.at(n)[1], 7660) << n;
    EXPECT_EQ(f.port.bounds.at("txtSpeMaxInp"), (B{8760, 7660, 615, 285}));
    EXPECT_EQ(f.port.bounds.at("lblSpeNew")[1], 7610);
    // The info panel widens from its designed 1335 to 2055.
    EXPECT_EQ(f.port.bounds.at("pictInfo"), (B{8760, 360, 2055, 1575}));

    using S = std::vector<double>;
    // User scales are left, top, width, height. A negative height puts the origin at the bottom,
    // so pictSPE runs from 0 at its foot to 220 at its top, and pictBAR gets one unit per twip of
    // its 1950 height.
    EXPECT_EQ(f.port.userScales.at("pictXYvertBar"), (S{0, 0, 10, 10}));
    EXPECT_EQ(f.port.userScales.at("pictXYhorBar"), (S{0, 0, 10, 10}));
    EXPECT_EQ(f.port.userScales.at("pictSPE"), (S{0, 220, 4550, -220}));
    EXPECT_EQ(f.port.userScales.at("pictBAR"), (S{0, 1950, 4550, -1950}));
    EXPECT_EQ(f.port.userScales.at("pictVertBar"), (S{0, 1950, 100, -1950}));
    EXPECT_EQ(f.port.userScales.at("pictLen"), (S{0, 1932, 2412, -1932}));
    // Both cut labels are boxed on the spectrum at its top value 220, 23 units high; the
    // percentage labels sit 24 units lower, at 196.
    for (const char* n : {"lblSPCut(0)", "lblSPCut(1)"}) {
        EXPECT_EQ(f.port.boxOfLabel.at(n), "pictSPE");
        EXPECT_EQ(f.port.boxPlaces.at(n)[1], 220) << n;
        EXPECT_EQ(f.port.boxPlaces.at(n)[3], 23) << n;
    }
    for (const char* n : {"lblSPProc(0)", "lblSPProc(1)"}) {
        EXPECT_EQ(f.port.boxPlaces.at(n)[1], 196) << n;
        EXPECT_EQ(f.port.boxPlaces.at(n)[3], 23) << n;
    }
    // The info panel is shown in its design but hidden by the load.
    for (const char* n : {"pictInfo", "lblSP(3)", "lblSP(4)"}) EXPECT_FALSE(f.port.visible.at(n)) << n;
}

// Each activation draws eleven ticks per strip. The vertical ones run at y = 0 to 10 from x 5 to
// 10. The horizontal ones run at x = i × 0.995, so i = 10 gives 9.95, from y 0 to 5.
TEST(Activate, TicksOnTheScaleStripsEveryTime) {
    Fixture f;
    activateMainWindow(*f.state, f.port);
    activateMainWindow(*f.state, f.port);
    std::string vert, hor;
    const char* const xs[] = {"0", "0.995", "1.99", "2.985", "3.98", "4.975", "5.97", "6.965", "7.96", "8.955", "9.95"};
    for (int i = 0; i <= 10; ++i) {
        vert += "line 5 " + std::to_string(i) + " 10 " + std::to_string(i) + " line qb0\n";
        hor += std::string("line ") + xs[i] + " 0 " + xs[i] + " 5 line qb0\n";
    }
    // Never cleared: the second activation draws over the first.
    EXPECT_EQ(f.port.surfaces.at("pictXYvertBar").text(), vert + vert);
    EXPECT_EQ(f.port.surfaces.at("pictXYhorBar").text(), hor + hor);
}

// With nothing loaded, an activation draws neither plot and leaves lblData(17) plain. After a
// sample loads, four lengths, a pending recalculation and Zeta_From = 1 make the next activation
// draw both plots, clear the flag and set both font flags.
TEST(Activate, LengthsPendingRecalculationAndZetaStyle) {
    Fixture f;
    activateMainWindow(*f.state, f.port);
    EXPECT_FALSE(f.called("LENplot"));
    EXPECT_FALSE(f.called("XYplot"));
    EXPECT_EQ(f.port.fontStyles.at("lblData(17)"), std::make_pair(false, false));

    f.host.answers.push_back(menutest::sampleFile());
    mnuFileItem_Click(f.ctx, 1);
    f.port.calls.clear();
    f.state->lengths.N_Lengths = 4;
    f.state->flags.Recalc_Pending = true;
    f.state->settings.Zeta_From = 1;
    activateMainWindow(*f.state, f.port);
    EXPECT_TRUE(f.called("LENplot"));
    EXPECT_TRUE(f.called("XYplot"));
    EXPECT_FALSE(f.state->flags.Recalc_Pending);
    EXPECT_EQ(f.port.fontStyles.at("lblData(17)"), std::make_pair(true, true));

    f.port.calls.clear();
    activateMainWindow(*f.state, f.port);  // nothing pending any more
    EXPECT_FALSE(f.called("XYplot"));
}

// With an empty state the description still lists every field, with 0 crystals. Lines are split by
// carriage returns alone, and the title holds a value rather than being absent.
TEST(InfoPanel, DescriptionOfTheSecondFile) {
    Fixture f;
    MessageRequest none = secondFileDescription(*f.state);
    EXPECT_EQ(none.text,
              "Description of the second file:\r\rCrystals : 0\rLocality : \rSample code : \rStratigraphy : \r"
              "Petrography : ");
    EXPECT_EQ(none.title, std::optional<std::string>(""));
    EXPECT_EQ(none.icon, MsgIcon::Exclamation);
    EXPECT_EQ(none.buttons, MsgButtons::OK);
    f.state->second.N_Crystals_2 = 14;
    f.state->second.Locality_2 = "Tokaj";
    f.state->second.Sample_Code_2 = "T-3";
    f.state->second.Stratigraphy_2 = "Sarmatian";
    f.state->second.Petrography_2 = "rhyolite tuff";
    EXPECT_EQ(secondFileDescription(*f.state).text,
              "Description of the second file:\r\rCrystals : 14\rLocality : Tokaj\rSample code : T-3\r"
              "Stratigraphy : Sarmatian\rPetrography : rhyolite tuff");
}

}  // namespace
}  // namespace ft
