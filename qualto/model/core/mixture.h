#pragma once
// The mixture of up to three components as the misfits and the cumulative diagram use
// it: the components in the order they are summed (II, the base component, then I,
// then III), each with its mean, spread and weight (share / 100). Built either from the
// user's parameters (Pu, the text boxes) or from a parameter vector of the simplex.
#include <array>

#include "qualto/model/core/model_arrays.h"

namespace ft::qto {

// The user's parameters, each the leading number of its text box.
struct Pu_Values {
    double Mean1 = 0, SD1 = 0, Percent = 0;    // component I
    double Mean2 = 0, SD2 = 0, Percent2 = 0;   // component II (Percent2 with three only)
    double Mean3 = 0, SD3 = 0, Percent3 = 0;   // component III
    bool operator==(const Pu_Values&) const = default;
};

struct MixtureComponent {
    double mean = 0, spread = 0, weight = 0;
    bool operator==(const MixtureComponent&) const = default;
};

struct Mixture {
    std::array<MixtureComponent, 3> parts{};  // II, I, III: the summation order
    int count = 0;
    short distrType = 0;
    bool operator==(const Mixture&) const = default;
};

// One component: II at weight 1. Two: II at 1 - Perc1/100, I at Perc1/100. Three: II at
// Perc2/100, I at Perc1/100, III at its own box's Perc3/100 (not recomputed).
Mixture userMixture(short compNumber, const Pu_Values& pu, short distrType);

// The same from Sim_Param (index 1.., see Sim_Vector). In mapping mode the means are
// the node's fixed Map_Mean_A (II) and Map_Mean_B (I) and the vector holds spread II,
// spread I and share I. With three components III takes 1 - (P5 + P8)/100.
Mixture vectorMixture(short compNumber, bool mapMode, double mapMeanA, double mapMeanB, const Sim_Vector& p,
                      short distrType);

// The mixture's cumulative probability at x, summed in the order of the parts.
double mixtureCdf(const Mixture& m, double x);

}  // namespace ft::qto
