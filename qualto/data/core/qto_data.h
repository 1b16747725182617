#pragma once
// Qualto's program-wide state, owned by main() and passed by reference: the sample as
// a set of grain ages (with the counts and calibration of a fission-track sample),
// the values kept from Sarvel's settings file, the file names, and the fit and display
// settings of the decomposition. Each group keeps the field names the windows and
// procedures use.
#include <array>
#include <string>

#include "formats/core/settings_file.h"
#include "grain_tools/core/chi_square_probability.h"
#include "grain_tools/core/minerals_and_glasses.h"
#include "qualto/fit/core/map_grid.h"
#include "qualto/model/core/model_arrays.h"
#include "grain_tools/core/round_scale.h"
#include "platform/core/value.h"

namespace ft::qto {

// A grain counted without spontaneous tracks is held with this Ns.
inline constexpr double kZeroTrackNs = 1E-07;
// The text of a chi-square test that cannot be computed.
inline constexpr const char* kChiFailed = "---";

// What is loaded: 0 nothing, 2 one data set, 6 a composite grain-age file.
inline constexpr int kNothingLoaded = 0;
inline constexpr int kDataSetLoaded = 2;
inline constexpr int kCompositeLoaded = 6;

// The sample as Qualto sees it: ages and errors in file order, their plot copies and
// their ascending copies; with the rounded age axis (Round_Max, Round_Min in Ma) and
// the rounding's work values.
struct Grain_Age_Set : Scale_Rounding {
    int N_Crystals = 0;  // 0..300, rejected grains included
    int N_Accepted = 0;
    GrainArray<double> Gr_Age{};      // Ma, file order
    GrainArray<double> Gr_Age_Err{};  // Ma, 1 s
    GrainArray<float> Reject_Flag{};  // 0 accepted, 1 rejected
    PlotArray<double> Stat_Age{};     // plot copies: a grain without spontaneous tracks stands at 0
    PlotArray<double> Stat_Age_Err{};
    GrainArray<double> Age_Sorted{};  // all ages ascending, rejected ones included
    GrainArray<double> Err_Sorted{};
    short N_Zero_Ns = 0;                  // grains read with Ns = 0
    bool operator==(const Grain_Age_Set&) const = default;
};

// The counts and optional parameters of a counted sample.
struct Grain_Record {
    GrainArray<double> Gr_Label{};
    GrainArray<double> Gr_Ns{};
    GrainArray<double> Gr_Ni{};
    GrainArray<float> Gr_Area{};    // grid squares
    GrainArray<double> Gr_RhoS{};   // 1e5 tracks/cm2
    GrainArray<double> Gr_RhoI{};   // 1e5 tracks/cm2
    GrainArray<double> Gr_U{};      // ppm
    GrainArray<Value> Gr_Cl{};      // number or text, as read
    GrainArray<Value> Gr_F{};
    GrainArray<Value> Gr_Dpar{};
    GrainArray<Value> Gr_Length{};
    GrainArray<Value> Gr_Shape{};
    GrainArray<Value> Gr_Colour{};
    GrainArray<Value> Gr_Zoning{};
    GrainArray<Value> Gr_Goodness{};
    GrainArray<Value> Gr_Comment{};
    bool operator==(const Grain_Record&) const = default;
};

struct Sample_Header {
    std::string Locality, Sample_Code, Petrography, Stratigraphy, Sample_Irr_Code;
    bool operator==(const Sample_Header&) const = default;
};

struct Calibration_Record {
    std::string Mineral_Name;
    short Mineral_Index = 0;  // 1 Apatite, 2 Zircon, 3 Sphene, 4 other
    std::string Glass_Name;
    short Glass_Index = 0;    // 1 CN_1, 2 CN_2, 3 CN_5, 4 preferred glass, 5 NBS_962, 6 NBS_963, 7 activation
    double Zeta = 0;          // the fluence in a file of the activation method
    float Zeta_Err = 0;
    double Fluence = 0, Fluence_Err = 0;
    double Lambda_F = 0, Lambda_F_Err = 0;  // from the settings file
    double Rho_D = 0;         // 1e5 tracks/cm2
    double Nd = 0;
    double Grid_Area = 0;     // um2 of one grid square
    double Lambda_D = 0;      // 1/year
    double U_Iso_Ratio = 0;
    double U235_Sigma = 0;    // cm2
    bool operator==(const Calibration_Record&) const = default;
};


// The values Qualto keeps of Sarvel's settings file. There are none before a settings
// file was read (and none in the general mode). Default_Path lives in File_Names,
// Lambda_F and its error in Calibration_Record, Bar_Width in Diagram_Options.
struct Settings_Record {
    double Grid_Area_Set = 0;
    int Zeta_From = 0;  // 1: the zeta of a sample comes from these tables
    // By mineral (1 apatite, 2 zircon, 3 sphene) and glass (1..6); the rest stay 0.
    std::array<std::array<double, 8>, 5> Zeta_Tab{};
    std::array<std::array<double, 8>, 5> Zeta_Err_Tab{};
    std::string Special_Glass;
    std::array<double, 7> Glass_U{};      // ppm U of glasses 1..6
    std::array<double, 4> Range_Ratio{};  // per mineral 1..3
    std::array<double, 4> Acti_Const{};   // per mineral 1..3
    std::array<std::string, kMaxIrradiations> Irr_Code{};
    std::array<double, kMaxIrradiations> Irr_Nd{};
    int Irr_Last = -1;  // index of the last pair, -1 for an empty list
    bool operator==(const Settings_Record&) const = default;
};

struct File_Names {
    std::string Dlg_File_Name;   // path chosen in the last file dialog
    std::string Data_File_Name;  // its name part
    std::string Default_Path;    // start folder of the file dialogs (settings file)
    std::string App_Path;        // program folder: settings and help files
    std::string Set_File_Name;   // the settings file in use
    bool operator==(const File_Names&) const = default;
};

// The chi-square test of the counts: the shared work values of the probability
// (Chi_Fs, Chi_Fi and the series), with the sums and results of this program.
struct Chi_Square_Work : ft::Chi_Square_Work {
    double Sum_Ns = 0, Sum_Ni = 0;
    Value Chi_Square = 0.0;  // number, or kChiFailed
    Value Chi_Prob = 0.0;    // percent, or kChiFailed
    bool operator==(const Chi_Square_Work&) const = default;
};

struct Program_Flags {
    int Data_State = kNothingLoaded;
    bool General_Mode = false;  // any values with errors, no settings file
    bool Pasted_Flag = false;   // value-error pairs from the clipboard are being taken over
    bool Save_Selected = false;
    bool Edit_Request = false;
    bool Zeta_Err_Missing = false;  // the last BINOMFIT file gave no zeta error
    int Comp_File_Count = 0;
    bool operator==(const Program_Flags&) const = default;
};

// Fit criterion 0 RMS, 1 W1, 2 W2, 3 K-S; distribution 0 normal, 1 Laplace.
struct Fit_Settings {
    short Fit_Method = 0;
    std::string Fit_Name;
    short Distr_Type = 0;
    double Simplex_Step = 0;
    double Simplex_Iter = 0;  // as entered, fractions kept
    short Map_Mode = 0;  // 1 while the two-mean mapping runs
    bool operator==(const Fit_Settings&) const = default;
};

struct Diagram_Options {
    short Show_DataLines = 0, Show_ErrorBars = 0, Show_Diff = 0;
    short Show_Spectrum = 0;
    short Spe_Data_Bars = 0, Spe_Pu_Lines = 0, Spe_Ps_Lines = 0;
    double Bar_Width = 0;  // Ma, class width of the bar plot
    bool operator==(const Diagram_Options&) const = default;
};

struct Mixture_Model {
    short Comp_Number = 0;  // 1, 2 or 3 components
    // Set to have Redraw_Tri draw that component's bar again.
    bool Comp1_Redraw = false, Comp2_Redraw = false, Comp3_Redraw = false;
    // The objective's vector and its last value; All_Stats asks it for all four
    // measures instead of only the current criterion's.
    Sim_Vector Sim_Param{};
    double Sim_Value = 0;
    bool All_Stats = false;
    // The fixed means of the current node of the two-mean mapping (II and I).
    double Map_Mean_A = 0, Map_Mean_B = 0;
    bool operator==(const Mixture_Model&) const = default;
};

// The model's cumulative probability at each sorted age and the four misfits of the
// last evaluation. RMS is a plain sum of squares.
struct Fit_Statistics {
    CdfArray CDF_User{};     // the user's parameters (Pu)
    CdfArray CDF_Simplex{};  // the objective's parameter vector
    CdfArray CDF_Random{};   // the random search's trial
    double Stat_RMS = 0, Stat_W1 = 0, Stat_W2 = 0;
    double Stat_KS_D = 0, Stat_KS_P = 0;
    double Local_Tangent = 0;  // W2's last neighbourhood span
    double Fit_Objective = 0;  // the current criterion's statistic of the user model
    std::string Prev_Stat;     // that criterion's label before the last evaluation
    bool operator==(const Fit_Statistics&) const = default;
};

// The two-component rhomb in pictRhomb, twips, y downwards: the constants the main
// window's load step sets from its controls, the current points and one step back.
struct Rhomb_Geometry {
    // Constants, set when the main window loads.
    double Rhomb_Margin = 0;      // share of the height left free above and below
    double Rhomb_H = 0, Rhomb_W = 0;
    double Perc_H = 0, Perc_W = 0;
    double Perc_Left = 0, Perc_Top = 0;  // pictPerc's place in pictRhomb, as read back
    double Tan60 = 0, Tan30 = 0;
    double Rhomb_X0 = 0;          // x of the left corner

    // Current points.
    double Rh_M1_X = 0, Rh_M1_Y = 0, Rh_M2_X = 0, Rh_M2_Y = 0;
    double Rh_M1_BaseX = 0, Rh_M1_BaseY = 0, Rh_M2_BaseX = 0, Rh_M2_BaseY = 0;
    double Rh_SD1_X1 = 0, Rh_SD1_Y1 = 0, Rh_SD1_X2 = 0, Rh_SD1_Y2 = 0;
    double Rh_SD2_X1 = 0, Rh_SD2_Y1 = 0, Rh_SD2_X2 = 0, Rh_SD2_Y2 = 0;
    double Rh_Perc_Y = 0;
    // Work values of the entry handlers.
    double Rh_Perc_Work = 0, Rh_Work_X = 0, Rh_Work_Y = 0, Rh_Click_Y = 0;
    int Rh_Button = 0;

    // One step back: the thirteen points and the five values before the last click.
    double Prev_M1_X = 0, Prev_M1_Y = 0, Prev_M2_X = 0, Prev_M2_Y = 0;
    double Prev_SD1_X1 = 0, Prev_SD1_Y1 = 0, Prev_SD1_X2 = 0, Prev_SD1_Y2 = 0;
    double Prev_SD2_X1 = 0, Prev_SD2_Y1 = 0, Prev_SD2_X2 = 0, Prev_SD2_Y2 = 0;
    double Prev_Perc_Y = 0;
    double Prev_Mean1 = 0, Prev_SD1 = 0, Prev_Mean2 = 0, Prev_SD2 = 0, Prev_Percent = 0;

    bool operator==(const Rhomb_Geometry&) const = default;
};

// The triangle of the three-component view in pictTRIO, twips: the left base corner
// stands for component I, the apex for II, the right base corner for III.
struct Triangle_Geometry {
    double Tri_Base_X = 0;  // left end of the base
    double Tri_Base_Y = 0;  // y of the base
    double Tri_Base_W = 0;  // length of the base
    double Tri_Height = 0;  // apex above the base
    bool operator==(const Triangle_Geometry&) const = default;
};

struct QtoData {
    Grain_Age_Set ages;
    Grain_Record grains;
    Sample_Header header;
    Calibration_Record calibration;
    Settings_Record settings;
    File_Names files;
    Chi_Square_Work chi;
    Program_Flags flags;
    Fit_Settings fit;
    Diagram_Options diagram;
    Mixture_Model mixture;
    Fit_Statistics stats;
    Map_Grid map;
    Rhomb_Geometry rhomb;
    Triangle_Geometry triangle;
    bool operator==(const QtoData&) const = default;
};


}  // namespace ft::qto
