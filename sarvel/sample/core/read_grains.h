#pragma once
// Putting a grain a reader parsed into its slot of the grain table: the same for a
// file that is opened and for one that is appended behind the loaded sample.
#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/data_file_format.h"
#include "sarvel/sample/core/grain_age_format.h"

namespace ft {

// A grain of a sample data file: counts, area and, in the current layout, the nine
// optional parameters (the older layout has none: the slot keeps what it held). The
// grain comes in accepted; without spontaneous tracks it is held with a tiny Ns and
// counted in N_Zero_Ns.
void adoptCountRow(Grain_Record& g, int i, const DataFileGrain& row, bool currentLayout);

// A row of a grain-age file: as a count row, plus the densities, the age with its
// error and the uranium, which also stand as the spectrum's ages (1E-07 for a grain
// without spontaneous tracks). The label is the caller's.
void adoptAgeRow(Adatok1& a, int i, const GrainAgeRow& row, bool currentLayout);

}  // namespace ft
