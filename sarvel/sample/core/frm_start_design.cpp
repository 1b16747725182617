#include "sarvel/sample/core/frm_start_design.h"

#include "platform/core/start_window_design.h"

namespace ft {

using namespace start_design;

const WindowDesign& frmStartDesign() {
    static const WindowDesign design = [] {
        design::Table t = startTable();
        addAboutBlock(t, "SARVEL", "Fission-track dating by the external-detector method",
                      {"Grain ages and uranium contents; pooled, mean,",
                       "weighted and central ages, dispersion, chi-square;",
                       "age spectrum, radial, X-Y and length plots;",
                       "grain-age files for the decomposition of ages."});

        t.frame("Frame1", "", 240, 2700, 8040, 1500);
        t.label("Label3", "Frame1", 360, 240, 7400, 480, "Settings from the                    file (sv-base.set)")
            .font = kSentenceFont;
        // The load puts each button over its run of blanks (buttonInBlanks).
        t.button("cmdDefault", "Frame1", 2340, 270, 1365, 420, "default").mayOverlap = {"Label3"};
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
        w.sizes = {{8520, 4800}};
        w.controls = t.take();
        return w;
    }();
    return design;
}

}  // namespace ft
