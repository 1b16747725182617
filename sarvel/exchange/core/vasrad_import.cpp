/*
 * Imports an older-format data file into the current sample in two stages. parseVasrad turns the
 * text into a VasradContent without touching the sample. ImportVasradFile then converts every area
 * to grid squares, and only after all rows convert does it write the header, calibration and
 * grains. Values the file lacks are filled in afterwards, in a fixed order: Nd from the
 * irradiation list by the "#"-prefixed code, the mineral from the data-file name, then glass and
 * zeta from the settings. The glass lookup reads the mineral index just set.
 */
#include "sarvel/exchange/core/vasrad_import.h"

#include <algorithm>
#include <cmath>

#include "sarvel/sample/core/file_messages.h"
#include "formats/core/typed_item_reader.h"
#include "sarvel/sample/core/negative_input.h"
#include "platform/core/atomic_file.h"
#include "platform/core/file_names.h"
#include "platform/core/number_format.h"

namespace ft {

namespace {

// Limits of a 16-bit signed count; a square count outside them makes the whole import fail.
constexpr int kShortMin = -32768;
constexpr int kShortMax = 32767;
// Worked example: an area of 0.75 with a 100 um2 grid gives 0.75 x 1000 / 100 = 7.5, which becomes
// 8 squares.
constexpr double kFileAreaUnitUm2 = 1000;  // um2 per area unit of the file

// The mineral named by the data-file name's first character; other characters
// (lower-case z and s too) keep the mineral.
void mineralFromName(const std::string& name, Calibration_Record& c) {
    // An empty name, or a first character not listed below, leaves the previous mineral in place.
    if (name.empty()) return;
    switch (name.front()) {
        case 'A':
        case 'a': c.Mineral_Index = kApatite; c.Mineral_Name = mineralNameFor(kApatite); break;
        case 'Z': c.Mineral_Index = kZircon; c.Mineral_Name = mineralNameFor(kZircon); break;
        case 'S': c.Mineral_Index = kSphene; c.Mineral_Name = mineralNameFor(kSphene); break;
        default: break;
    }
}

// The highest-numbered glass with a settings zeta for the mineral wins; glass 1 with
// zeta 1 and error 1 when there is none.
void glassFromSettings(const Settings_Record& s, Calibration_Record& c) {
    // The defaults are set first. Because the loop overwrites on every glass with a positive zeta,
    // the last one found wins. With zetas on glasses 2 and 4, glass 4 is used.
    c.Glass_Index = kFirstZetaGlass;
    c.Zeta = 1;
    c.Zeta_Err = 1;
    const int m = c.Mineral_Index;
    // A mineral index outside the table's rows skips the search and keeps the defaults.
    if (m >= 0 && m < static_cast<int>(s.Zeta_Tab.size())) {
        for (int g = kFirstZetaGlass; g <= kLastZetaGlass; ++g) {
            const double zeta = s.Zeta_Tab[m][g];
            if (zeta > 0) {
                c.Glass_Index = static_cast<short>(g);
                c.Zeta = zeta;
                c.Zeta_Err = static_cast<float>(static_cast<double>(s.Zeta_Err_Tab[m][g]));
            }
        }
    }
    // Only the zeta method's glasses 1 to 6 come here.
    c.Glass_Name = c.Glass_Index == kOwnGlass ? c.Special_Glass : glassNameFor(c.Glass_Index);
}

void lookUpNd(const Settings_Record& s, const std::string& code, Calibration_Record& c) {
    // When the code is not in the irradiation list, Nd keeps whatever value it already had.
    if (const auto j = irradiationIndex(s.Irr_Code, s.Irr_Last, code)) c.Nd = s.Irr_Nd[static_cast<std::size_t>(*j)];
}

std::string vasradMessage(const Calibration_Record& c) {
    return "This file does not contain the type of the U-glass used, the Zeta value and the size of the "
           "microscope grid!\r\r The following default values of the recent SETTINGS file will be used for "
           "this DATA file.\r\rGlass Type: " +
           c.Glass_Name + "\rZeta: " + generalNumber(c.Zeta) + " \xC2\xB1 " + generalSingle(c.Zeta_Err) +
           "\rGrid: " + generalNumber(c.Grid_Area) + " square micrometer\r\rYou can modify these values in the "
           "EDIT window.";
}

}  // namespace

std::optional<int> vasradSquares(double area, double gridArea) {
    if (gridArea == 0) return std::nullopt;
    // In the default rounding mode, 0.25 x 1000 / 100 = 2.5 gives 2, and 7.5 gives 8.
    const double squares = std::nearbyint(area * kFileAreaUnitUm2 / gridArea);  // halves to even
    // The test is written negated so that NaN and infinities fail too, because every comparison
    // with NaN is false.
    if (!(squares >= kShortMin && squares <= kShortMax)) return std::nullopt;
    return static_cast<int>(squares);
}

bool parseVasrad(std::string content, VasradContent& out) {
    // Parsed into a local, so out is replaced only when the whole file reads correctly.
    VasradContent c;
    try {
        TypedItemReader r(std::move(content));
        // The reader throws ReadError on a count outside 0..kMaxGrains; the catch below turns that
        // into false.
        const int n = r.whole(0, kMaxGrains);
        c.header.Locality = r.text();
        c.header.Sample_Code = r.text();
        c.header.Petrography = r.text();
        c.header.Stratigraphy = r.text();
        c.header.Sample_Irr_Code = r.text();
        c.rhoD = r.number();
        // Returning early here leaves out untouched, as the catch does.
        if (isNegativeInput(c.rhoD)) return false;
        c.rows.resize(static_cast<std::size_t>(n));
        for (VasradRow& row : c.rows) {
            (void)r.item();  // grain number
            row.Ns = r.number();
            row.Ni = r.number();
            row.area = r.number();
            if (anyNegativeInput({row.Ns, row.Ni, row.area})) return false;
        }
    } catch (const TypedItemReader::ReadError&) {
        return false;
    }
    out = std::move(c);
    return true;
}

namespace ADATOK1 {

bool ImportVasradFile(Adatok1& a, MainWindowPort& port, const std::string& path) {
    port.repaint();
    // Returns false without reading when isLoadedFile reports the path.
    if (isLoadedFile(port, path)) return false;
    std::string content;
    VasradContent f;
    if (!readTextFile(path, content) || !parseVasrad(std::move(content), f))
        return reportImportFailure(port, path);
    // With a grid of 0, every row fails in vasradSquares, so only a file with zero grains imports.
    const double grid = a.calibration.Grid_Area_Set;
    std::vector<ImportedGrain> grains;
    // Every row is converted before any sample field is written, so a bad row leaves the sample as
    // it was.
    for (const VasradRow& row : f.rows) {
        const auto squares = vasradSquares(row.area, grid);
        if (!squares) return reportImportFailure(port, path);
        grains.push_back({row.Ns, row.Ni, static_cast<float>(*squares)});
    }

    Sample_Header& h = a.header;
    Calibration_Record& c = a.calibration;
    h.Locality = f.header.Locality;
    h.Sample_Code = f.header.Sample_Code;
    h.Petrography = f.header.Petrography;
    h.Stratigraphy = f.header.Stratigraphy;
    // The stored code gets a "#" prefix, and lookUpNd below searches with this prefixed form.
    h.Sample_Irr_Code = "#" + f.header.Sample_Irr_Code;
    c.Rho_D = f.rhoD;
    c.Grid_Area = grid;
    takeImportedGrains(a.grains, grains);
    // Set before mineralFromName, which reads the mineral from this name.
    a.files.Data_File_Name = nameAfterLastSeparator(path);
    lookUpNd(a.settings, h.Sample_Irr_Code, c);
    mineralFromName(a.files.Data_File_Name, c);
    glassFromSettings(a.settings, c);

    // The message reports the values just chosen; it is suppressed while List_Count is positive.
    if (a.tableRun.List_Count <= 0) port.message(exclamation(vasradMessage(c), std::string()));
    showImportedSample(port, path, false);
    a.flags.Data_State = dataState::kSample;
    return true;
}

}  // namespace ADATOK1

}  // namespace ft
