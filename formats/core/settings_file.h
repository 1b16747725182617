#pragma once
// The settings file: 38 fixed lines (values, most followed by a label that is written
// but never read back), then one line per irradiation (code, Nd) to the end of the
// file.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "formats/core/parse_status.h"
#include "platform/core/value.h"

namespace ft {

// Irradiation pairs the programs keep of a settings file (indexes 0..300).
inline constexpr int kMaxIrradiations = 301;

struct IrradiationPair {
    std::string code;
    double Nd = 0;
};

struct SettingsFileContent {
    std::string Default_Path;
    double Grid_Area_Set = 0;
    int Zeta_From = 0;
    double Lambda_F = 0, Lambda_F_Err = 0;
    // By mineral (1 Apatite, 2 Zircon, 3 Sphene) and glass (1..6); a cell may be empty.
    std::array<std::array<NumberOrEmpty, 8>, 5> Zeta_Tab{};
    std::array<std::array<NumberOrEmpty, 8>, 5> Zeta_Err_Tab{};
    int Age_Prompt = 0, Weight_Prompt = 0;
    double Bar_Width = 0;
    int Spe_Old_Side = 0, Spe_Log = 0, Spe_Mode = 0;
    std::string Special_Glass;
    std::array<double, 7> Glass_U{};      // ppm U of glasses 1..6
    std::array<double, 4> Range_Ratio{};  // per mineral 1..3
    std::array<double, 4> Acti_Const{};   // per mineral 1..3
    int RAD_Age_Line = 0, RAD_Labels = 0;
    double Geom_Factor = 0;  // as read: whatever is not a number reads 0
    std::string Settings_Comment;
    std::vector<IrradiationPair> irradiations;  // the complete pairs, in file order
};

// Reads the file into out field by field. The irradiation list starts empty; every
// other field the read does not reach keeps what out held, so a caller that keeps the
// values read before an error can hand in its own. Unreadable (with the field) on too
// few items, a number beyond a double, a flag that is no whole number of a short, a
// value that must be a number or empty and is neither, an irradiation code without its
// Nd, more than maxIrradiations pairs. NegativeValue (with the field) once the whole
// file was read, for a negative calibration value (negative_settings.h): the file is
// refused as a whole, though out holds all of it.
[[nodiscard]] ParseStatus parseSettingsFile(std::string content, SettingsFileContent& out, int maxIrradiations);

// The index of the pair whose code is code among codes[0..last]; where a code stands
// twice the later pair counts, as the list is read in file order. nullopt when no pair
// has it.
std::optional<int> irradiationIndex(const std::array<std::string, kMaxIrradiations>& codes, int last,
                                    const std::string& code);

}  // namespace ft
