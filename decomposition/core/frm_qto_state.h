#pragma once
// What Qualto's main window keeps of its diagrams and entries between events: the rhomb
// and triangle state, the model spectra, the bar counts, the applied flags of the
// parameter boxes and the picked grain. Owned by the window; tests build their own.
#include <array>

#include "decomposition/core/model_spectra.h"
#include "decomposition/core/rhomb_geometry.h"

namespace ft::qto {

// The triangle in twips of pictTRIO: corner I at (Tri_Left, Tri_Base), III at
// (Tri_Left + Tri_Width, Tri_Base), II Tri_Height above the base.
struct Triangle_Constants {
    double Tri_Left = 1300, Tri_Base = 1900, Tri_Width = 2190, Tri_Height = 1780;
    bool operator==(const Triangle_Constants&) const = default;
};

inline constexpr int kBarClasses = 250;

struct FrmQtoState {
    Rhomb_Geometry rhomb;
    Triangle_Constants triangle;
    Model_Spectra spectra;

    // A bar of the triangle view waiting to be redrawn.
    bool Comp1_Redraw = false, Comp2_Redraw = false, Comp3_Redraw = false;
    // A box's text already applied by Enter: leaving the box does not apply it again.
    bool Mean1_Applied = false, Mean2_Applied = false, SD1_Applied = false, SD2_Applied = false;
    bool Percent_Applied = false;

    std::array<int, kBarClasses + 1> Bar_Counts{};  // classes 1..250
    int Bar_Max_Count = 0;

    double Cum_X1 = 0, Cum_X2 = 0;  // the cumulative diagram's scratch positions
    double Pick_Tolerance = 0;
    int Picked_Crystal = 0;

    bool operator==(const FrmQtoState&) const = default;
};

}  // namespace ft::qto
