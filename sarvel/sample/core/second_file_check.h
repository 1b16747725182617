#pragma once
// Whether a second data file, whose header was read for comparison, may be appended
// to the loaded sample: the same mineral, and zeta and RhoD within 5 % (the user may
// accept a larger difference: the second file's ages are then computed with the
// first file's values).
#include "sarvel/sample/core/sample_model.h"
#include "sarvel/sample/core/second_file_info.h"

namespace ft {

// Whether the second value differs from the first by more than 5 % of the first;
// exactly 5 % does not. A first value of 0 gives no relative difference: then any
// other second value counts as different.
bool differsByMoreThan5Percent(double first, double second);

struct SecondFileDifferences {
    bool mineral = false;  // the files cannot be amalgamated
    bool zeta = false;     // more than 5 %
    bool rhoD = false;     // more than 5 %
};
SecondFileDifferences compareSecondFile(const Calibration_Record& loaded, const Second_File_Info& second);

}  // namespace ft
