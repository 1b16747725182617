#pragma once
// The first program's program-wide state, owned by main() and passed by reference.
// Each group keeps the field names the windows and procedures use.
#include "sarvel/sample/core/plot_options.h"
#include "sarvel/sample/core/sample_model.h"
#include "sarvel/sample/core/sample_stats.h"
#include "sarvel/sample/core/second_file_info.h"
#include "sarvel/sample/core/settings_record.h"
#include "sarvel/sample/core/window_options.h"

namespace ft {

struct Adatok1 {
    Grain_Record grains;
    Sample_Header header;
    Calibration_Record calibration;
    Settings_Record settings;
    File_Names files;
    State_Flags flags;
    Sample_Stats stats;
    Age_Statistics ages;
    Chi_Square_Work chi;
    Second_File_Info second;
    Composite_Info composite;
    // Plots of the main window
    XY_Plot_Options xyOptions;
    XY_Distinction_Rule xyRule;
    XY_Plot_Data xyData;
    Spectrum_Options speOptions;
    Spectrum_Model spectrum;
    Fixed_Spectrum fixedSpectrum;
    Bar_Histogram bars;
    Spectrum_Cursors cursors;
    Radial_Options radOptions;
    Radial_Model radial;
    Length_Data lengths;
    Length_Plot lengthPlot;
    // Other windows
    Accumulation_Options accu;
    Export_Options exportOptions;
    Print_Layout printLayout;
    Table_Run tableRun;
    Editor_Grid_State editorGrid;
    Chi_Square_Table chiTable;
};

}  // namespace ft
