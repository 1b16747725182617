#pragma once
// The grain files of BINOMFIT (.ftz): title, comment lines, RhoD with its relative
// error, the glass's uranium, zeta, the grid square and the grain rows. The format
// names no mineral, glass or irradiation: the import fills in fixed ones and says so.
#include <cstdint>
#include <string>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"
#include "sarvel/exchange/core/imported_sample.h"
#include "formats/core/binomfit_file.h"
#include "grain_tools/core/nd_from_relative_error.h"

namespace ft {

inline constexpr const char* kBinomfitIrrCode = "#phantom";
inline constexpr const char* kUnknownGlass = "Unknown";
// The shared parser's content with Nd recovered from the relative error of RhoD.
struct BinomfitContent : BinomfitFileContent {
    std::int64_t nd = 0;
};

// False on a refusal of the shared parser: a file that ends inside the six calibration
// items or inside a grain row, a non-number where a number is read, a relative error
// of 0 or below (or one so small that Nd is beyond 64 bits), a 301st grain row, a
// negative count, area or calibration value. A file without grains is taken.
[[nodiscard]] bool parseBinomfit(std::string content, BinomfitContent& out);

std::string binomfitMessage(std::int64_t nd, bool zetaErrMissing);

namespace ADATOK1 {

// Makes the file the current sample (the caller computes it). Returns true when it
// was imported; on a read error it shows the load error and changes nothing.
bool ImportBinomfitFile(Adatok1& a, MainWindowPort& port, const std::string& path);

}  // namespace ADATOK1

}  // namespace ft
