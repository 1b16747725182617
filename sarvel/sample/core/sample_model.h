#pragma once
// The loaded sample: grain table, header, calibration, what is loaded, file names and
// the flags through which the windows hand work to each other.
#include <array>
#include <optional>
#include <string>

#include "sarvel/sample/core/data_state.h"
#include "formats/core/sample_file.h"
#include "grain_tools/core/minerals_and_glasses.h"
#include "platform/core/value.h"


namespace ft {

inline constexpr int kMaxGrains = 300;            // grains occupy slots 1..300
template <class T> using GrainArray = std::array<T, kMaxGrains + 1>;  // slot 0 unused

// A grain counted without spontaneous tracks is held with this Ns and written as 0.
inline constexpr double kZeroTrackNs = 1E-07;

struct Grain_Record {
    GrainArray<double> Gr_Label{};
    GrainArray<double> Gr_Ns{};
    GrainArray<double> Gr_Ni{};
    GrainArray<float> Gr_Area{};
    GrainArray<double> Gr_RhoS{};       // 1e5 tracks/cm2
    GrainArray<double> Gr_RhoI{};       // 1e5 tracks/cm2
    GrainArray<double> Gr_Age{};        // Ma
    GrainArray<double> Gr_Age_Err{};    // 1 s, Ma
    GrainArray<double> Gr_U{};          // ppm
    GrainArray<Value> Gr_Cl{};          // number or text
    GrainArray<Value> Gr_F{};
    GrainArray<Value> Gr_Dpar{};
    GrainArray<Value> Gr_Length{};
    GrainArray<Value> Gr_Shape{};       // texts, kept as read
    GrainArray<Value> Gr_Colour{};
    GrainArray<Value> Gr_Zoning{};
    GrainArray<Value> Gr_Goodness{};
    GrainArray<Value> Gr_Comment{};
    GrainArray<float> Reject_Flag{};    // 0 accepted, 1 rejected
    GrainArray<double> Gr_Ratio_W{};
    GrainArray<double> Gr_Ns_Plus_Ni{};
    GrainArray<double> Gr_Ns_Frac{};
    GrainArray<double> Gr_Central_W{};

    int N_Crystals = 0;   // grains including rejected (and appended) ones, 0..300
    int N_Accepted = 0;   // divisor of every mean
    int N_Zero_Ns = 0;    // grains read or entered with Ns = 0
};

// The sample's eight texts, as the sample data file holds them.
using Sample_Header = SampleHeaderTexts;

struct Calibration_Record {
    std::string Mineral_Name;
    short Mineral_Index = 0;  // 1 Apatite, 2 Zircon, 3 Sphene, 4 other
    std::string Glass_Name;
    short Glass_Index = 0;    // 1 CN_1, 2 CN_2, 3 CN_5, 4 own glass, 5 NBS_962, 6 NBS_963, 7 Activation
    std::string Special_Glass;
    NumberOrEmpty Zeta = 0;   // a composite grain-age file leaves it empty
    float Zeta_Err = 0;
    double Fluence = 0;
    double Fluence_Err = 0;
    double Lambda_F = 0;
    double Lambda_F_Err = 0;
    double Rho_D = 0;         // 1e5 tracks/cm2
    double Nd = 0;
    double Grid_Area = 0;     // um2 of one grid square
    double Grid_Area_Set = 0;
    double Geom_Factor = 0;
    double Lambda_D = 0;      // 1/year
    double U_Iso_Ratio = 0;
    double U235_Sigma = 0;    // cm2
};

struct File_Names {
    std::string Dlg_File_Name;
    std::string Data_File_Name;
    std::string Second_File_Name;
    std::string Len_File_Name;
    std::string Prev_File_Name;
    std::string File_Ext;
    std::string Default_Path;
    std::string App_Path;
    std::string Set_File_Name;
};

struct State_Flags {
    bool Data_Changed = false;
    bool Recalc_Pending = false;
    bool First_Stat_Run = false;
    bool Save_Selected = false;
    bool Spe_Recalc = false;
    bool Edit_Request = false;
    int Table_Index = 0;
    int Check_Failed = 0;
    Data_State_Code Data_State = dataState::kNothing;
};

// The data files of a mineral: their extension and the filter of the mineral file
// dialogs that lists them (1 all files, 3 apatite, 4 zircon, 5 sphene files).
struct MineralChoice {
    int filterIndex;
    const char* ext;
};
// 1 apatite 3 "apa", 2 zircon 4 "zir", 3 sphene 5 "tit", 4 another mineral 1 "min";
// nothing for any other index (no sample loaded).
std::optional<MineralChoice> mineralChoice(int mineralIndex);
// The same, where any index but 1 to 3 counts as another mineral.
MineralChoice mineralFiles(int mineralIndex);

}  // namespace ft
