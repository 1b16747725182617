#pragma once
// The age spectrum as the main window shows it, as a table file (*.spe): the sample's
// identification and calibration, the spectrum settings, then 400 rows over the
// shown age axis.
#include <optional>
#include <string>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"

namespace ft {

inline constexpr const char* kAgeSpectrumErrorText =
    "Error occurred while trying to save age-spectrum file, please retry.";
inline constexpr int kSpectrumFileRows = 400;

// The file for the axis maximum axisMax (Ma, as the axis label shows it); nothing
// when a row cannot be computed (curves computed for no axis, a cumulative total of 0).
std::optional<std::string> composeAgeSpectrumFile(const Adatok1& a, double axisMax);

namespace ADATOK1 {

// Reads the axis maximum from the label "lblSpe3"; asks before replacing; writes
// atomically; shows its own message when it cannot. Returns whether it wrote.
bool SaveAgeSpectrumFile(Adatok1& a, MainWindowPort& port, const std::string& path);

}  // namespace ADATOK1

}  // namespace ft
