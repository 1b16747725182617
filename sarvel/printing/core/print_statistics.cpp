// The statistics block: the main window's result captions as it shows them, in three
// groups with their labels, the ages in a box, skewness and kurtosis above the spectrum
// and a marker for each optional grain parameter. Grain-age data get a short block of
// crystals and, for a composite file, its components instead.
#include "platform/core/element_name.h"
#include "platform/core/windows1252.h"
#include "sarvel/printing/core/print_procedures.h"

namespace ft::frmPrint {

namespace {

constexpr const char* kTimes = "Times New Roman";
constexpr const char* kArial = "Arial";

void labelStyle(PrintWork& w) {
    setFont(w, kArial, 10, true, true);
    foreColor(w, palette::kPrintedStatisticsLabel);
}
void valueStyle(PrintWork& w) {
    setFont(w, kTimes, 10, false, false);
    foreColor(w, kInk);
}
void titleStyle(PrintWork& w) {
    setFont(w, kTimes, 12, true, false);
    foreColor(w, kInk);
}

std::string data(const PrintWork& w, int k) { return w.port.caption(elementName("lblData", k)); }

struct Item {
    double x, y;
    const char* text;
};
struct Caption {
    double x, y;
    int label;
    const char* before = "";
};

void print(PrintWork& w, const Item& i) { textAt(w, w.px(i.x), w.py(i.y), i.text); }
void print(PrintWork& w, const Caption& v) { textAt(w, w.px(v.x), w.py(v.y), v.before + data(w, v.label)); }

bool isZetaGlass(int g) { return g >= kFirstZetaGlass && g <= kLastZetaGlass; }

// The composite's file names cut at blanks into lines of 50 to 60 characters: the first
// blank from the 50th character on ends a line (the blank stays on it), else 60
// characters; eleven lines at most.
std::vector<std::string> wrappedFileList(std::string t) {
    // Counted in characters: a name may hold multi-byte ones, which are never cut.
    const auto prefix = [&t](std::size_t n) { return utf8Prefix(t, n); };
    if (utf8Length(t) <= 50) return {t};
    std::vector<std::string> lines;
    for (int k = 0; k <= 10; ++k) {
        const std::size_t count = utf8Length(t);
        std::size_t len = std::min<std::size_t>(60, count);
        for (std::size_t p = 50; p <= 60; ++p) {
            if (p > count) {
                len = count;
                break;
            }
            if (prefix(p).back() == ' ') {
                len = p;
                break;
            }
        }
        const std::size_t bytes = prefix(len).size();
        lines.push_back(t.substr(0, bytes));
        t.erase(0, bytes);
    }
    return lines;
}

}  // namespace

// Places in hundredths of the sheet, for faces as wide as DejaVu: every row clear of
// the next, every caption at least a space before the value beside it, the ratios clear
// of the age box, the values of the upper rows above it, and the rows beside the X-Y
// plot clear of its ticks.
namespace at {
// The upper group: captions and the values under them.
constexpr double kLeftCaption = 5, kLeftValue = 6.5, kRightCaption = 14.5, kRightValue = 16;
constexpr double kCrystals = 5, kCrystalsValue = 6.55, kNs = 8.1, kNsValue = 9.65, kNi = 11.2, kNiValue = 12.75;
// The ratio rows, their values after "Weigh.II:", and the age box with its columns.
constexpr double kPooled = 14.5, kMean = 16.05, kCentral = 17.6, kWeighted1 = 19.15, kWeighted2 = 20.7;
constexpr double kRatio = 13.6;
// Each column holds "9999.9": zircons of the old shields are dated above 1000 Ma.
constexpr double kBoxLeft = 19.6, kBoxRight = 34.6, kBoxTop = 14.35, kBoxBottomWeighted = 22.3, kBoxBottom = 19.2;
constexpr double kAge = 20, kError = 26.3;
// The lower group.
constexpr double kChi = 22.45, kDispersion = 24.25, kRegression = 26.05, kIrradiation = 27.85, kNd = 29.65,
                 kZeta = 31.45, kGoodness = 33.25;
}  // namespace at

void B0_Print_STATdata(PrintWork& w) {
    using namespace at;
    Adatok1& a = w.a;
    Print_Layout& p = a.printLayout;
    const Settings_Record& set = a.settings;
    const bool weighted = set.Weight_Prompt == 1;

    labelStyle(w);
    p.Prn_Col_X1 = w.px(kLeftCaption);
    p.Prn_Col_X2 = w.px(kRightCaption);
    for (const Item& i : {Item{kLeftCaption, kCrystals, "Cryst.:"}, Item{kRightCaption, kCrystals, "Area:"},
                          Item{kLeftCaption, kNs, "Ns:"}, Item{kRightCaption, kNs, "RhoS:"},
                          Item{kLeftCaption, kNi, "Ni:"}, Item{kRightCaption, kNi, "RhoI:"},
                          Item{kLeftCaption, kPooled, "Pooled:"}, Item{kLeftCaption, kMean, "Mean:"},
                          Item{kLeftCaption, kCentral, "Central:"}})
        print(w, i);
    if (weighted) {
        print(w, Item{kLeftCaption, kWeighted1, "Weigh.I:"});
        print(w, Item{kLeftCaption, kWeighted2, "Weigh.II:"});
    }

    valueStyle(w);
    p.Prn_Col_X1 = w.px(kLeftValue);
    p.Prn_Col_X2 = w.px(kRightValue);
    p.Prn_Col_X3 = w.px(kRatio);
    for (const Caption& v : {Caption{kLeftValue, kCrystalsValue, 0}, Caption{kRightValue, kCrystalsValue, 1},
                             Caption{kLeftValue, kNsValue, 2}, Caption{kRightValue, kNsValue, 4},
                             Caption{kLeftValue, kNiValue, 3}, Caption{kRightValue, kNiValue, 5},
                             Caption{kRatio, kPooled, 6}, Caption{kRatio, kMean, 7}, Caption{kRatio, kCentral, 8}})
        print(w, v);
    if (weighted) {
        print(w, Caption{kRatio, kWeighted1, 26});
        print(w, Caption{kRatio, kWeighted2, 31});
    }

    p.Prn_Col_X1 = w.px(kAge);
    p.Prn_Col_X3 = w.px(kError);
    if (set.Age_Prompt == 1) {
        if (set.Weight_Prompt == 1 || set.Weight_Prompt == 0)
            w.s.lineFore(w.px(kBoxLeft), w.py(kBoxTop), w.px(kBoxRight), w.py(weighted ? kBoxBottomWeighted : kBoxBottom),
                         BoxKind::Box);
        for (const Caption& v : {Caption{kAge, kPooled, 20}, Caption{kError, kPooled, 21, "\xC2\xB1 "},
                                 Caption{kAge, kMean, 22}, Caption{kError, kMean, 23, "\xC2\xB1 "},
                                 Caption{kAge, kCentral, 24}, Caption{kError, kCentral, 25, "\xC2\xB1 "}})
            print(w, v);
        if (weighted) {
            print(w, Caption{kAge, kWeighted1, 28});
            print(w, Caption{kAge, kWeighted2, 30});
        }
    }

    labelStyle(w);
    p.Prn_Col_X1 = w.px(kLeftCaption);
    for (const Item& i : {Item{kLeftCaption, kChi, "Chi-sq.:"}, Item{20, kChi, "P (%):"},
                          Item{kLeftCaption, kDispersion, "Dispersion:"}, Item{kLeftCaption, kRegression, "a:"},
                          Item{15, kRegression, "b:"}, Item{24, kRegression, "r:"},
                          Item{kLeftCaption, kIrradiation, "Irr.:"}})
        print(w, i);
    const short glass = a.calibration.Glass_Index;
    if (isZetaGlass(glass)) {
        for (const Item& i : {Item{18.7, kIrradiation, "Glass:"}, Item{kLeftCaption, kNd, "Nd:"}, Item{20, kNd, "RhoD:"},
                              Item{kLeftCaption, kZeta, "Zeta:"}, Item{24, kZeta, "U.:"}})
            print(w, i);
    } else if (glass == kActivationGlass) {
        for (const Item& i : {Item{kLeftCaption, kNd, "Fluence:"}, Item{kLeftCaption, kZeta, "L.F:"}, Item{24, kZeta, "U.:"}})
            print(w, i);
    }
    print(w, Item{kLeftCaption, kGoodness, "Goodness:"});
    // Beside the goodness: the row of the calibration is full, and the X-Y plot's box
    // stands right of it.
    const bool ownGeometry = a.calibration.Geom_Factor != 0.5;
    if (ownGeometry) print(w, Item{21, kGoodness, "Geometry factor:"});

    valueStyle(w);
    // Without the label "Glass:" (the activation method) its value takes the label's place;
    // the fluence stands after the longer "Fluence:".
    const double glassValue = isZetaGlass(glass) ? 24.8 : 18.7;
    const double ndValue = glass == kActivationGlass ? 14 : 9;
    for (const Caption& v : {Caption{12.5, kChi, 14}, Caption{26.2, kChi, 15}, Caption{16, kDispersion, 38},
                             Caption{7.5, kRegression, 9}, Caption{17.4, kRegression, 10}, Caption{26, kRegression, 11},
                             Caption{8.8, kIrradiation, 12}, Caption{glassValue, kIrradiation, 18},
                             Caption{ndValue, kNd, 19}, Caption{26.2, kNd, 13}})
        print(w, v);
    if (set.Zeta_From == 1) setUnderline(w, true);
    print(w, Caption{10.5, kZeta, 17});
    if (set.Zeta_From == 1) setUnderline(w, false);
    print(w, Caption{27.2, kZeta, 16});
    print(w, Caption{16, kGoodness, 39});
    if (ownGeometry) numberAt(w, w.px(37.3), w.py(kGoodness), a.calibration.Geom_Factor);

    if (weighted) {
        valueStyle(w);
        // Above the spectrum; the skewness far enough right of the kurtosis for both
        // "-17.32".
        const double y = p.Prn_SP_Top - 1.6 * p.Prn_Unit_Y;
        textAt(w, p.Prn_SP_Left + p.Prn_SP_Width - 20 * p.Prn_Unit_X, y, "skew.: " + data(w, 32));
        textAt(w, p.Prn_SP_Left + p.Prn_SP_Width - 32 * p.Prn_Unit_X, y, "kurt.: " + data(w, 27));
    }

    setFont(w, kArial, 11, true, false);
    foreColor(w, kInk);
    // Clear of the horizontal maximum under the X-Y plot's right end.
    const char* markers[5] = {"CL", "F", "Dp", "Len", "Shape"};
    for (int k = 0; k < 5; ++k)
        if (w.port.isVisible(elementName("lblVan_e", k))) textAt(w, w.px(66 + 5 * k), w.py(29.5), markers[k]);
}

void B1_Print_STAT_age_file(PrintWork& w) {
    Print_Layout& p = w.a.printLayout;
    w.PrnOriginY += 3 * p.Prn_Unit_Y;
    labelStyle(w);
    p.Prn_Col_X1 = w.px(5);
    textAt(w, p.Prn_Col_X1, w.py(5), "Crystals:");
    valueStyle(w);
    p.Prn_Col_X1 = w.px(6.5);
    numberAt(w, p.Prn_Col_X1 + w.px(10), w.py(5), w.a.grains.N_Crystals);
    if (w.a.flags.Data_State <= 5) return;
    titleStyle(w);
    textAt(w, w.px(5), w.py(2.8), "Composite file");
    labelStyle(w);
    p.Prn_Col_X1 = w.px(5);
    textAt(w, p.Prn_Col_X1, w.py(10), "Files:");
    valueStyle(w);
    p.Prn_Col_X1 = w.px(6.5);
    textAt(w, p.Prn_Col_X1, w.py(6.5), data(w, 33));
    const std::vector<std::string> lines = wrappedFileList(data(w, 34));
    for (std::size_t k = 0; k < lines.size(); ++k) textAt(w, p.Prn_Col_X1, w.py(11.5 + 1.5 * double(k)), lines[k]);
}

}  // namespace ft::frmPrint
