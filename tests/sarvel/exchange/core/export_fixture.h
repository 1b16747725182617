/*
 * Builds one fully filled sample for the export tests and hands it to the caller. The grain and
 * length arrays are used from index 1, so the loop copies the 0-based local arrays into slots 1 to
 * 3. The second grain holds kZeroTrackNs, and it is the one grain that N_Zero_Ns counts.
 */
#pragma once
// The sample the export tests write (tests/tools/exchange_expected.py holds the same
// values and writes the expected files).
#include <memory>

#include "sarvel/sample/core/adatok1.h"

namespace ft::exchange_testing {

inline std::unique_ptr<Adatok1> exportSample() {
    auto a = std::make_unique<Adatok1>();
    Sample_Header& h = a->header;
    h.Locality = "Quarry";
    h.Sample_Code = "Q-1";
    h.Petrography = "granite";
    h.Stratigraphy = "Miocene";
    h.Sample_Irr_Code = "IRR-2";
    h.Observer = "JS";
    h.Count_Date = "5 Mar. 07";
    h.Microscope = "Zeiss";
    Calibration_Record& c = a->calibration;
    c.Zeta = 350;
    c.Zeta_Err = 12.5F;
    c.Rho_D = 0.005;
    c.Nd = 500;
    c.Grid_Area = 100;
    c.Glass_Name = "CN_5";
    c.Glass_Index = 3;
    c.Mineral_Name = "Apatite";
    c.Mineral_Index = 1;
    // Slot 3 is the Glass_Index given above.
    a->settings.Glass_U[3] = 39.5;
    a->files.Data_File_Name = "SAMPLE1.apa";
    a->files.Len_File_Name = "lengths.len";
    a->flags.Data_State = dataState::kSample;
    Grain_Record& g = a->grains;
    g.N_Crystals = 3;
    g.N_Accepted = 3;
    const double ns[] = {12, kZeroTrackNs, 105}, ni[] = {34, 20, 210}, age[] = {50.123, 3.2, 7.0},
                 err[] = {17.5, 3.2, 0.96};
    const float area[] = {25, 16.5F, 40.25F};
    for (int i = 1; i <= 3; ++i) {
        g.Gr_Ns[i] = ns[i - 1];
        g.Gr_Ni[i] = ni[i - 1];
        g.Gr_Area[i] = area[i - 1];
        g.Gr_Age[i] = age[i - 1];
        g.Gr_Age_Err[i] = err[i - 1];
    }
    g.N_Zero_Ns = 1;
    g.Gr_Cl[1] = 0.45;
    g.Gr_Cl[3] = 0.0;
    g.Gr_Dpar[1] = 1.85;
    // Grain 2 holds the text "n.a." where the other grains hold numbers. Grain 3's Gr_Cl is set to
    // 0 explicitly, and grain 2's is left unset.
    g.Gr_Dpar[2] = "n.a.";
    g.Gr_Dpar[3] = 2.0;
    Length_Data& d = a->lengths;
    d.N_Lengths = 2;
    d.Len_Value[1] = 12.5;
    d.Len_Angle[1] = "35";
    d.Len_KinPar[1] = "2.1";
    d.Len_Value[2] = 14;
    // The second length has no Len_Angle set.
    d.Len_KinPar[2] = "1.9";
    return a;
}

}  // namespace ft::exchange_testing
