#include "qualto/windows/core/frm_start_design.h"

#include "platform/core/start_window_design.h"

namespace ft::qto {

using namespace start_design;

const WindowDesign& frmStartDesign() {
    static const WindowDesign design = [] {
        design::Table t = startTable();
        addAboutBlock(t, "QUALTO", "Decomposition of fission-track grain-age distributions",
                      {"Mixtures of up to three normal or Laplace",
                       "components, fitted by the simplex method;",
                       "misfit as RMS, W1, W2 and Kolmogorov-Smirnov;",
                       "sample, grain-age and comma-separated files."});

        t.frame("Frame1", "", 240, 2700, 8040, 1500, "  Processing fission track samples:  ");
        t.label("lblRizsa(0)", "Frame1", 360, 300, 7400, 480, "Settings from the                      file (sv-bas.set)")
            .font = kSentenceFont;
        // The load puts the button over the run of blanks (buttonInBlanks).
        t.button("cmdDefault", "Frame1", 2340, 330, 1365, 420, "default").mayOverlap = {"lblRizsa(0)"};
        // Wide enough for the sentence's words in the widest usual face.
        t.label("lblRizsa(1)", "Frame1", 360, 900, 1140, 480, "or, from a").font = kSentenceFont;
        ControlDesign& special = t.button("cmdSpecial", "Frame1", 1560, 930, 2220, 420, "user defined");
        special.isDefault = true;  // Enter chooses a settings file
        t.label("lblRizsa(2)", "Frame1", 3900, 900, 1200, 480, "file?").font = kSentenceFont;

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
