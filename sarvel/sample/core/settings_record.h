#pragma once
// The content of the settings file: the zeta table, the display preferences, the
// uranium constants and the irradiation list. There are no built-in settings: every
// value stays empty until a settings file was read.
//
// Six values of the file are kept where their users look for them and are not
// repeated here: Default_Path (File_Names), Grid_Area_Set, Lambda_F, Lambda_F_Err,
// Special_Glass and Geom_Factor (Calibration_Record).
#include <array>
#include <string>

#include "formats/core/settings_file.h"
#include "platform/core/value.h"

namespace ft {


struct Settings_Record {
    int Zeta_From = 0;  // 0 ages use the data file's zeta, 1 the zeta of the settings

    // Zeta per mineral (1 Apatite, 2 Zircon, 3 Sphene) and glass (1 CN_1, 2 CN_2,
    // 3 CN_5, 4 own glass, 5 NBS_962, 6 NBS_963); 1..3 by 1..6 are used, the rest stay
    // empty. A file may leave a used cell empty too; it is written back empty.
    std::array<std::array<NumberOrEmpty, 8>, 5> Zeta_Tab{};
    std::array<std::array<NumberOrEmpty, 8>, 5> Zeta_Err_Tab{};

    int Age_Prompt = 0;     // 0/1: the main window shows the age results
    int Weight_Prompt = 0;  // 0/1: weighted ages, skewness and kurtosis too
    double Bar_Width = 0;   // Ma, class width of the bar histogram
    int Spe_Old_Side = 0;   // 0 old ages right, 1 left
    int Spe_Log = 0;        // 0 linear, 1 logarithmic age axis
    int Spe_Mode = 0;       // 0 density, 1 cumulative, 2 both

    std::array<double, 7> Glass_U{};      // ppm U of glasses 1..6 (0 unused)
    std::array<double, 4> Range_Ratio{};  // per mineral 1..3 (0 unused)
    std::array<double, 4> Acti_Const{};   // per mineral 1..3 (0 unused)

    int RAD_Age_Line = 0;  // radial plot age line: 0 none, 1 dashed, 2 solid
    int RAD_Labels = 0;    // radial plot points labelled with grain numbers: 1, not: 0

    std::string Settings_Comment;

    std::array<std::string, kMaxIrradiations> Irr_Code{};
    std::array<double, kMaxIrradiations> Irr_Nd{};
    int Irr_Last = -1;  // index of the last irradiation entry, -1 for none

    bool Irr_Modify = false;  // the settings editor's irradiation mode; reads clear it
};

}  // namespace ft
