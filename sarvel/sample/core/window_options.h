#pragma once
// Program-wide values kept for the other windows: accumulation plot, exports, printing,
// the table-from-more-files run; the sample editor's grid store (Editor_Grid_State) is
// the shared grain-grid store.
#include <array>
#include <string>

#include "sarvel/sample/core/sample_model.h"
#include "grain_tools/core/editor_grid.h"
#include "platform/core/value.h"

namespace ft {

struct Accumulation_Options {
    double Accu_Scale = 0;  // vertical scale factor: 2 or 5 times the pooled age
};

struct Export_Options {
    int DXF_Put_Radial = 0;    // 1: the drawing includes the radial plot
    int DXF_Put_Spectrum = 0;  // 1: ... the age spectrum
    int DXF_Put_XY = 0;        // 1: ... the X-Y plot
    int AFTInv_Type = 0;       // 0 L1 file, 1 L2 file
    int AFTInv_KinPar = 0;     // kinetic parameter of the AFTInv file: 0 Cl, 1 Dpar
    int AFTSolve_KinPar = 0;   // ... of the AFTSolve file
    int HeFTy_KinPar = 0;      // ... of the HeFTy file
    std::string HeFTy_File_Name;
    // The AFTInv and HeFTy dialogs' completeness flag: "" complete, "nem koser" when a
    // grain or a track lacks the chosen kinetic parameter.
    std::string Scratch_Var;
};

// The printed report's page: one hundredth of the sheet's width and height (twips), the
// statistics columns and the six plot boxes (twips from the top-left of the printable
// area). The units are taken from the printer at every print.
struct Print_Layout {
    double Prn_Saved_Scale_Width = 0;  // 0: no printer scale saved yet
    double Prn_Unit_X = 0, Prn_Unit_Y = 0;
    double Prn_Col_X1 = 0, Prn_Col_X2 = 0, Prn_Col_X3 = 0;
    double Prn_XY_Size = 0, Prn_XY_Left = 0, Prn_XY_Top = 0;
    double Prn_SP_Width = 0, Prn_SP_Height = 0, Prn_SP_Left = 0, Prn_SP_Top = 0;
    double Prn_BAR_Width = 0, Prn_BAR_Height = 0, Prn_BAR_Left = 0, Prn_BAR_Top = 0;
    double Prn_RAD_Width = 0, Prn_RAD_Height = 0, Prn_RAD_Left = 0, Prn_RAD_Top = 0;
    double Prn_LEN_Width = 0, Prn_LEN_Height = 0, Prn_LEN_Left = 0, Prn_LEN_Top = 0;
    double Prn_ACCU_Width = 0, Prn_ACCU_Height = 0, Prn_ACCU_Left = 0, Prn_ACCU_Top = 0;
};

// Table_Index (above 0 while a run processes its files) is kept with the state flags.
struct Table_Run {
    int Table_Done = 0;
    int List_Count = 0;                  // names of the list file; above 0 during a run
    std::array<std::string, kMaxGrains + 1> List_Files{};  // 1..List_Count, names without folder
};

}  // namespace ft
