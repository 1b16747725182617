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

void B0_Print_STATdata(PrintWork& w) {
    Adatok1& a = w.a;
    Print_Layout& p = a.printLayout;
    const Settings_Record& set = a.settings;
    const bool weighted = set.Weight_Prompt == 1;

    labelStyle(w);
    p.Prn_Col_X1 = w.px(5);
    p.Prn_Col_X2 = w.px(12.5);
    for (const Item& i : {Item{5, 5, "Cryst.:"}, Item{12.5, 5, "Area:"}, Item{5, 8, "Ns:"}, Item{12.5, 8, "RhoS:"},
                          Item{5, 11, "Ni:"}, Item{12.5, 11, "RhoI:"}, Item{5, 14, "Pooled:"}, Item{5, 15.5, "Mean:"},
                          Item{5, 17, "Central:"}})
        print(w, i);
    if (weighted) {
        print(w, Item{5, 18.5, "Weigh.I:"});
        print(w, Item{5, 20, "Weigh.II:"});
    }

    valueStyle(w);
    p.Prn_Col_X1 = w.px(6.5);
    p.Prn_Col_X2 = w.px(14);
    p.Prn_Col_X3 = w.px(12.5);
    for (const Caption& v : {Caption{6.5, 6.5, 0}, Caption{14, 6.5, 1}, Caption{6.5, 9.5, 2}, Caption{14, 9.5, 4},
                           Caption{6.5, 12.5, 3}, Caption{14, 12.5, 5}, Caption{12.5, 14, 6}, Caption{12.5, 15.5, 7},
                           Caption{12.5, 17, 8}})
        print(w, v);
    if (weighted) {
        print(w, Caption{12.5, 18.5, 26});
        print(w, Caption{12.5, 20, 31});
    }

    p.Prn_Col_X1 = w.px(18);
    p.Prn_Col_X3 = w.px(22.5);
    if (set.Age_Prompt == 1) {
        if (set.Weight_Prompt == 1 || set.Weight_Prompt == 0)
            w.s.lineFore(w.px(17.1), w.py(13.8), w.px(27.3), w.py(weighted ? 21.4 : 18.7), BoxKind::Box);
        for (const Caption& v : {Caption{18, 14, 20}, Caption{22.5, 14, 21, "\xC2\xB1 "}, Caption{18, 15.5, 22},
                               Caption{22.5, 15.5, 23, "\xC2\xB1 "}, Caption{18, 17, 24}, Caption{22.5, 17, 25, "\xC2\xB1 "}})
            print(w, v);
        if (weighted) {
            print(w, Caption{18, 18.5, 28});
            print(w, Caption{18, 20, 30});
        }
    }

    labelStyle(w);
    p.Prn_Col_X1 = w.px(5);
    for (const Item& i : {Item{5, 22, "Chi-sq.:"}, Item{17, 22, "P (%):"}, Item{5, 24, "Dispersion:"},
                          Item{5, 26, "a:"}, Item{13, 26, "b:"}, Item{20, 26, "r:"}, Item{5, 28, "Irr.:"}})
        print(w, i);
    const short glass = a.calibration.Glass_Index;
    if (isZetaGlass(glass)) {
        for (const Item& i : {Item{16, 28, "Glass:"}, Item{5, 30, "Nd:"}, Item{16, 30, "RhoD:"}, Item{5, 32, "Zeta:"},
                              Item{21, 32, "U.:"}})
            print(w, i);
    } else if (glass == kActivationGlass) {
        for (const Item& i : {Item{5, 30, "Fluence:"}, Item{5, 32, "L.F:"}, Item{21, 32, "U.:"}}) print(w, i);
    }
    print(w, Item{5, 34, "Goodness:"});
    const bool ownGeometry = a.calibration.Geom_Factor != 0.5;
    if (ownGeometry) print(w, Item{27.5, 30, "Geometry factor:"});

    valueStyle(w);
    for (const Caption& v : {Caption{12, 22, 14}, Caption{22, 22, 15}, Caption{15, 24, 38}, Caption{7, 26, 9}, Caption{15, 26, 10},
                           Caption{22, 26, 11}, Caption{9, 28, 12}, Caption{22, 28, 18}, Caption{9, 30, 19},
                           Caption{22, 30, 13}})
        print(w, v);
    if (set.Zeta_From == 1) setUnderline(w, true);
    print(w, Caption{10, 32, 17});
    if (set.Zeta_From == 1) setUnderline(w, false);
    print(w, Caption{24, 32, 16});
    print(w, Caption{16, 34, 39});
    if (ownGeometry) numberAt(w, w.px(41), w.py(30), a.calibration.Geom_Factor);

    if (weighted) {
        valueStyle(w);
        const double y = p.Prn_SP_Top - 1.6 * p.Prn_Unit_Y;
        textAt(w, p.Prn_SP_Left + p.Prn_SP_Width - 23 * p.Prn_Unit_X, y, "skew.: " + data(w, 32));
        textAt(w, p.Prn_SP_Left + p.Prn_SP_Width - 32 * p.Prn_Unit_X, y, "kurt.: " + data(w, 27));
    }

    setFont(w, kArial, 11, true, false);
    foreColor(w, kInk);
    const char* markers[5] = {"CL", "F", "Dp", "Len", "Shape"};
    for (int k = 0; k < 5; ++k)
        if (w.port.isVisible(elementName("lblVan_e", k))) textAt(w, w.px(65 + 5 * k), w.py(29.5), markers[k]);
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
