#pragma once
// What Qualto's imports of other programs' count files share: the grains as read,
// held apart from the data set until the whole file was read, and how they become
// the data set's grains.
#include <vector>

#include "decomposition/core/qto_data.h"

namespace ft::qto {

struct ImportedCounts {
    double Ns = 0;  // as in the file: a zero-track grain reads 0
    double Ni = 0;
    float Area = 0;  // grid squares
};

// Slots 1..n of the scratch data set: Ns 0 is held as kZeroTrackNs and counted in
// N_Zero_Ns; N_Crystals and N_Accepted become n, no grain rejected.
void takeImportedCounts(QtoData& s, const std::vector<ImportedCounts>& grains);

}  // namespace ft::qto
