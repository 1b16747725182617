#include "editor/core/editor_design.h"

#include <algorithm>
#include <array>

namespace ft {

const char* const kGridHeadings[14] = {"",  "Ns", "Ni", "A",  "Cl", "F",      "Dp",
                                       "L", "S",  "Sh", "Co", "Zo", "Goodn.", "Comment"};

const char* const kCompositeCoverText =
    "The opened data is a COMPOSITE grain-age file. The Ns, Ni numbers, the irradiation parameters and the U-glass "
    "type have no importance now.";

namespace {

using K = EditorControlKind;

std::string idx(const char* array, int i) { return std::string(array) + "(" + std::to_string(i) + ")"; }

// Header rows: labels at the left of their boxes. The four description rows come first
// and the save-selected buttons under them, so that the small layout holds just these;
// the other rows start below its bottom edge.
constexpr int kLeftWidth = 1740;  // the U-glass and mineral frames
constexpr int kLabelLeft = 1920, kLabelWidth = 1440, kBoxLeft = 3400, kBoxWidth = 1700, kRowHeight = 300;

std::vector<EditorControl> build() {
    std::vector<EditorControl> t;
    auto add = [&t](K kind, std::string name, std::string parent, int l, int top, int w, int h,
                    std::string caption = {}) -> EditorControl& {
        EditorControl c;
        c.kind = kind;
        c.name = std::move(name);
        c.parent = std::move(parent);
        c.left = l;
        c.top = top;
        c.width = w;
        c.height = h;
        c.caption = std::move(caption);
        t.push_back(std::move(c));
        return t.back();
    };
    auto headerRow = [&](int label, const char* caption, int box, int top, bool yellow) {
        add(K::Label, idx("lblRizsa", label), "", kLabelLeft, top + 30, kLabelWidth, 240, caption);
        add(K::TextBox, idx("txtInp", box), "", kBoxLeft, top, kBoxWidth, kRowHeight).yellow = yellow;
    };

    // Left column: U-glass (or the save-selected note), mineral, mineral name.
    add(K::Frame, "Frame1", "", 120, 120, kLeftWidth, 2400, "U-glass type");
    const char* glasses[7] = {"CN 1", "CN 2", "CN 5", "", "NBS 962", "NBS 963", "Activation"};
    for (int i = 1; i <= 7; ++i) add(K::Option, idx("optGlass", i), "Frame1", 120, 300 * i, kLeftWidth - 240, 270, glasses[i - 1]);
    EditorControl& note = add(K::Label, idx("lblRizsa", 11), "", 120, 120, kLeftWidth, 2400);
    note.visible = false;
    note.wordWrap = true;
    add(K::Panel, "pictHideGLASS", "", 120, 120, kLeftWidth, 2400).visible = false;
    add(K::Frame, "Frame2", "", 120, 2940, kLeftWidth, 1500, "Mineral");
    const char* minerals[4] = {"Apatite", "Zircon", "Sphene", "Other"};
    for (int i = 1; i <= 4; ++i) add(K::Option, idx("optMineral", i), "Frame2", 120, 300 * i, kLeftWidth - 240, 270, minerals[i - 1]);
    add(K::Label, idx("lblRizsa", 17), "", 120, 4560, kLeftWidth, 240, "Mineral").visible = false;
    EditorControl& mineralBox = add(K::TextBox, idx("txtInp", 8), "", 120, 4800, kLeftWidth, kRowHeight);
    mineralBox.visible = false;
    mineralBox.yellow = true;

    // Header column.
    add(K::Label, idx("lblRizsa", 0), "", kLabelLeft, 150, kLabelWidth, 240, "File");
    add(K::Label, idx("lblRizsa", 15), "", kBoxLeft, 150, kBoxWidth, 240);
    headerRow(1, "Locality", 0, 480, false);
    headerRow(2, "Sample code", 1, 840, false);
    headerRow(3, "Stratigraphy", 2, 1200, false);
    headerRow(4, "Petrography", 3, 1560, false);
    add(K::Button, "cmdSave2", "", kLabelLeft + 240, 2100, 1300, 420, "Save as").visible = false;
    add(K::Button, "cmdCancel2", "", kBoxLeft + 160, 2100, 1300, 420, "Cancel").visible = false;
    headerRow(23, "Observer", 10, 2940, false);
    headerRow(24, "Microscope", 11, 3300, false);
    add(K::Label, idx("lblRizsa", 25), "", kLabelLeft, 3690, kLabelWidth, 240, "Date of counting");
    add(K::TextBox, idx("txtInp", 12), "", kBoxLeft, 3660, 1060, kRowHeight);
    add(K::Button, "cmdToday", "", kBoxLeft + 1100, 3660, kBoxWidth - 1100, kRowHeight, "Today");
    add(K::Label, idx("lblRizsa", 5), "", kLabelLeft, 4050, kLabelWidth, 240, "Irradiation code");
    add(K::Combo, "comboIrr", "", kBoxLeft, 4020, kBoxWidth, kRowHeight).yellow = true;
    add(K::Label, idx("lblRizsa", 18), "", kLabelLeft, 4400, 2760, 240, "RhoD             (10^5 tr/cm^2)");
    add(K::TextBox, idx("txtInp", 5), "", kLabelLeft, 4640, 1300, kRowHeight).yellow = true;
    add(K::Label, idx("lblRizsa", 8), "", kLabelLeft + 1360, 4670, 200, 240, "\xC2\xB1").visible = false;
    EditorControl& fluenceErr = add(K::TextBox, idx("txtInp", 4), "", kLabelLeft + 1600, 4640, 1580, kRowHeight);
    fluenceErr.yellow = true;
    fluenceErr.visible = false;
    add(K::Label, idx("lblRizsa", 16), "", kLabelLeft, 5010, 1300, 240, "Zeta");
    add(K::TextBox, idx("txtInp", 6), "", kLabelLeft, 5250, 1300, kRowHeight).yellow = true;
    add(K::Label, idx("lblRizsa", 14), "", kLabelLeft + 1360, 5280, 200, 240, "\xC2\xB1");
    add(K::TextBox, idx("txtInp", 7), "", kLabelLeft + 1600, 5250, 1580, kRowHeight).yellow = true;
    add(K::Label, idx("lblRizsa", 6), "", kLabelLeft, 5620, 2760, 240, "Grid Size ( \xC2\xB5m^2 )");
    add(K::TextBox, idx("txtInp", 9), "", kLabelLeft, 5860, 1300, kRowHeight).yellow = true;
    add(K::Label, idx("lblRizsa", 10), "", kLabelLeft, 6260, 2760, 240, "( Yellow boxes must be filled )");
    EditorControl& cover = add(K::Panel, "pictHideIRR", "", kLabelLeft - 60, 3980, 3240, 2240);
    cover.visible = false;
    EditorControl& coverText = add(K::Label, "Label1", "pictHideIRR", 120, 300, 3000, 1500, kCompositeCoverText);
    coverText.wordWrap = true;

    // Above the grid: sums, Paste, Undo with its echo, Select all / Deselect all, legends.
    const int g = 5160;
    add(K::Label, idx("lblRizsa", 9), "", g, 120, 900, 240, "Sum Ns");
    add(K::Label, idx("lblRizsa", 12), "", g + 1000, 120, 900, 240, "Sum Ni");
    add(K::Label, idx("lblRizsa", 13), "", g + 2000, 120, 900, 240, "Crystals");
    for (int i = 0; i < 3; ++i) add(K::Label, idx("lblSum", i), "", g + 1000 * i, 360, 900, 300).border = true;
    add(K::Button, "cmdPaste", "", 8280, 160, 2560, 460, "Paste data table from clipboard");
    add(K::Button, "cmdUndo", "", g, 780, 800, 330, "Undo").visible = false;
    EditorControl& echo = add(K::Label, "lblAblak", "", g + 880, 810, 1300, 270);
    echo.visible = false;
    echo.border = true;
    add(K::Button, "cmdSelectAll", "", 7560, 780, 1100, 330, "Select all");
    add(K::Button, "cmdDeselectAll", "", 8760, 780, 1200, 330, "Deselect all");
    // The legends stand over the S, Sh, Co and Zo columns, one step lower each.
    int x = g;
    for (int c = 0; c <= 7; ++c) x += kGridColumnWidths[c];
    const std::array<std::pair<int, const char*>, 4> legends{
        {{19, "Selected: Y-N"}, {22, "Shape: E, S, A, R"}, {21, "Colour"}, {20, "Zoning"}}};
    for (int k = 0; k < 4; ++k) {
        EditorControl& l = add(K::Label, idx("lblRizsa", legends[k].first), "", x + 280 * k, 1180 + 190 * k,
                               1500, 190, legends[k].second);
        l.smallFont = true;
    }
    add(K::Grid, "Grid1", "", g, 1960, kEditWidth - kWindowFrameWidth - g, 3940);

    // Right edge: OK, Cancel, Help.
    add(K::Button, "cmdOK", "", 11040, 120, 960, 420, "OK");
    add(K::Button, "cmdCancel", "", 11040, 600, 960, 420, "Cancel");
    add(K::Button, "cmdHelp", "", 11040, 1080, 960, 360, "Help");
    add(K::Button, "cmdSave", "", 11040, 1500, 960, 360, "Save as").visible = false;

    // Under the grid: the delete mode.
    add(K::Button, "cmdDelete", "", g, 5980, 1600, 330, "Delete a crystal").visible = false;
    add(K::Button, "cmdCancDel", "", g + 1700, 5980, 1500, 330, "Cancel deleting").visible = false;
    add(K::Label, idx("lblRizsa", 7), "", g, 6400, 4300, 240, "Give the number of crystal to delete and ENTER")
        .visible = false;
    add(K::TextBox, "txtDelNumber", "", g + 4380, 6370, 700, kRowHeight).visible = false;
    return t;
}

}  // namespace

const std::vector<EditorControl>& frmDataInDesign() {
    static const std::vector<EditorControl> design = build();
    return design;
}

const EditorControl* findEditorControl(const std::string& name) {
    const auto& d = frmDataInDesign();
    const auto it = std::find_if(d.begin(), d.end(), [&](const EditorControl& c) { return c.name == name; });
    return it == d.end() ? nullptr : &*it;
}

bool shownInSaveSelectedLayout(const std::string& name) {
    static const char* const kShown[] = {"lblRizsa(11)", "lblRizsa(1)", "lblRizsa(2)", "lblRizsa(3)", "lblRizsa(4)",
                                         "txtInp(0)",    "txtInp(1)",   "txtInp(2)",   "txtInp(3)",   "cmdSave2",
                                         "cmdCancel2"};
    return std::find(std::begin(kShown), std::end(kShown), name) != std::end(kShown);
}

}  // namespace ft
