/*
 * Reads a MacTrack grain table from text and loads it as the current sample. parseMacTrack walks
 * the file item by item through Reader, which turns any missing item, line or number into
 * ReadError. The title picks the mineral, and grain rows are read until a row whose first item is
 * not above 0; that row's eighth item gives the grid area, and after a fixed run of lines come the
 * zeta and RhoD items. Only a fully read, finite and non-negative result is copied to out.
 * ImportMacTrackFile then moves that content into the calibration, grains and file state, and asks
 * the user to complete the rest in the editor.
 */
#include "exchange/core/mactrack_import.h"

#include <cmath>
#include <limits>

#include "common/core/negative_input.h"
#include "platform/core/atomic_file.h"
#include "platform/core/file_names.h"
#include "platform/core/item_file.h"
#include "platform/core/text_to_number.h"

namespace ft {

namespace {

// Every row has ten items. The first item decides whether the row is a grain row, the second to
// fourth are Ns, Ni and area, and the rest are skipped.
constexpr int kRowItems = 10;
constexpr int kHeadLines = 7;         // after the title
constexpr int kTailLines = 12;        // between the table and the zeta item
constexpr std::size_t kGridUnitChars = 5;    // " cm^2"-like unit after the grid number
constexpr std::size_t kGridNumberAt = 20;    // the grid number stands from the 21st character
constexpr std::size_t kZetaTextAt = 31;      // the zeta text from the 32nd character
constexpr std::size_t kPlusMinusWithin = 12;
constexpr std::size_t kRhoDAt = 7;           // RhoD from the 8th character
constexpr double kSquareCmToUm2 = 1e8;
constexpr double kRhoDUnit = 100000;         // tracks/cm2 in the model's 1e5 tracks/cm2
constexpr char kPlusMinus = '\xB1';          // "±" in Windows-1252

// Thrown by every failed read in this file and caught only in parseMacTrack, which turns it into a
// false return.
struct ReadError {};

class Reader {
public:
    explicit Reader(std::string content) : items_(std::move(content)) {}
    // The next item, or ReadError when the content has none left.
    Item item() {
        auto i = items_.next();
        if (!i) throw ReadError{};
        return *i;
    }
    // Skips n whole lines; running out of lines before n is a read error.
    void skipLines(int n) {
        for (int k = 0; k < n; ++k)
            if (!items_.line()) throw ReadError{};
    }
    // The next item as a number; an item that is not a number, or no item at all, is a read error.
    double number() {
        const auto v = item().number();
        if (!v) throw ReadError{};
        return *v;
    }

private:
    ItemReader items_;
};

// The tail of s from index at, or an empty string when at is past the end, so short items never
// make substr throw.
std::string from(const std::string& s, std::size_t at) { return at < s.size() ? s.substr(at) : std::string(); }

double gridArea(const std::string& text) {
    // Cuts the five-character unit off the end, then reads the number from the 21st character of
    // what remains. For example, a 30-character item keeps 25 characters and reads characters 21
    // to 25. The value in cm2 becomes um2: 0.0001 cm2 gives 10000.
    if (text.size() < kGridUnitChars) throw ReadError{};
    const std::string number = text.substr(0, text.size() - kGridUnitChars);
    return textToNumber(from(number, kGridNumberAt)) * kSquareCmToUm2;
}

// Zeta and its error from the zeta item: without a "±" near the start the error is 0.
void readZeta(const std::string& item, MacTrackContent& out) {
    const std::string text = from(item, kZetaTextAt);
    out.zeta = textToNumber(text);
    // text.find gives npos when there is no sign, which fails the "within 12" test and leaves the
    // error at 0. pm + 1 skips the single-byte sign.
    const std::size_t pm = text.find(kPlusMinus);
    out.zetaErr = pm < kPlusMinusWithin ? static_cast<float>(textToNumber(text.substr(pm + 1))) : 0.0F;
}

}  // namespace

bool parseMacTrack(std::string content, MacTrackContent& out) {
    // Fills a local copy, so out stays untouched on every false return.
    MacTrackContent c;
    try {
        Reader r(std::move(content));
        const std::string title = r.item().toText();
        if (title.find("Apati") != std::string::npos) c.mineralName = "Apatite";
        // Zircon is tested second, so a title naming both minerals ends as Zircon; a title naming
        // neither leaves mineralName empty.
        if (title.find("Zirc") != std::string::npos) c.mineralName = "Zircon";  // zircon wins
        r.skipLines(kHeadLines);
        std::string gridText;
        for (;;) {
            const Item first = r.item();
            // The negated test also ends the table on NaN. The closing row's items 2 to 10 are
            // read here, and only the eighth is kept as the grid text.
            if (!(first.toNumber() > 0)) {  // the row that ends the table
                for (int k = 2; k <= kRowItems; ++k) {
                    const Item it = r.item();
                    if (k == 8) gridText = it.toText();
                }
                break;
            }
            // A row beyond kMaxGrains rejects the whole file instead of truncating it.
            if (c.grains.size() >= static_cast<std::size_t>(kMaxGrains)) return false;
            ImportedGrain g;
            g.Ns = r.number();
            g.Ni = r.number();
            const double area = r.number();
            // The area must fit in a float before it is narrowed; the negated test also rejects
            // NaN and infinity.
            if (!(std::fabs(area) <= std::numeric_limits<float>::max())) return false;
            g.Area = static_cast<float>(area);
            if (anyNegativeInput({g.Ns, g.Ni, area})) return false;
            // Items 5 to 10 are read and dropped, so the next loop turn starts on a new row.
            for (int k = 5; k <= kRowItems; ++k) (void)r.item();
            c.grains.push_back(g);
        }
        c.gridArea = gridArea(gridText);
        (void)r.item();
        // One item after the closing row is discarded first. Then twelve lines are skipped to
        // reach the zeta item, which is directly followed by the RhoD item.
        r.skipLines(kTailLines);
        readZeta(r.item().toText(), c);
        // RhoD is read from the 8th character and divided by 1e5, so 1.5e6 tracks/cm2 becomes 15.
        c.rhoD = textToNumber(from(r.item().toText(), kRhoDAt)) / kRhoDUnit;
    } catch (const ReadError&) {
        return false;
    }
    // The values converted by textToNumber are checked only here, for finiteness and sign.
    if (!std::isfinite(c.gridArea) || !std::isfinite(c.zeta) || !std::isfinite(c.rhoD) ||
        !std::isfinite(c.zetaErr) || anyNegativeInput({c.gridArea, c.zeta, c.rhoD}))
        return false;
    // Reached only after every check has passed.
    out = std::move(c);
    return true;
}

std::string macTrackMessage() {
    return "  - The description of the sample,\r"
           "   - the type of the U-glass used and\r"
           "   - the code of irradiation\r"
           "have not extracted from the MACTRACK-type data file!\r"
           "\r"
           "You have to specify these values in the next window.\r"
           "\r"
           "After it check the zeta, please. Do not forget to save it.\r"
           "\r"
           "If the irradiation code is missing from the roll-down list stop the import process, close the "
           "(invisible, but loaded) data file and update the list of irradiations. A new irradiation (and "
           "the Nd value of it) can be added to the list in the 'Settings' menu. After it start the import "
           "of the MACTRACK data file again.";
}

namespace ADATOK1 {

bool ImportMacTrackFile(Adatok1& a, MainWindowPort& port, const std::string& path) {
    port.repaint();
    // A path that isLoadedFile reports is refused before anything is read.
    if (isLoadedFile(port, path)) return false;
    std::string content;
    MacTrackContent f;
    // Any read or parse failure goes to reportImportFailure before any state is changed.
    if (!readWholeFile(path, content) || !parseMacTrack(std::move(content), f))
        return reportImportFailure(port, path);

    Calibration_Record& c = a.calibration;
    // Without a mineral in the title, the previous name stays.
    if (f.mineralName) c.Mineral_Name = *f.mineralName;
    takeImportedGrains(a.grains, f.grains);
    c.Grid_Area = f.gridArea;
    c.Zeta = f.zeta;
    c.Zeta_Err = f.zetaErr;
    c.Rho_D = f.rhoD;
    a.files.Data_File_Name = nameAfterLastSeparator(path);
    a.composite.Comp_File_Count = 1;
    a.flags.Data_State = dataState::kSample;
    // Each label is 1 plus the grain's index in thousandths: grain 1 is 1.001 and grain 25 is
    // 1.025.
    for (int i = 1; i <= a.grains.N_Crystals; ++i) a.grains.Gr_Label[i] = 1 + i / 1000.0;
    // Computed after the name may have changed, so the index follows the imported mineral.
    c.Mineral_Index = mineralIndexFor(c.Mineral_Name);

    showImportedSample(port, path, true);
    port.message(exclamation(macTrackMessage(), std::string()));
    a.flags.Edit_Request = true;
    return true;
}

}  // namespace ADATOK1

}  // namespace ft
