#pragma once
// What Qualto's imports of other programs' count files share: the grains as read,
// held apart from the data set until the whole file was read, and how they become
// the data set's grains.
#include <vector>

#include "qualto/data/core/qto_data.h"
#include "formats/core/counted_grain.h"

namespace ft::qto {

using ImportedCounts = CountedGrain;  // the area in grid squares

// Slots 1..n of the scratch data set: Ns 0 is held as kZeroTrackNs and counted in
// N_Zero_Ns; N_Crystals and N_Accepted become n, no grain rejected.
void takeImportedCounts(QtoData& s, const std::vector<ImportedCounts>& grains);

}  // namespace ft::qto
