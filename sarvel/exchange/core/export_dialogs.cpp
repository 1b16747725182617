/*
 * Describes four export and table windows as static WindowDesign tables. Each design function
 * builds its design once, on its first call, from a design::Table that collects the controls and
 * their positions. windowOf then moves the controls out of the table together with the window's
 * caption and sizes. aftInvLayout and heftyLayout pick between the normal and the taller size of
 * their windows, depending on whether the data are complete.
 */
#include "sarvel/exchange/core/export_dialogs.h"

#include <string>
#include <utility>
#include <vector>

#include "platform/core/design_table.h"

namespace ft {

namespace {

// All four windows lay out their rows for this one font.
constexpr FontDesign kWindowFont{8, false, false, kSystemFace};

// The two AFTInv and HeFTy windows have a normal and a taller height at a fixed width; the taller
// one makes room for the warning about an incomplete kinetic parameter.
constexpr int kAftInvWidth = 5400;
constexpr int kAftInvHeight = 4380, kAftInvTallHeight = 5352;
constexpr int kAftInvButtonTop = 3480, kAftInvTallButtonTop = 4440;
constexpr int kHeftyWidth = 4800;
constexpr int kHeftyHeight = 3820, kHeftyTallHeight = 4700;

// A label of more than one line breaks its text at words; a path on one line is not broken.
ControlDesign& wrapped(ControlDesign& label) {
    label.wordWrap = true;
    return label;
}

// t.take() moves the collected controls out of the table, so each table yields one window.
WindowDesign windowOf(const char* name, const char* caption, std::vector<TwipsSize> sizes, design::Table& t) {
    WindowDesign w;
    w.name = name;
    w.caption = caption;
    w.sizes = std::move(sizes);
    w.controls = t.take();
    return w;
}

}  // namespace

const WindowDesign& frmAFTSolveOptiDesign() {
    // The function-local static is built once, and every call returns the same design.
    static const WindowDesign design = [] {
        design::Table t(design::rowsIn(kWindowFont));
        t.frame("Frame1", "", 240, 120, 4020, 1500);
        t.label("Label4", "Frame1", 120, 240, 3780, 255, "Put in the AFTSolve file:");
        t.option("optChlor", "Frame1", 240, 600, 3600, 300, "Chlorine content (wt. %)", true);
        t.option("optDpar", "Frame1", 240, 1020, 3600, 300, "Dpar (\xC2\xB5m)");
        wrapped(t.label("Label3", "", 240, 1740, 4020, 495,
                        "If these records are empty, the exported file will contain a column of zeroes."));
        t.button("cmdOK", "", 1680, 2400, 1140, 375, "OK");
        return windowOf("frmAFTSolveOpti", "AFTSolve Export", {{4500, 3000}}, t);
    }();
    return design;
}

const WindowDesign& frmAFTInvOptiDesign() {
    static const WindowDesign design = [] {
        design::Table t(design::rowsIn(kWindowFont));
        t.label("lblRizsa(0)", "", 240, 120, 4920, 255, "Choose kinetic parameter for the AFTInv file:");
        t.option("optKinPar(0)", "", 480, 480, 4440, 300, "Chlorine content (wt. %)");
        t.option("optKinPar(1)", "", 480, 900, 4440, 300, "Dpar (\xC2\xB5m)");
        t.label("lblRizsa(2)", "", 240, 1500, 4920, 255, "Choose the type of the AFTInv file:");
        t.option("optLtype(0)", "", 480, 1860, 4680, 300, "L1 type file (only with Ns, Ni and KinPar)");
        t.option("optLtype(1)", "", 480, 2280, 4680, 300, "L2 type file (with single grain age and KinPar)");
        // Shown only in the taller window, where the buttons move below it.
        wrapped(t.label("lblRizsa(1)", "", 240, 2820, 4920, 1335,
                        "The FT data file and/or the length file does not contain the selected kinetic parameter "
                        "for all data. The export will save the AFTInv file in monocompositional format (withouth "
                        "KinPar)."))
            .visible = false;
        // These buttons sit at the normal top; aftInvLayout gives the lower top for the tall
        // window.
        t.button("cmdOK", "", 1080, kAftInvButtonTop, 1380, 375, "OK");
        t.button("cmdCancel", "", 2940, kAftInvButtonTop, 1380, 375, "Cancel");
        return windowOf("frmAFTInvOpti", "AFTInv Export",
                        {{kAftInvWidth, kAftInvHeight}, {kAftInvWidth, kAftInvTallHeight}}, t);
    }();
    return design;
}

const WindowDesign& frmHeFTyOptiDesign() {
    static const WindowDesign design = [] {
        design::Table t(design::rowsIn(kWindowFont));
        t.label("lblRizsa(0)", "", 240, 120, 4320, 255, "Choose kinetic parameter for the HeFTy age file");
        t.option("optKinPar(0)", "", 480, 540, 3600, 300, "Cl (wt%)");
        t.option("optKinPar(1)", "", 480, 960, 3600, 300, "Dpar");
        t.button("cmdOK", "", 840, 2880, 1380, 375, "OK");
        t.button("cmdCancel", "", 2580, 2880, 1380, 375, "Cancel");
        // The warning lies below the normal height: it shows only when the window grows.
        wrapped(t.label("lblRizsa(1)", "", 240, 3840, 4320, 735,
                        "The FT data file does not contain the selected kinetic parameter for all data. The export "
                        "is not possible."));
        return windowOf("frmHeFTyOpti", "HeFTy Export", {{kHeftyWidth, kHeftyHeight}, {kHeftyWidth, kHeftyTallHeight}},
                        t);
    }();
    return design;
}

const WindowDesign& frmTableDesign() {
    static const WindowDesign design = [] {
        design::Table t(design::rowsIn(kWindowFont));
        wrapped(t.label("Label1", "", 240, 120, 7320, 1005,
                        "This routine compiles a table of fission-track results from the data files of the working "
                        "folder into a table file, in the internationally recommended order of columns. The names of "
                        "the data files must be listed in a list file."));
        t.label("Label2", "", 240, 1260, 7320, 255,
                "Structure of the list file; save it as unformatted text (ASCII file):");
        // The example text shows the list file's layout: a count line, then one data-file name per
        // line.
        wrapped(t.label("lblExample", "", 480, 1560, 2400, 1215, "3\nSAMPLE1.APA\nSAMPLE2.ZIR\nSAMPLE3.APA"));
        t.label("Label3", "", 240, 2880, 7320, 255, "List file:");
        t.label("lblTableList", "", 480, 3135, 7080, 255);
        t.label("Label4", "", 240, 3420, 7320, 255, "Table file (will be generated):");
        t.label("lblTableDest", "", 480, 3675, 7080, 255);
        t.label("Label5", "", 240, 4020, 7320, 255,
                "The list and table files can be read and edited by any spreadsheet program.");
        t.button("cmdOK", "", 2040, 4620, 1560, 375, "OK");
        t.button("cmdCancel", "", 4200, 4620, 1560, 375, "Cancel");
        return windowOf("frmTable", "Compile Table File", {{7800, 5400}}, t);
    }();
    return design;
}

// Complete data give height 4380 and button top 3480 with false. Incomplete data give 5352 and
// 4440 with true: the warning at top 2820, 1335 high, ends at 4155, below the normal button top
// but above the tall one.
AftInvLayout aftInvLayout(bool complete) {
    if (complete) return {kAftInvHeight, kAftInvButtonTop, false};
    return {kAftInvTallHeight, kAftInvTallButtonTop, true};
}

// The warning at top 3840 lies past the normal height of 3820 and ends at 4575, inside the tall
// height of 4700. The flag is true only for complete data.
HeftyLayout heftyLayout(bool complete) {
    if (complete) return {kHeftyHeight, true};
    return {kHeftyTallHeight, false};
}

}  // namespace ft
