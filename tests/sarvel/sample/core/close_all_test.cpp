// Closing the sample: every value it clears, every control it resets, the fixed
// spectrum question and what survives.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "sarvel/sample/core/close_all.h"
#include "sarvel/sample/core/menu_profiles.h"
#include "tests/sarvel/main_window/core/main_window_names.h"
#include "sarvel/sample/core/startup.h"

namespace ft {
namespace {

// A loaded sample of 20 grains with a second file of 15 appended, results, plots,
// lengths and cursors: everything closing has to clear holds something.
std::unique_ptr<Adatok1> loadedState() {
    // Main prepares the state from the program path first, and the fields are then overwritten
    // with non-default values.
    auto s = std::make_unique<Adatok1>();
    ADATOK1::Main(*s, "/prog");
    s->flags.Data_Changed = true;
    s->flags.Recalc_Pending = true;
    s->flags.First_Stat_Run = false;
    s->flags.Save_Selected = true;
    s->flags.Data_State = 3;
    s->spectrum.Spe_Pct_False = true;
    s->xyOptions.XY_Plot_Count = 4;
    s->grains.N_Crystals = 35;
    s->grains.N_Accepted = 30;
    s->grains.N_Zero_Ns = 2;
    // Every slot up to kMaxGrains is filled, not only the 35 loaded grains, so the tests can check
    // slots past the loaded count.
    for (int i = 1; i <= kMaxGrains; ++i) {
        Grain_Record& g = s->grains;
        // Labels are 1 + i/1000, so grain 3 holds 1.003, the value the kept-label case expects.
        g.Gr_Label[i] = 1 + i / 1000.0;
        g.Gr_Ns[i] = 10;
        g.Gr_Ni[i] = 20;
        g.Gr_Area[i] = 30;
        g.Gr_RhoS[i] = g.Gr_RhoI[i] = g.Gr_U[i] = g.Gr_Age[i] = g.Gr_Age_Err[i] = 5;
        g.Gr_Ratio_W[i] = g.Gr_Ns_Plus_Ni[i] = g.Gr_Ns_Frac[i] = g.Gr_Central_W[i] = 5;
        g.Reject_Flag[i] = 1;
        g.Gr_Cl[i] = g.Gr_F[i] = g.Gr_Length[i] = g.Gr_Dpar[i] = g.Gr_Goodness[i] = 1.25;
        g.Gr_Shape[i] = g.Gr_Colour[i] = g.Gr_Zoning[i] = g.Gr_Comment[i] = "E";
        s->xyData.XY_Val_X[i] = s->xyData.XY_Val_Y[i] = 2.0;
        s->lengths.Len_KinPar[i] = "1.6";
        s->lengths.Len_Angle[i] = "45";
        // Every column of every row gets "cell", so the tests can tell the emptied columns 1 to 13
        // from the kept columns 0 and 14.
        for (int c = 0; c < kGridColumns; ++c) s->editorGrid.Grid_Cells[c][i] = "cell";
        s->spectrum.Stat_Age[i] = 12;
    }
    // Row 0 holds a header cell, which closing is expected to keep.
    s->editorGrid.Grid_Cells[5][0] = "head";
    s->editorGrid.Grid_Sum_Ns = 200.0;
    s->editorGrid.Grid_Sum_Ni = 400.0;
    s->editorGrid.N_Rows = 20;
    s->lengths.N_Lengths = 3;
    for (int i = 1; i <= 3; ++i) s->lengths.Len_Value[i] = 14.5;
    s->lengths.Len_Comment = "stage";
    s->lengthPlot.Len_Max_Count = 2;
    s->lengthPlot.Len_Hist[14] = 3;
    s->lengthPlot.Len_Mean = "14.5";
    s->files.Len_File_Name = "a.len";
    s->second.N_Crystals_First = 20;
    s->second.N_Crystals_2 = 15;
    s->second.Locality_2 = s->second.Sample_Code_2 = s->second.Petrography_2 = s->second.Stratigraphy_2 = "two";
    s->second.Sample_Irr_Code_2 = s->second.Observer_2 = s->second.Count_Date_2 = s->second.Microscope_2 = "two";
    s->second.Rho_D_2 = 11;
    Sample_Header& h = s->header;
    h.Locality = h.Sample_Code = h.Petrography = h.Stratigraphy = h.Sample_Irr_Code = "one";
    h.Observer = h.Count_Date = h.Microscope = "one";
    Calibration_Record& c = s->calibration;
    c.Rho_D = 10;
    c.Glass_Index = 2;
    c.Mineral_Index = 1;
    c.Zeta = 350;
    c.Zeta_Err = 7;
    c.Grid_Area = 64;
    c.Nd = 5000;
    c.Mineral_Name = "Apatite";
    c.Glass_Name = "CN_2";
    s->files.Dlg_File_Name = "C:\\d\\a.apa";
    s->files.Data_File_Name = "a.apa";
    s->files.Second_File_Name = "b.apa";
    s->speOptions.Spe_StDev = 1.8;
    Sample_Stats& st = s->stats;
    st.Sum_Area = st.Sum_Ns = st.Sum_Ni = st.Mean_U = st.U_Rel_SD = st.Sum_W_RhoI = 9;
    st.Sum_Ns_Plus_Ni = st.Central_Sum_W = st.Central_Sum_WD2 = st.Central_Sum_WY = st.Round_Max = 9;
    st.Unit_Ratio_Age = 9;
    st.Pooled_RhoS = 9;  // not among the values closing clears
    Age_Statistics& a = s->ages;
    a.Ratio_Sum = a.Pooled_Age = a.Mean_Age = a.Weighted_Age_1 = 9;
    a.Pooled_Age_Err = a.Weighted_Age_1_Err = 9;
    a.Mean_Age_Err = 9.0;
    a.Skewness = 9.0;
    a.Kurtosis = 9.0;
    a.Chi_Square = 9.0;
    a.Central_Age = 9;
    s->chi.Chi_R = 9;
    XY_Plot_Data& xy = s->xyData;
    xy.XY_Max_X = xy.XY_Max_Y = xy.XY_Sum_X = xy.XY_Sum_X2 = xy.XY_Sum_Y = xy.XY_Sum_Y2 = xy.XY_Sum_XY = 9;
    xy.XY_Label_X = "RhoI";
    xy.XY_Label_Y = "RhoS";
    s->xyRule.XY_Distinction = 2;
    s->xyRule.XY_Distinct_Prop = "Shape";
    s->xyRule.XY_Distinct_Value = "E";
    // The curves are filled from position 0, so the tests can show that closing clears from
    // position 1 and leaves 0. The fixed spectrum uses 4 so that it can be told apart from the
    // other curves.
    for (int l = 0; l <= kSpectrumLast; ++l) {
        s->spectrum.Spe_Curve[l] = s->spectrum.Spe_Curve_2[l] = s->spectrum.Spe_Cum_2[l] = 3;
        s->spectrum.Chi_Curve[l] = s->spectrum.Chi_Cum[l] = 3;
        s->fixedSpectrum.Fix_Curve[l] = s->fixedSpectrum.Fix_Cum[l] = 4;
    }
    // Bar counts are set from 0 to 1000. The cases show that Bar_Counts 1 and 250 are cleared
    // while 0 and 251 keep their 6.
    for (int k = 0; k <= 1000; ++k) s->bars.Bar_Counts[k] = s->bars.Bar_Counts_2[k] = 6;
    s->composite.Comp_File_Count = 2;
    s->composite.Comp_File_List = "a.apa + b.apa";
    // Three spectrum cut positions are set: entries 1 and 2 are cleared and entry 0 is kept.
    s->cursors.Spe_Cut_X = {8, 8, 8};
    s->cursors.RAD_Cut_X = s->cursors.RAD_Cut_Y = s->cursors.RAD_Cut_X_Prev = s->cursors.RAD_Cut_Y_Prev = 8;
    s->radial.RAD_Labels_Shown = true;
    return s;
}

struct ValueCase {
    const char* field;
    // get reads one field as a double, and field names it in the failure output.
    std::function<double(const Adatok1&)> get;
    double expected;
};

class CloseAllSets : public ::testing::TestWithParam<ValueCase> {};

// Each case closes its own freshly loaded state, so no case depends on another.
TEST_P(CloseAllSets, Value) {
    auto s = loadedState();
    MainRecordingPort port;
    ADATOK1::CloseAll(*s, port);
    EXPECT_EQ(GetParam().get(*s), GetParam().expected) << GetParam().field;
}

// The macro turns the expression into the field name and converts any numeric, boolean or Value
// field to double. For example, First_Stat_Run set to true compares as 1.
#define V(expr, expected) ValueCase{#expr, [](const Adatok1& s) { return double(s.expr); }, expected}
// These rows cover cleared values, two resets to non-zero defaults (First_Stat_Run to 1, Spe_StDev
// to 1) and, after the marker comment, values that closing leaves in place.
INSTANTIATE_TEST_SUITE_P(
    Steps, CloseAllSets,
    ::testing::Values(
        V(flags.Data_Changed, 0), V(lengths.N_Lengths, 0), V(lengths.Len_Value[2], 0), V(lengthPlot.Len_Hist[14], 0),
        V(lengthPlot.Len_Max_Count, 0), V(second.N_Crystals_First, 0), V(second.N_Crystals_2, 0),
        V(second.Rho_D_2, 0), V(editorGrid.N_Rows, 0), V(spectrum.Spe_Curve_2[1], 0), V(spectrum.Spe_Curve_2[605], 0),
        V(spectrum.Spe_Cum_2[300], 0), V(spectrum.Chi_Curve[1], 0), V(spectrum.Chi_Cum[605], 0),
        V(calibration.Rho_D, 0), V(grains.N_Accepted, 0), V(flags.First_Stat_Run, 1), V(flags.Recalc_Pending, 0),
        V(flags.Save_Selected, 0), V(spectrum.Spe_Pct_False, 0), V(flags.Data_State, 0),
        V(xyOptions.XY_Plot_Count, 0), V(stats.Sum_Area, 0), V(stats.Sum_Ns, 0), V(stats.Sum_Ni, 0),
        V(stats.Mean_U, 0), V(stats.U_Rel_SD, 0), V(ages.Ratio_Sum, 0), V(stats.Sum_W_RhoI, 0),
        V(ages.Pooled_Age, 0), V(ages.Mean_Age, 0), V(ages.Weighted_Age_1, 0), V(ages.Pooled_Age_Err, 0),
        V(ages.Weighted_Age_1_Err, 0), V(stats.Sum_Ns_Plus_Ni, 0),
        V(stats.Central_Sum_W, 0), V(stats.Central_Sum_WD2, 0), V(stats.Central_Sum_WY, 0),
        V(ages.Chi_Square.toNumber(), 0), V(chi.Chi_R, 0), V(xyData.XY_Max_Y, 0), V(xyData.XY_Max_X, 0),
        V(xyData.XY_Sum_X, 0), V(xyData.XY_Sum_X2, 0), V(xyData.XY_Sum_Y, 0), V(xyData.XY_Sum_Y2, 0),
        V(xyData.XY_Sum_XY, 0), V(stats.Round_Max, 0), V(grains.N_Zero_Ns, 0), V(calibration.Glass_Index, 0),
        V(calibration.Mineral_Index, 0), V(calibration.Zeta, 0), V(calibration.Zeta_Err, 0),
        V(calibration.Grid_Area, 0), V(calibration.Nd, 0), V(speOptions.Spe_StDev, 1), V(grains.Gr_Ns[1], 0),
        V(grains.Gr_Ni[300], 0), V(grains.Gr_Area[150], 0), V(grains.Gr_RhoI[2], 0), V(grains.Gr_RhoS[2], 0),
        V(grains.Reject_Flag[35], 0), V(grains.Gr_U[3], 0), V(grains.Gr_Age[4], 0), V(grains.Gr_Age_Err[5], 0),
        V(grains.Gr_Ratio_W[6], 0), V(grains.Gr_Ns_Plus_Ni[7], 0), V(grains.Gr_Ns_Frac[8], 0),
        V(grains.Gr_Central_W[9], 0), V(xyData.XY_Val_X[10].toNumber(), 0), V(xyData.XY_Val_Y[300].toNumber(), 0),
        V(bars.Bar_Counts[1], 0), V(bars.Bar_Counts[250], 0), V(bars.Bar_Counts_2[125], 0),
        V(xyRule.XY_Distinction, 0), V(composite.Comp_File_Count, 0), V(grains.N_Crystals, 0),
        V(stats.Unit_Ratio_Age, 0), V(cursors.Spe_Cut_X[1], 0), V(cursors.Spe_Cut_X[2], 0), V(cursors.RAD_Cut_X, 0),
        V(cursors.RAD_Cut_Y, 0), V(cursors.RAD_Cut_X_Prev, 0), V(cursors.RAD_Cut_Y_Prev, 0),
        V(radial.RAD_Labels_Shown, 0),
        // kept: the next load overwrites them before use
        V(grains.Gr_Label[3], 1.003), V(spectrum.Spe_Curve[10], 3), V(spectrum.Stat_Age[10], 12),
        V(bars.Bar_Counts[251], 6), V(bars.Bar_Counts[0], 6), V(stats.Pooled_RhoS, 9), V(ages.Central_Age, 9),
        V(cursors.Spe_Cut_X[0], 8), V(spectrum.Spe_Curve_2[0], 3)));
#undef V

struct TextCase {
    const char* field;
    // Reads one field as text, so string fields and Value fields read with toText compare alike.
    std::function<std::string(const Adatok1&)> get;
    const char* expected;
};

class CloseAllSetsText : public ::testing::TestWithParam<TextCase> {};

// Same pattern as the numeric cases, for fields read as text.
TEST_P(CloseAllSetsText, Text) {
    auto s = loadedState();
    MainRecordingPort port;
    ADATOK1::CloseAll(*s, port);
    EXPECT_EQ(GetParam().get(*s), GetParam().expected) << GetParam().field;
}

// Value fields go through toText inside the expression, so the macro only wraps the result in
// std::string.
#define T(expr, expected) TextCase{#expr, [](const Adatok1& s) { return std::string(s.expr); }, expected}
// The length statistics reset to "0" rather than empty, the file names reset to "Untitled" and
// "Untitled.dat", and the grid sums read as empty text.
INSTANTIATE_TEST_SUITE_P(
    Steps, CloseAllSetsText,
    ::testing::Values(T(files.Len_File_Name, ""), T(lengths.Len_Comment, ""), T(lengthPlot.Len_Mean, "0"),
                      T(lengthPlot.Len_SD, "0"), T(lengthPlot.Len_SE, "0"), T(second.Locality_2, ""),
                      T(second.Sample_Code_2, ""), T(second.Petrography_2, ""), T(second.Stratigraphy_2, ""),
                      T(second.Sample_Irr_Code_2, ""), T(second.Observer_2, ""), T(second.Count_Date_2, ""),
                      T(second.Microscope_2, ""), T(editorGrid.Grid_Sum_Ns.toText(), ""),
                      T(editorGrid.Grid_Sum_Ni.toText(), ""), T(header.Locality, ""), T(header.Sample_Code, ""),
                      T(header.Petrography, ""), T(header.Stratigraphy, ""), T(header.Sample_Irr_Code, ""),
                      T(header.Observer, ""), T(header.Count_Date, ""), T(header.Microscope, ""),
                      T(files.Dlg_File_Name, "Untitled"), T(files.Data_File_Name, "Untitled.dat"),
                      T(lengths.Len_KinPar[1], ""), T(lengths.Len_Angle[300], ""), T(xyRule.XY_Distinct_Prop, ""),
                      T(xyRule.XY_Distinct_Value, ""), T(xyData.XY_Label_X, ""), T(xyData.XY_Label_Y, ""),
                      // kept
                      T(calibration.Mineral_Name, "Apatite"), T(files.Second_File_Name, "b.apa"),
                      T(composite.Comp_File_List, "a.apa + b.apa"), T(editorGrid.Grid_Cells[0][1].toText(), "cell"),
                      T(editorGrid.Grid_Cells[14][1].toText(), "cell"),
                      T(editorGrid.Grid_Cells[5][0].toText(), "head")));
#undef T

// Not defined until the next sample has more than three grains: nothing of the closed
// sample may show with a smaller one.
TEST(CloseAll, EmptiesTheMeanAgeErrorSkewnessAndKurtosis) {
    // These three values must be empty, not zero, so that no stale or zero figure shows before a
    // new sample can define them.
    auto s = loadedState();
    MainRecordingPort port;
    ADATOK1::CloseAll(*s, port);
    EXPECT_TRUE(s->ages.Mean_Age_Err.isEmpty());
    EXPECT_TRUE(s->ages.Skewness.isEmpty());
    EXPECT_TRUE(s->ages.Kurtosis.isEmpty());
}

TEST(CloseAll, EmptiesOptionalParametersAndEditorColumnsOneToThirteen) {
    auto s = loadedState();
    MainRecordingPort port;
    ADATOK1::CloseAll(*s, port);
    // The comparison is against an empty text Value, so a numeric zero left in the field would
    // fail.
    const Value emptyText{std::string()};
    // Grain 35 is the last loaded grain and 300 lies past it, so the clearing must reach slots
    // beyond N_Crystals.
    for (int i : {1, 35, 300}) {
        const Grain_Record& g = s->grains;
        for (const Value* v : {&g.Gr_Cl[i], &g.Gr_F[i], &g.Gr_Length[i], &g.Gr_Dpar[i], &g.Gr_Shape[i],
                               &g.Gr_Colour[i], &g.Gr_Zoning[i], &g.Gr_Goodness[i], &g.Gr_Comment[i]})
            EXPECT_EQ(*v, emptyText);
        // Only columns 1 to 13 are emptied; columns 0 and 14 keep their text, as the text cases
        // check.
        for (int c = 1; c <= 13; ++c) EXPECT_EQ(s->editorGrid.Grid_Cells[c][i], emptyText);
    }
}

// ---- Controls -------------------------------------------------------------------------

struct ControlCase {
    const char* control;
    // kind selects which map of the port is checked: caption is used only for Caption, state only
    // for Visible and Enabled.
    enum Kind { Caption, Visible, Enabled } kind;
    std::string caption;
    bool state;
};

class CloseAllControls : public ::testing::TestWithParam<ControlCase> {};

TEST_P(CloseAllControls, State) {
    auto s = loadedState();
    MainRecordingPort port;
    // The captions are preset to "old", so a caption that closing blanks can be told apart from
    // one it never set.
    for (const char* c : {"lblData(0)", "lblData(19)", "lblData(35)", "lblData(38)", "lblData(39)", "lblWhat(5)",
                          "lblXYwarn3", "lblSP(2)", "lblSpe3", "Frame1", "lblLENaver", "lblLENfile"})
        port.setCaption(c, "old");
    // lblData(36) is preset and expected to keep "kept", showing that closing leaves this caption
    // alone.
    port.setCaption("lblData(36)", "kept");
    ADATOK1::CloseAll(*s, port);
    const ControlCase& c = GetParam();
    switch (c.kind) {
    case ControlCase::Caption:
        // ASSERT on the count, so a control that closing never touched fails here instead of
        // throwing from at().
        ASSERT_TRUE(port.captions.count(c.control)) << c.control;
        EXPECT_EQ(port.captions.at(c.control), c.caption) << c.control;
        break;
    case ControlCase::Visible:
        ASSERT_TRUE(port.visible.count(c.control)) << c.control;
        EXPECT_EQ(port.visible.at(c.control), c.state) << c.control;
        break;
    case ControlCase::Enabled:
        ASSERT_TRUE(port.enabled.count(c.control)) << c.control;
        EXPECT_EQ(port.enabled.at(c.control), c.state) << c.control;
        break;
    }
}

// Small builders for the three kinds; the field that a kind does not use gets a filler value.
ControlCase cap(const char* c, std::string t) { return {c, ControlCase::Caption, std::move(t), false}; }
ControlCase vis(const char* c, bool v) { return {c, ControlCase::Visible, "", v}; }
ControlCase ena(const char* c, bool e) { return {c, ControlCase::Enabled, "", e}; }

INSTANTIATE_TEST_SUITE_P(
    Steps, CloseAllControls,
    ::testing::Values(
        // length panel
        vis("frmLenOptions", false), cap("lblLENaver", ""), cap("lblLENn", ""), cap("lblLENse", ""),
        cap("lblLENfile", ""), cap("mnuFileItem(14)", "&Load Length File"), vis("pictLen", false),
        ena("mnuFileItem(14)", true), vis("pictInfo", false),
        // second file
        vis("lblInfo(4)", false), vis("lblInfo(5)", false), vis("Line2(0)", false),
        // header, result panel
        cap("Frame1", ""), cap("lblData(19)", ""), cap("lblData(27)", ""), cap("lblData(35)", ""),
        cap("lblData(38)", ""), cap("lblData(39)", ""), cap("lblData(36)", "kept"), vis("pictHideXY", false),
        vis("Frame1", true), vis("Frame2", true), vis("lblX", true), vis("lblY", true), vis("lblXrizsa", true),
        vis("lblYrizsa", true), vis("lblDataName(25)", false), vis("lblDataName(26)", false),
        vis("lblDataName(27)", false), cap("lblXYwarn1", ""), vis("lblXYwarn1", false), cap("lblXYwarn2", ""),
        vis("lblXYwarn2", false), cap("lblXYwarn3", ""), vis("Line3", false), vis("Line4", false),
        cap("lblXYwarn4", ""), vis("lblXYwarn4", false), cap("lblSP(2)", ""), vis("lblSP(2)", false),
        vis("lblSP(3)", false), vis("lblSP(4)", false), vis("lblSPProc(0)", false), vis("lblSPProc(1)", false),
        vis("lblSPCut(0)", false), vis("lblSPCut(1)", false),
        // menus and the zeta window
        ena("mnuFileItem(0)", true), ena("mnuFileItem(2)", false), ena("mnuFileItem(15)", false),
        ena("mnuCompareItem(1)", false), ena("mnuExportItem(4)", true), ena("mnuReject", false),
        ena("mnuCalcItem(4)", false), ena("frmZeta.cmdActual", false),
        // radial plot
        vis("lblRADcentr", false), vis("lblRADcentVal", false), vis("lblRADma", false), vis("lblRADhor", false),
        vis("lblRADout", false), vis("frameDist", false), vis("frameProp", false), vis("lblVan_e(0)", false),
        vis("lblVan_e(4)", false), vis("lblRX(0)", false), vis("lblRX(9)", false), vis("lblRY(4)", false),
        vis("lblRAD(0)", false), vis("lblRAD(9)", false),
        // header row, axes, spectrum labels
        cap("lblWhat(0)", ""), cap("lblWhat(5)", ""), cap("lblData(0)", ""), cap("lblData(10)", ""),
        cap("lblXrizsa", ""), cap("lblYrizsa", ""), cap("lblX", ""), cap("lblY", ""), cap("lblSP(1)", ""),
        cap("lblSpe1", ""), cap("lblSpe3", ""), cap("lblSpe10", ""), cap("lblSpe100", ""), cap("lblSpe1000", ""),
        cap("lblBARside", ""),
        // statistics and option windows
        vis("frmAccu", false), vis("frmCHI_SQ", false), vis("frmRADOptions", false), vis("frmSpectOptions", false),
        vis("frmXYOptions", false)));

// Each plot area is cleared exactly once, recorded as "cls " followed by its name.
TEST(CloseAll, ClearsThePlotAreasAndSetsTheXYOptionsHeight) {
    auto s = loadedState();
    MainRecordingPort port;
    ADATOK1::CloseAll(*s, port);
    for (const char* p : {"pictXY", "pictSPE", "pictBAR", "pictVertBar", "pictRAD"})
        EXPECT_EQ(std::count(port.calls.begin(), port.calls.end(), std::string("cls ") + p), 1) << p;
    // The spectrum options window is resized only when the fixed spectrum is deleted. loadedState
    // sets no fixed spectrum, so no height is set and no question is asked.
    EXPECT_EQ(port.heights.at("frmXYOptions"), 5904);
    EXPECT_EQ(port.heights.count("frmSpectOptions"), 0u);
    EXPECT_TRUE(port.messages.empty());
    // Closing ends with the menus of nothing loaded.
    const MenuProfile closedMenus = menus::closed(false);
    for (const auto& [control, enabled] : closedMenus.states()) EXPECT_EQ(port.enabled.at(control), enabled);
}

// ---- Fixed spectrum ----------------------------------------------------------------------

const MessageRequest kQuestion{"Delete also the fixed age spectrum ?", std::string("TOTAL CLOSING ?"), MsgIcon::None,
                               MsgButtons::YesNo, 1};

// The queued Yes answers the "total closing" question. The fixed spectrum is then cleared from
// position 1 to 605, its window is resized to 5700, and its info labels are blanked and hidden.
TEST(CloseAll, FixedSpectrumDeletedOnYes) {
    auto s = loadedState();
    s->fixedSpectrum.Fix_N = 12;
    MainRecordingPort port;
    port.answers.push_back(MsgAnswer::Yes);
    ADATOK1::CloseAll(*s, port);
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0], kQuestion);
    EXPECT_EQ(s->fixedSpectrum.Fix_N, 0);
    EXPECT_EQ(s->fixedSpectrum.Fix_Curve[1], 0);
    EXPECT_EQ(s->fixedSpectrum.Fix_Curve[605], 0);
    EXPECT_EQ(s->fixedSpectrum.Fix_Cum[400], 0);
    EXPECT_EQ(s->fixedSpectrum.Fix_Curve[0], 4);  // position 0 is never used
    EXPECT_EQ(port.heights.at("frmSpectOptions"), 5700);
    EXPECT_EQ(port.caption("frmSpectOptions.Label4"), "0");
    EXPECT_EQ(port.caption("frmSpectOptions.Label5"), "0");
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(port.captions.at("lblInfo(" + std::to_string(i) + ")"), "");
    EXPECT_FALSE(port.visible.at("lblInfo(0)"));
    EXPECT_FALSE(port.visible.at("Line1(0)"));
    EXPECT_FALSE(port.visible.at("pictInfo"));
    EXPECT_TRUE(port.enabled.at("mnuFileItem(14)"));
}

// With No, the fixed spectrum and its info picture stay. The length-file and second-file menu
// items are disabled instead of the usual enabling of the length-file item.
TEST(CloseAll, FixedSpectrumKeptOnNo) {
    auto s = loadedState();
    s->fixedSpectrum.Fix_N = 12;
    MainRecordingPort port;
    port.answers.push_back(MsgAnswer::No);
    ADATOK1::CloseAll(*s, port);
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(s->fixedSpectrum.Fix_N, 12);
    EXPECT_EQ(s->fixedSpectrum.Fix_Curve[100], 4);
    EXPECT_EQ(port.heights.count("frmSpectOptions"), 0u);
    EXPECT_EQ(port.captions.count("lblInfo(1)"), 0u);
    EXPECT_TRUE(port.visible.at("pictInfo"));
    EXPECT_FALSE(port.enabled.at("mnuFileItem(14)"));
    EXPECT_FALSE(port.enabled.at("mnuFileItem(2)"));
}

// Two answers are queued for two closings: the question is asked again each time because the fixed
// spectrum is still there.
TEST(CloseAll, ClosingAgainAsksAgainWhileTheFixedSpectrumStays) {
    auto s = loadedState();
    s->fixedSpectrum.Fix_N = 12;
    MainRecordingPort port;
    port.answers = {MsgAnswer::No, MsgAnswer::No};
    ADATOK1::CloseAll(*s, port);
    ADATOK1::CloseAll(*s, port);
    EXPECT_EQ(port.messages.size(), 2u);
    EXPECT_EQ(s->flags.Data_State, 0);
    EXPECT_FALSE(port.enabled.at("mnuFileItem(14)"));
}

// ---- Radial plot grain numbers ---------------------------------------------------------

struct LabelCase {
    int radLabels;
    int tableIndex;
    bool shown;
    // hidesNumbers is true when the lblRL labels of the closed sample must receive a visibility
    // setting.
    bool hidesNumbers;
};

class CloseAllGrainNumbers : public ::testing::TestWithParam<LabelCase> {};

// Only the row with RAD_Labels 1, Table_Index 0 and labels shown hides the numbers. Any other
// RAD_Labels, a non-zero table index or labels not shown leaves them untouched.
TEST_P(CloseAllGrainNumbers, HiddenOnlyWhenShownOutsideATableRun) {
    auto s = loadedState();
    s->settings.RAD_Labels = GetParam().radLabels;
    s->flags.Table_Index = GetParam().tableIndex;
    s->radial.RAD_Labels_Shown = GetParam().shown;
    MainRecordingPort port;
    // The grain numbers the radial plot made at run time for the sample's grains.
    port.knownControls = [](const std::string& name) { return mainWindowHas(name) || name.rfind("lblRL(", 0) == 0; };
    ADATOK1::CloseAll(*s, port);
    // Grains 1 and 35 span the 35 loaded grains, and label 36 must stay untouched.
    EXPECT_EQ(port.visible.count("lblRL(1)") == 1, GetParam().hidesNumbers);
    EXPECT_EQ(port.visible.count("lblRL(35)") == 1, GetParam().hidesNumbers);
    EXPECT_EQ(port.visible.count("lblRL(36)"), 0u);  // only the grains of the closed sample
    // The shown flag ends false in every row, whether or not the labels were hidden.
    EXPECT_FALSE(s->radial.RAD_Labels_Shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, CloseAllGrainNumbers,
                         ::testing::Values(LabelCase{1, 0, true, true}, LabelCase{0, 0, true, false},
                                           LabelCase{1, 1, true, false}, LabelCase{1, 0, false, false},
                                           LabelCase{1, 3, false, false}));

// ---- Zeta label and enlarged radial plot --------------------------------------------------

TEST(CloseAll, ZetaLabelStyleFollowsZetaFrom) {
    // Zeta_From 1 sets both style flags of lblData(17), and 0 clears both.
    for (int zetaFrom : {0, 1}) {
        auto s = loadedState();
        s->settings.Zeta_From = zetaFrom;
        MainRecordingPort port;
        ADATOK1::CloseAll(*s, port);
        const auto style = port.fontStyles.at("lblData(17)");
        EXPECT_EQ(style.first, zetaFrom == 1);
        EXPECT_EQ(style.second, zetaFrom == 1);
    }
}

// A closed enlarged radial plot goes back to its normal bounds, scale and label font sizes, and
// its cover is hidden.
TEST(CloseAll, EnlargedRadialPlotGoesBack) {
    auto s = loadedState();
    s->radOptions.RAD_Big = 1;
    MainRecordingPort port;
    ADATOK1::CloseAll(*s, port);
    EXPECT_EQ(s->radOptions.RAD_Big, 0);
    EXPECT_EQ(port.bounds.at("pictRAD"), (std::vector<int>{2175, 4080, 3920, 3920}));
    EXPECT_EQ(port.userScales.at("pictRAD"), (std::vector<double>{-10, 110, 130, -130}));
    EXPECT_EQ(port.fontSizes.at("lblRADcentr"), 9);
    EXPECT_EQ(port.fontSizes.at("lblRADhor"), 8);
    EXPECT_EQ(port.fontSizes.at("lblRADma"), 8);
    EXPECT_FALSE(port.visible.at("pictBigCover"));
}

// Without the enlargement, closing neither moves the plot nor touches its cover.
TEST(CloseAll, NormalRadialPlotIsNotMoved) {
    auto s = loadedState();
    MainRecordingPort port;
    ADATOK1::CloseAll(*s, port);
    EXPECT_EQ(port.bounds.count("pictRAD"), 0u);
    EXPECT_EQ(port.visible.count("pictBigCover"), 0u);
}

// Settings, paths and plot options survive closing. Lambda_D, which neither this test nor
// loadedState sets, keeps the value Main gave it.
TEST(CloseAll, KeepsSettingsAndPlotOptions) {
    auto s = loadedState();
    s->settings.Bar_Width = 20;
    s->settings.Irr_Last = 0;
    s->settings.Irr_Code[0] = "IRR1";
    s->files.Default_Path = "C:\\work";
    s->files.Set_File_Name = "SV-BASE.SET";
    s->radOptions.RAD_Font_Size = 12;
    s->xyOptions.XY_Vert_Par = 9;
    s->lengthPlot.Len_Classes = 40;
    s->speOptions.Spe_Weighted = 1;
    MainRecordingPort port;
    ADATOK1::CloseAll(*s, port);
    EXPECT_EQ(s->settings.Bar_Width, 20);
    EXPECT_EQ(s->settings.Irr_Code[0], "IRR1");
    EXPECT_EQ(s->files.Default_Path, "C:\\work");
    EXPECT_EQ(s->files.Set_File_Name, "SV-BASE.SET");
    EXPECT_EQ(s->radOptions.RAD_Font_Size, 12);
    EXPECT_EQ(s->xyOptions.XY_Vert_Par, 9);
    EXPECT_EQ(s->lengthPlot.Len_Classes, 40);
    EXPECT_EQ(s->speOptions.Spe_Weighted, 1);
    EXPECT_EQ(s->calibration.Lambda_D, 1.55125e-10);
}

// N_Lengths is 2, so only tracks 1 and 2 are cleared and track 3 keeps 13.
TEST(CloseLengthFile, ClearsOnlyTheLoadedTracks) {
    Adatok1 s;
    s.lengths.N_Lengths = 2;
    s.lengths.Len_Value[1] = s.lengths.Len_Value[2] = s.lengths.Len_Value[3] = 13;
    s.lengths.Len_KinPar[2] = "x";
    s.lengthPlot.Len_Hist[20] = 1;
    s.lengthPlot.Len_Hist[21] = 1;
    MainRecordingPort port;
    ADATOK1::CloseLengthFile(s, port);
    EXPECT_EQ(s.lengths.Len_Value[2], 0);
    EXPECT_EQ(s.lengths.Len_Value[3], 13);  // beyond the loaded tracks
    EXPECT_EQ(s.lengths.Len_KinPar[2], "");
    // Only part of the histogram is cleared: bin 20 goes to zero while bin 21 keeps its count.
    EXPECT_EQ(s.lengthPlot.Len_Hist[20], 0);
    EXPECT_EQ(s.lengthPlot.Len_Hist[21], 1);
    EXPECT_EQ(port.caption("mnuFileItem(14)"), "&Load Length File");
    // Unlike CloseAll, closing only the length file sets no menu enabled state.
    EXPECT_TRUE(port.enabled.empty());
}

}  // namespace
}  // namespace ft
