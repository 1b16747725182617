#pragma once
// Bookkeeping of the appended second sample and of composite grain-age data.
// The second file's name part is File_Names::Second_File_Name, the first component's
// name File_Names::Prev_File_Name, the grain labels Grain_Record::Gr_Label.
#include <string>

#include "platform/core/value.h"

namespace ft {

struct Second_File_Info {
    bool Second_Header_Only = false;  // the second data file is read for comparison only
    int N_Crystals_2 = 0;             // grains of the second file
    int N_Crystals_First = 0;         // grains 1..N_Crystals_First are the loaded sample; 0 = none appended
    std::string Locality_2, Sample_Code_2, Stratigraphy_2, Petrography_2;
    std::string Sample_Irr_Code_2;
    std::string Observer_2, Count_Date_2, Microscope_2;
    std::string Mineral_Name_2;
    std::string Glass_Name_2;
    NumberOrEmpty Zeta_2 = 0;  // empty for an appended composite and after a save
    float Rho_D_2 = 0;  // 1e5 tracks/cm2
    double Nd_2 = 0;    // Nd of an appended grain-age file
};

struct Composite_Info {
    int Comp_File_Count = 0;    // sample files the loaded data consist of
    int Comp_File_Count_2 = 0;  // files of the appended grain-age file
    std::string Comp_Cryst_List;    // grain counts of the components, joined by " + "
    std::string Comp_Cryst_List_2;
    std::string Comp_File_List;     // file names of the components, joined by " + "
    std::string Comp_File_List_2;
    int Comp_N_First = 0;   // grain counts kept by Amalgamate / Create Composite File
    int Comp_N_Second = 0;
};

}  // namespace ft
