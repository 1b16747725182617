#include "qualto/windows/core/component_layout.h"

#include <string>
#include <tuple>
#include <vector>

#include "qualto/windows/core/frm_qto_design.h"
#include "platform/core/number_format.h"
#include "platform/core/text_to_number.h"

namespace ft::qto {

namespace {

constexpr int kFramePuTop = 3360;  // the parameter frame never moves up or down
constexpr int kButtonHeight = 300;

const char* const kRowSuffixes[] = {"", "O", "OO"};

void setVisible(QtoWindowPort& port, const std::vector<std::string>& names, bool visible) {
    for (const std::string& n : names) port.setVisible(n, visible);
}

void checkCount(QtoWindowPort& port, int checkedItem) {
    for (int item : {1, 2, 4}) port.setChecked("mnuCalcItem(" + std::to_string(item) + ")", item == checkedItem);
    port.setEnabled("mnuCalcItem(3)", checkedItem == 2);  // the mapping is for two components
}

void placeFramePu(QtoWindowPort& port, int left, int width, int height) {
    port.setBounds("framePu", left, kFramePuTop, width, height);
}

void moveTo(QtoWindowPort& port, const std::string& name, double left, double top) {
    port.setLeft(name, left);
    port.setTop(name, top);
}

// The headings and the boxes of the first two components and the third's headings.
const std::vector<std::string> kComponentHeadings = {"lblQTOrizsa(5)", "lblQTOrizsa(6)",  "lblQTOrizsa(8)",
                                                     "lblQTOrizsa(9)", "lblQTOrizsa(14)", "lblQTOrizsa(17)"};
const std::vector<std::string> kComponentOneBoxes = {"txtMean1", "txtSD1", "txtPercent"};
const std::vector<std::string> kThreeComponentBoxes = {"txtPercent2", "txtMean3"};
const std::vector<std::string> kPercentSigns = {"lblQTOrizsa(31)", "lblQTOrizsa(32)", "lblQTOrizsa(33)"};

std::vector<std::string> componentOneResults(bool withPrevious) {
    std::vector<std::string> out;
    for (const char* base : {"lblSIMP1m", "lblSIMP1sd", "lblSIMPperc"}) {
        out.emplace_back(base);
        if (withPrevious) out.push_back(std::string(base) + "O");
    }
    return out;
}

// Headings, boxes, buttons and result labels of one layout.
struct Places {
    std::vector<std::tuple<const char*, int, int>> controls;  // name, left, top
    int previewTop, simplexTop;                               // cmdPs_Pu, cmdSimplex
    int clearLeft, clearTop;
    std::vector<int> frameSimplex;                             // left, top, width, height
    // name, left, top of the current row, width
    std::vector<std::tuple<const char*, int, int, int>> resultColumns;
    std::vector<int> rowSteps;  // the O and OO rows below the current
    int resultHeight;
    int misfitTopO, misfitTopOO;
    std::vector<std::tuple<const char*, int, int, int>> rowTitles;  // "previous:": name, left, top, width
};

constexpr int kRowTitleHeight = 240;
// The parameter frame and the simplex frame below it: five boxes in a row, or a row of
// the three components' means and spreads (bold means of 1110, spreads of 1035).
constexpr int kTwoComponentFrameWidth = 5865;
constexpr int kThreeComponentFrameWidth = 7095;
// The misfit columns beside the frame; the current row stays at the same height in
// every layout.
constexpr int kMisfitTop = 5400;
constexpr int kResultHeight = 252;
// Result widths: a bold mean, and a spread or share, as wide as "3.92E+33" (wider than
// "9999.9").
constexpr int kMeanWidth = 1050, kSpreadWidth = 975, kShareWidth = 975;

void applyPlaces(QtoWindowPort& port, const Places& p) {
    for (const auto& [name, left, top] : p.controls) moveTo(port, name, left, top);
    port.setTop("cmdPs_Pu", p.previewTop);
    port.setTop("cmdSimplex", p.simplexTop);
    port.setBounds("cmdClear", p.clearLeft, p.clearTop, 852, kButtonHeight);
    port.setBounds("frameSIMPLEX", p.frameSimplex[0], p.frameSimplex[1], p.frameSimplex[2], p.frameSimplex[3]);
    // The result labels get their size with their place: a label emptied by Clear must
    // not shrink to its empty caption and cut the next fit's numbers.
    for (const auto& [name, left, top, width] : p.resultColumns)
        for (int row = 0; row < 3; ++row)
            port.setBounds(std::string(name) + kRowSuffixes[row], left, top + p.rowSteps[static_cast<std::size_t>(row)],
                           width, p.resultHeight);
    const char* const misfits[] = {"lblSIMP_RMS", "lblSIMP_W1", "lblSIMP_W2", "lblSIMP_KS"};
    for (int i = 0; i < 4; ++i) {
        const int left = kMisfitColumnLeft + kMisfitColumnPitch * i;
        port.setBounds(misfits[i], left, kMisfitTop, kMisfitColumnWidth, kResultHeight);
        port.setBounds(std::string(misfits[i]) + "O", left, p.misfitTopO, kMisfitColumnWidth, kResultHeight);
        port.setBounds(std::string(misfits[i]) + "OO", left, p.misfitTopOO, kMisfitColumnWidth, kResultHeight);
    }
    for (const auto& [name, left, top, width] : p.rowTitles) port.setBounds(name, left, top, width, kRowTitleHeight);
}

const Places& twoComponentPlaces() {
    static const Places p{
        // Component III's boxes and headings and component II's share lie beyond the
        // frame's right edge.
        {{"lblQTOrizsa(9)", 120, 336},  {"lblQTOrizsa(6)", 120, 576},  {"lblQTOrizsa(5)", 1290, 576},
         {"lblQTOrizsa(8)", 3540, 336}, {"lblQTOrizsa(0)", 3540, 576}, {"lblQTOrizsa(1)", 4710, 576},
         {"lblQTOrizsa(14)", 7080, 336}, {"lblQTOrizsa(17)", 7080, 576}, {"lblQTOrizsa(18)", 8250, 576},
         {"txtMean1", 120, 840},        {"txtSD1", 1290, 840},         {"txtPercent", 2385, 840},
         {"txtMean2", 3540, 840},       {"txtSD2", 4710, 840},         {"txtPercent2", 5985, 840},
         {"txtMean3", 7080, 840},       {"txtSD3", 8250, 840},         {"txtPercent3", 9345, 840}},
        4200,
        4680,
        120,
        5400,
        {1080, 5040, kTwoComponentFrameWidth, 1452},
        // Five columns across the frame under the boxes, each wide enough for its numbers.
        {{"lblSIMP1m", 120, 360, kMeanWidth},     {"lblSIMP1sd", 1290, 360, kSpreadWidth},
         {"lblSIMPperc", 2385, 360, kShareWidth}, {"lblSIMP2m", 3540, 360, kMeanWidth},
         {"lblSIMP2sd", 4710, 360, kSpreadWidth}},
        {0, 360, 720},
        kResultHeight,
        5760,
        6120,
        {{"lblQTOrizsa(10)", 120, 5808, 852}, {"lblQTOrizsa(3)", 120, 6120, 852}}};
    return p;
}

const Places& threeComponentPlaces() {
    static const Places p{
        // A component's mean and spread side by side, its share under the spread with
        // the "%" before it.
        {{"lblQTOrizsa(9)", 120, 240},  {"lblQTOrizsa(6)", 120, 480},  {"lblQTOrizsa(5)", 1290, 480},
         {"lblQTOrizsa(8)", 2445, 240}, {"lblQTOrizsa(0)", 2445, 480}, {"lblQTOrizsa(1)", 3615, 480},
         {"lblQTOrizsa(14)", 4770, 240}, {"lblQTOrizsa(17)", 4770, 480}, {"lblQTOrizsa(18)", 5940, 480},
         {"lblQTOrizsa(31)", 930, 1080}, {"lblQTOrizsa(32)", 3255, 1080}, {"lblQTOrizsa(33)", 5580, 1080},
         {"txtMean1", 120, 680},        {"txtSD1", 1290, 680},         {"txtPercent", 1290, 1000},
         {"txtMean2", 2445, 680},       {"txtSD2", 3615, 680},         {"txtPercent2", 3615, 1000},
         {"txtMean3", 4770, 680},       {"txtSD3", 5940, 680},         {"txtPercent3", 5940, 1000}},
        4800,
        4800,
        // The frame reaches down to the window's bottom and over the left margin, so the
        // button goes under the misfit columns beside it.
        kMisfitColumnLeft,
        6720,
        {240, 5160, kThreeComponentFrameWidth, 1812},
        // A fit takes two lines: means and spreads under the boxes, then each share under
        // its spread (the row title before the first).
        {{"lblSIMP1m", 120, 240, kMeanWidth},     {"lblSIMP1sd", 1290, 240, kSpreadWidth},
         {"lblSIMPperc", 1290, 480, kShareWidth},  {"lblSIMP2m", 2445, 240, kMeanWidth},
         {"lblSIMP2sd", 3615, 240, kSpreadWidth}, {"lblSIMP2perc", 3615, 480, kShareWidth},
         {"lblSIMP3m", 4770, 240, kMeanWidth},    {"lblSIMP3sd", 5940, 240, kSpreadWidth},
         {"lblSIMP3perc", 5940, 480, kShareWidth}},
        {0, 520, 1040},
        240,
        5920,
        6440,
        // In the free start of the earlier fits' share lines, inside the frame.
        {{"lblQTOrizsa(10)", 255, 5160 + 1000, 780}, {"lblQTOrizsa(3)", 255, 5160 + 1520, 780}}};
    return p;
}

}  // namespace

void layOutOneComponent(QtoWindowPort& port) {
    checkCount(port, 1);
    port.setVisible("pictRhomb", false);
    port.setVisible("pictTRIO", false);
    setVisible(port, kComponentOneBoxes, false);
    setVisible(port, kThreeComponentBoxes, false);
    setVisible(port, kComponentHeadings, false);
    port.setVisible("lblQTOrizsa(7)", false);
    setVisible(port, kPercentSigns, false);
    port.setVisible("cmdSimplex", false);
    setVisible(port, componentOneResults(true), false);
    placeFramePu(port, 1080, kTwoComponentFrameWidth, 1212);
}

void layOutTwoComponents(QtoWindowPort& port) {
    checkCount(port, 2);
    port.setVisible("pictRhomb", true);
    port.setVisible("pictTRIO", false);
    setVisible(port, kComponentOneBoxes, true);
    setVisible(port, kComponentHeadings, true);
    port.setVisible("lblQTOrizsa(7)", true);
    port.setVisible("lblQTOrizsa(15)", true);
    setVisible(port, kPercentSigns, false);
    port.setVisible("cmdSimplex", true);
    setVisible(port, componentOneResults(false), true);
    port.setVisible("lblSIMP2perc", false);
    port.setVisible("lblSIMP3m", false);
    placeFramePu(port, 1080, kTwoComponentFrameWidth, 1212);
    applyPlaces(port, twoComponentPlaces());
}

void layOutThreeComponents(const QtoData& d, QtoWindowPort& port) {
    checkCount(port, 4);
    port.setVisible("pictTRIO", true);
    moveTo(port, "pictTRIO", 1080, 240);  // over the rhomb
    setVisible(port, kComponentOneBoxes, true);
    setVisible(port, kThreeComponentBoxes, true);
    setVisible(port, kComponentHeadings, true);
    port.setVisible("lblQTOrizsa(7)", false);
    port.setVisible("lblQTOrizsa(15)", false);
    setVisible(port, kPercentSigns, true);
    port.setVisible("cmdSimplex", true);
    placeFramePu(port, 240, kThreeComponentFrameWidth, 1332);

    const ComponentThreeStart start =
        componentThreeStart(d.ages.Round_Max, port.caption("txtPercent"), port.caption("txtMean3"),
                            port.caption("txtSD3"), port.caption("txtPercent2"), port.caption("txtPercent3"));
    const std::pair<const char*, const std::string*> boxes[] = {{"txtMean3", &start.mean3},
                                                                {"txtSD3", &start.sd3},
                                                                {"txtPercent2", &start.percent2},
                                                                {"txtPercent3", &start.percent3}};
    for (const auto& [box, text] : boxes)
        if (port.caption(box) != *text) port.setCaption(box, *text);
    applyPlaces(port, threeComponentPlaces());
}

ComponentThreeStart componentThreeStart(double roundMax, const std::string& percent, const std::string& mean3,
                                        const std::string& sd3, const std::string& percent2,
                                        const std::string& percent3) {
    ComponentThreeStart s{mean3, sd3, percent2, percent3};
    if (textToNumber(mean3) == 0) s.mean3 = generalNumber(roundMax * 0.8);
    if (textToNumber(sd3) == 0) s.sd3 = generalNumber(roundMax * 0.1);
    if (textToNumber(percent2) == 0 && textToNumber(percent3) == 0) {
        // Component I keeps its share; II and III share the rest, III taking what the
        // rounding of II leaves.
        s.percent2 = formatPattern((100 - textToNumber(percent)) / 2, "#.#");
        s.percent3 = formatPattern(100 - (textToNumber(percent) + textToNumber(s.percent2)), "#.#");
    }
    return s;
}

}  // namespace ft::qto
