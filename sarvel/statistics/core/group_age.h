#pragma once
// The age of a group of grains from its track counts, as the chi-square table and the
// accumulation plot give it: the sample's age equation (zeta or activation method) on a
// ratio, and the error from the two count sums and the calibration's own error. No
// dosimeter term: the group values compare grains of one irradiation.
#include <optional>

#include "sarvel/sample/core/sample_model.h"

namespace ft {

// Age in Ma of a track ratio; nothing where the equation cannot be formed (a zero or
// infinite ratio's logarithm, an overflow).
std::optional<double> groupAge(const Calibration_Record& cal, double ratio);

// t * sqrt(1/sumNs + 1/sumNi + c^2), c the relative error of zeta (zeta method and data
// without an age method) or of the fluence (activation method). Nothing for a zero sum
// or a zero calibration value.
std::optional<double> groupAgeError(const Calibration_Record& cal, double age, double sumNs, double sumNi);

}  // namespace ft
