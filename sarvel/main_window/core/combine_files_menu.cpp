/*
 * Carries out the Combine Files and Load Length File menu commands on the shared sample state and
 * the main window port. Loading commands go through chooseFile, which stores the chosen path in
 * Dlg_File_Name before a reader is called with it; a cancelled dialog or a failed read ends the
 * command before any menu or plot changes. Amalgamating and making a composite both record the two
 * files' grain counts and zero the second-file counts, so later drawing treats every grain as one
 * sample. They then fold the second histogram into the first, switch the menus and recalculate or
 * redraw with Spe_Recalc set.
 */
#include "sarvel/main_window/core/combine_files_menu.h"

#include <string>

#include "sarvel/sample/core/close_all.h"
#include "sarvel/sample/core/grain_values.h"
#include "sarvel/sample/core/menu_profiles.h"
#include "sarvel/sample/core/second_file.h"
#include "sarvel/exchange/core/length_files.h"
#include "platform/core/element_name.h"

namespace ft {

namespace {

constexpr const char* kJoin = " + ";


// The appended grains' histogram classes join the sample's.
void mergeBarClasses(Adatok1& a) {
    // Both callers zero N_Crystals_First first, after which BARplot no longer recounts
    // Bar_Counts_2; clearing it here keeps old second-file outlines from being drawn.
    for (std::size_t i = 1; i <= static_cast<std::size_t>(kBarClasses); ++i) {
        a.bars.Bar_Counts[i] += a.bars.Bar_Counts_2[i];
        a.bars.Bar_Counts_2[i] = 0;
    }
}

void emptyInfoPanel(MainWindowPort& port) {
    port.setCaption("lblInfo(4)", "");
    port.setCaption("lblInfo(5)", "");
    port.setVisible("pictInfo", false);
}

std::optional<std::string> chooseFile(MenuContext& c, const FileDialogRequest& recipe) {
    auto path = c.host.showFileDialog(recipe);
    // A cancel leaves Dlg_File_Name as it was.
    if (path) c.state.files.Dlg_File_Name = *path;
    return path;
}

void loadAnotherDataFile(MenuContext& c, const std::function<void()>& showForComparison) {
    // This is set before the dialog, so it stays set even when the dialog is cancelled.
    c.state.second.Second_Header_Only = true;
    const auto path = chooseFile(c, anotherDataFileRecipe(c.state));
    if (!path) return;
    if (!ADATOK1::LoadSecondDataFile(c.state, c.port, c.state.files.Dlg_File_Name)) return;
    if (showForComparison) showForComparison();
}

void loadGrainAgeFile(MenuContext& c) {
    const auto path = chooseFile(c, grainAgeFileRecipe(c.state));
    if (!path) return;
    if (!ADATOK1::LoadSecondGrainAgeFile(c.state, c.port, c.state.files.Dlg_File_Name)) return;
    // Spe_Recalc makes SPcalculatePlot rebuild the curves with the appended grains instead of
    // redrawing the old ones.
    c.state.flags.Spe_Recalc = true;
    c.port.SPcalculatePlot();
    c.port.RADIALplot();
}

}  // namespace

FileDialogRequest anotherDataFileRecipe(const Adatok1& a) {
    FileDialogRequest r;
    // By the mineral's name, whatever its index says.
    r.fileName = std::string("*.") + mineralFiles(mineralIndexFor(a.calibration.Mineral_Name)).ext;
    r.filter = kMineralFilter;
    r.filterIndex = a.calibration.Mineral_Index + 2;
    r.initDir = a.files.Default_Path;
    return r;
}

FileDialogRequest grainAgeFileRecipe(const Adatok1& a) {
    FileDialogRequest r;
    r.fileName = "*.gra";
    r.filter = kGrainAgeFilter;
    r.filterIndex = 2;
    r.initDir = a.files.Default_Path;
    return r;
}

FileDialogRequest lengthFileRecipe(const Adatok1& a, int index) {
    FileDialogRequest r;
    // Index 1 picks the AFTSolve filter and *.len; any other index picks the stage-file filter and
    // *.txt.
    r.filter = index == 1 ? kAftSolveLengthFilter : kStageLengthFilter;
    // Index 2 is the second pair of the filter string, the one after All Files.
    r.filterIndex = 2;
    r.initDir = a.files.Default_Path;
    r.fileName = index == 1 ? "*.len" : "*.txt";
    return r;
}

void AmalgamateTwoFiles(Adatok1& a, MainWindowPort& port) {
    Composite_Info& comp = a.composite;
    Second_File_Info& second = a.second;
    // The counts are kept in the composite record before the second-file counts are zeroed, which
    // makes the appended grains part of the sample for plotting and for the histogram.
    comp.Comp_N_First = second.N_Crystals_First;
    comp.Comp_N_Second = second.N_Crystals_2;
    second.N_Crystals_First = 0;
    second.N_Crystals_2 = 0;
    mergeBarClasses(a);
    emptyInfoPanel(port);

    // Without a mineral choice, the previous extension stays.
    if (const auto choice = mineralChoice(a.calibration.Mineral_Index)) a.files.File_Ext = choice->ext;
    a.files.Prev_File_Name = a.files.Data_File_Name;
    a.files.Data_File_Name = "UNSAVED." + a.files.File_Ext;
    a.flags.Data_State = dataState::kTwoDataFiles;

    menus::amalgamated().applyTo(port);

    a.flags.Spe_Recalc = true;
    port.setVisible("lblInfo(5)", false);
    port.setVisible("Line2(0)", false);
    // The second-file curves are cleared over the whole grid, so none is left beside the
    // amalgamated curve.
    for (std::size_t i = 1; i <= static_cast<std::size_t>(kSpectrumLast); ++i) {
        a.spectrum.Spe_Curve_2[i] = 0;
        a.spectrum.Spe_Cum_2[i] = 0;
    }
    // Basic values are recalculated last, once the state, menus and flags describe a single
    // sample.
    ADATOK1::CalcBasicValues(a, port);
}

void CreateCompositeFile(Adatok1& a, MainWindowPort& port) {
    Composite_Info& comp = a.composite;
    Second_File_Info& second = a.second;
    File_Names& f = a.files;
    comp.Comp_N_First = second.N_Crystals_First;
    comp.Comp_N_Second = second.N_Crystals_2;
    second.N_Crystals_First = 0;
    second.N_Crystals_2 = 0;
    // Prev_File_Name must hold the old data file name before the switch, which builds the list
    // from it.
    f.Prev_File_Name = f.Data_File_Name;
    f.Data_File_Name = "COMPOSIT.GRA";

    // Example: sample "A.DAT" with grain-age file "B.GRA", 30 and 20 grains, gives "A.DAT + B.GRA"
    // and "30 + 20". The composite cases append to the lists already held, and other states leave
    // the lists unchanged.
    switch (a.flags.Data_State) {
        case dataState::kSampleWithGrainAgeFile:
            comp.Comp_File_List = f.Prev_File_Name + kJoin + f.Second_File_Name;
            comp.Comp_Cryst_List = std::to_string(comp.Comp_N_First) + kJoin + std::to_string(comp.Comp_N_Second);
            break;
        case dataState::kCompositeWithGrainAgeFile:
            comp.Comp_File_List += kJoin + f.Second_File_Name;
            comp.Comp_Cryst_List += kJoin + std::to_string(comp.Comp_N_Second);
            break;
        case dataState::kSampleWithComposite:
            comp.Comp_File_List = f.Prev_File_Name + kJoin + comp.Comp_File_List_2;
            comp.Comp_Cryst_List = std::to_string(comp.Comp_N_First) + kJoin + comp.Comp_Cryst_List_2;
            break;
        case dataState::kCompositeWithComposite:
            comp.Comp_File_List += kJoin + comp.Comp_File_List_2;
            comp.Comp_Cryst_List += kJoin + comp.Comp_Cryst_List_2;
            break;
        default: break;
    }
    // The second file's name and the counts are cleared only after the lists have used them.
    f.Second_File_Name.clear();
    comp.Comp_N_First = 0;
    comp.Comp_N_Second = 0;
    a.flags.Data_State = dataState::kComposite;

    mergeBarClasses(a);
    emptyInfoPanel(port);

    menus::compositeCreated().applyTo(port);

    for (int k : {25, 26, 27}) port.setVisible(elementName("lblDataName", k), true);
    for (int k : {33, 34}) port.setVisible(elementName("lblData", k), true);
    port.setCaption("lblData(35)", std::to_string(a.grains.N_Crystals));
    port.setCaption("lblData(33)", comp.Comp_Cryst_List);
    port.setCaption("lblData(34)", comp.Comp_File_List);

    a.flags.Spe_Recalc = true;
    port.SPcalculatePlot();
    port.RADIALplot();
    port.XYplot();
}

void mnuCompareItem_Click(MenuContext& c, int index, const std::function<void()>& showForComparison) {
    // Indexes other than 0, 1, 3 and 4 do nothing, not even the X-Y reset.
    if (index != 0 && index != 1 && index != 3 && index != 4) return;
    c.state.xyRule.XY_Distinction = 0;
    switch (index) {
        case 0: loadAnotherDataFile(c, showForComparison); break;
        case 1: AmalgamateTwoFiles(c.state, c.port); break;
        case 3: loadGrainAgeFile(c); break;
        case 4: CreateCompositeFile(c.state, c.port); break;
        default: break;
    }
}

void mnuLengthItem_Click(MenuContext& c, int index) {
    if (index != 1 && index != 2) return;
    // With no lengths loaded the item opens a file; otherwise it closes the loaded lengths.
    if (c.state.lengths.N_Lengths < 1) {
        const auto path = chooseFile(c, lengthFileRecipe(c.state, index));
        if (!path) return;
        const bool loaded = index == 1
                                ? ADATOK1::LoadAFTSolveLengthFile(c.state, c.port, c.state.files.Dlg_File_Name)
                                : ADATOK1::LoadStageLengthFile(c.state, c.port, c.state.files.Dlg_File_Name);
        // After a read error (the reader showed its message) nothing is loaded: the menus
        // and the panel stay as they were.
        if (!loaded) return;
        menus::lengthFileLoaded().applyTo(c.port);
        c.port.LENplot();
    } else {
        ADATOK1::CloseLengthFile(c.state, c.port);
        // The File menu item's caption is reset so that it offers loading again.
        c.port.setCaption("mnuFileItem(14)", "&Load Length File");
        menus::lengthFileClosedByLengthItem().applyTo(c.port);
    }
}

}  // namespace ft
