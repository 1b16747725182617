#pragma once
// The grain files of BINOMFIT (.ftz): title, comment lines, RhoD with its relative
// error, the glass's uranium, zeta, the grid square and the grain rows. The format
// names no mineral, glass or irradiation: the import fills in fixed ones and says so.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/core/adatok1.h"
#include "common/core/main_window_port.h"
#include "exchange/core/imported_sample.h"
#include "grain_tools/core/nd_from_relative_error.h"

namespace ft {

inline constexpr const char* kBinomfitIrrCode = "#phantom";
inline constexpr const char* kUnknownGlass = "Unknown";
inline constexpr float kMissingZetaErr = 10;

struct BinomfitContent {
    std::string title;
    std::optional<std::string> comment;  // text after the ";" of the last comment line
    double rhoD = 0;                     // 1e5 tracks/cm2, positive
    std::int64_t nd = 0;                 // from the relative error of RhoD
    double glassU = 0;                   // ppm
    double zeta = 0;
    float zetaErr = 0;                   // kMissingZetaErr when the file gives 0
    bool zetaErrMissing = false;
    double gridArea = 0;                 // um2
    std::vector<ImportedGrain> grains;
};

// False on a read error: a file that ends inside the six calibration items or inside
// a grain row, a non-number where a number is read, a relative error of 0 or below,
// a 301st grain row, a negative count, area, uranium, zeta or grid square.
[[nodiscard]] bool parseBinomfit(std::string content, BinomfitContent& out);

std::string binomfitMessage(std::int64_t nd, bool zetaErrMissing);

namespace ADATOK1 {

// Makes the file the current sample (the caller computes it). Returns true when it
// was imported; on a read error it shows the load error and changes nothing.
bool ImportBinomfitFile(Adatok1& a, MainWindowPort& port, const std::string& path);

}  // namespace ADATOK1

}  // namespace ft
