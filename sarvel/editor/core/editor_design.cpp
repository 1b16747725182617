/*
 * Builds each of the editor's window designs once and keeps it in a function-local static.
 * frmDATA_IN reuses the shared sample editor design with its two client sizes. frmPaste stacks
 * eleven word-wrapped instruction labels and sizes itself to fit them. frmReject lays out a
 * deselect column and a select column, with a note and a closing button below.
 * shownInSaveSelectedLayout names the controls the smaller layout keeps.
 */
#include "sarvel/editor/core/editor_design.h"

#include <algorithm>
#include <array>

#include "platform/core/design_table.h"
#include "platform/core/element_name.h"

namespace ft {

namespace {

constexpr FontDesign kWindowFont = kSampleEditorFont;

}  // namespace

const WindowDesign& frmDataInDesign() {
    static const WindowDesign design = [] {
        // The sizes set here replace any from the shared design: first the edit client, then the
        // save-selected client.
        WindowDesign w = sampleEditorDesign(true);
        w.sizes = {kEditClient, kSaveSelectedClient};
        return w;
    }();
    return design;
}

bool shownInSaveSelectedLayout(const std::string& name) {
    // Names must match the element names exactly, index in parentheses included; any other name
    // gives false.
    static const char* const kShown[] = {"lblRizsa(11)", "lblRizsa(1)", "lblRizsa(2)", "lblRizsa(3)", "lblRizsa(4)",
                                         "txtInp(0)",    "txtInp(1)",   "txtInp(2)",   "txtInp(3)",   "cmdSave2",
                                         "cmdCancel2"};
    return std::find(std::begin(kShown), std::end(kShown), name) != std::end(kShown);
}

const WindowDesign& frmPasteDesign() {
    static const WindowDesign design = [] {
        design::Table t(design::rowsIn(kWindowFont));
        // Each entry pairs a text with its label height in twips; the longer lines get 480 so they
        // can wrap onto a second row.
        const std::array<std::pair<const char*, int>, 11> lines{{
            {"Paste data from Clipboard", 300},
            {"Paste data only into empty data grid.", 270},
            {"(1) Order the data into three continuous columns by any spread sheet calculator.", 480},
            {"Do not use heading, first row already data.", 270},
            {"1st column:  Ns", 270},
            {"2nd column:  Ni", 270},
            {"3rd column:  Area (number of grid units)", 270},
            {"(2) Copy the selected columns to clipboard.", 270},
            {"(3) Paste from clipboard.", 270},
            {"(4) Set the area of a square of your microscopic grid (in square micron).", 480},
            {"(5) Fill in all yellow records - they are necesssary for the further computing.", 480},
        }};
        int top = 120;
        for (int i = 0; i < 11; ++i) {
            ControlDesign& l = t.label(elementName("lblRizsa", i), "", 240, top, 4200, lines[i].second, lines[i].first);
            l.wordWrap = true;
            if (i == 0) l.font = FontDesign{9, true, false, kSystemFace};
            // Labels are 60 twips apart, widened to 160 after entries 0, 3 and 6. The first label
            // at 120 and 300 high puts the second at 580; after all eleven, top is 4710.
            top += lines[i].second + (i == 0 || i == 3 || i == 6 ? 160 : 60);
        }
        // The buttons sit 120 below the final top, so with these lines they stand at 4830 and the
        // client is 4680 by 5430.
        t.button("cmdPaste", "", 240, top + 120, 2160, 420, "Paste from Clipboard");
        t.button("cmdClose", "", 2640, top + 120, 1800, 420, "Cancel");
        WindowDesign w;
        w.name = "frmPaste";
        w.caption = "Form1";
        w.sizes = {{4680, top + 720}};
        w.controls = t.take();
        return w;
    }();
    return design;
}

const WindowDesign& frmRejectDesign() {
    static const WindowDesign design = [] {
        design::Table t(design::rowsIn(kWindowFont));
        // The two column headings share this bold 8-point face; every other control uses the
        // window font.
        const FontDesign bold{8, true, false, kSystemFace};
        // The two columns start at x 240 and 3240 and mirror each other: a heading, a hint, a
        // number box and an all-button. The note below spans both.
        t.label(elementName("lblRE", 0), "", 240, 120, 2760, 270, "DESELECT A CRYSTAL").font = bold;
        t.label(elementName("lblRE", 1), "", 240, 400, 2760, 270, "type crystal number and ENTER");
        t.textBox("txtREre", "", 240, 720, 1200, 330);
        t.button("cmdRejectAll", "", 240, 1200, 1800, 420, "Deselect All");
        t.label(elementName("lblRE", 2), "", 3240, 120, 2760, 270, "SELECT A  CRYSTAL").font = bold;
        t.label(elementName("lblRE", 3), "", 3240, 400, 2760, 270, "type crystal number and ENTER");
        t.textBox("txtREre_re", "", 3240, 720, 1200, 330);
        t.button("cmdRestore", "", 3240, 1200, 1800, 420, "Select All");
        t.label(elementName("lblRE", 4), "", 240, 1800, 5760, 960,
                "This windows allows a fast deselection according to the number of the crystals. The selected state "
                "and the properties of the crystals can be checked on the Edit Data window.")
            .wordWrap = true;
        // Named cmdOK but captioned as the end button, and centred under the note: 2040 + 2160/2 =
        // 3120, half of 6240.
        t.button("cmdOK", "", 2040, 2880, 2160, 480, "Press at the End");
        WindowDesign w;
        w.name = "frmReject";
        w.caption = "Crystal Selection";
        w.sizes = {{6240, 3600}};
        w.controls = t.take();
        return w;
    }();
    return design;
}

}  // namespace ft
