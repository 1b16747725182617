/*
 * Reads a settings file item by item in one fixed order into SettingsFileContent, then appends
 * irradiation pairs until the reader ends. Most values are followed by a label item that the small
 * helpers skip; table entries have no labels between them. A shared ParseStatus names the field
 * being read for a ReadError, and after a full read firstNegativeSetting refuses any negative
 * calibration value. irradiationIndex finds a code among stored codes.
 */
#include "formats/core/settings_file.h"

#include <algorithm>
#include <cmath>

#include "formats/core/negative_settings.h"
#include "formats/core/typed_item_reader.h"
#include "platform/core/text_to_number.h"

namespace ft {

namespace {

constexpr int kShortMin = -32768;  // the flags of the file are short integers
constexpr int kShortMax = 32767;
constexpr int kGlasses = 6;
constexpr int kMinerals = 3;
constexpr int kReserveLines = 7;

// One value followed by its label.
int readFlag(TypedItemReader& r) {
    // Flags are bounded to the short range.
    const int v = r.whole(kShortMin, kShortMax);
    r.skip(1);
    return v;
}

// A value the settings editor may leave empty (its numeric test lets an empty field
// pass): a number or empty, read as 0.
double readLabelled(TypedItemReader& r) {
    const double v = r.numberOrEmpty();
    r.skip(1);
    return v;
}

// The geometry factor: whatever is not a number reads as 0.
double readGeometryFactor(TypedItemReader& r) {
    const Item it = r.item();
    // Empty or non-numeric text reads 0, but a numeric text that converts to a non-finite value is
    // unreadable.
    const double v = it.kind == Item::Kind::Empty || !isNumericText(it.text) ? 0.0 : textToNumber(it.text);
    if (!std::isfinite(v)) throw TypedItemReader::ReadError{};
    r.skip(1);
    return v;
}

std::string readLabelledText(TypedItemReader& r) {
    std::string v = r.text();
    r.skip(1);
    return v;
}

void readTable(TypedItemReader& r, std::array<std::array<NumberOrEmpty, 8>, 5>& table) {
    // The file is glass-major while the table is stored [mineral][glass]: the fourth value is
    // glass 2, mineral 1. Index 0 of each dimension stays untouched.
    for (int glass = 1; glass <= kGlasses; ++glass)
        for (int mineral = 1; mineral <= kMinerals; ++mineral) table[mineral][glass] = r.numberOrEmpty();
}

template <std::size_t N>
void readRow(TypedItemReader& r, std::array<double, N>& row, int last) {
    // Fills indices 1 to last, then skips the row's one trailing label.
    for (int k = 1; k <= last; ++k) row[static_cast<std::size_t>(k)] = r.numberOrEmpty();
    r.skip(1);
}

void readAll(TypedItemReader& r, SettingsFileContent& out, int maxIrradiations, ParseStatus& at) {
    at.field = "Default_Path";
    out.Default_Path = readLabelledText(r);
    at.field = "Grid_Area_Set";
    out.Grid_Area_Set = readLabelled(r);
    at.field = "Zeta_From";
    out.Zeta_From = readFlag(r);
    at.field = "Lambda_F";
    out.Lambda_F = readLabelled(r);
    at.field = "Lambda_F_Err";
    out.Lambda_F_Err = readLabelled(r);
    at.field = "Zeta_Tab";
    readTable(r, out.Zeta_Tab);
    at.field = "Zeta_Err_Tab";
    readTable(r, out.Zeta_Err_Tab);
    at.field = "Age_Prompt";
    out.Age_Prompt = readFlag(r);
    at.field = "Weight_Prompt";
    out.Weight_Prompt = readFlag(r);
    at.field = "Bar_Width";
    out.Bar_Width = readLabelled(r);
    at.field = "Spe_Old_Side";
    out.Spe_Old_Side = readFlag(r);
    at.field = "Spe_Log";
    out.Spe_Log = readFlag(r);
    at.field = "Spe_Mode";
    out.Spe_Mode = readFlag(r);
    at.field = "Special_Glass";
    out.Special_Glass = readLabelledText(r);
    at.field = "Glass_U";
    readRow(r, out.Glass_U, kGlasses);
    at.field = "Range_Ratio";
    readRow(r, out.Range_Ratio, kMinerals);
    at.field = "Acti_Const";
    readRow(r, out.Acti_Const, kMinerals);
    at.field = "RAD_Age_Line";
    out.RAD_Age_Line = readFlag(r);
    at.field = "RAD_Labels";
    out.RAD_Labels = readFlag(r);
    at.field = "Geom_Factor";
    out.Geom_Factor = readGeometryFactor(r);
    at.field = "reserve lines";
    // Seven reserve lines of two items each.
    r.skip(2 * kReserveLines);
    at.field = "Settings_Comment";
    out.Settings_Comment = readLabelledText(r);

    // Irradiation pairs up to the end of the file; blank lines at the end are no pair.
    at.field = "irradiations";
    while (!r.atEnd()) {
        // Another pair after maxIrradiations is unreadable; with a limit of 0 any pair fails.
        if (static_cast<int>(out.irradiations.size()) == maxIrradiations) throw TypedItemReader::ReadError{};
        IrradiationPair p;
        p.code = r.text();
        p.Nd = r.numberOrEmpty();
        out.irradiations.push_back(std::move(p));
    }
}

}  // namespace

ParseStatus parseSettingsFile(std::string content, SettingsFileContent& out, int maxIrradiations) {
    // Only the list is cleared; other fields are overwritten as read, so after a fault out holds
    // whatever was read before it.
    out.irradiations.clear();
    ParseStatus at;
    try {
        TypedItemReader r(std::move(content));
        readAll(r, out, maxIrradiations, at);
    } catch (const TypedItemReader::ReadError&) {
        at.fault = ParseFault::Unreadable;
        return at;
    }
    if (const auto negative = firstNegativeSetting(out))
        return {ParseFault::NegativeValue, settingsFieldName(negative->value), 0};
    return {};
}

std::optional<int> irradiationIndex(const std::array<std::string, kMaxIrradiations>& codes, int last,
                                    const std::string& code) {
    std::optional<int> found;
    // The bound is capped to the array, last is inclusive and a negative last finds nothing; with
    // duplicates the last match wins, e.g. codes a, b, a give 2 for a.
    for (int j = 0; j <= std::min(last, kMaxIrradiations - 1); ++j)
        if (codes[static_cast<std::size_t>(j)] == code) found = j;
    return found;
}

}  // namespace ft
