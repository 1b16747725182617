#include "sarvel/main_window/core/frm_help1_design.h"

#include <string>
#include <vector>

#include "sarvel/main_window/core/help_pages.h"
#include "platform/core/design_table.h"
#include "platform/core/element_name.h"

namespace ft {

namespace {

constexpr FontDesign kWindowFont{8.25, false, false, kSystemFace};
constexpr FontDesign kTitleFont{12, true, false, "Times New Roman"};

// The parts of the pages lie over each other; the Help menu shows one page's at a time.
const std::vector<std::string> kPageParts = {"Label1", "Label2", "Label4",   "Label5",    "txtREF",
                                             "SSTab1", "pictFiles", "cmdConnect", "cmdThanks", "cmdBugs"};

std::vector<std::string> othersThan(const std::string& part) {
    std::vector<std::string> others;
    for (const std::string& p : kPageParts)
        if (p != part) others.push_back(p);
    return others;
}

ControlDesign& text(design::Table& t, const std::string& name, const std::string& parent, int l, int top, int w, int h) {
    ControlDesign& d = t.label(name, parent, l, top, w, h);
    d.wordWrap = true;
    return d;
}

// The file-format panel: one button per file type across its top, the picture of the
// chosen format and the general text.
void filePanel(design::Table& t) {
    const std::string panel = "pictFiles";
    t.frame(panel, "", 120, 840, 9132, 4692).mayOverlap = othersThan(panel);
    const char* captions[] = {"General", "DATA file", "LENGTH file", "GRAIN-AGE file", "Combined GRAIN-AGE file",
                              "AGE-SPECTRUM file"};
    // Nominal places: the load fits the row to the captions' widths.
    for (int i = 0; i < 6; ++i) t.button(elementName("cmdFiles", i), panel, 60 + i * 1500, 60, 1480, 390, captions[i]);
    t.image("pictFilesWMF", panel, 166, 896, 8800, 3300).visible = false;
    text(t, "lblGeneral", panel, 240, 660, 8640, 3900).mayOverlap = {"pictFilesWMF"};
}

}  // namespace

const WindowDesign& frmHelp1Design() {
    static const WindowDesign design = [] {
        design::Table t(design::rowsIn(kWindowFont));
        t.image("pictSV", "", 120, 120, 600, 600);
        // Two lines of the title, also in faces with a taller line than Times New Roman.
        ControlDesign& title = text(t, "Label3", "", 840, 120, 7332, 720);
        title.font = kTitleFont;
        title.mayOverlap = othersThan("");
        title.mayOverlap.push_back("cmdClose");
        text(t, "Label1", "", 480, 2880, 5532, 2292).mayOverlap = othersThan("Label1");
        text(t, "Label2", "", 240, 840, 8652, 5500).mayOverlap = othersThan("Label2");
        ControlDesign& label4 = text(t, "Label4", "", 240, 840, 4000, 400);
        label4.visible = false;
        label4.mayOverlap = othersThan("Label4");
        text(t, "Label5", "", 120, 840, 8652, 4212).mayOverlap = othersThan("Label5");
        ControlDesign& refs = t.textBox("txtREF", "", 120, 720, 6252, 4575);
        refs.wordWrap = true;  // a box of many lines
        refs.mayOverlap = othersThan("txtREF");

        ControlDesign& tabs = t.tabs("SSTab1", "", 120, 840, 9132, 4692,
                                     {"Age I", "Age II", "Age error", "Zeta", "Age Spectrum", "Others"});
        tabs.mayOverlap = othersThan("SSTab1");
        // The equations fill their pages; the load lays them out with the pages.
        for (int i = 0; i < 4; ++i) t.image("pictAge" + std::to_string(i + 1), "SSTab1", 30, 30, 8900, 4100).page = i;

        filePanel(t);

        t.button("cmdConnect", "", 1200, 2760, 4560, 495, "Online Connection to Sarvel Homepage").mayOverlap =
            othersThan("cmdConnect");
        t.button("cmdThanks", "", 5280, 5160, 1095, 375, "Thanks").mayOverlap = othersThan("cmdThanks");
        t.button("cmdBugs", "", 5280, 5640, 1095, 375, "Bugs").mayOverlap = othersThan("cmdBugs");
        t.button("cmdClose", "", help::kCommonFrame.closeLeft, help::kCloseTop, help::kCloseWidth, help::kCloseHeight,
                 "Close")
            .mayOverlap = {"Label3"};

        WindowDesign w;
        w.name = "frmHelp1";
        w.caption = "Help";
        w.sizes.push_back({help::kCommonFrame.width, help::kCommonFrame.height});
        for (int item = 0; item <= 8; ++item) {
            const help::PageFrame f = help::pageFrame(item);
            w.sizes.push_back({f.width, f.height});
        }
        w.controls = t.take();
        return w;
    }();
    return design;
}

}  // namespace ft
