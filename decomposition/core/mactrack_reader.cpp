#include "decomposition/core/mactrack_reader.h"

#include <cmath>
#include <limits>

#include "decomposition/core/close_all.h"
#include "decomposition/core/menu_states.h"
#include "decomposition/core/negative_values.h"
#include "decomposition/core/startup.h"
#include "platform/core/atomic_file.h"
#include "platform/core/item_file.h"
#include "platform/core/text_to_number.h"

namespace ft::qto {

namespace {

constexpr int kRowItems = 10;
constexpr int kHeadLines = 7;                // after the title
constexpr int kTailLines = 12;               // between the table and the zeta item
constexpr std::size_t kGridUnitChars = 5;    // the unit behind the grid number
constexpr std::size_t kGridNumberAt = 20;    // the grid number stands from the 21st character
constexpr std::size_t kZetaTextAt = 31;      // the zeta text from the 32nd character
constexpr std::size_t kPlusMinusWithin = 12;
constexpr std::size_t kRhoDAt = 7;           // RhoD from the 8th character
constexpr double kSquareCmToUm2 = 1e8;
constexpr double kRhoDUnit = 100000;         // tracks/cm2 in the model's 1e5 tracks/cm2
constexpr char kPlusMinus = '\xB1';          // "±" as MacTrack writes it (byte 177)

struct ReadError {};
struct TooManyRows {};

class Reader {
public:
    explicit Reader(std::string content) : items_(std::move(content)) {}
    Item item() {
        auto i = items_.next();
        if (!i) throw ReadError{};
        return *i;
    }
    void skipLines(int n) {
        for (int k = 0; k < n; ++k)
            if (!items_.line()) throw ReadError{};
    }
    double number() {
        const auto v = item().number();
        if (!v) throw ReadError{};
        return *v;
    }
    float single() {
        const double v = number();
        if (!(std::fabs(v) <= std::numeric_limits<float>::max())) throw ReadError{};
        return static_cast<float>(v);
    }

private:
    ItemReader items_;
};

std::string from(const std::string& s, std::size_t at) { return at < s.size() ? s.substr(at) : std::string(); }

double gridArea(const std::string& text) {
    if (text.size() < kGridUnitChars) throw ReadError{};
    return textToNumber(from(text.substr(0, text.size() - kGridUnitChars), kGridNumberAt)) * kSquareCmToUm2;
}

void readZeta(const std::string& item, MacTrackFileContent& out) {
    const std::string text = from(item, kZetaTextAt);
    out.Zeta = textToNumber(text);
    const std::size_t pm = text.find(kPlusMinus);
    const double err = pm < kPlusMinusWithin ? textToNumber(text.substr(pm + 1)) : 0.0;
    if (!(std::fabs(err) <= std::numeric_limits<float>::max())) throw ReadError{};
    out.Zeta_Err = static_cast<float>(err);
}

// The grain rows up to the row that ends them; returns that row's eighth item.
std::string readGrains(Reader& r, MacTrackFileContent& c) {
    for (;;) {
        const Item first = r.item();
        if (!(first.toNumber() > 0)) {
            std::string grid;
            for (int k = 2; k <= kRowItems; ++k) {
                const Item it = r.item();
                if (k == 4 && !it.isEmptyValue() && !it.number()) throw ReadError{};
                if (k == 8) grid = it.toText();
            }
            return grid;
        }
        if (c.grains.size() >= static_cast<std::size_t>(kMaxMacTrackGrains)) throw TooManyRows{};
        ImportedCounts g;
        g.Ns = r.number();
        g.Ni = r.number();
        g.Area = r.single();
        for (int k = 5; k <= kRowItems; ++k) (void)r.item();
        c.grains.push_back(g);
    }
}

}  // namespace

ReadStatus parseMacTrackFile(std::string content, MacTrackFileContent& out) {
    MacTrackFileContent c;
    try {
        Reader r(std::move(content));
        const std::string title = r.item().toText();
        if (title.find("Apati") != std::string::npos) c.mineralName = "Apatite";
        if (title.find("Zirc") != std::string::npos) c.mineralName = "Zircon";  // zircon wins
        r.skipLines(kHeadLines);
        const std::string gridText = readGrains(r, c);
        c.Grid_Area = gridArea(gridText);
        (void)r.item();
        r.skipLines(kTailLines);
        readZeta(r.item().toText(), c);
        c.Rho_D = textToNumber(from(r.item().toText(), kRhoDAt)) / kRhoDUnit;
    } catch (const ReadError&) {
        return ReadStatus::Unreadable;
    } catch (const TooManyRows&) {
        return ReadStatus::TooManyGrains;
    }
    if (!std::isfinite(c.Grid_Area) || !std::isfinite(c.Zeta) || !std::isfinite(c.Rho_D))
        return ReadStatus::Unreadable;
    for (const ImportedCounts& g : c.grains)
        if (!std::isfinite(g.Ns) || !std::isfinite(g.Ni)) return ReadStatus::Unreadable;
    if (c.grains.empty()) return ReadStatus::NoGrain;
    if (anyNegativeCount(c.grains) || anyNegative({c.Grid_Area, c.Zeta, c.Zeta_Err, c.Rho_D}))
        return ReadStatus::Unreadable;
    out = std::move(c);
    return ReadStatus::Ok;
}

std::string macTrackImportMessage() {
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

const std::vector<std::string>& macTrackEditorFields() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n{"comboIrr", "Frame1", "Frame2"};
        for (int i : {0, 1, 2, 3, 5, 6, 7, 9, 10, 11, 12}) n.push_back("txtInp(" + std::to_string(i) + ")");
        for (int i = 1; i <= 4; ++i) n.push_back("optMineral(" + std::to_string(i) + ")");
        for (int i = 1; i <= 7; ++i) n.push_back("optGlass(" + std::to_string(i) + ")");
        return n;
    }();
    return names;
}

std::string macTrackTooManyGrainsText(const std::string& path) {
    return "The file " + path + " holds 300 crystals or more. At most 299 crystals can be imported from a " +
           "MacTrack file; nothing was loaded.";
}

namespace Qto_DATA {

bool ImportMacTrackFile(QtoData& d, QtoWindowPort& port, const std::string& path) {
    std::string content;
    MacTrackFileContent f;
    const ReadStatus status =
        readWholeFile(path, content) ? parseMacTrackFile(std::move(content), f) : ReadStatus::Unreadable;
    if (status != ReadStatus::Ok) {
        port.message(loadMessage(status == ReadStatus::TooManyGrains ? macTrackTooManyGrainsText(path)
                                                                      : refusalText(status, path)));
        return false;
    }

    QtoData s = emptyDataSetFrom(d);
    Calibration_Record& c = s.calibration;
    // A title that names no mineral keeps the one the program held.
    c.Mineral_Name = f.mineralName ? *f.mineralName : d.calibration.Mineral_Name;
    takeImportedCounts(s, f.grains);
    c.Grid_Area = f.Grid_Area;
    c.Zeta = f.Zeta;
    c.Zeta_Err = f.Zeta_Err;
    c.Rho_D = f.Rho_D;
    s.files.Dlg_File_Name = path;
    GetDataFileName(s);
    s.flags.Data_State = kDataSetLoaded;
    c.Mineral_Index = mineralIndexFor(c.Mineral_Name);
    d = std::move(s);

    port.message(exclamation(macTrackImportMessage(), std::string()));
    applyMenuSwitches(port, menuSwitches(MenuMoment::DataLoaded));
    port.setEnabled("cmdSimplex", true);
    // The sample editor with the description and calibration fields open for the user.
    for (const std::string& name : macTrackEditorFields()) port.setEnabled("frmDATA_IN." + name, true);
    d.flags.Edit_Request = true;
    port.setVisible("frmDATA_IN", true);
    return true;
}

}  // namespace Qto_DATA

}  // namespace ft::qto
