/*
 * Compares a second file's header with the loaded calibration. The mineral name must match
 * exactly, and zeta and RhoD are flagged when they differ from the loaded value by more than 5 %
 * of it.
 */
#include "sarvel/sample/core/second_file_check.h"

#include <cmath>

namespace ft {

bool differsByMoreThan5Percent(double first, double second) {
    if (first == 0) return second != 0;
    // For example, 100 against 94 gives 6/100 = 0.06, which is flagged, while 95 gives exactly
    // 0.05, which is not.
    return std::abs(second - first) / first > 0.05;
}

SecondFileDifferences compareSecondFile(const Calibration_Record& loaded, const Second_File_Info& second) {
    SecondFileDifferences d;
    d.mineral = second.Mineral_Name_2 != loaded.Mineral_Name;
    d.zeta = differsByMoreThan5Percent(loaded.Zeta, second.Zeta_2);
    d.rhoD = differsByMoreThan5Percent(loaded.Rho_D, second.Rho_D_2);
    return d;
}

}  // namespace ft
