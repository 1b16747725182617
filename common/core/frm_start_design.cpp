/*
 * Builds the start window's design once, into a function-local static that each later call
 * returns. A design table places a picture, title and description labels, a frame with two
 * sentence labels and two buttons, and two small images. Positions are in twips, relative to the
 * window or to Frame1. take() hands the finished controls to the WindowDesign. The sentence labels
 * carry runs of blanks that buttonInBlanks later covers with the buttons, so each button is
 * allowed to overlap its label.
 */
#include "common/core/frm_start_design.h"

#include "platform/core/design_table.h"
#include "platform/core/program_version.h"

namespace ft {

namespace {

constexpr FontDesign kWindowFont{9, false, false, kSystemFace};
constexpr FontDesign kTitleFont{16.2, true, false, kSystemFace};
constexpr FontDesign kSentenceFont{11.25, false, false, kSystemFace};

}  // namespace

const WindowDesign& frmStartDesign() {
    // The static is initialised on the first call only; C++ makes that initialisation happen once
    // even with concurrent first calls.
    static const WindowDesign design = [] {
        // Rows use the window font and are vertically centred.
        design::Table t(design::rowsIn(kWindowFont, VerticalAlign::Middle));
        t.picture("Picture1", "", 240, 240, 2280, 2280);
        t.label("Label1", "", 2760, 180, 5520, 560, "SARVEL").font = kTitleFont;
        t.label("Label4", "", 2760, 760, 5640, 280, "Fission-track dating by the external-detector method");
        // The version text follows kProgramVersion.
        t.label("Label5", "", 2760, 1040, 5520, 280, std::string("Version ") + kProgramVersion);
        t.label("Label6", "", 2760, 1455, 5640, 240, "Grain ages and uranium contents; pooled, mean,");
        t.label("Label7", "", 2760, 1695, 5640, 240, "weighted and central ages, dispersion, chi-square;");
        t.label("Label8", "", 2760, 1935, 5640, 240, "age spectrum, radial, X-Y and length plots;");
        t.label("Label9", "", 2760, 2175, 5640, 240, "grain-age files for the decomposition of ages.");

        t.frame("Frame1", "", 240, 2700, 8040, 1500);
        // The blanks in this caption are where cmdDefault goes. kDefaultGap gives their count, so
        // the caption and that constant must change together.
        t.label("Label3", "Frame1", 360, 240, 7400, 480, "Settings from the                    file (sv-base.set)")
            .font = kSentenceFont;
        // The load puts each button over its run of blanks (buttonInBlanks).
        t.button("cmdDefault", "Frame1", 2340, 270, 1365, 420, "default").mayOverlap = {"Label3"};
        // The same rule holds here, with kSpecialGap for cmdSpecial.
        t.label("Label2", "Frame1", 360, 840, 7400, 480, "or from a                                file?").font =
            kSentenceFont;
        ControlDesign& special = t.button("cmdSpecial", "Frame1", 1425, 870, 2220, 420, "user defined");
        special.mayOverlap = {"Label2"};
        special.isDefault = true;  // Enter chooses the user-defined file

        // Two small pictures: an age spectrum and a radial plot.
        t.image("Image2", "", 6720, 4260, 720, 420);
        t.image("Image3", "", 7560, 4260, 720, 420);

        WindowDesign w;
        w.name = "frmStart";
        w.caption = " ";  // the window has no title text
        // 8520 by 4800 twips is the window's only size.
        w.sizes = {{8520, 4800}};
        w.controls = t.take();
        return w;
    }();
    return design;
}

}  // namespace ft
