#include "decomposition/core/frm_start_design.h"

#include "platform/core/design_table.h"
#include "platform/core/program_version.h"

namespace ft::qto {

namespace {

constexpr FontDesign kWindowFont{9, false, false, kSystemFace};
constexpr FontDesign kTitleFont{16.2, true, false, kSystemFace};
constexpr FontDesign kSentenceFont{11.25, false, false, kSystemFace};

}  // namespace

const WindowDesign& frmStartDesign() {
    static const WindowDesign design = [] {
        design::Table t(design::rowsIn(kWindowFont, VerticalAlign::Middle));
        t.picture("Picture1", "", 240, 240, 2280, 2280);
        t.label("Label1", "", 2760, 180, 5520, 560, "QUALTO").font = kTitleFont;
        t.label("Label4", "", 2760, 760, 5640, 280, "Decomposition of fission-track grain-age distributions");
        t.label("Label5", "", 2760, 1040, 5520, 280, std::string("Version ") + kProgramVersion);
        t.label("Label6", "", 2760, 1455, 5640, 240, "Mixtures of two or three normal or log-normal");
        t.label("Label7", "", 2760, 1695, 5640, 240, "components, fitted by the simplex method;");
        t.label("Label8", "", 2760, 1935, 5640, 240, "misfit as RMS, W1, W2 and Kolmogorov-Smirnov;");
        t.label("Label9", "", 2760, 2175, 5640, 240, "sample, grain-age and comma-separated files.");

        t.frame("Frame1", "", 240, 2700, 8040, 1500, "  Processing fission track samples:  ");
        t.label("lblRizsa(0)", "Frame1", 360, 300, 7400, 480, "Settings from the                      file (sv-bas.set)")
            .font = kSentenceFont;
        // The load puts the button over the run of blanks (buttonInBlanks).
        t.button("cmdDefault", "Frame1", 2340, 330, 1365, 420, "default").mayOverlap = {"lblRizsa(0)"};
        t.label("lblRizsa(1)", "Frame1", 360, 900, 1080, 480, "or, from a").font = kSentenceFont;
        ControlDesign& special = t.button("cmdSpecial", "Frame1", 1500, 930, 2220, 420, "user defined");
        special.isDefault = true;  // Enter chooses a settings file
        t.label("lblRizsa(2)", "Frame1", 3840, 900, 1200, 480, "file?").font = kSentenceFont;

        t.button("Command1", "", 240, 4380, 5400, 480, "General application, no preferences needed");

        WindowDesign w;
        w.name = "frmStart";
        w.caption = " ";  // the window has no title text
        w.sizes = {{8520, 5100}};
        w.controls = t.take();
        return w;
    }();
    return design;
}

}  // namespace ft::qto
