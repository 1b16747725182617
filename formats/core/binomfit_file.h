#pragma once
// The grain files of BINOMFIT (.ftz): a title line, comment lines, RhoD with its
// relative error, the dosimeter glass's uranium, zeta with its error, the grid square,
// then the grain rows. The format names no mineral, glass, irradiation or Nd.
#include <optional>
#include <string>
#include <vector>

#include "formats/core/counted_grain.h"
#include "formats/core/parse_status.h"

namespace ft {

inline constexpr float kMissingZetaErr = 10;

struct BinomfitFileContent {
    std::string title;
    std::optional<std::string> comment;  // the text after the ";" of the last comment line
    double Rho_D = 0;                    // 1e5 tracks/cm2, never negative
    double Rho_D_Rel_Err = 0;            // percent, above 0: Nd is derived from it
    double glassU = 0;                   // ppm
    double Zeta = 0;
    float Zeta_Err = 0;  // kMissingZetaErr when the file gives 0
    bool zetaErrMissing = false;
    double Grid_Area = 0;  // um2
    std::vector<CountedGrain> grains;
};

// How the title is taken: the first line as a line (any line end), or everything up to
// the first line feed less its last two characters (normally CR LF, the last title
// character after a bare LF; no line feed, or a title line of one character, is a
// read error).
enum class BinomfitTitle { Line, UpToLineFeedLessTwo };

// The whole file, or why it cannot be taken, in this order: Unreadable (no title, a
// file that ends inside the six calibration items or inside a grain row, a non-number
// where a number is read, a relative error of RhoD of 0 or below, a value beyond its
// field), TooManyGrains (more than maxGrains grain
// rows), NegativeValue (a grain's Ns, Ni or area, the glass's uranium, zeta, its error
// or the grid below 0), NoGrain (so a caller that takes a file without grains knows it
// holds no negative value). The content is filled whenever the whole file was read.
[[nodiscard]] ParseStatus parseBinomfitFile(std::string content, BinomfitFileContent& out, int maxGrains,
                                            BinomfitTitle title);

}  // namespace ft
