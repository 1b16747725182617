// The info panel above the spectrum.
#include "sarvel/main_window/core/info_panel.h"

#include <gtest/gtest.h>

#include "spectrum_fixture.h"

namespace ft {
namespace {

struct InfoCase {
    const char* name;
    // Grain count of the fixed spectrum; above 0 it shows the four fixed lines and the divider.
    int fixN;
    double fixStDev;
    // Non-zero adds "   W." after the crystal count.
    int weighted;
    // Above 0, together with a second-file data state, it fills the second-file lines.
    int nFirst;
    int dataState;
    bool panel;
    const char* crystals;   // "" when the fixed lines are hidden
    const char* secondHead; // "" when the second-file lines are untouched
};
class InfoPanelTest : public ::testing::TestWithParam<InfoCase> {};
TEST_P(InfoPanelTest, ShowsWhatExists) {
    const InfoCase& c = GetParam();
    auto d = test::spectrumState({});
    d->fixedSpectrum.Fix_N = c.fixN;
    d->fixedSpectrum.Fix_StDev = c.fixStDev;
    d->fixedSpectrum.Fix_File = "apa01.apa";
    d->speOptions.Spe_Weighted = c.weighted;
    d->second.N_Crystals_First = c.nFirst;
    d->flags.Data_State = c.dataState;
    d->files.Second_File_Name = "zir7.zir";
    MainRecordingPort port;
    frmMain::setINFO(*d, port);
    EXPECT_EQ(port.visible["pictInfo"], c.panel);
    // The fixed lines are shown exactly when the case expects a crystal text.
    const bool fixed = std::string(c.crystals) != "";
    for (const char* l : {"lblInfo(0)", "lblInfo(1)", "lblInfo(2)", "lblInfo(3)", "Line1(0)"})
        EXPECT_EQ(port.visible[l], fixed) << l;
    if (fixed) {
        EXPECT_EQ(port.captions["lblInfo(0)"], "Fixed spectrum:");
        EXPECT_EQ(port.captions["lblInfo(1)"], "apa01.apa");
        // The standard deviation is printed without trailing zeros: 1 gives "1", and 1.5 gives
        // "1.5".
        EXPECT_EQ(port.captions["lblInfo(2)"], "St. dev.: " + std::string(c.fixStDev == 1 ? "1" : "1.5"));
        EXPECT_EQ(port.captions["lblInfo(3)"], c.crystals);
    }
    const bool second = std::string(c.secondHead) != "";
    // count() checks whether a control was written at all. With no second file these controls stay
    // untouched, not even hidden.
    for (const char* l : {"lblInfo(4)", "lblInfo(5)", "Line2(0)"}) EXPECT_EQ(port.visible.count(l) == 1, second) << l;
    if (second) {
        EXPECT_EQ(port.captions["lblInfo(4)"], c.secondHead);
        EXPECT_EQ(port.captions["lblInfo(5)"], "zir7.zir");
        EXPECT_TRUE(port.visible["Line2(0)"]);
    }
}
// Data states 3 and 7 give "Second file:", and 8 and 9 give the composite heading. The panel is
// hidden only when there are no fixed grains and no first-file crystals.
INSTANTIATE_TEST_SUITE_P(
    Table, InfoPanelTest,
    ::testing::Values(InfoCase{"fixed", 25, 1, 0, 0, 2, true, "Crystals: 25", ""},
                      InfoCase{"fixed_weighted", 25, 1.5, 1, 0, 2, true, "Crystals: 25   W.", ""},
                      InfoCase{"second", 0, 1, 0, 12, 3, true, "", "Second file:"},
                      InfoCase{"composite", 0, 1, 0, 12, 8, true, "", "Second (composite) file:"},
                      InfoCase{"composite_9", 0, 1, 0, 12, 9, true, "", "Second (composite) file:"},
                      InfoCase{"grain_age_7", 0, 1, 0, 12, 7, true, "", "Second file:"},
                      InfoCase{"both", 4, 1, 0, 12, 3, true, "Crystals: 4", "Second file:"},
                      InfoCase{"neither", 0, 1, 0, 0, 2, false, "", ""}),
    [](const auto& p) { return std::string(p.param.name); });

// Hiding the fixed lines leaves their old captions in place.
TEST(InfoPanel, HiddenCaptionsStay) {
    auto d = test::spectrumState({});
    MainRecordingPort port;
    port.captions["lblInfo(1)"] = "old.apa";
    frmMain::setINFO(*d, port);
    EXPECT_EQ(port.captions["lblInfo(1)"], "old.apa");
    EXPECT_FALSE(port.visible["lblInfo(1)"]);
}

}  // namespace
}  // namespace ft
