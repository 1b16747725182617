#pragma once
// The sample as a BINOMFIT grain file (.ftz), in the layout the BINOMFIT import reads.
#include <optional>
#include <string>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"

namespace ft {

// Nothing when a value cannot be computed: an Nd of 0 or below (no relative error),
// a glass index outside 1..7.
std::optional<std::string> composeBinomfitFile(const Adatok1& a);

namespace ADATOK1 {

// Asks before replacing, writes atomically, shows "Error occurred while trying to
// save file, please retry." when it cannot; afterwards the data-file name is the
// exported file's. Returns whether the file was written.
bool SaveBinomfitFile(Adatok1& a, MainWindowPort& port, const std::string& path);

}  // namespace ADATOK1

}  // namespace ft
