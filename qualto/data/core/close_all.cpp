/*
 * Empties a loaded sample and returns the main window to its empty state, and builds the empty
 * scratch state that readers fill. CloseAll first clears the simplex result panel, but only when
 * cmdClear is visible, then zeroes the sample values through clearSampleValues and its two
 * helpers. It then empties the info captions, clears the diagram boxes, hides the warnings,
 * disables the fit buttons and applies the menu switches of a closed data set. emptyDataSetFrom
 * works on a copy instead, so the live state stays as it is until a reader's load succeeds.
 */
#include "qualto/data/core/close_all.h"

#include "qualto/data/core/menu_states.h"

namespace ft::qto {

namespace {

// The current column of the simplex results and its first predecessor.
const char* const kSimplexCurrent[] = {"lblSIMP2m", "lblSIMP2sd", "lblSIMP1m",    "lblSIMP1sd",   "lblSIMPperc",
                                       "lblSIMP3m", "lblSIMP3sd", "lblSIMP2perc", "lblSIMP3perc", "lblSIMP_RMS"};
// Only these six predecessor captions are emptied; every "O" and "OO" label is hidden further down
// through the names in kSimplexColumn.
const char* const kSimplexPreviousEmptied[] = {"lblSIMP2mO",  "lblSIMP2sdO",  "lblSIMP1mO",
                                               "lblSIMP1sdO", "lblSIMPpercO", "lblSIMP_RMSO"};
// The current-column labels that are hidden, including the two weight labels and the
// Kolmogorov-Smirnov label, which have no captions emptied above.
const char* const kSimplexShownCurrent[] = {"lblSIMP2m",   "lblSIMP2sd",  "lblSIMP1m", "lblSIMP1sd", "lblSIMPperc",
                                            "lblSIMP_RMS", "lblSIMP_W1", "lblSIMP_W2", "lblSIMP_KS"};
// The labels of a result column without their ending "O" or "OO".
const char* const kSimplexColumn[] = {"lblSIMP1m",    "lblSIMP1sd",   "lblSIMPperc", "lblSIMP2m",  "lblSIMP2sd",
                                      "lblSIMP2perc", "lblSIMP3m",    "lblSIMP3sd",  "lblSIMP3perc",
                                      "lblSIMP_RMS",  "lblSIMP_W1",   "lblSIMP_W2",  "lblSIMP_KS"};

constexpr int kEmptyResultPanelHeight = 852;  // twips: the outline without result rows

// Captions are emptied before anything is hidden; the panel outline is then shrunk last, so no
// result row stays inside the frame.
void clearSimplexResults(QtoWindowPort& port) {
    for (const char* c : kSimplexCurrent) port.setCaption(c, "");
    for (const char* c : kSimplexPreviousEmptied) port.setCaption(c, "");
    port.setVisible("frameSIMPLEX", false);
    for (const char* c : kSimplexShownCurrent) port.setVisible(c, false);
    for (const char* c : kSimplexColumn) {
        // Each predecessor name is built by appending a suffix: "lblSIMP1m" gives "lblSIMP1mO" and
        // "lblSIMP1mOO".
        port.setVisible(std::string(c) + "O", false);
        port.setVisible(std::string(c) + "OO", false);
    }
    for (const char* c : {"lblQTOrizsa(10)", "lblQTOrizsa(3)", "lblERwarning", "lblNEGwarning", "cmdERwarning",
                          "cmdNEGwarning", "cmdClear", "cmdPs_Pu"})
        port.setVisible(c, false);
    // Puts the result outline back to the height it has with no result rows.
    port.setHeight("Shape1", kEmptyResultPanelHeight);
}

// Grain slots run from 1 to kMaxGrains, so slot 0 is left as it is; counts, area, densities,
// uranium, age, error and reject flag are zeroed in each slot.
void clearGrainSlots(QtoData& d) {
    Grain_Record& g = d.grains;
    Grain_Age_Set& a = d.ages;
    for (int i = 1; i <= kMaxGrains; ++i) {
        g.Gr_Ns[i] = 0;
        g.Gr_Ni[i] = 0;
        g.Gr_Area[i] = 0;
        g.Gr_RhoS[i] = 0;
        g.Gr_RhoI[i] = 0;
        g.Gr_U[i] = 0;
        a.Gr_Age[i] = 0;
        a.Gr_Age_Err[i] = 0;
        a.Reject_Flag[i] = 0;
    }
}

// fill covers the whole plot arrays, slot 0 included.
void clearPlotCopies(Grain_Age_Set& a) {
    a.Stat_Age.fill(0.0);
    a.Stat_Age_Err.fill(0.0);
}

}  // namespace

// Resets the header texts, the two file names, the grain counts, the chi-square sums and the
// calibration numbers, then every grain slot and the plot copies. Data_State becomes
// kNothingLoaded. The mineral and glass names are not changed here; only their indices are zeroed.
void clearSampleValues(QtoData& d) {
    Sample_Header& h = d.header;
    h.Locality.clear();
    h.Sample_Code.clear();
    h.Petrography.clear();
    h.Stratigraphy.clear();
    h.Sample_Irr_Code.clear();
    Calibration_Record& c = d.calibration;
    c.Rho_D = 0;
    d.files.Dlg_File_Name = "Untitled";
    d.files.Data_File_Name = "Untitled.dat";
    d.ages.N_Crystals = 0;
    d.ages.N_Accepted = 0;
    d.flags.Data_State = kNothingLoaded;
    d.chi.Sum_Ns = 0;
    d.chi.Sum_Ni = 0;
    d.chi.Chi_Square = 0.0;
    d.ages.Round_Max = 0;
    d.ages.N_Zero_Ns = 0;
    c.Glass_Index = 0;
    c.Mineral_Index = 0;
    c.Zeta = 0;
    c.Zeta_Err = 0;
    c.Grid_Area = 0;
    c.Nd = 0;
    clearGrainSlots(d);
    clearPlotCopies(d.ages);
    d.flags.Pasted_Flag = false;
}

// Copies the whole state and then replaces the grain, age, header and chi-square records with
// default-constructed ones. The sample's calibration fields are emptied one by one, so any other
// calibration fields, the file names and the settings carry over from d.
QtoData emptyDataSetFrom(const QtoData& d) {
    QtoData s = d;
    s.grains = Grain_Record{};
    s.ages = Grain_Age_Set{};
    s.header = Sample_Header{};
    s.chi = Chi_Square_Work{};
    Calibration_Record& c = s.calibration;
    c.Mineral_Name.clear();
    c.Mineral_Index = 0;
    c.Glass_Name.clear();
    c.Glass_Index = 0;
    c.Zeta = 0;
    c.Zeta_Err = 0;
    c.Fluence = 0;
    c.Fluence_Err = 0;
    c.Rho_D = 0;
    c.Nd = 0;
    c.Grid_Area = 0;
    s.flags.Data_State = kNothingLoaded;
    // A reader sets its own file count; CSV loading, for example, sets 1.
    s.flags.Comp_File_Count = 0;
    return s;
}

namespace Qto_DATA {

// The window is reset in a fixed order: the result panel, then the data, then the captions and
// diagrams, and the menus last.
void CloseAll(QtoData& d, QtoWindowPort& port) {
    // A visible cmdClear is taken as the sign that a fit result is on screen; otherwise the panel
    // is already in its empty layout.
    if (port.isVisible("cmdClear")) clearSimplexResults(port);  // a fit result is on display

    clearSampleValues(d);
    for (int i = 0; i <= 4; ++i) port.setCaption("lblWhat(" + std::to_string(i) + ")", "");  // the date stays

    // Every diagram box is cleared, so no plot of the closed sample remains.
    for (const char* box : {"pictRhomb", "pictQto", "pictPerc", "pictSPE", "pictVertBar", "pictTRIO", "pict1", "pict2",
                            "pict3"})
        port.cls(box);
    for (const char* c : {"lblData(0)", "lblData(24)", "lblData(15)", "lblCOM1mx", "lblCOM2mx", "lbl1mi", "lbl2mi",
                          "lblRMS", "lblgSupr", "lblK_S", "lblSIMP1m", "lblSIMP1sd", "lblSIMPperc", "lblSIMP2m",
                          "lblSIMP2sd", "lblSIMP3m", "lblSIMP3sd", "lblSIMP2perc", "lblSIMP3perc", "lblSIMP_RMS",
                          "lblMax", "lblMAXalul"})
        port.setCaption(c, "");
    for (const char* c : {"lblSIMP1mO", "lblSIMP1sdO", "lblSIMPpercO", "lblSIMP2mO", "lblSIMP2sdO", "lblSIMP3mO",
                          "lblSIMP3sdO", "lblSIMP2percO", "lblSIMP3percO", "lblSIMP_RMSO", "lblQTOrizsa(10)",
                          "lblLOWnumber", "lblERwarning", "cmdERwarning", "lblNEGwarning", "cmdNEGwarning"})
        port.setVisible(c, false);
    // lblZERO is both emptied and hidden; ShowSampleInfo shows it again only when the next sample
    // has grains without spontaneous tracks.
    port.setCaption("lblZERO", "");
    port.setVisible("lblZERO", false);
    port.setCaption("lblBARside", "");
    // The fit stays disabled until endOfLoad enables cmdSimplex for the next data set.
    port.setEnabled("cmdPrevi", false);
    port.setEnabled("cmdSimplex", false);
    for (const char* c : {"txtMean1", "txtSD1", "txtMean2", "txtSD2", "txtPercent", "txtMean3", "txtSD3", "txtPercent2",
                          "txtPercent3"})
        port.setCaption(c, "");
    applyMenuSwitches(port, menuSwitches(MenuMoment::DataClosed));
}

}  // namespace Qto_DATA

}  // namespace ft::qto
