#pragma once
// Options and computed values of the main window's plots (X-Y plot, age spectrum,
// bar histogram, spectrum cursors, radial plot, length histogram). They are
// program-wide like the sample: start-up sets the defaults, closing clears the data.
// The spectrum and radial values that the settings file carries (Spe_Mode,
// Spe_Old_Side, Spe_Log, Bar_Width, RAD_Labels, RAD_Age_Line) live in Settings_Record.
#include <array>
#include <string>

#include "sarvel/sample/core/sample_model.h"
#include "platform/core/value.h"

namespace ft {

// ---- X-Y plot ---------------------------------------------------------------------

// Axis parameter codes: 0 Ns, 1 Ni, 2 Area, 3 RhoS, 4 RhoI, 5 Cl, 6 F, 7 Dpar,
// 8 length, 9 age, 10 age error, 11 uranium.
struct XY_Plot_Options {
    int XY_Vert_Par = 0;
    int XY_Hor_Par = 0;
    int XY_Origin_Line = 0;  // 0/1
    int XY_Regr_Line = 0;    // 0/1
    int XY_Err_Cross = 0;    // 0/1
    int XY_Rest_Mode = 0;    // 0 deselect the rest, 1 plot the rest, 2 deselect this population
    int XY_Plot_Count = 0;   // 0: the next plot chooses both axis maxima from the data
};

struct XY_Distinction_Rule {
    int XY_Distinction = 0;  // 0 none, 1 by value, 2 by property
    std::string XY_Distinct_Par;
    double XY_Cut_Value = 0;
    GrainArray<Value> XY_Distinct_Data{};
    std::string XY_Distinct_Prop;
    std::string XY_Distinct_Value;
    Value XY_Distinct_Tmp;
};

struct XY_Plot_Data {
    std::string XY_Label_X, XY_Label_Y;
    GrainArray<Value> XY_Val_X{};
    GrainArray<Value> XY_Val_Y{};
    double XY_Max_X = 0, XY_Max_Y = 0;
    GrainArray<float> XY_Err_X{};
    GrainArray<float> XY_Err_Y{};
    float XY_Unit_X = 0, XY_Unit_Y = 0;
    int XY_N_Outside = 0;
    int XY_Missing_Count = 0;
    std::string XY_Missing_Name;
    double XY_Sum_X = 0, XY_Sum_Y = 0, XY_Sum_X2 = 0, XY_Sum_Y2 = 0, XY_Sum_XY = 0;
    double XY_Regr_A = 0, XY_Regr_B = 0, XY_Regr_R = 0;
};

// ---- Age spectrum -----------------------------------------------------------------

// Spectrum grid: position l stands for l * S / 400 Ma (S the axis maximum the curve
// was computed with); 0..400 visible, 401..600 run on to 1.5 * S, 601..605 spare.
inline constexpr int kSpectrumLast = 605;
using SpectrumCurve = std::array<double, kSpectrumLast + 1>;

struct Spectrum_Options {
    double Spe_StDev = 0;      // kernel width factor, 0.4..2.5
    double Spe_StDev_Old = 0;
    int Spe_Weighted = 0;      // 1: each grain's curve weighted by Gr_Ratio_W
    double Spe_Log_Min = 0;    // Ma, lower end of the logarithmic axis
    double Spe_Max_Last = 0;   // Ma
};

struct Spectrum_Model {
    SpectrumCurve Spe_Curve{};
    SpectrumCurve Spe_Curve_Raw{};
    SpectrumCurve Spe_Cum{};
    SpectrumCurve Spe_Curve_2{};
    SpectrumCurve Spe_Cum_2{};
    SpectrumCurve Chi_Curve{};
    SpectrumCurve Chi_Cum{};
    double Spe_Scale_Max = 0;
    int Spe_N_Outside = 0;
    bool Spe_Pct_False = false;
    std::array<double, 601> Stat_Age{};      // per grain slot, Ma
    std::array<double, 601> Stat_Age_Err{};
    double Age_Max = 0, Age_Min = 0;
    std::array<double, 3> Spe_Log_Tmp{};
    double Tick_X = 0;
    // Kept between the spectrum procedures: the peaks of the last recomputation, the
    // common scaling maximum (raw units) and the grains that form the sample.
    std::array<double, 221> Spe_Peaks{};   // Ma, 1..Spe_Peak_Count
    int Spe_Peak_Count = 0;
    double Spe_Max = 0;                     // sample's raw maximum, raised by a second sample
    double Spe_Max_2 = 0;                   // second sample's raw maximum
    double Chi_Max = 0;                     // scaling maximum of the chi-square group curve
    double Spe_Factor = 0;                  // 200 / the maximum of the curve being scaled
    int N_Plot_Grains = 0;                  // grains 1..N_Plot_Grains form the sample
};

struct Fixed_Spectrum {
    SpectrumCurve Fix_Curve{};
    SpectrumCurve Fix_Cum{};
    double Fix_Scale_Max = 0;
    double Fix_StDev = 0;
    int Fix_N = 0;             // 0: no fixed spectrum
    std::string Fix_File;
};

inline constexpr int kBarClasses = 250;  // classes 1..250 are counted
struct Bar_Histogram {
    std::array<int, 1001> Bar_Counts{};
    std::array<int, 1001> Bar_Counts_2{};
    int Bar_Max_Count = 0;
    int Bar_Max_Count_2 = 0;
    double Tick_X_Prev = 0;
};

struct Spectrum_Cursors {
    std::array<double, 3> Spe_Cut_X{};     // 1 latest, 2 previous; 0 = none
    int Spe_Cut_Idx = 0, Spe_Cut_Idx_Prev = 0;
    double Spe_Cut_Log_Idx = 0, Spe_Cut_Log_Idx_Prev = 0;
    double RAD_Cut_X = 0, RAD_Cut_Y = 0;
    double RAD_Cut_X_Prev = 0, RAD_Cut_Y_Prev = 0;
    std::array<double, 3> RAD_Ray_X{};
    std::array<double, 3> RAD_Ray_Y{};
    int Spe_Cut_Pair = 0;
};

// ---- Radial plot ------------------------------------------------------------------

struct Radial_Options {
    int RAD_Age_Line_New = 0;
    int RAD_Big = 0;             // 1: enlarged plot
    int RAD_Font_Size = 0;       // 8..18
    double RAD_Point_Size = 0;   // 0.5..4
    int RAD_Symbol = 0, RAD_Symbol_New = 0;
    int RAD_X_Scale_Mode = 0, RAD_X_Scale_Mode_New = 0;
    int RAD_Y_Scale_Mode = 0, RAD_Y_Scale_Mode_New = 0;
    int RAD_Central_Mode = 0, RAD_Central_Mode_New = 0;
    int RAD_Age_Label_Mode = 0;
    std::array<std::string, 8> RAD_Age_Labels{};
    // Ma; the reference age typed as "A Given Age". Kept apart from RAD_Central, which
    // every recalculation sets to the mean age, so the given age holds while mode 1
    // is chosen. 0: none typed yet.
    double RAD_Central_Given = 0;
};

struct Radial_Model {
    GrainArray<double> RAD_X{};
    GrainArray<double> RAD_Y{};
    double RAD_X_Max_Data = 0;
    double RAD_X_Max_Auto = 0;
    double RAD_X_Max = 0;
    double RAD_Y_Max_Data = 0, RAD_Y_Min_Data = 0, RAD_Y_Abs_Max = 0;
    double RAD_Y_Range = 0;
    double RAD_Central = 0;        // Ma, reference age
    double RAD_Central_Calc = 0;   // Ma, mean grain age
    double RAD_Pt_X = 0, RAD_Pt_Y = 0;
    int RAD_Err_Label_Count = 0;
    double RAD_Last_Err_Label_X = 0;
    int RAD_Age_Label_Count = 0;
    double RAD_Last_Age_Label_Y = 0;
    int RAD_Label_Count = 0;
    bool RAD_Labels_Shown = false;
};

// ---- Track lengths ----------------------------------------------------------------

struct Length_Data {
    int N_Lengths = 0;             // 0: no length file
    GrainArray<double> Len_Value{};  // um
    GrainArray<std::string> Len_KinPar{};
    GrainArray<std::string> Len_Angle{};
    std::string Len_Comment;       // Len_File_Name is kept with the other file names
};

struct Length_Plot {
    int Len_Classes = 0;           // 20 or 40
    std::array<int, 41> Len_Hist{};
    int Len_Max_Count = 0;
    std::string Len_Mean, Len_SD, Len_SE;  // formatted texts
};

// ---- Chi-square group ----------------------------------------------------------

// The chi-square window's table of the accepted grains by increasing age, kept after
// the window closes: cells [column 0..11][row 0..300]; column 1 the grain's slot,
// 6 its age and 7 its age error as "0.0" texts. Chi_Pass_N is the group size as typed.
struct Chi_Square_Table {
    std::array<std::array<Value, kMaxGrains + 1>, 12> Chi_Table{};
    std::string Chi_Pass_N;
};

}  // namespace ft
