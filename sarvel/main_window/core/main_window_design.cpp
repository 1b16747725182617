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
    // The file names reach to the X-Y plot's axis strip: a name is never broken.
    ControlDesign& files = t.label("lblData(34)", "", 120, 2160, 2760, 1600);
    files.wordWrap = true;
    files.mayOverlap = {"Frame1", "Frame2", "lblData(33)"};
    // The count a space's width clear of the bold "Crystals:" before it, in faces wider
    // than the designed Arial too.
    ControlDesign& count = t.label("lblData(35)", "", 1245, 720, 780, 252);
    count.font = kBigFrameFont;
    count.mayOverlap = {"Frame1"};
    for (auto [i, top, width, text] : {std::tuple{25, 720, 1110, "Crystals:"}, std::tuple{26, 1920, 1452, "Files:"},
                                       std::tuple{27, 468, 1800, "Composite file"}}) {
        ControlDesign& d = t.label(elementName("lblDataName", i), "", 120, top, width, 252, text);
        d.font = {10.8, true, false};
        d.visible = false;
    }
}

// A caption row with its values under it: the caption high enough for its descenders
// (15 pixels), the values right under it.
constexpr int kCaptionRow = 222;
constexpr int kValueRow = 210;
// The captions' column, and the right end of the frame's room.
constexpr int kCaptionLeft = 30;
constexpr int kFrame1Right = 1890;

// Counts, densities, ratios, statistics and calibration; a caption row with its
// values under it, or a caption with its value beside it. Each value starts at least a
// space's width after the widest caption of its row; the ratios end clear of the age
// frame that lies over the right part of this one.
void frame1(MainTable& t) {
    ControlDesign& f = t.add(ControlKind::Frame, "Frame1", "", 120, 480, 1920, 6492);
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
            t.caption(elementName("lblDataName", q.nameIndex), p, q.left, top, 900, q.text).height = kCaptionRow;
            t.label(elementName("lblData", q.dataIndex), p, q.left, top + kCaptionRow, 900, kValueRow);
        }
    };
    // "Weigh.II:" is the widest caption of these rows.
    auto rowBeside = [&](int top, int nameIndex, const char* text, int dataIndex) {
        t.caption(elementName("lblDataName", nameIndex), p, kCaptionLeft, top, 915, text);
        t.label(elementName("lblData", dataIndex), p, 1005, top, 570, 228);  // "10.123"
    };
    rowUnder(300, {{0, "Cryst.:", 0, kCaptionLeft}, {1, "Area:", 1, 960}});
    rowUnder(732, {{2, "Ns:", 2, kCaptionLeft}, {4, "RhoS:", 4, 960}});
    rowUnder(1212, {{3, "Ni:", 3, kCaptionLeft}, {5, "RhoI:", 5, 960}});
    rowBeside(1836, 6, "Pooled:", 6);
    rowBeside(2064, 7, "Mean:", 7);
    rowBeside(2304, 8, "Central:", 8);
    rowBeside(2532, 17, "Weigh.I:", 26);
    rowBeside(2760, 24, "Weigh.II:", 31);
    rowUnder(3024, {{14, "Chi-sq.:", 14, kCaptionLeft}, {15, "P (%):", 15, 960}});
    t.caption("lblDataName(28)", p, kCaptionLeft, 3528, 1170, "Dispersion:");
    t.label("lblData(38)", p, 1260, 3528, kFrame1Right - 1260, 210);
    // The intercept takes the widest column ("-12.333"), the correlation the narrowest.
    struct Regression {
        int index, left, width;
        const char* text;
    };
    for (const Regression& r : {Regression{9, kCaptionLeft, 675, "a:"}, Regression{10, 735, 570, "b:"},
                                Regression{11, 1335, kFrame1Right - 1335, "r:"}}) {
        t.caption(elementName("lblDataName", r.index), p, r.left, 3756, r.width, r.text).height = kCaptionRow;
        t.label(elementName("lblData", r.index), p, r.left, 3756 + kCaptionRow, r.width, kValueRow);
    }
    const int wide = kFrame1Right - kCaptionLeft;
    t.caption("lblDataName(13)", p, kCaptionLeft, 4260, wide, "Irrad. code, glass:").height = kCaptionRow;
    t.label("lblData(12)", p, kCaptionLeft, 4260 + kCaptionRow, 975, kValueRow);
    t.label("lblData(18)", p, 1035, 4260 + kCaptionRow, kFrame1Right - 1035, kValueRow);  // "Activation"
    t.caption("lblDataName(18)", p, kCaptionLeft, 4800, wide, "Nd:            RhoD:").height = kCaptionRow;
    t.label("lblData(19)", p, kCaptionLeft, 4800 + kCaptionRow, 780, kValueRow);
    t.label("lblDataName(12)", p, 840, 4800 + kCaptionRow, 135, kValueRow, "\xC2\xB1").visible = false;
    t.label("lblData(13)", p, 1005, 4800 + kCaptionRow, kFrame1Right - 1005, kValueRow);
    t.caption("lblDataName(16)", p, kCaptionLeft, 5364, 570, "Zeta:");
    t.label("lblData(17)", p, 600, 5364, kFrame1Right - 600, 228);  // "0.846  ±  0.012"
    t.caption("lblDataName(19)", p, kCaptionLeft, 5640, wide, "U (ppm):    V.C.:").height = kCaptionRow;
    t.label("lblData(16)", p, kCaptionLeft, 5640 + kCaptionRow, wide, kValueRow);
    t.caption("lblDataName(30)", p, kCaptionLeft, 6168, 1275, "\"Goodness:\"").toolTip =
        "Proportion of Measurable Area (average of goodness values)";
    t.label("lblData(39)", p, 1335, 6168, 360, 210);  // "n. d."
    t.caption("lblDataName(31)", p, 1710, 6168, kFrame1Right - 1710, "%");
}

// The ages beside the ratio rows of Frame1, up to the X-Y plot's axis labels. It lies
// above every other control, the white cover of the enlarged radial plot too, so that
// the ages stay whole beside it. Its title stands two pixels higher than designed, clear
// of the first row's letters in faces with a taller line; the load keeps its height.
void frame2(MainTable& t) {
    ControlDesign& f = t.add(ControlKind::Frame, "Frame2", "", 1725, 2106, 1380, 1332, "  Ages [Ma]   ");
    f.mayOverlap = {"Frame1"};  // over the right part of the result frame
    f.font = kSmallItalic;
    f.font.italic = false;
    f.pointer = MousePointer::Cross;
    const std::string p = "Frame2";
    // pooled, mean, central, weighted I, weighted II; tops match Frame1's rows. The
    // age (right-aligned), its "±" and its error keep two pixels between them, and
    // each holds "9999.9": zircons of the old shields are dated above 1000 Ma.
    const int tops[] = {210, 438, 678, 906, 1134};
    const int ages[] = {20, 22, 24, 28, 30};
    const int errors[] = {21, 23, 25, 29, -1};
    for (int r = 0; r < 5; ++r) {
        // The last row ends at the frame's lower edge.
        t.label(elementName("lblData", ages[r]), p, 15, tops[r], 570, r == 4 ? 198 : 228).align = TextAlign::Right;
        if (errors[r] < 0) continue;
        ControlDesign& pm = t.label(elementName("lblDataName", 20 + r), p, 615, tops[r], 135, 228, "\xC2\xB1");
        pm.visible = r != 3;
        ControlDesign& e = t.label(elementName("lblData", errors[r]), p, 780, tops[r], 570, 228);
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
    // The scale strips lie against the left and lower edges of the plot. The plot is a
    // little narrower than high, its right edge where designed: the ages beside it need
    // room for four digits before the point.
    t.picture("pictXYvertBar", "", 3140, 480, 100, 3000);
    t.picture("pictXYhorBar", "", 3240, 3480, 2760, 100);
    ControlDesign& xy = t.picture("pictXY", "", 3240, 480, 2760, 3000);
    xy.border = true;
    xy.pointer = MousePointer::Cross;
    // The vertical axis labels end at the strip, the horizontal ones lie under it.
    ControlDesign& y = t.label("lblY", "", 2520, 420, 600, 228);
    y.align = TextAlign::Right;
    y.pointer = MousePointer::IBeam;
    t.label("lblYrizsa", "", 2280, 1800, 840, 228).align = TextAlign::Right;
    t.label("lblXrizsa", "", 4560, 3600, 1300, 228);
    t.label("lblX", "", 5940, 3600, 520, 228).pointer = MousePointer::IBeam;
    t.picture("pictHideXY", "", 2760, 960, 372, 372).visible = false;
    ControlDesign& geom = t.caption("lblGeomFac", "", 2040, 3588, 1785, "Geometry factor:");
    geom.visible = false;
    t.label("lblGeomF", "", 2640, 3840, 600, 228).visible = false;
    for (auto [name, l, top] : {std::tuple{"txtXMaxInp", 5520, 3720}, std::tuple{"txtYMaxInp", 2400, 480}}) {
        ControlDesign& box = t.add(ControlKind::TextBox, name, "", l, top, 624, 288);
        box.backColor = kEntryYellow;
        box.visible = false;
    }
    // One line under the plot, from the result frame to the horizontal axis caption:
    // between the plot's strip and the radial plot there is no room for two lines.
    ControlDesign& prompt = t.label("lblXNew", "", 2070, 3630, 2430, 285, "Give new value and ENTER");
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
        // As wide as the panel once the load has widened it.
        ControlDesign& d = t.label(elementName("lblInfo", i.index), p, i.left, i.top, 2025 - i.left, 228);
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
    // Captions a space's width before their values.
    t.caption("lblData(36)", "", 8385, 2640, 690, "Kurt.:");
    t.caption("lblData(37)", "", 8385, 2880, 690, "Skew.:");
    t.label("lblData(27)", "", 9120, 2640, 600, 228);
    // The widest skewness of 300 grains ("-17.32").
    t.label("lblData(32)", "", 9120, 2880, 540, 228);
    for (int i = 0; i <= 4; ++i) {
        static const char* const kText[] = {"CL", "F", "Dp", "L", "Sh"};
        ControlDesign& v = t.label(elementName("lblVan_e", i), "", 9096 + 360 * i, 2280, 300, 252, kText[i]);
        v.border = true;
        v.align = TextAlign::Center;
        v.visible = false;
    }
    t.caption("lblSP(0)", "", 10590, 2880, 690, "Peaks:");
    // Wide enough for "300 data outside!  % false!": from the X-Y plot's edge to "Skew.:".
    ControlDesign& out = t.label("lblSP(2)", "", 6060, 2880, 2295, 228, "out");
    out.foreColor = kWarningRed;
    out.visible = false;
    // The kernel width, "St. dev.: 0.6", right of the weighting's "W" above "Peaks:":
    // the row of the skewness has no room left for it.
    t.label("lblSP(4)", "", 10110, 2640, 1005, 210, "S. D.");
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
        headerRow(t);
        xyArea(t);
        warnings(t);
        infoPanel(t);
        lengthPanel(t);
        spectrumLegend(t);
        addSpectrumControls(t);
        addRadialAndLegendControls(t);
        frame2(t);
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
