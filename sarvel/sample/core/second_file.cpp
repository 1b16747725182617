/*
 * Appends a second sample data file or grain-age file behind the loaded grains, or takes only the
 * header of a data file. Both loaders refuse the file before changing anything when it fails to
 * parse or would overflow the 300 slots. Both record the old count in N_Crystals_First and then
 * raise N_Crystals and N_Accepted by the file's count. An appended data file is then recomputed
 * with the loaded calibration. An appended grain-age file keeps its stored ages, gets its
 * component labels shifted and only triggers a replot.
 */
#include "sarvel/sample/core/second_file.h"

#include "sarvel/sample/core/data_file_format.h"
#include "sarvel/sample/core/file_messages.h"
#include "sarvel/sample/core/grain_age_format.h"
#include "sarvel/sample/core/grain_values.h"
#include "sarvel/sample/core/menu_profiles.h"
#include "sarvel/sample/core/read_grains.h"
#include "sarvel/sample/core/read_header.h"
#include "sarvel/sample/core/startup.h"
#include "platform/core/atomic_file.h"
#include "platform/core/element_name.h"
#include "platform/core/number_format.h"

namespace ft::ADATOK1 {

namespace {

// Always returns false, so a loader can return its result directly.
bool loadFailed(MainWindowPort& port, const std::string& path) {
    port.message(exclamation(loadErrorText(path), std::string(kProgramTitle)));
    return false;
}

// The grain table ends at slot 300: a file that does not fit is not read at all.
bool fitsBehind(const Adatok1& a, int appended) { return a.grains.N_Crystals + appended <= kMaxGrains; }

void showSecondHeader(const Adatok1& a, MainWindowPort& port) {
    const Second_File_Info& f = a.second;
    // These are the eight lblSEC2 captions, indexed 0 to 7; stratigraphy comes before petrography
    // here.
    const std::string column[8] = {a.files.Second_File_Name, f.Locality_2,
                                   f.Sample_Code_2,          f.Stratigraphy_2,
                                   f.Petrography_2,          std::to_string(f.N_Crystals_2),
                                   generalSingle(f.Rho_D_2), f.Sample_Irr_Code_2};
    for (int k = 0; k < 8; ++k) port.setCaption("frmSecond." + elementName("lblSEC2", k), column[k]);
}

void takeDataFileHeader(Adatok1& a, const DataFileContent& c) {
    Second_File_Info& f = a.second;
    f.N_Crystals_2 = c.count;
    adoptHeader(headerTextsOf(f), c);
    f.Zeta_2 = c.Zeta;
    f.Rho_D_2 = static_cast<float>(c.Rho_D);
    f.Glass_Name_2 = c.Glass_Name;
    f.Mineral_Name_2 = c.Mineral_Name;
}

void appendCounts(Adatok1& a, const DataFileContent& c) {
    Grain_Record& g = a.grains;
    for (int k = 0; k < c.count; ++k) {
        // Slots start right after the current last grain. N_Crystals is not raised here, so the
        // caller must raise it after the grains are appended.
        const int i = g.N_Crystals + 1 + k;
        // Appended grains come in accepted, like every read grain.
        adoptCountRow(g, i, c.grains[static_cast<std::size_t>(k)], c.currentLayout);
    }
}

void takeGrainAgeHeader(Adatok1& a, const GrainAgeFileContent& c) {
    Second_File_Info& f = a.second;
    Composite_Info& comp = a.composite;
    f.N_Crystals_2 = c.count;
    adoptHeader(headerTextsOf(f), c);
    f.Zeta_2 = c.Zeta;
    f.Mineral_Name_2 = c.Mineral_Name;
    if (c.composite) {
        // A composite file brings its component counts and lists but no Rho_D or glass; a plain
        // grain-age file counts as one component.
        comp.Comp_File_Count_2 = c.Comp_File_Count;
        comp.Comp_Cryst_List_2 = c.Comp_Cryst_List;
        f.Nd_2 = c.Nd;
        comp.Comp_File_List_2 = c.Comp_File_List;
    } else {
        f.Rho_D_2 = static_cast<float>(c.Rho_D);
        f.Glass_Name_2 = c.Glass_Name;
        f.Nd_2 = c.Nd;
        comp.Comp_File_Count_2 = 1;
    }
    // Data_State changes here, before any row is appended.
    a.flags.Data_State = stateAfterAppending(a.flags.Data_State, c.composite);
}

void appendAgeRows(Adatok1& a, const GrainAgeFileContent& c) {
    for (int k = 0; k < c.count; ++k) {
        const int i = a.grains.N_Crystals + 1 + k;
        const GrainAgeRow& row = c.rows[static_cast<std::size_t>(k)];
        // The appended grains keep their stored ages; their components are numbered
        // behind the loaded ones.
        adoptAgeRow(a, i, row, c.currentLayout);
        // The label offset uses the loaded Comp_File_Count, which is raised only later in the
        // caller. For example, with 3 components loaded, a row label of 2 becomes 5.
        a.grains.Gr_Label[i] = a.composite.Comp_File_Count + row.Gr_Label;
    }
}

}  // namespace

bool LoadSecondDataFile(Adatok1& a, MainWindowPort& port, const std::string& path) {
    port.repaint();
    // Picking the file already shown in the main caption is refused with no message.
    if (port.caption("frmMain") == "SARVEL : " + path) return false;  // the loaded file itself

    const bool headerOnly = a.second.Second_Header_Only;
    std::string content;
    DataFileContent c;
    // In header-only mode the parser is told to read just the header.
    if (!readTextFile(path, content) || !readsAsDataFile(std::move(content), c, headerOnly))
        return loadFailed(port, path);
    // No size check is needed in header-only mode, since no grain is appended.
    if (!headerOnly && !fitsBehind(a, c.count)) return loadFailed(port, path);

    takeDataFileHeader(a, c);
    if (headerOnly) {
        GetSecondFileName(a);
        showSecondHeader(a, port);
        return true;
    }

    appendCounts(a, c);
    // N_Crystals_First records the old count before the file's grains are added on top.
    a.second.N_Crystals_First = a.grains.N_Crystals;
    a.grains.N_Crystals += c.count;
    a.grains.N_Accepted += c.count;

    menus::secondDataFileAppended().applyTo(port);
    a.flags.Spe_Recalc = true;
    port.setINFO();
    // Data_State is set before the recalculation starts.
    a.flags.Data_State = dataState::kTwoDataFiles;
    // Every grain, the appended ones included, is computed with the loaded calibration.
    CalcBasicValues(a, port);
    return true;
}

bool LoadSecondGrainAgeFile(Adatok1& a, MainWindowPort& port, const std::string& path) {
    port.repaint();
    std::string content;
    GrainAgeFileContent c;
    if (!readTextFile(path, content) || !readsAsGrainAgeFile(std::move(content), c)) return loadFailed(port, path);
    if (!fitsBehind(a, c.count)) return loadFailed(port, path);

    takeGrainAgeHeader(a, c);
    appendAgeRows(a, c);

    // "Crystals:" shows the loaded part only.
    port.setVisible("lblDataName(25)", true);
    // The caption is written before N_Crystals is raised below, which is why it holds only the
    // loaded count.
    port.setCaption("lblData(35)", std::to_string(a.grains.N_Crystals));

    GetSecondFileName(a);
    a.second.N_Crystals_First = a.grains.N_Crystals;
    a.grains.N_Crystals += c.count;
    a.grains.N_Accepted += c.count;
    // Comp_File_Count is raised only after appendAgeRows has used the old value for the label
    // offsets.
    a.composite.Comp_File_Count += a.composite.Comp_File_Count_2;

    port.setVisible("Frame1", false);
    port.setVisible("Frame2", false);
    port.setVisible("pictHideXY", true);
    menus::secondGrainAgeFileAppended().applyTo(port);

    a.xyOptions.XY_Plot_Count = 0;
    a.flags.Spe_Recalc = true;
    port.setINFO();
    // The ages stay as they are: the loaded part keeps its values, the appended part
    // those of the file.
    port.SPcalculatePlot();
    port.RADIALplot();
    port.XYplot();
    return true;
}

}  // namespace ft::ADATOK1
