// The main window's results and diagrams: the misfits of the user model, the simplex
// results with their history, the cumulative diagram and the age spectrum, the random
// search, the mapping progress and the hidden bar panel.
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "qualto/windows/core/frm_qto_design_parts.h"
#include "platform/core/element_name.h"

namespace ft::qto::frm_qto_design {

namespace {

// A simplex result label: a bold mean, or a spread or share, of "3.92E+33".
constexpr int kMeanResultWidth = 1050;
constexpr int kResultWidth = 975;
constexpr int kResultHeight = 252;
const char* const kRowSuffixes[] = {"", "O", "OO"};  // current fit, previous, the one before
constexpr int kWarningWidth = 2100;  // the two warnings beside the fits, before their "?"

ControlDesign& resultLabel(design::Table& t, const std::string& name, const std::string& parent, int l, int top, int w) {
    ControlDesign& d = t.label(name, parent, l, top, w, kResultHeight);
    d.backColor = kDesignWhite;
    d.foreColor = kCaptionBlue;
    d.border = true;
    d.align = TextAlign::Right;
    d.visible = false;
    return d;
}

}  // namespace

void userMisfits(design::Table& t) {
    t.label("lblQTOrizsa(12)", "", kMisfitColumnLeft, 3324, 2304, kLineHeight, "R  e  s  u  l  t  s");
    const char* const titles[] = {"lblQTOrizsa(2)", "lblQTOrizsa(11)", "lblQTOrizsa(13)", "lblQTOrizsa(4)"};
    const char* const captions[] = {"RMS", "W1", "W2", "K-S"};
    const char* const values[] = {"lblRMS", "lblqtoW1", "lblqtoW2", "lblK_S"};
    for (int i = 0; i < 4; ++i) {
        const int x = kMisfitColumnLeft + kMisfitColumnPitch * i;
        ControlDesign& title = t.label(titles[i], "", x, 3960, kMisfitColumnWidth, kLineHeight, captions[i]);
        title.align = TextAlign::Center;
        title.transparent = true;
        ControlDesign& value = t.label(values[i], "", x, 4200, kMisfitColumnWidth, kLineHeight);
        value.backColor = kDesignWhite;
        value.border = true;
        value.align = TextAlign::Right;
    }
    // The change arrows over the RMS and K-S columns.
    constexpr int ks = kMisfitColumnLeft + 3 * kMisfitColumnPitch;
    const std::tuple<const char*, int, int> arrows[] = {{"imaUP", kMisfitColumnLeft + kUpArrowOffset, 3610},
                                                        {"imaDWN", kMisfitColumnLeft + kDownArrowOffset, 3610},
                                                        {"imaUP_KS", ks + kUpArrowOffset, 3612},
                                                        {"imaDWN_KS", ks + kDownArrowOffset, 3612}};
    for (auto [name, left, top] : arrows) {
        ControlDesign& arrow = t.image(name, "", left, top, 144, 300);
        arrow.foreColor = std::string(name).rfind("imaUP", 0) == 0 ? kRedArrow : kGreenArrow;
        arrow.visible = false;
    }
    t.label("lblgSupr", "", ks, 3600, kMisfitColumnWidth, kLineHeight).visible = false;
}

void simplexResults(design::Table& t) {
    t.button("cmdSimplex", "", 1080, 4680, 3252, 300, "Calculate SIMPLEX from Pu");
    t.button("cmdPs_Pu", "", 120, 4200, 852, 300, "Ps --> Pu").visible = false;
    t.button("cmdClear", "", 120, 6480, 852, 300, "Clear").visible = false;
    // Beside the middle of its two-line warning, clear of the negative-value "?" below.
    constexpr int question = kMisfitColumnLeft + kWarningWidth + 60;
    t.button("cmdERwarning", "", question, 4680, 252, 252, "?").visible = false;
    t.button("cmdNEGwarning", "", question, 5040, 252, 252, "?").visible = false;

    const std::string frame = "frameSIMPLEX";
    ControlDesign& f = t.frame(frame, "", 1080, 5040, 7095, 1572, " SIMPLEX Parameters  (Ps) ");
    f.foreColor = kCaptionBlue;
    f.visible = false;
    // Columns of the two-component layout; the columns it does not move stand where the
    // three-component layout puts them.
    const std::pair<const char*, int> columns[] = {
        {"lblSIMP1m", 120},     {"lblSIMP1sd", 1290},   {"lblSIMPperc", 2385},  {"lblSIMP2m", 3540},
        {"lblSIMP2sd", 4710},   {"lblSIMP2perc", 3615}, {"lblSIMP3m", 4770},    {"lblSIMP3sd", 5940},
        {"lblSIMP3perc", 5940}};
    for (int row = 0; row < 3; ++row)
        for (auto [name, left] : columns) {
            const std::string base = name;
            const bool mean = base.size() > 2 && base.compare(base.size() - 1, 1, "m") == 0;
            ControlDesign& d = resultLabel(t, base + kRowSuffixes[row], frame, left, 360 + 360 * row,
                                           mean ? kMeanResultWidth : kResultWidth);
            if (mean) d.font = kBoldFont;
        }

    // The misfits of the fitted model beside the frame, a row per fit.
    const char* const misfits[] = {"lblSIMP_RMS", "lblSIMP_W1", "lblSIMP_W2", "lblSIMP_KS"};
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 4; ++i)
            resultLabel(t, std::string(misfits[i]) + kRowSuffixes[row], "",
                        kMisfitColumnLeft + kMisfitColumnPitch * i, 5400 + 360 * row, kMisfitColumnWidth);
    for (auto [i, top] : {std::pair{10, 5808}, std::pair{3, 6120}})
        t.label(elementName("lblQTOrizsa", i), "", 120, top, 852, kLineHeight, "previous:").visible = false;

    // The warnings end before their "?" buttons, which stand beside them.
    ControlDesign& noConvergence = t.label("lblERwarning", "", kMisfitColumnLeft, 4560, kWarningWidth, 480,
                                           "No convergence after 300 iterations !");
    ControlDesign& negative =
        t.label("lblNEGwarning", "", kMisfitColumnLeft, 5040, kWarningWidth, kLineHeight, "Negative values!");
    for (ControlDesign* w : {&noConvergence, &negative}) {
        w->font = kBoldFont;
        w->foreColor = kQtoWarning;
        w->wordWrap = true;
        w->visible = false;
    }
}

void ageDiagrams(design::Table& t) {
    // The axis labels stand at the boxes' ends; the window draws the ticks from their place.
    constexpr int left = kQtoDiagramLeft;
    constexpr int right = kQtoDiagramLeft + kQtoDiagramWidth;
    ControlDesign& cumulative = t.picture("pictQto", "", left, 240, kQtoDiagramWidth, 3252);
    cumulative.backColor = kDesignWhite;
    cumulative.border = true;
    cumulative.pointer = MousePointer::Cross;
    t.label("lbl_Dist", "pictQto", 45, 45, 1200, kLineHeight, "dist.").transparent = true;
    ControlDesign& few =
        t.label("lblLOWnumber", "pictQto", 600, 2640, 3840, 480, "Percentage of Component II corresponds to less than 3 crystals!");
    few.foreColor = kQtoWarning;
    few.wordWrap = true;
    few.transparent = true;
    few.visible = false;
    t.label("lblNull", "", left, 3600, 300, kLineHeight, "0");
    t.label("lblMax", "", right - 372, 3600, 720, kLineHeight);

    ControlDesign& spectrum = t.picture("pictSPE", "", left, 3960, kQtoDiagramWidth, 2412);
    spectrum.backColor = kDesignWhite;
    spectrum.border = true;
    spectrum.pointer = MousePointer::Cross;
    t.label("lblBARside", "pictSPE", 0, 0, 900, kLineHeight).transparent = true;
    // The scale strip reaches under the spectrum's left edge.
    t.picture("pictVertBar", "", left - 96, 3960, 108, 2412).mayOverlap = {"pictSPE"};
    t.label("lblNullAlul", "", left, 6480, 300, kLineHeight, "0");
    t.label("lblMAXalul", "", right - 372, 6480, 720, kLineHeight);
}

void randomSearch(design::Table& t) {
    // Under the spectrum.
    constexpr int left = kQtoDiagramLeft;
    t.frame("Frame1", "", left, 7080, 975, 615);
    t.label("lblnRND", "Frame1", 120, 240, 735, kLineHeight).align = TextAlign::Right;
    t.button("cmdRND", "", left + 3480, 7200, 972, 372, "RANDOM");
    // The three best trials: mean, spread and misfit, a row each.
    for (int i = 0; i < 3; ++i) {
        const int top = 6840 + 240 * i;
        // Means and spreads up to 9999.9, misfits up to 99999.999, up to the button.
        for (auto [array, offset, width] : {std::tuple{"lblRNDm", 1080, 690}, std::tuple{"lblRNDsd", 1800, 690},
                                            std::tuple{"lblRNDsq", 2520, 945}})
            t.label(elementName(array, i), "", left + offset, top, width, kLineHeight).align = TextAlign::Right;
    }
}

void mappingProgress(design::Table& t) {
    const std::string box = "pictPROGRESS";
    ControlDesign& p = t.picture(box, "", 1080, 7320, 5655, 1575);
    p.backColor = kLightOrange;
    p.visible = false;
    // Wide enough for "Calculation of a parameter grid of 500 nodes.".
    t.label("lblMaprizsa(0)", box, 240, 240, 5175, 360, "Calculation").font = kBoldFont;
    ControlDesign& outline = t.add(ControlKind::Shape, "Shape3", box, 240, 840, 4335, 255);
    outline.backColor = kDesignWhite;
    ControlDesign& done = t.add(ControlKind::Shape, "Shape2", box, 240, 840, 615, 255);
    done.backColor = kCaptionBlue;
    done.mayOverlap = {"Shape3"};
    t.label("lblMaprizsa(8)", box, 4680, 840, 720, 255, "100 %");
}

void hiddenBars(design::Table& t) {
    ControlDesign& panel = t.picture("pictTerc", "", 6000, 240, 132, 3012);
    panel.backColor = kWindowGrey;
    panel.visible = false;
    // Never shown: its bars reach beyond its width.
    panel.loadWidth = 1200 + 2292;
    for (int i = 1; i <= 3; ++i) {
        ControlDesign& bar = t.picture("pictBAR" + std::to_string(i), "pictTerc", 1200, 2280 + 240 * (i - 1), 2292, 132);
        bar.backColor = kEntryYellow;
    }
}

}  // namespace ft::qto::frm_qto_design
