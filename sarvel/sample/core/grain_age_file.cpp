/*
 * Exports the loaded sample or composite as a grain-age file and imports one as the current
 * sample. Import parses fully before touching the model, then copies the header, calibration and
 * rows. It sets the spectrum axis from the stored ages and the radial central value from the mean
 * grain age, then fills the main window's labels and menus. Finally it either redraws a composite
 * with its stored ages or recalculates a plain sample through CalcBasicValues. Export refuses
 * states with appended data not yet combined.
 */
#include "sarvel/sample/core/grain_age_file.h"

#include "sarvel/sample/core/file_messages.h"
#include "sarvel/sample/core/grain_age_format.h"
#include "sarvel/sample/core/grain_values.h"
#include "sarvel/sample/core/menu_profiles.h"
#include "sarvel/sample/core/read_grains.h"
#include "sarvel/sample/core/read_header.h"
#include "sarvel/sample/core/round_scale.h"
#include "sarvel/sample/core/startup.h"
#include "platform/core/atomic_file.h"
#include "platform/core/number_format.h"
#include "platform/core/today.h"

namespace ft::ADATOK1 {

namespace {

// A composite sets Data_State to kComposite and takes the file lists. A plain file sets kSample
// with one file and takes RhoD, glass and grid area. Grain labels come from the file rather than
// from the index.
void takeContent(Adatok1& a, const GrainAgeFileContent& f) {
    Grain_Record& g = a.grains;
    Calibration_Record& c = a.calibration;

    g.N_Crystals = f.count;
    adoptHeader(headerTextsOf(a.header), f);
    c.Zeta = f.Zeta;
    c.Zeta_Err = f.Zeta_Err;
    c.Mineral_Name = f.Mineral_Name;
    if (f.composite) {
        // The irradiation code, RhoD, glass and grid size keep what closing left.
        a.composite.Comp_File_Count = f.Comp_File_Count;
        a.composite.Comp_Cryst_List = f.Comp_Cryst_List;
        a.composite.Comp_File_List = f.Comp_File_List;
        c.Nd = f.Nd;
        a.flags.Data_State = dataState::kComposite;
    } else {
        c.Rho_D = f.Rho_D;
        c.Glass_Name = f.Glass_Name;
        c.Grid_Area = f.Grid_Area;
        c.Nd = f.Nd;
        a.composite.Comp_File_Count = 1;
        a.flags.Data_State = dataState::kSample;
    }

    g.N_Zero_Ns = 0;
    for (int i = 1; i <= f.count; ++i) {
        adoptAgeRow(a, i, f.rows[i - 1], f.currentLayout);
        g.Gr_Label[i] = f.rows[i - 1].Gr_Label;
    }
}

// The spectrum axis from the stored ages, as a recalculation would set it.
void setAgeAxis(Adatok1& a, MainWindowPort& port) {
    Spectrum_Model& sp = a.spectrum;
    Sample_Stats& s = a.stats;
    // Age_Min starts high so the first age lowers it; with no grains the maximum stays 0 and the
    // minimum stays 1E+09.
    sp.Age_Max = 0;
    sp.Age_Min = 1E+09;
    for (int i = 1; i <= a.grains.N_Crystals; ++i) {
        if (sp.Stat_Age[i] > sp.Age_Max) sp.Age_Max = sp.Stat_Age[i];
        if (sp.Stat_Age[i] < sp.Age_Min) sp.Age_Min = sp.Stat_Age[i];
    }
    s.Round_Max = sp.Age_Max;
    s.Round_Min = sp.Age_Min;
    // Whatever RoundScaleMax leaves in Round_Max becomes the spectrum's upper scale, the lblSpe3
    // caption and the last spectrum maximum.
    RoundScaleMax(a, port);
    sp.Spe_Scale_Max = s.Round_Max;
    port.setCaption("lblSpe3", plainDecimal(s.Round_Max));
    a.speOptions.Spe_Max_Last = s.Round_Max;
    // A log scale cannot start at 0, so a zero minimum is raised to 1 before it becomes
    // Spe_Log_Min.
    if (s.Round_Min == 0) s.Round_Min = 1;
    a.speOptions.Spe_Log_Min = s.Round_Min;
}

}  // namespace

bool SaveGrainAgeFile(Adatok1& a, MainWindowPort& port, const std::string& path) {
    port.repaint();
    const Data_State_Code state = a.flags.Data_State;
    // States 5, 7, 8 and 9 must be made a composite first, and the message says how.
    if (hasAppendedGrainAgeFile(state)) {
        port.message(exclamation(std::string(kCompositeFirstText)));
        return false;
    }
    const auto content = composeGrainAgeFile(a);
    // Here nothing is written and no message is shown.
    if (!content) return false;  // no form for this state
    if (fileExists(path) && port.message(overwriteQuestion()) != MsgAnswer::Yes) return false;
    if (!writeTextFileAtomically(path, *content).ok) {
        port.message(exclamation(std::string(kSaveErrorText)));
        return false;
    }
    // Only a composite's data-file name is cut again, from Dlg_File_Name.
    if (state == dataState::kComposite) {
        GetDataFileName(a);
        port.setCaption("lblWhat(0)", a.files.Data_File_Name);
    }
    return true;
}

bool ImportGrainAgeFile(Adatok1& a, MainWindowPort& port, const std::string& path) {
    port.repaint();
    std::string content;
    GrainAgeFileContent f;
    // A file without grains is refused by the parser: there would be no mean age for
    // the radial plot.
    if (!readTextFile(path, content) || !readsAsGrainAgeFile(std::move(content), f)) {
        port.message(exclamation(loadErrorText(path), std::string(kProgramTitle)));
        return false;
    }
    takeContent(a, f);

    Grain_Record& g = a.grains;
    Calibration_Record& c = a.calibration;
    port.setCaption("lblData(35)", std::to_string(g.N_Crystals));
    // Every imported grain starts accepted.
    g.N_Accepted = g.N_Crystals;
    c.Mineral_Index = mineralIndexFor(c.Mineral_Name);
    if (!f.composite) {
        c.Glass_Index = glassIndexFor(c.Glass_Name);
        if (c.Glass_Index == kOwnGlass) c.Special_Glass = c.Glass_Name;
        if (c.Glass_Name == "Activation") {  // the header's first values are the fluence
            c.Fluence = c.Zeta;
            c.Fluence_Err = f.Zeta_Err_Exact;
        }
    }
    setAgeAxis(a, port);

    double sum = 0;
    for (int i = 1; i <= g.N_Crystals; ++i) sum += g.Gr_Age[i];
    // The plain mean of the grain ages: ages 10, 20 and 30 give 20. The parser refuses files
    // without grains, so the divisor is at least 1.
    a.radial.RAD_Central_Calc = sum / g.N_Crystals;
    a.radial.RAD_Central = a.radial.RAD_Central_Calc;

    GetDataFileName(a);
    const Sample_Header& h = a.header;
    port.setCaption("lblWhat(0)", a.files.Data_File_Name);
    port.setCaption("lblWhat(1)", h.Locality);
    port.setCaption("lblWhat(2)", h.Sample_Code);
    port.setCaption("lblWhat(3)", h.Petrography);
    port.setCaption("lblWhat(4)", h.Stratigraphy);
    port.setCaption("lblWhat(5)", todayText());

    port.setVisible("lblDataName(25)", true);
    // Composite imports also show the crystal and file lists and the crystal count.
    if (isComposite(a.flags.Data_State)) {
        for (const char* label : {"lblDataName(26)", "lblDataName(27)", "lblData(33)", "lblData(34)"})
            port.setVisible(label, true);
        port.setCaption("lblData(33)", a.composite.Comp_Cryst_List);
        port.setCaption("lblData(34)", a.composite.Comp_File_List);
        port.setCaption("lblData(35)", std::to_string(g.N_Crystals));
    }
    port.setVisible("Frame1", false);
    port.setVisible("Frame2", false);
    menus::grainAgeFile().applyTo(port);
    port.setVisible("pictHideXY", true);
    a.flags.Spe_Recalc = true;

    port.setINFO();
    // A composite keeps its stored ages and is only redrawn. A plain sample is recalculated from
    // its counts.
    if (f.composite) {
        port.SPcalculatePlot();
        port.RADIALplot();
        port.XYplot();
    } else {
        CalcBasicValues(a, port);
    }
    return true;
}

}  // namespace ft::ADATOK1
