#include "sarvel/main_window/core/main_window_design.h"

#include <initializer_list>
#include <tuple>

#include "sarvel/main_window/core/main_design_table.h"
#include "sarvel/sample/core/palette.h"

namespace ft {

using namespace design;

namespace {

// Labels shown instead of the frames while grain-age data are loaded. They lie under
// the frames so that the frames cover them while a sample is shown.
void compositeBlock(MainTable& t) {
    ControlDesign& crystals = t.label("lblData(33)", "", 120, 1080, 1860, 800);
    crystals.wordWrap = true;
    crystals.mayOverlap = {"Frame1"};
    ControlDesign& files = t.label("lblData(34)", "", 120, 2160, 1860, 1600);
    files.wordWrap = true;
    files.mayOverlap = {"Frame1", "Frame2", "lblData(33)"};
    // The count a space's width clear of the bold "Crystals:" before it, in faces wider
    // than the designed Arial too.
    ControlDesign& count = t.label("lblData(35)", "", 1245, 720, 780, 252);
    count.font = kBigFrameFont;
    count.mayOverlap = {"Frame1"};
    for (auto [i, top, width, text] : {std::tuple{25, 720, 1110, "Crystals:"}, std::tuple{26, 1920, 1452, "Files:"},
                                       std::tuple{27, 468, 1452, "Composite file"}}) {
        ControlDesign& d = t.label(elementName("lblDataName", i), "", 120, top, width, 252, text);
        d.font = {10.8, true, false};
        d.visible = false;
    }
}

// A caption row with its values under it: the caption high enough for its descenders.
constexpr int kCaptionRow = 215;
constexpr int kValueRow = 210;

// Counts, densities, ratios, statistics and calibration; a caption row with its
// values under it, or a caption with its value beside it.
void frame1(MainTable& t) {
    ControlDesign& f = t.add(ControlKind::Frame, "Frame1", "", 120, 480, 1860, 6492);
    f.font = kBigFrameFont;
    f.pointer = MousePointer::Cross;
    const std::string p = "Frame1";
    struct Pair {
        int nameIndex;
        const char* text;
        int dataIndex;
        int left;
    };
    auto rowUnder = [&](int top, std::initializer_list<Pair> pairs) {
        for (const Pair& q : pairs) {
            t.caption(elementName("lblDataName", q.nameIndex), p, q.left, top, 880, q.text).height = kCaptionRow;
            t.label(elementName("lblData", q.dataIndex), p, q.left, top + kCaptionRow, 880, kValueRow);
        }
    };
    auto rowBeside = [&](int top, int nameIndex, const char* text, int dataIndex) {
        t.caption(elementName("lblDataName", nameIndex), p, 60, top, 780, text).height = 228;
        t.label(elementName("lblData", dataIndex), p, 840, top, 420, 228);
    };
    rowUnder(300, {{0, "Cryst.:", 0, 60}, {1, "Area:", 1, 960}});
    rowUnder(732, {{2, "Ns:", 2, 60}, {4, "RhoS:", 4, 960}});
    rowUnder(1212, {{3, "Ni:", 3, 60}, {5, "RhoI:", 5, 960}});
    rowBeside(1836, 6, "Pooled:", 6);
    rowBeside(2064, 7, "Mean:", 7);
    rowBeside(2304, 8, "Central:", 8);
    rowBeside(2532, 17, "Weigh.I:", 26);
    rowBeside(2760, 24, "Weigh.II:", 31);
    rowUnder(3024, {{14, "Chi-sq.:", 14, 60}, {15, "P (%):", 15, 960}});
    t.caption("lblDataName(28)", p, 60, 3528, 1100, "Dispersion:");
    t.label("lblData(38)", p, 1160, 3528, 640, 210);
    for (auto [i, l, text] : {std::tuple{9, 60, "a:"}, std::tuple{10, 660, "b:"}, std::tuple{11, 1260, "r:"}}) {
        t.caption(elementName("lblDataName", i), p, l, 3756, 540, text).height = kCaptionRow;
        t.label(elementName("lblData", i), p, l, 3756 + kCaptionRow, 580, kValueRow);
    }
    t.caption("lblDataName(13)", p, 60, 4260, 1740, "Irrad. code, glass:").height = kCaptionRow;
    t.label("lblData(12)", p, 60, 4260 + kCaptionRow, 880, kValueRow);
    t.label("lblData(18)", p, 960, 4260 + kCaptionRow, 860, kValueRow);
    t.caption("lblDataName(18)", p, 60, 4800, 1740, "Nd:            RhoD:").height = kCaptionRow;
    t.label("lblData(19)", p, 60, 4800 + kCaptionRow, 780, kValueRow);
    t.label("lblDataName(12)", p, 840, 4800 + kCaptionRow, 120, kValueRow, "\xC2\xB1").visible = false;
    t.label("lblData(13)", p, 960, 4800 + kCaptionRow, 860, kValueRow);
    t.caption("lblDataName(16)", p, 60, 5364, 540, "Zeta:");
    t.label("lblData(17)", p, 600, 5364, 1220, 228);
    t.caption("lblDataName(19)", p, 60, 5640, 1740, "U (ppm):    V.C.:").height = kCaptionRow;
    t.label("lblData(16)", p, 60, 5640 + kCaptionRow, 1740, kValueRow);
    t.caption("lblDataName(30)", p, 60, 6168, 1180, "\"Goodness:\"").toolTip =
        "Proportion of Measurable Area (average of goodness values)";
    t.label("lblData(39)", p, 1240, 6168, 400, 210);
    t.caption("lblDataName(31)", p, 1640, 6168, 180, "%");
}

// The ages beside the ratio rows of Frame1.
void frame2(MainTable& t) {
    ControlDesign& f = t.add(ControlKind::Frame, "Frame2", "", 1380, 2136, 1092, 1332, "  Ages [Ma]   ");
    f.mayOverlap = {"Frame1"};  // over the right part of the result frame
    f.font = kSmallItalic;
    f.font.italic = false;
    f.pointer = MousePointer::Cross;
    const std::string p = "Frame2";
    // pooled, mean, central, weighted I, weighted II; tops match Frame1's rows. The
    // age (right-aligned), its "±" and its error keep two pixels between them, and
    // each holds "999.9".
    const int tops[] = {180, 408, 648, 876, 1104};
    const int ages[] = {20, 22, 24, 28, 30};
    const int errors[] = {21, 23, 25, 29, -1};
    for (int r = 0; r < 5; ++r) {
        t.label(elementName("lblData", ages[r]), p, 30, tops[r], 450, 228).align = TextAlign::Right;
        if (errors[r] < 0) continue;
        ControlDesign& pm = t.label(elementName("lblDataName", 20 + r), p, 520, tops[r], 100, 228, "\xC2\xB1");
        pm.visible = r != 3;
        ControlDesign& e = t.label(elementName("lblData", errors[r]), p, 655, tops[r], 420, 228);
        e.visible = errors[r] != 29;
    }
}

void headerRow(MainTable& t) {
    struct What {
        int index, left, top, width;
        const char* text;
    };
    // The file name, a row below the others so that it may reach under the locality:
    // names of 20 characters and more are whole.
    for (const What& w : {What{0, 60, 240, 2040, "File:"}, What{1, 1440, 0, 2200, "Locality:"},
                          What{2, 3720, 0, 2100, "Sample code:"}, What{4, 5880, 0, 2200, "Petrography:"},
                          What{3, 8160, 0, 2200, "Stratigraphy:"}, What{5, 10440, 0, 840, "Date"}}) {
        ControlDesign& d = t.label(elementName("lblWhat", w.index), "", w.left, w.top, w.width, w.index == 0 ? 228 : 240, w.text);
        if (w.index == 5) d.font = kSmallItalic;
    }
}

void xyArea(MainTable& t) {
    // The scale strips lie against the left and lower edges of the plot.
    t.picture("pictXYvertBar", "", 2900, 480, 100, 3000);
    t.picture("pictXYhorBar", "", 3000, 3480, 3000, 100);
    ControlDesign& xy = t.picture("pictXY", "", 3000, 480, 3000, 3000);
    xy.border = true;
    xy.pointer = MousePointer::Cross;
    // The vertical axis labels end at the strip, the horizontal ones lie under it.
    ControlDesign& y = t.label("lblY", "", 2280, 420, 600, 228);
    y.align = TextAlign::Right;
    y.pointer = MousePointer::IBeam;
    t.label("lblYrizsa", "", 2040, 1800, 840, 228).align = TextAlign::Right;
    t.label("lblXrizsa", "", 4560, 3600, 1300, 228);
    t.label("lblX", "", 5940, 3600, 520, 228).pointer = MousePointer::IBeam;
    t.picture("pictHideXY", "", 2520, 960, 372, 372).visible = false;
    ControlDesign& geom = t.caption("lblGeomFac", "", 2040, 3588, 1560, "Geometry factor:");
    geom.visible = false;
    t.label("lblGeomF", "", 2640, 3840, 600, 228).visible = false;
    for (auto [name, l, top] : {std::tuple{"txtXMaxInp", 5520, 3720}, std::tuple{"txtYMaxInp", 2160, 480}}) {
        ControlDesign& box = t.add(ControlKind::TextBox, name, "", l, top, 624, 288);
        box.backColor = kEntryYellow;
        box.visible = false;
    }
    // One line under the plot, left of the horizontal axis caption: between the plot's
    // strip and the radial plot there is no room for two lines.
    ControlDesign& prompt = t.label("lblXNew", "", 2280, 3630, 2130, 285, "Give new value and ENTER");
    prompt.backColor = kEntryYellow;
    prompt.border = true;
    prompt.wordWrap = true;
    prompt.visible = false;
}

void warnings(MainTable& t) {
    for (auto [i, top] : {std::tuple{1, 360}, std::tuple{2, 600}}) {
        ControlDesign& w = t.label("lblXYwarn" + std::to_string(i), "", 6240, top, 2400, 240);
        w.foreColor = kWarningRed;
        w.visible = false;
    }
    ControlDesign& w3 = t.label("lblXYwarn3", "", 6240, 840, 1812, 1452);
    w3.foreColor = kWarningRed;
    w3.wordWrap = true;
    ControlDesign& w4 = t.label("lblXYwarn4", "", 6240, 2280, 2172, 612);
    w4.foreColor = kWarningRed;
    w4.wordWrap = true;
    w4.visible = false;
    // An empty label that nothing writes, partly under the info panel.
    t.label("Label6", "", 6720, 360, 2172, 372).mayOverlap = {"pictInfo"};
    t.line("Line3", "", 6192, 876, 6312, 996, kWarningRed).visible = false;
    t.line("Line4", "", 6192, 996, 6312, 876, kWarningRed).visible = false;
}

void infoPanel(MainTable& t) {
    // The load widens the panel before it is shown.
    t.picture("pictInfo", "", 8760, 360, 1335, 1575).loadWidth = 2055;
    const std::string p = "pictInfo";
    struct Info {
        int index, left, top;
    };
    for (const Info& i : {Info{4, 108, 0}, Info{5, 300, 240}, Info{0, 108, 576}, Info{1, 288, 828},
                          Info{2, 276, 1080}, Info{3, 288, 1320}}) {
        ControlDesign& d = t.label(elementName("lblInfo", i.index), p, i.left, i.top, 1900 - i.left, 228);
        d.visible = false;
        if (i.index == 5) d.pointer = MousePointer::Cross;
    }
    t.line("Line2(0)", p, 192, 240, 192, 480, palette::kSecondFile, 2).visible = false;
    t.line("Line1(0)", p, 192, 840, 192, 1560, palette::kFixedSpectrum, 3).visible = false;
}

void lengthPanel(MainTable& t) {
    ControlDesign& len = t.picture("pictLen", "", 8640, 240, 2412, 1932);
    len.border = true;
    len.visible = false;
    len.pointer = MousePointer::Cross;
    const std::string p = "pictLen";
    t.label("lblLENaver", p, 350, 60, 1800, 228);
    t.label("lblLENse", p, 350, 288, 1200, 228);
    t.label("lblLENn", p, 350, 516, 1200, 228);
    t.label("lblLENside", p, 15, 900, 210, 228);
    t.label("lblLEN15", p, 1700, 1440, 600, 228, "15 \xC2\xB5m");
    t.label("lblLENfile", p, 50, 1680, 2200, 228);
}

void spectrumLegend(MainTable& t) {
    t.caption("lblData(36)", "", 8520, 2640, 600, "Kurt.:");
    t.caption("lblData(37)", "", 8520, 2880, 600, "Skew.:");
    t.label("lblData(27)", "", 9120, 2640, 600, 228);
    // Narrower than the kurtosis above it: the widest skewness of 300 grains ("-17.32")
    // still fits, and the kernel width beside it has room for "St. dev.: 0.6".
    t.label("lblData(32)", "", 9120, 2880, 480, 228);
    for (int i = 0; i <= 4; ++i) {
        static const char* const kText[] = {"CL", "F", "Dp", "L", "Sh"};
        ControlDesign& v = t.label(elementName("lblVan_e", i), "", 9096 + 360 * i, 2280, 300, 252, kText[i]);
        v.border = true;
        v.align = TextAlign::Center;
        v.visible = false;
    }
    t.caption("lblSP(0)", "", 10600, 2856, 680, "Peaks:");
    // Wide enough for "300 data outside!  % false!", clear of "Skew.:".
    ControlDesign& out = t.label("lblSP(2)", "", 6420, 2880, 2040, 228, "out");
    out.foreColor = kWarningRed;
    out.visible = false;
    // Wide enough for "St. dev.: 0.6", clear of the skewness and of "Peaks:".
    t.label("lblSP(4)", "", 9630, 2880, 940, 228, "S. D.");
    ControlDesign& w = t.label("lblSP(5)", "", 9792, 2640, 300, 228, "W");
    w.foreColor = kWarningRed;
    w.visible = false;
}

}  // namespace

const WindowDesign& frmMainDesign() {
    static const WindowDesign design = [] {
        MainTable t;
        compositeBlock(t);
        frame1(t);
        frame2(t);
        headerRow(t);
        xyArea(t);
        warnings(t);
        infoPanel(t);
        lengthPanel(t);
        spectrumLegend(t);
        addSpectrumControls(t);
        addRadialAndLegendControls(t);
        WindowDesign w;
        w.name = "frmMain";
        w.caption = "SARVEL : Untitled";
        w.sizes = {{kMainClientWidth, kMainClientHeight}};
        w.backColor = kDesignWhite;
        w.controls = t.take();
        return w;
    }();
    return design;
}

const std::vector<ControlDesign>& mainWindowDesign() { return frmMainDesign().controls; }

const ControlDesign* findDesign(const std::string& name) { return frmMainDesign().find(name); }

}  // namespace ft
