/*
 * Returns the program to its no-sample state. CloseAll clears each group of the program-wide state
 * tied to the open sample. It also resets the main window's labels, plots, menus and option
 * windows by control name through the port, with array elements named by elementName. The fixed
 * spectrum is the one part the user may keep; closeFixedSpectrum asks, and its answer selects the
 * closed-state menu profile. CloseLengthFile clears the length data alone and runs first inside
 * CloseAll.
 */
#include "sarvel/sample/core/close_all.h"

#include <initializer_list>
#include <string>

#include "sarvel/sample/core/menu_profiles.h"
#include "platform/core/element_name.h"

namespace ft::ADATOK1 {

namespace {

void hide(MainWindowPort& port, std::initializer_list<const char*> controls) {
    for (const char* c : controls) port.setVisible(c, false);
}

// Both bounds are inclusive, so first 0 and last 9 hide ten elements.
void hideRange(MainWindowPort& port, const char* control, int first, int last) {
    for (int i = first; i <= last; ++i) port.setVisible(elementName(control, i), false);
}

void emptyRange(MainWindowPort& port, const char* control, int first, int last) {
    for (int i = first; i <= last; ++i) port.setCaption(elementName(control, i), "");
}

void zeroCurve(SpectrumCurve& c) {
    // Only indices 1 to kSpectrumLast are zeroed.
    for (int l = 1; l <= kSpectrumLast; ++l) c[l] = 0;
}

const MessageRequest kFixedSpectrumQuestion{"Delete also the fixed age spectrum ?", std::string("TOTAL CLOSING ?"),
                                            MsgIcon::None, MsgButtons::YesNo, 1};

// Returns whether the fixed spectrum stays.
bool closeFixedSpectrum(Adatok1& s, MainWindowPort& port) {
    // With no fixed spectrum nothing is asked, and nothing stays.
    if (s.fixedSpectrum.Fix_N <= 0) return false;
    // Yes deletes the spectrum: both curves are zeroed, the options window goes back to its height
    // and the counts and info labels are emptied.
    if (port.message(kFixedSpectrumQuestion) == MsgAnswer::Yes) {
        zeroCurve(s.fixedSpectrum.Fix_Curve);
        zeroCurve(s.fixedSpectrum.Fix_Cum);
        port.setHeight("frmSpectOptions", 5700);
        port.setCaption("frmSpectOptions.Label4", "0");
        port.setCaption("frmSpectOptions.Label5", "0");
        s.fixedSpectrum.Fix_N = 0;
        emptyRange(port, "lblInfo", 0, 3);
        hide(port, {"lblInfo(0)", "Line1(0)"});
        return false;
    }
    // Keeping the spectrum overrides the two lines CloseAll ran just before this call: the
    // length-file item is disabled again and the info picture is shown again. So this call must
    // follow them.
    port.setEnabled("mnuFileItem(14)", false);
    port.setVisible("pictInfo", true);  // it keeps showing the fixed spectrum
    return true;
}

void clearSecondFile(Adatok1& s, MainWindowPort& port) {
    Second_File_Info& f = s.second;
    f.N_Crystals_First = 0;
    f.N_Crystals_2 = 0;
    for (std::string* t : {&f.Locality_2, &f.Sample_Code_2, &f.Petrography_2, &f.Stratigraphy_2,
                           &f.Sample_Irr_Code_2, &f.Observer_2, &f.Count_Date_2, &f.Microscope_2})
        t->clear();
    f.Rho_D_2 = 0;
    // The editor grid's sums become empty text and its row count zero together with the second
    // file.
    s.editorGrid.Grid_Sum_Ns = std::string();
    s.editorGrid.Grid_Sum_Ni = std::string();
    s.editorGrid.N_Rows = 0;
    hide(port, {"lblInfo(4)", "lblInfo(5)", "Line2(0)"});
}

void clearHeader(Adatok1& s, MainWindowPort& port) {
    Sample_Header& h = s.header;
    for (std::string* t : {&h.Locality, &h.Sample_Code, &h.Petrography, &h.Stratigraphy, &h.Sample_Irr_Code,
                           &h.Observer, &h.Count_Date, &h.Microscope})
        t->clear();
    s.calibration.Rho_D = 0;
    port.setCaption("Frame1", "");
}

// Zeroes the sums and results of the statistics, the ages and the X-Y plot, so that nothing
// carries over into the next sample's first run.
void clearResults(Adatok1& s) {
    Sample_Stats& st = s.stats;
    Age_Statistics& a = s.ages;
    XY_Plot_Data& xy = s.xyData;
    st.Sum_Area = st.Sum_Ns = st.Sum_Ni = 0;
    st.Mean_U = st.U_Rel_SD = 0;
    a.Ratio_Sum = 0;
    st.Sum_W_RhoI = 0;
    a.Pooled_Age = a.Mean_Age = a.Weighted_Age_1 = 0;
    a.Pooled_Age_Err = a.Weighted_Age_1_Err = 0;
    clearAgeSpread(a);  // no earlier sample's spread may show with the next one
    st.Sum_Ns_Plus_Ni = 0;
    st.Central_Sum_W = st.Central_Sum_WD2 = st.Central_Sum_WY = 0;
    a.Chi_Square = 0.0;
    s.chi.Chi_R = 0;
    xy.XY_Max_Y = xy.XY_Max_X = 0;
    xy.XY_Sum_X = xy.XY_Sum_X2 = xy.XY_Sum_Y = xy.XY_Sum_Y2 = xy.XY_Sum_XY = 0;
    st.Round_Max = 0;
    s.grains.N_Zero_Ns = 0;
}

void clearCalibration(Adatok1& s) {
    Calibration_Record& c = s.calibration;
    c.Glass_Index = 0;
    c.Mineral_Index = 0;
    c.Zeta = 0;
    c.Zeta_Err = 0;
    c.Grid_Area = 0;
    c.Nd = 0;
    s.speOptions.Spe_StDev = 1;
}

void clearGrains(Adatok1& s) {
    Grain_Record& g = s.grains;
    // Descriptive grain fields and grid cells become an empty text rather than a number.
    const Value emptyText{std::string()};
    // Clears every slot up to kMaxGrains, not only the N_Crystals in use, so no value from a
    // larger earlier sample survives.
    for (int i = 1; i <= kMaxGrains; ++i) {
        g.Gr_Ns[i] = g.Gr_Ni[i] = 0;
        g.Gr_Area[i] = 0;
        g.Gr_RhoI[i] = g.Gr_RhoS[i] = 0;
        g.Reject_Flag[i] = 0;
        g.Gr_U[i] = g.Gr_Age[i] = g.Gr_Age_Err[i] = 0;
        g.Gr_Ratio_W[i] = g.Gr_Ns_Plus_Ni[i] = g.Gr_Ns_Frac[i] = g.Gr_Central_W[i] = 0;
        s.xyData.XY_Val_X[i] = 0.0;
        s.xyData.XY_Val_Y[i] = 0.0;
        for (Value* v : {&g.Gr_Cl[i], &g.Gr_F[i], &g.Gr_Length[i], &g.Gr_Dpar[i], &g.Gr_Shape[i], &g.Gr_Colour[i],
                         &g.Gr_Zoning[i], &g.Gr_Goodness[i], &g.Gr_Comment[i]})
            *v = emptyText;
        s.lengths.Len_KinPar[i].clear();
        s.lengths.Len_Angle[i].clear();
    }
    // All 13 grid columns, for every row.
    for (int c = 1; c <= 13; ++c)
        for (int r = 1; r <= kMaxGrains; ++r) s.editorGrid.Grid_Cells[c][r] = emptyText;
    for (int k = 1; k <= kBarClasses; ++k) {
        s.bars.Bar_Counts[k] = 0;
        s.bars.Bar_Counts_2[k] = 0;
    }
}

void resetResultPanel(Adatok1& s, MainWindowPort& port) {
    emptyRange(port, "lblData", 19, 35);
    emptyRange(port, "lblData", 38, 39);
    // The bold and the italic of lblData(17) both follow whether Zeta_From is 1.
    const bool settingsZeta = s.settings.Zeta_From == 1;
    port.setFontStyle("lblData(17)", settingsZeta, settingsZeta);
    s.xyRule.XY_Distinct_Prop.clear();
    s.xyRule.XY_Distinct_Value.clear();
    s.xyRule.XY_Distinction = 0;

    port.setVisible("pictHideXY", false);
    // The X-Y frames and axis labels become visible again; resetAxesAndPlots empties their
    // captions afterwards.
    for (const char* c : {"Frame1", "Frame2", "lblX", "lblY", "lblXrizsa", "lblYrizsa"}) port.setVisible(c, true);
    hide(port, {"lblDataName(25)", "lblDataName(26)", "lblDataName(27)"});
    for (const char* c : {"lblXYwarn1", "lblXYwarn2"}) {
        port.setCaption(c, "");
        port.setVisible(c, false);
    }
    port.setCaption("lblXYwarn3", "");
    hide(port, {"Line3", "Line4"});
    port.setCaption("lblXYwarn4", "");
    port.setVisible("lblXYwarn4", false);
    port.setCaption("lblSP(2)", "");
    port.setVisible("lblSP(2)", false);
    hide(port, {"lblSP(3)", "lblSP(4)", "lblSPProc(0)", "lblSPProc(1)", "lblSPCut(0)", "lblSPCut(1)"});
}

void resetRadialLabels(Adatok1& s, MainWindowPort& port) {
    hide(port, {"lblRADcentr", "lblRADcentVal", "lblRADma", "lblRADhor", "lblRADout", "frameDist", "frameProp"});
    hideRange(port, "lblVan_e", 0, 4);
    // The grain numbers exist only after a radial plot with labels; a table run never
    // shows them.
    if (s.settings.RAD_Labels == 1 && s.flags.Table_Index < 1 && s.radial.RAD_Labels_Shown)
        hideRange(port, "lblRL", 1, s.grains.N_Crystals);
    // Reset after the test above, so a later close hides the grain labels only if a new radial
    // plot has shown them again.
    s.radial.RAD_Labels_Shown = false;
    hideRange(port, "lblRX", 0, 9);
    hideRange(port, "lblRY", 0, 4);
    hideRange(port, "lblRAD", 0, 9);
}

void resetAxesAndPlots(Adatok1& s, MainWindowPort& port) {
    emptyRange(port, "lblWhat", 0, 5);
    emptyRange(port, "lblData", 0, 19);
    for (const char* c : {"lblXrizsa", "lblYrizsa", "lblX", "lblY"}) port.setCaption(c, "");
    s.xyData.XY_Label_X.clear();
    s.xyData.XY_Label_Y.clear();
    // Clears what is drawn on each of the five plot pictures.
    for (const char* c : {"pictXY", "pictSPE", "pictBAR", "pictVertBar", "pictRAD"}) port.cls(c);
    for (const char* c : {"lblSP(1)", "lblSpe1", "lblSpe3", "lblSpe10", "lblSpe100", "lblSpe1000", "lblBARside"})
        port.setCaption(c, "");
}

// Back from the enlarged radial plot to its place in the window.
void shrinkRadialPlot(Adatok1& s, MainWindowPort& port) {
    // Acts only on the enlarged plot; the fixed bounds and user scale given here are its normal
    // place.
    if (s.radOptions.RAD_Big != 1) return;
    port.setBounds("pictRAD", 2175, 4080, 3920, 3920);
    port.setUserScale("pictRAD", -10, 110, 130, -130);
    port.setFontSize("lblRADcentr", 9);
    port.setFontSize("lblRADhor", 8);
    port.setFontSize("lblRADma", 8);
    port.setVisible("pictBigCover", false);
    s.radOptions.RAD_Big = 0;
}

}  // namespace

void CloseLengthFile(Adatok1& s, MainWindowPort& port) {
    port.setVisible("frmLenOptions", false);
    Length_Data& d = s.lengths;
    // Also capped at kMaxGrains, so an N_Lengths above the arrays never indexes past them.
    for (int i = 1; i <= d.N_Lengths && i <= kMaxGrains; ++i) {
        d.Len_Value[i] = 0;
        d.Len_KinPar[i].clear();
        d.Len_Angle[i].clear();
    }
    Length_Plot& p = s.lengthPlot;
    for (int i = 1; i <= 20; ++i) p.Len_Hist[i] = 0;
    d.N_Lengths = 0;
    p.Len_Max_Count = 0;
    // The length statistics are kept as text, so they are reset to "0" rather than emptied.
    p.Len_Mean = p.Len_SD = p.Len_SE = "0";
    s.files.Len_File_Name.clear();
    d.Len_Comment.clear();
    for (const char* c : {"lblLENaver", "lblLENn", "lblLENse", "lblLENfile"}) port.setCaption(c, "");
    // The caption of the length menu item goes back to the loading text.
    port.setCaption("mnuFileItem(14)", "&Load Length File");
    port.setVisible("pictLen", false);
}

void CloseAll(Adatok1& s, MainWindowPort& port) {
    s.flags.Data_Changed = false;
    // Runs first because it hides the length window and picture. The next two lines then reset the
    // length menu item and the info picture, which closeFixedSpectrum may turn back.
    CloseLengthFile(s, port);
    port.setEnabled("mnuFileItem(14)", true);
    port.setVisible("pictInfo", false);

    const bool fixedSpectrumRemains = closeFixedSpectrum(s, port);

    clearSecondFile(s, port);
    zeroCurve(s.spectrum.Spe_Curve_2);
    zeroCurve(s.spectrum.Spe_Cum_2);
    zeroCurve(s.spectrum.Chi_Curve);
    zeroCurve(s.spectrum.Chi_Cum);
    clearHeader(s, port);

    s.files.Dlg_File_Name = "Untitled";
    s.files.Data_File_Name = "Untitled.dat";
    port.setHeight("frmXYOptions", 5904);

    s.grains.N_Accepted = 0;
    s.flags.First_Stat_Run = true;
    s.flags.Recalc_Pending = false;
    s.flags.Save_Selected = false;  // a pending selected-only save belongs to the closed sample
    s.spectrum.Spe_Pct_False = false;
    s.flags.Data_State = dataState::kNothing;
    s.xyOptions.XY_Plot_Count = 0;

    clearResults(s);
    clearCalibration(s);
    clearGrains(s);
    resetResultPanel(s, port);
    // The closed-state menu profile depends on whether the fixed spectrum stayed.
    menus::closed(fixedSpectrumRemains).applyTo(port);
    port.setEnabled("frmZeta.cmdActual", false);
    resetRadialLabels(s, port);
    resetAxesAndPlots(s, port);
    shrinkRadialPlot(s, port);

    s.composite.Comp_File_Count = 0;
    // N_Crystals is zeroed only after resetRadialLabels, which still needs the old count to hide
    // the labels lblRL(1) to lblRL(N).
    s.grains.N_Crystals = 0;

    for (const char* w : {"frmAccu", "frmCHI_SQ", "frmRADOptions", "frmSpectOptions", "frmXYOptions"})
        port.setVisible(w, false);

    // The spectrum and radial cursors, with their previous positions, go back to 0.
    s.stats.Unit_Ratio_Age = 0;
    s.cursors.Spe_Cut_X[1] = 0;
    s.cursors.Spe_Cut_X[2] = 0;
    s.cursors.RAD_Cut_X = s.cursors.RAD_Cut_Y = 0;
    s.cursors.RAD_Cut_X_Prev = s.cursors.RAD_Cut_Y_Prev = 0;
}

}  // namespace ft::ADATOK1
