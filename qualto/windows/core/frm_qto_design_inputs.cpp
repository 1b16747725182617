// The main window's upper left: the sample information, the component diagrams and
// the user's parameters.
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "qualto/windows/core/frm_qto_design_parts.h"
#include "platform/core/element_name.h"

namespace ft::qto::frm_qto_design {

namespace {

// A parameter box: a bold mean, or a spread or share, of "3.92E+33".
constexpr int kMeanBoxWidth = 1110;
constexpr int kBoxWidth = 1035;
constexpr int kBoxHeight = 288;

ControlDesign& yellowBar(design::Table& t, const std::string& name, const std::string& box, int l, int top, int w,
                         int h) {
    ControlDesign& d = t.picture(name, box, l, top, w, h);
    d.backColor = kEntryYellow;
    d.pointer = MousePointer::Cross;
    return d;
}

}  // namespace

void sampleInformation(design::Table& t) {
    // File name, locality, sample code, stratigraphy, petrography, date across the whole
    // width, each a gap before the next: a long locality, a BINOMFIT comment as sample
    // code and a value file's stratigraphy of several words read whole.
    const std::tuple<int, int, int, const char*> what[] = {
        {0, 120, 2760, "  File:  "},      {1, 3000, 4572, "Locality:"},     {2, 7692, 2580, "Sample code:"},
        {4, 10392, 2760, "Stratigraphy:"}, {3, 13272, 2760, "Petrography:"}, {5, 16152, 1080, "Date"}};
    for (auto [i, left, width, text] : what) t.label(elementName("lblWhat", i), "", left, 0, width, kLineHeight, text);
    // The crystal count, the chi-square probability and the track sums, each under its title.
    for (auto [i, top, title] : {std::tuple{0, 600, "Cryst.:"}, std::tuple{15, 1200, "P (%):"},
                                 std::tuple{24, 1800, "Ns,  Ni:"}}) {
        t.label(elementName("lblDataName", i), "", 120, top - kLineHeight, 940, kLineHeight, title);
        ControlDesign& value = t.label(elementName("lblData", i), "", 120, top, 940, kLineHeight);
        // The two track sums of up to 300 grains of 99999 tracks take a line each.
        if (i == 24) {
            value.wordWrap = true;
            value.height = 2 * kLineHeight;
        }
    }
    // Under the track sums, above the three-component layout's parameter frame; in up
    // to four lines.
    ControlDesign& zero = t.label("lblZERO", "", 120, 2400, 945, 900, "zero");
    zero.foreColor = kQtoWarning;
    zero.wordWrap = true;
    zero.visible = false;
}

void rhombDiagram(design::Table& t) {
    const std::string box = "pictRhomb";
    ControlDesign& rhomb = t.picture(box, "", 1080, 240, 4812, 3012);
    rhomb.backColor = kDesignWhite;
    rhomb.border = true;
    rhomb.pointer = MousePointer::Cross;
    // The load step places the percentage bar in the middle band; this is where it puts it.
    yellowBar(t, "pictPerc", box, 2406, 301, 137, 2410);
    t.button("cmdPrevi", box, 120, 2520, 1812, 300, "Previous Parameters").enabled = false;
    // Left of the stripe, in lines of its own: the window shows the caption's runs of
    // blanks as single ones, so the hint reads as one sentence.
    ControlDesign& hint =
        t.label("lblClickHere", box, 840, 1440, 1500, 1000, "Open a    file and click the     yellow                  stripes");
    hint.font = kBoldFont;
    hint.foreColor = kHintGrey;
    hint.wordWrap = true;
    hint.transparent = true;
    hint.mayOverlap = {"pictPerc"};
    t.label("lbl1mi", box, 120, 1080, 480, kLineHeight, "0 Ma").transparent = true;
    t.label("lbl2mi", box, 2760, 2730, 480, kLineHeight, "0 Ma").transparent = true;
    // The upper ends of the mean axes: left of the top corner, and under the right
    // corner where the lower stripe has moved far enough left; both on the grey field and
    // clear of the frame, also for an axis of "100000 Ma".
    for (auto [name, left, top, width, height, caption] :
         {std::tuple{"lblCOM1mx", 1320, 30, 936, 210, "1mx"}, std::tuple{"lblCOM2mx", 3516, 2220, 1200, 240, "2mx"}}) {
        ControlDesign& mx = t.label(name, box, left, top, width, height, caption);
        mx.transparent = true;
        mx.align = TextAlign::Right;
    }
    t.label("lblRizsa(6)", box, 2964, 120, 1404, kLineHeight, "Comp. I = 100%").transparent = true;
    t.label("lblRhombrizsa(0)", box, 120, 240, 1300, kLineHeight, " Component I  ").transparent = true;
    // A line below the axis end over it.
    t.label("lblRhombrizsa(1)", box, 3480, 2580, 1300, kLineHeight, " Component II  ").transparent = true;
}

void triangleDiagram(design::Table& t) {
    const std::string box = "pictTRIO";
    ControlDesign& trio = t.picture(box, "", 6840, 3720, 4812, 3012);
    trio.backColor = kDesignWhite;
    trio.border = true;
    trio.pointer = MousePointer::Cross;
    trio.visible = false;
    // The mean bars of components I, II, III with their scale captions, which hold an
    // axis end of "100000" whole inside the frame.
    for (int i = 1; i <= 3; ++i) {
        const int top = 2256 + 240 * (i - 1);
        yellowBar(t, "pict" + std::to_string(i), box, 1572, top, 2400, 132);
        t.label("lblTRI" + std::to_string(i) + "mx", box, 4032, top - 48, 720, kLineHeight, "mx" + std::to_string(i))
            .transparent = true;
    }
    // The axis maximum as the sorted ages write it; the bars' own captions show it.
    t.label("lblMax3", box, 4032, 1968, 720, kLineHeight).visible = false;
    const std::tuple<int, int, int, int, const char*> column[] = {{2, 120, 2208, 1400, " Component I "},
                                                                 {4, 120, 2448, 1400, " Component II "},
                                                                 {3, 120, 2688, 1400, " Component III "},
                                                                 {5, 120, 1968, 1400, "Mean:"},
                                                                 {6, 120, 240, 1100, "Proportion:"}};
    for (auto [i, left, top, width, text] : column)
        t.label(elementName("lblRhombrizsa", i), box, left, top, width, kLineHeight, text).transparent = true;
    // The corners: component I at the left of the base, II at the apex, III at the right.
    t.label("Label5", box, 240, 1680, 1000, kLineHeight, " I = 100% ").transparent = true;
    t.label("Label4", box, 2520, 60, 1100, kLineHeight, " II = 100% ").transparent = true;
    t.label("Label6", box, 3540, 1680, 1200, kLineHeight, " III = 100% ").transparent = true;
}

void userParameters(design::Table& t) {
    const std::string frame = "framePu";
    // The two-component layout; what only three components show lies beyond the frame
    // until the three-component layout moves it in.
    ControlDesign& pu = t.frame(frame, "", 1080, 3360, 5865, 1212, " User Defined Parameters  (Pu) ");
    pu.loadWidth = 9345 + kBoxWidth;
    const std::tuple<int, int, int, const char*> headings[] = {
        {9, 120, 336, " Component  I  "}, {6, 120, 576, "mean"},   {5, 1290, 576, "s.d."},
        {8, 3540, 336, " Component II  "}, {0, 3540, 576, "mean"}, {1, 4710, 576, "s.d."},
        {14, 7080, 336, " Component III  "}, {17, 7080, 576, "mean"}, {18, 8250, 576, "s.d."}};
    for (auto [i, left, top, text] : headings) {
        const bool heading = i == 9 || i == 8 || i == 14;
        t.label(elementName("lblQTOrizsa", i), frame, left, top, heading ? 1080 : kBoxWidth, kLineHeight, text);
    }
    // Over the percentage boxes of the two-component layout, in two lines beside the
    // headings of the components.
    for (auto [i, left, text] : {std::tuple{7, 2385, "Comp. I [%]"}, std::tuple{15, 5985, "Comp. II [%]"}}) {
        ControlDesign& d = t.label(elementName("lblQTOrizsa", i), frame, left, 336, kBoxWidth, 2 * kLineHeight, text);
        d.wordWrap = true;
        d.verticalAlign = VerticalAlign::Top;
    }
    // The "%" beside the percentage boxes of the three-component layout, which moves
    // them into its taller frame.
    for (auto [i, left] : {std::pair{31, 930}, std::pair{32, 3255}, std::pair{33, 5580}})
        t.label(elementName("lblQTOrizsa", i), frame, left, 960, 240, kLineHeight, "%").visible = false;

    const std::tuple<const char*, int, bool> boxes[] = {
        {"txtMean1", 120, true},  {"txtSD1", 1290, false}, {"txtPercent", 2385, false},
        {"txtMean2", 3540, true}, {"txtSD2", 4710, false}, {"txtPercent2", 5985, false},
        {"txtMean3", 7080, true}, {"txtSD3", 8250, false}, {"txtPercent3", 9345, false}};
    for (auto [name, left, bold] : boxes) {
        ControlDesign& d = t.textBox(name, frame, left, 840, bold ? kMeanBoxWidth : kBoxWidth, kBoxHeight);
        d.backColor = kEntryYellow;
        if (bold) d.font = kBoldFont;
    }
}

}  // namespace ft::qto::frm_qto_design
