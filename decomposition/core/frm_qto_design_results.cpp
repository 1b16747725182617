// The main window's results and diagrams: the misfits of the user model, the simplex
// results with their history, the cumulative diagram and the age spectrum, the random
// search, the mapping progress and the hidden bar panel.
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "decomposition/core/frm_qto_design_parts.h"
#include "platform/core/element_name.h"

namespace ft::qto::frm_qto_design {

namespace {

constexpr int kColumnWidth = 504;   // a misfit column
constexpr int kResultWidth = 480;   // a simplex result label
constexpr int kResultHeight = 252;
const char* const kRowSuffixes[] = {"", "O", "OO"};  // current fit, previous, the one before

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
    // The results block lies where the parameter frame reaches before its first layout.
    const std::vector<std::string> underFrame = {"framePu"};
    t.label("lblQTOrizsa(12)", "", 4440, 3324, 2304, kLineHeight, "R  e  s  u  l  t  s").mayOverlap = underFrame;
    const char* const titles[] = {"lblQTOrizsa(2)", "lblQTOrizsa(11)", "lblQTOrizsa(13)", "lblQTOrizsa(4)"};
    const char* const captions[] = {"RMS", "W1", "W2", "K-S"};
    const char* const values[] = {"lblRMS", "lblqtoW1", "lblqtoW2", "lblK_S"};
    for (int i = 0; i < 4; ++i) {
        const int x = 4440 + 600 * i;
        ControlDesign& title = t.label(titles[i], "", x, 3960, kColumnWidth, kLineHeight, captions[i]);
        title.align = TextAlign::Center;
        title.transparent = true;
        title.mayOverlap = underFrame;
        ControlDesign& value = t.label(values[i], "", x, 4200, kColumnWidth, kLineHeight);
        value.backColor = kDesignWhite;
        value.border = true;
        value.align = TextAlign::Right;
        value.mayOverlap = underFrame;
    }
    // The change arrows beside the RMS and K-S columns.
    const std::tuple<const char*, int, int> arrows[] = {
        {"imaUP", 4526, 3610}, {"imaDWN", 4682, 3610}, {"imaUP_KS", 6336, 3612}, {"imaDWN_KS", 6480, 3612}};
    for (auto [name, left, top] : arrows) {
        ControlDesign& arrow = t.image(name, "", left, top, 144, 300);
        arrow.foreColor = std::string(name).rfind("imaUP", 0) == 0 ? kRedArrow : kGreenArrow;
        arrow.visible = false;
    }
    t.label("lblgSupr", "", 6240, 3600, kColumnWidth, kLineHeight).visible = false;
}

void simplexResults(design::Table& t) {
    t.button("cmdSimplex", "", 1080, 4680, 3252, 300, "Calculate SIMPLEX from Pu");
    t.button("cmdPs_Pu", "", 120, 4200, 852, 300, "Ps --> Pu").visible = false;
    t.button("cmdClear", "", 120, 6480, 852, 300, "Clear").visible = false;
    // Beside the middle of its two-line warning, clear of the negative-value "?" below.
    t.button("cmdERwarning", "", 6600, 4680, 252, 252, "?").visible = false;
    t.button("cmdNEGwarning", "", 6600, 5040, 252, 252, "?").visible = false;

    const std::string frame = "frameSIMPLEX";
    ControlDesign& f = t.frame(frame, "", 1080, 5040, 4812, 1572, " SIMPLEX Parameters  (Ps) ");
    f.foreColor = kCaptionBlue;
    f.visible = false;
    // Columns of the two-component layout; the columns it does not move stand where the
    // three-component layout puts them.
    const std::pair<const char*, int> columns[] = {
        {"lblSIMP1m", 120},     {"lblSIMP1sd", 720},  {"lblSIMPperc", 1440},  {"lblSIMP2m", 2040},
        {"lblSIMP2sd", 2640},   {"lblSIMP2perc", 2280}, {"lblSIMP3m", 2880},  {"lblSIMP3sd", 3480},
        {"lblSIMP3perc", 3600}};
    for (int row = 0; row < 3; ++row)
        for (auto [name, left] : columns) {
            ControlDesign& d = resultLabel(t, std::string(name) + kRowSuffixes[row], frame, left, 360 + 360 * row,
                                           kResultWidth);
            const std::string base = name;
            if (base.size() > 2 && base.compare(base.size() - 1, 1, "m") == 0) d.font = kBoldFont;
        }

    // The misfits of the fitted model beside the frame, a row per fit.
    const char* const misfits[] = {"lblSIMP_RMS", "lblSIMP_W1", "lblSIMP_W2", "lblSIMP_KS"};
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 4; ++i)
            resultLabel(t, std::string(misfits[i]) + kRowSuffixes[row], "", 4440 + 600 * i, 5400 + 360 * row,
                        kColumnWidth);
    for (auto [i, top] : {std::pair{10, 5808}, std::pair{3, 6120}})
        t.label(elementName("lblQTOrizsa", i), "", 120, top, 852, kLineHeight, "previous:").visible = false;

    // The warnings end before their "?" buttons, which stand beside them at 6600.
    ControlDesign& noConvergence = t.label("lblERwarning", "", 4440, 4560, 2100, 480, "No convergence after 300 iterations !");
    ControlDesign& negative = t.label("lblNEGwarning", "", 4440, 5040, 2100, kLineHeight, "Negative values!");
    for (ControlDesign* w : {&noConvergence, &negative}) {
        w->font = kBoldFont;
        w->foreColor = kMagenta;
        w->wordWrap = true;
        w->visible = false;
    }
}

void ageDiagrams(design::Table& t) {
    ControlDesign& cumulative = t.picture("pictQto", "", 6960, 240, 4572, 3252);
    cumulative.backColor = kDesignWhite;
    cumulative.border = true;
    cumulative.pointer = MousePointer::Cross;
    t.label("lbl_Dist", "pictQto", 45, 45, 1200, kLineHeight, "dist.").transparent = true;
    ControlDesign& few =
        t.label("lblLOWnumber", "pictQto", 600, 2640, 3840, 480, "Percentage of Component II corresponds to less than 3 crystals!");
    few.foreColor = kMagenta;
    few.wordWrap = true;
    few.transparent = true;
    few.visible = false;
    t.label("lblNull", "", 6960, 3600, 300, kLineHeight, "0");
    t.label("lblMax", "", 11160, 3600, 720, kLineHeight);

    ControlDesign& spectrum = t.picture("pictSPE", "", 6960, 3960, 4572, 2412);
    spectrum.backColor = kDesignWhite;
    spectrum.border = true;
    spectrum.pointer = MousePointer::Cross;
    t.label("lblBARside", "pictSPE", 0, 0, 900, kLineHeight).transparent = true;
    // The scale strip reaches under the spectrum's left edge.
    t.picture("pictVertBar", "", 6864, 3960, 108, 2412).mayOverlap = {"pictSPE"};
    t.label("lblNullAlul", "", 6960, 6480, 300, kLineHeight, "0");
    t.label("lblMAXalul", "", 11160, 6480, 720, kLineHeight);
}

void randomSearch(design::Table& t) {
    t.frame("Frame1", "", 6960, 7080, 975, 615);
    t.label("lblnRND", "Frame1", 120, 240, 735, kLineHeight).align = TextAlign::Right;
    t.button("cmdRND", "", 10440, 7200, 972, 372, "RANDOM");
    // The three best trials: mean, spread and misfit, a row each.
    for (int i = 0; i < 3; ++i) {
        const int top = 6840 + 240 * i;
        // Means and spreads up to 9999.9, misfits up to 99999.999, up to the button.
        for (auto [array, left, width] : {std::tuple{"lblRNDm", 8040, 690}, std::tuple{"lblRNDsd", 8760, 690},
                                          std::tuple{"lblRNDsq", 9480, 945}})
            t.label(elementName(array, i), "", left, top, width, kLineHeight).align = TextAlign::Right;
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
