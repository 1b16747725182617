#pragma once
// The grain files of BINOMFIT (.ftz) as Qualto imports them: the title, comment
// lines, RhoD with its relative error and the dosimeter glass's uranium, zeta with its
// error and the grid square, then the grain rows. The format names no mineral, glass,
// irradiation or Nd: the import fills in fixed ones, derives Nd from the relative
// error of RhoD, says so, and ends the load with the ages computed.
#include <cstdint>
#include <string>

#include "qualto/data/core/counted_import.h"
#include "qualto/data/core/load_messages.h"
#include "qualto/data/core/qto_data.h"
#include "qualto/data/core/qto_window_port.h"
#include "formats/core/binomfit_file.h"

namespace ft::qto {

inline constexpr const char* kBinomfitIrrCode = "#phantom";
inline constexpr const char* kUnknownGlass = "Unknown";
// The shared parser's content with Nd recovered from the relative error of RhoD.
struct BinomfitFileContent : ft::BinomfitFileContent {
    std::int64_t Nd = 0;
};

// The whole file, or why it cannot be taken: no line end after the title or a title
// line of one character, a file that ends inside the six calibration items or inside
// a grain row, a non-number where a number is read, a relative error of 0 or below (or
// one so small that Nd is beyond 64 bits), a value beyond its field, a negative count,
// area or calibration value (Unreadable); more than 300 grain rows (TooManyGrains);
// none (NoGrain).
[[nodiscard]] ReadStatus parseBinomfitFile(std::string content, BinomfitFileContent& out);

// What the file lacks and which values stand in for them.
std::string binomfitImportMessage(std::int64_t nd, bool zetaErrMissing);

namespace Qto_DATA {

// Makes the file the data set and ends the load: the message first, then the menus
// of a loaded data set, then the ages. A file that cannot be taken, or grains whose
// ages cannot be computed, are refused with a message and change nothing (the menus
// go back to those of an empty data set). The dosimeter glass's uranium content of
// the file stays the preferred glass's for the rest of the run. Returns whether it was
// loaded.
bool ImportBinomfitFile(QtoData& d, QtoWindowPort& port, const std::string& path);

}  // namespace Qto_DATA

}  // namespace ft::qto
