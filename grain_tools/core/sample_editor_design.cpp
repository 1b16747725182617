#include "grain_tools/core/sample_editor_design.h"

#include <array>

#include "grain_tools/core/editor_grid.h"
#include "platform/core/design_table.h"
#include "platform/core/element_name.h"

namespace ft {

const char* const kGridHeadings[14] = {"",  "Ns", "Ni", "A",  "Cl", "F",      "Dp",
                                       "L", "S",  "Sh", "Co", "Zo", "Goodn.", "Comment"};

const char* const kGridWidestTexts[14] = {"",        "99999", "99999", "9999.99", "9999.99", "9999.99", "9999.99",
                                          "9999.99", "W",     "W",     "W",       "W",       "",        ""};

const char* const kCompositeCoverText =
    "The opened data is a COMPOSITE grain-age file. The Ns, Ni numbers, the irradiation parameters and the U-glass "
    "type have no importance now.";

namespace {

constexpr FontDesign kWindowFont = kSampleEditorFont;
constexpr FontDesign kLegendFont{7, false, false, kSystemFace};

// Left column: the U-glass and mineral frames. Header rows: labels at the left of their
// boxes. The four description rows come first and the save-selected buttons under
// them, so that the small layout holds just these; the other rows start below its
// bottom edge. The boxes reach the small layout's right edge, as wide as 17 wide
// letters need.
constexpr int kLeftWidth = 1600;
constexpr int kLabelLeft = 1780, kLabelWidth = 1440, kBoxLeft = 3260, kBoxWidth = 1840, kRowHeight = 300;
// The file's name starts right after "File", so that a long name has room.
constexpr int kFileWordWidth = 400;
// The grid and what stands above and under it.
constexpr int kGridLeft = 5160;

ControlDesign& yellow(ControlDesign& d) {
    d.backColor = kEntryYellow;
    return d;
}

ControlDesign& hidden(ControlDesign& d) {
    d.visible = false;
    return d;
}

void addLeftColumn(design::Table& t) {
    t.frame("Frame1", "", 120, 120, kLeftWidth, 2400, "U-glass type");
    const char* glasses[7] = {"CN 1", "CN 2", "CN 5", "", "NBS 962", "NBS 963", "Activation"};
    for (int i = 1; i <= 7; ++i) t.option(elementName("optGlass", i), "Frame1", 120, 300 * i, kLeftWidth - 240, 270, glasses[i - 1]);
    // The save-selected note and the composite cover take the U-glass frame's place.
    ControlDesign& note = hidden(t.label(elementName("lblRizsa", 11), "", 120, 120, kLeftWidth, 2400));
    note.wordWrap = true;
    note.mayOverlap = {"Frame1"};
    ControlDesign& coverGlass = hidden(t.picture("pictHideGLASS", "", 120, 120, kLeftWidth, 2400));
    coverGlass.backColor = kWindowGrey;
    coverGlass.border = true;
    coverGlass.mayOverlap = {"Frame1", elementName("lblRizsa", 11)};
    t.frame("Frame2", "", 120, 2940, kLeftWidth, 1500, "Mineral");
    const char* minerals[4] = {"Apatite", "Zircon", "Sphene", "Other"};
    for (int i = 1; i <= 4; ++i) t.option(elementName("optMineral", i), "Frame2", 120, 300 * i, kLeftWidth - 240, 270, minerals[i - 1]);
    hidden(t.label(elementName("lblRizsa", 17), "", 120, 4560, kLeftWidth, 240, "Mineral"));
    hidden(yellow(t.textBox(elementName("txtInp", 8), "", 120, 4800, kLeftWidth, kRowHeight)));
}

void addHeaderColumn(design::Table& t) {
    auto row = [&](int label, const char* caption, int box, int top) {
        t.label(elementName("lblRizsa", label), "", kLabelLeft, top + 30, kLabelWidth, 240, caption);
        t.textBox(elementName("txtInp", box), "", kBoxLeft, top, kBoxWidth, kRowHeight);
    };
    t.label(elementName("lblRizsa", 0), "", kLabelLeft, 150, kFileWordWidth, 240, "File");
    t.label(elementName("lblRizsa", 15), "", kLabelLeft + kFileWordWidth + 40, 150,
            kBoxLeft + kBoxWidth - (kLabelLeft + kFileWordWidth + 40), 240)
        .font.bold = true;
    row(1, "Locality", 0, 480);
    row(2, "Sample code", 1, 840);
    row(3, "Stratigraphy", 2, 1200);
    row(4, "Petrography", 3, 1560);
    hidden(t.button("cmdSave2", "", kLabelLeft + 240, 2100, 1300, 420, "Save as"));
    hidden(t.button("cmdCancel2", "", kBoxLeft + 160, 2100, 1300, 420, "Cancel"));
    row(23, "Observer", 10, 2940);
    row(24, "Microscope", 11, 3300);
    t.label(elementName("lblRizsa", 25), "", kLabelLeft, 3690, kLabelWidth, 240, "Date of counting");
    t.textBox(elementName("txtInp", 12), "", kBoxLeft, 3660, 1060, kRowHeight);
    t.button("cmdToday", "", kBoxLeft + 1100, 3660, kBoxWidth - 1100, kRowHeight, "Today");
    t.label(elementName("lblRizsa", 5), "", kLabelLeft, 4050, kLabelWidth, 240, "Irradiation code");
    yellow(t.comboBox("comboIrr", "", kBoxLeft, 4020, kBoxWidth, kRowHeight));
    t.label(elementName("lblRizsa", 18), "", kLabelLeft, 4400, 2760, 240, "RhoD             (10^5 tr/cm^2)");
    yellow(t.textBox(elementName("txtInp", 5), "", kLabelLeft, 4640, 1300, kRowHeight));
    hidden(t.label(elementName("lblRizsa", 8), "", kLabelLeft + 1360, 4670, 200, 240, "\xC2\xB1"));
    hidden(yellow(t.textBox(elementName("txtInp", 4), "", kLabelLeft + 1600, 4640, 1580, kRowHeight)));
    t.label(elementName("lblRizsa", 16), "", kLabelLeft, 5010, 1300, 240, "Zeta");
    yellow(t.textBox(elementName("txtInp", 6), "", kLabelLeft, 5250, 1300, kRowHeight));
    t.label(elementName("lblRizsa", 14), "", kLabelLeft + 1360, 5280, 200, 240, "\xC2\xB1");
    yellow(t.textBox(elementName("txtInp", 7), "", kLabelLeft + 1600, 5250, 1580, kRowHeight));
    ControlDesign& size = t.label(elementName("lblRizsa", 6), "", kLabelLeft, 5620, 2760, 240, "Grid Size ( \xC2\xB5m^2 )");
    size.toolTip = "Size of grid unit in square micrometer";
    yellow(t.textBox(elementName("txtInp", 9), "", kLabelLeft, 5860, 1300, kRowHeight)).toolTip =
        "Size of grid unit in square micrometer";
    t.label(elementName("lblRizsa", 10), "", kLabelLeft, 6260, 2760, 240, "( Yellow boxes must be filled )");
    // The composite cover over the irradiation code, RhoD, zeta and grid-size rows, out
    // to the boxes' right edge so that it covers the irradiation list whole.
    const int coverLeft = kLabelLeft - 60, coverWidth = kBoxLeft + kBoxWidth - coverLeft;
    ControlDesign& cover = hidden(t.picture("pictHideIRR", "", coverLeft, 3980, coverWidth, 2240));
    cover.backColor = kWindowGrey;
    cover.border = true;
    cover.mayOverlap = {elementName("lblRizsa", 5), "comboIrr", elementName("lblRizsa", 18),
                        elementName("txtInp", 5), elementName("lblRizsa", 8), elementName("txtInp", 4),
                        elementName("lblRizsa", 16), elementName("txtInp", 6), elementName("lblRizsa", 14),
                        elementName("txtInp", 7), elementName("lblRizsa", 6), elementName("txtInp", 9)};
    ControlDesign& coverText = t.label("Label1", "pictHideIRR", 120, 300, coverWidth - 240, 1500, kCompositeCoverText);
    coverText.wordWrap = true;
    coverText.align = TextAlign::Center;
    coverText.backColor = kWindowGrey;
}

void addGridColumn(design::Table& t, bool withPasteButton) {
    const int g = kGridLeft;
    t.label(elementName("lblRizsa", 9), "", g, 120, 900, 240, "Sum Ns");
    t.label(elementName("lblRizsa", 12), "", g + 1000, 120, 900, 240, "Sum Ni");
    t.label(elementName("lblRizsa", 13), "", g + 2000, 120, 900, 240, "Crystals");
    for (int i = 0; i < 3; ++i) {
        ControlDesign& sum = t.label(elementName("lblSum", i), "", g + 1000 * i, 360, 900, 300);
        sum.border = true;
        sum.align = TextAlign::Center;
    }
    // As wide as the room between the crystal count and OK: the caption whole in the
    // system font, with room for the bevel.
    if (withPasteButton) t.button("cmdPaste", "", 8100, 160, 2880, 460, "Paste data table from clipboard");
    hidden(t.button("cmdUndo", "", g, 780, 800, 330, "Undo"));
    hidden(t.label("lblAblak", "", g + 880, 810, 1300, 270)).border = true;
    t.button("cmdSelectAll", "", 7560, 780, 1100, 330, "Select all");
    t.button("cmdDeselectAll", "", 8760, 780, 1200, 330, "Deselect all");
    // The legends stand over the S, Sh, Co and Zo columns, one step lower each.
    int x = g;
    for (int c = 0; c <= 7; ++c) x += kGridColumnWidths[c];
    const std::array<std::pair<int, const char*>, 4> legends{
        {{19, "Selected: Y-N"}, {22, "Shape: E, S, A, R"}, {21, "Colour"}, {20, "Zoning"}}};
    for (int k = 0; k < 4; ++k)
        t.label(elementName("lblRizsa", legends[k].first), "", x + 280 * k, 1180 + 190 * k, 1500, 190, legends[k].second)
            .font = kLegendFont;
    t.grid("Grid1", "", g, 1960, kEditClient.width - g, 3940, kGridRows + 1, kGridLastColumn + 1);

    t.button("cmdOK", "", 11040, 120, 960, 420, "OK");
    t.button("cmdCancel", "", 11040, 600, 960, 420, "Cancel");
    t.button("cmdHelp", "", 11040, 1080, 960, 360, "Help");
    hidden(t.button("cmdSave", "", 11040, 1500, 960, 360, "Save as"));

    // Under the grid: the delete mode.
    hidden(t.button("cmdDelete", "", g, 5980, 1600, 330, "Delete a crystal"));
    hidden(t.button("cmdCancDel", "", g + 1700, 5980, 1500, 330, "Cancel deleting"));
    hidden(t.label(elementName("lblRizsa", 7), "", g, 6400, 4300, 240, "Give the number of crystal to delete and ENTER"));
    hidden(t.textBox("txtDelNumber", "", g + 4380, 6370, 700, kRowHeight));
}

}  // namespace

WindowDesign sampleEditorDesign(bool withPasteButton) {
    design::Table t(design::rowsIn(kWindowFont));
    addLeftColumn(t);
    addHeaderColumn(t);
    addGridColumn(t, withPasteButton);
    WindowDesign w;
    w.name = "frmDATA_IN";
    w.caption = "Edit Data  - Sample Description";
    w.sizes = {kEditClient};
    w.controls = t.take();
    return w;
}

const WindowDesign& frmDataHlpDesign() {
    static const WindowDesign design = [] {
        design::Table t(design::rowsIn(kWindowFont));
        // The label is sized again by the fixed-width font as the platform renders it.
        t.label("lblWas", "", 120, 120, 9600, 5400).font = FontDesign{9, false, false, "Courier New"};
        t.button("cmdClose", "", 8520, 5640, 1200, 400, "Close");
        WindowDesign w;
        w.name = "frmDATA_HLP";
        w.caption = "Explanation for the table";
        w.sizes = {{9840, 6160}};
        w.controls = t.take();
        return w;
    }();
    return design;
}

}  // namespace ft
