#pragma once
// What Qualto's main window keeps of its diagrams and entries between events: the model
// spectra, the bar counts, the applied flags of the
// parameter boxes and the picked grain. Owned by the window; tests build their own.
#include <array>

#include "qualto/model/core/model_spectra.h"

namespace ft::qto {

inline constexpr int kBarClasses = 250;

struct FrmQtoState {
    Model_Spectra spectra;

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
