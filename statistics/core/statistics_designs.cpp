#include "statistics/core/statistics_designs.h"

#include <set>


namespace ft {

namespace {

using K = StatControlKind;

StatControl c(K kind, std::string name, std::string parent, int l, int t, int w, int h, std::string caption = {}) {
    StatControl s;
    s.kind = kind;
    s.name = std::move(name);
    s.parent = std::move(parent);
    s.left = l;
    s.top = t;
    s.width = w;
    s.height = h;
    s.caption = std::move(caption);
    return s;
}

StatWindowDesign chiSquare() {
    StatWindowDesign w{"frmCHI_SQ", "Chi-Square Age", 7104, 7008, {}};
    auto& v = w.controls;
    StatControl label2 = c(K::Label, "Label2", "", 120, 120, 6852, 1068,
                           "Chi-square age, according to Quillan (1992). The crystals are listed with increasing ages. "
                           "When the test passed at p=1% the Sum age is LEFT justified and calculated as pooled age; "
                           "when it fails RIGHT justified and calculated as mean age.");
    label2.wordWrap = true;  // ends above the first frame, which it used to reach into
    v.push_back(label2);
    const char* frames[3] = {"Frame1", "Frame2", "Frame3"};
    const int frameTop[3] = {1200, 1920, 2640};
    const int frameHeight[3] = {708, 708, 732};
    const char* before[3] = {"lblCHI1", "lblCHI3", "lblCHI5"};
    const char* beforeText[3] = {"Plot age spectrum of the first", "Reject the first", "Keep the first"};
    const char* boxes[3] = {"txtnCHI", "txtNreject", "txtNold"};
    const char* after[3] = {"lblCHI2", "lblCHI4", "lblCHI6"};
    const char* buttons[3] = {"cmdPlot", "cmdReject", "cmdRejectOld"};
    const char* buttonText[3] = {"Plot", "Reject the Young Group", "Reject the Old Group"};
    for (int f = 0; f < 3; ++f) {
        v.push_back(c(K::Frame, frames[f], "", 240, frameTop[f], 4812, frameHeight[f]));
        v.push_back(c(K::Label, before[f], frames[f], 100, 270, 1960, 255, beforeText[f]));
        v.push_back(c(K::TextBox, boxes[f], frames[f], 2070, 210, 400, 330));
        v.push_back(c(K::Label, after[f], frames[f], 2500, 270, 540, 255, "crystals"));
        // The rejection buttons need their whole captions; Plot is as wide as they are.
        v.push_back(c(K::Button, buttons[f], frames[f], 3060, 150, 1720, 420, buttonText[f]));
    }
    v.push_back(c(K::Button, "cmdClose", "", 5760, 1320, 852, 492, "Close"));
    v.push_back(c(K::Button, "cmdCopy", "", 5400, 2040, 1572, 516, "Copy to Clipboard"));
    v.push_back(c(K::Button, "cmdRestore", "", 5400, 2760, 1572, 492, "Restore All Data"));
    v.push_back(c(K::Grid, "Grid2", "", 120, 3480, 6852, 3372));
    StatControl label1 = c(K::Label, "Label1", "", 120, 6900, 2000, 100, "Corrected P [%]");
    label1.visible = false;
    v.push_back(label1);
    return w;
}

StatWindowDesign accumulation() {
    StatWindowDesign w{"frmAccu", "Grain Accumulation Plot", 6528, 5628, {}};
    auto& v = w.controls;
    StatControl label4 = c(K::Label, "Label4", "", 180, 120, 5652, 492,
                           "Pooled age calculated step by step for all the grains of the file (no rejection is "
                           "considered)");
    label4.wordWrap = true;
    v.push_back(label4);
    v.push_back(c(K::Picture, "pictAccu", "", 180, 720, 5655, 3735));
    v.push_back(c(K::Label, "lblAccu1", "", 180, 4505, 612, 240));
    v.push_back(c(K::Label, "lblAccu2", "", 5885, 2400, 600, 240));
    v.push_back(c(K::Label, "lblAccu3", "", 180, 4505, 300, 240, "1"));
    // Legend: a zero-age box twice as tall as wide, the pass / fail squares, the cross.
    StatControl shape20 = c(K::Shape, "Shape2(0)", "", 2760, 4650, 90, 180);
    shape20.colour = 12;
    v.push_back(shape20);
    v.push_back(c(K::Label, "Label2(0)", "", 2952, 4632, 1800, 240, "Zero age grain"));
    StatControl shape1 = c(K::Shape, "Shape1", "", 2520, 5010, 90, 90);
    shape1.colour = 0;
    v.push_back(shape1);
    StatControl line5 = c(K::Line, "Line5", "", 2640, 5130, 2700, 4980);
    line5.colour = 0;
    v.push_back(line5);
    StatControl shape21 = c(K::Shape, "Shape2(1)", "", 2760, 5010, 90, 90);
    shape21.colour = -1;
    v.push_back(shape21);
    v.push_back(c(K::Label, "Label2(1)", "", 2952, 4968, 2400, 240, "Chi-sq. test passes / fails at 5%"));
    StatControl line3 = c(K::Line, "Line3", "", 2760, 5290, 2850, 5380);
    line3.colour = 0;
    v.push_back(line3);
    StatControl line4 = c(K::Line, "Line4", "", 2760, 5380, 2850, 5290);
    line4.colour = 0;
    v.push_back(line4);
    v.push_back(c(K::Label, "Label2(2)", "", 2940, 5244, 2200, 240, "Chi-sq. test not calculated"));
    StatControl line2 = c(K::Line, "Line2", "", 240, 4920, 540, 4920);
    line2.colour = 2;
    v.push_back(line2);
    v.push_back(c(K::Label, "Label3", "", 612, 4800, 1900, 240, "Poisson error (1x)"));
    StatControl line1 = c(K::Line, "Line1", "", 240, 5280, 540, 5280);
    line1.colour = 7;
    line1.lineWidth = 3;
    v.push_back(line1);
    v.push_back(c(K::Label, "Label1", "", 612, 5160, 1900, 240, "Standard deviation (1x)"));
    v.push_back(c(K::Button, "cmdClose", "", 5520, 4920, 855, 495, "Close"));
    return w;
}

StatWindowDesign pearson() {
    StatWindowDesign w{"frmPearson", "Pearson", 3252, 6600, {}};
    auto& v = w.controls;
    v.push_back(c(K::Label, "lblRizsa", "", 180, 120, 2892, 300, "Distribution types of Pearson family"));
    v.push_back(c(K::Picture, "pictRethati", "", 180, 480, 2892, 4801));
    // Two lines high: a test without mark says why and names the next test.
    v.push_back(c(K::Button, "cmdTest", "", 180, 5400, 2892, 600, "Test the distribution type by n-1 data"));
    v.push_back(c(K::Button, "cmdClose", "", 2160, 6090, 912, 400, "Close"));
    return w;
}

bool inside(const StatControl& s, int width, int height) {
    return s.left >= 0 && s.top >= 0 && s.left + s.width <= width && s.top + s.height <= height;
}

}  // namespace

const StatWindowDesign& chiSquareDesign() {
    static const StatWindowDesign d = chiSquare();
    return d;
}
const StatWindowDesign& accumulationDesign() {
    static const StatWindowDesign d = accumulation();
    return d;
}
const StatWindowDesign& pearsonDesign() {
    static const StatWindowDesign d = pearson();
    return d;
}

const StatControl* findControl(const StatWindowDesign& w, const std::string& name) {
    for (const StatControl& s : w.controls)
        if (s.name == name) return &s;
    return nullptr;
}

std::vector<std::string> designFaults(const StatWindowDesign& w) {
    std::vector<std::string> faults;
    std::set<std::string> seen;
    for (const StatControl& s : w.controls) {
        if (!seen.insert(s.name).second) faults.push_back(s.name + ": name used twice");
        if (s.kind == StatControlKind::Line) continue;
        if (s.parent.empty()) {
            if (!inside(s, w.clientWidth, w.clientHeight)) faults.push_back(s.name + ": outside the window");
            continue;
        }
        if (!seen.count(s.parent)) {
            faults.push_back(s.name + ": container " + s.parent + " not listed before it");
            continue;
        }
        const StatControl* p = findControl(w, s.parent);
        if (p->kind != StatControlKind::Frame) faults.push_back(s.name + ": container is no frame");
        else if (!inside(s, p->width, p->height)) faults.push_back(s.name + ": outside " + s.parent);
    }
    return faults;
}

}  // namespace ft
