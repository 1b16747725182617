/*
 * Builds the control table of the age-spectrum options window. It is built on the first call, and
 * every later call returns the same design. Frames hold the plot-type, axis-kind and old-side
 * option groups; next to them are the weighting box, two yellow entry boxes, a grey separator and
 * the command buttons. The fixed-spectrum frame sits below the short client height. The design
 * lists a short and a tall size, and Form_Activate picks between them by whether a fixed spectrum
 * exists.
 */
#include "sarvel/plot_options/core/frm_spectrum_options_design.h"

#include "platform/core/design_table.h"
#include "platform/core/element_name.h"

namespace ft {

namespace {
constexpr FontDesign kWindowFont{8.25, false, false, "Arial"};
// A palette index turned into an RGB value. It is a constexpr, so it is computed at compile time.
constexpr Rgb kSeparatorGrey = QBColor(kGrey);  // the line above the spectrum's own buttons
}  // namespace

const WindowDesign& frmSpectOptionsDesign() {
    using namespace frmSpectOptions;
    // A function-local static set by a lambda, built once on the first call.
    static const WindowDesign design = [] {
        design::Table t(design::rowsIn(kWindowFont));
        t.frame("Frame1", "", 120, 120, 2175, 1095);
        // Option indices 0 to 2 are the Spe_Mode codes that the click handler stores as pending
        // and OK commits.
        t.option(elementName("optSP", 0), "Frame1", 120, 180, 2040, 255, "Plot age spectrum");
        t.option(elementName("optSP", 1), "Frame1", 120, 480, 2040, 255, "Plot cummulative");
        t.option(elementName("optSP", 2), "Frame1", 120, 780, 2040, 255, "Plot spect. + cumm.");

        t.frame("Frame2", "", 2400, 120, 1815, 735);
        // Linear is index 0 and Logarithmic is index 1. optSPlin_Click enables cmdFix only for
        // index 0.
        t.option(elementName("optSPlin", 0), "Frame2", 120, 180, 1575, 255, "Linear");
        t.option(elementName("optSPlin", 1), "Frame2", 120, 450, 1575, 255, "Logarithmic");
        t.checkBox("chkSPweigh", "", 2520, 960, 1575, 255, "Weighted");

        t.frame("Frame3", "", 120, 1320, 2175, 735);
        t.option(elementName("optSPold", 0), "Frame3", 120, 180, 1935, 255, "old ---> right");
        t.option(elementName("optSPold", 1), "Frame3", 120, 450, 1935, 255, "left <--- old");

        // The boxes leave the labels the room of "Width of bars:".
        t.label("lblSPOpt", "", 2400, 1380, 1160, 255, "St. dev.:");
        t.textBox("txtSPOpt", "", 3600, 1320, 615, 315).backColor = kEntryYellow;
        t.label("Label1", "", 2400, 1800, 1160, 255, "Width of bars:");
        t.textBox("txtSPwidth", "", 3600, 1740, 615, 315).backColor = kEntryYellow;

        t.line("Line1", "", 120, 2280, 4215, 2280, kSeparatorGrey);
        t.button("cmdClearCHI", "", 120, 2460, 4095, 375, "Clear Spectrum of Chi-Square Age");
        t.button("cmdFix", "", 120, 2940, 1995, 375, "Fix Actual Spectrum");
        t.button("cmdSaveSpectrum", "", 2220, 2940, 1995, 375, "Export Spectrum");
        ControlDesign& ok = t.button("cmdOK", "", 480, 4920, 1455, 375, "OK");
        ok.isDefault = true;
        t.button("cmdCancel", "", 2400, 4920, 1455, 375, "Cancel").isCancel = true;

        // Below the short form's edge: seen only while a fixed spectrum exists.
        t.frame("Frame4", "", 120, 5820, 4095, 1395, "Fixed spectrum (gray line)");
        t.label("Label6", "Frame4", 120, 300, 915, 255, "File:");
        t.label("Label7", "Frame4", 1080, 300, 2895, 255);
        t.label("Label2", "Frame4", 120, 600, 915, 255, "St. dev.:");
        // Label4 and Label5 start as "0" and Label7 starts empty, the same as the View's defaults.
        t.label("Label4", "Frame4", 1080, 600, 975, 255, "0");
        t.label("Label3", "Frame4", 120, 900, 915, 255, "Crystals:");
        t.label("Label5", "Frame4", 1080, 900, 975, 255, "0");
        t.button("cmdClear", "Frame4", 2280, 780, 1695, 375, "Clear Fixed Sp.");

        WindowDesign w;
        w.name = "frmSpectOptions";
        w.caption = "AGE-SPECTRUM OPTIONS";
        // The first entry is the short size and the second the tall one, using the same heights
        // that Form_Activate writes into the View.
        w.sizes = {{kWidth, kShortHeight}, {kWidth, kTallHeight}};
        w.controls = t.take();
        return w;
    }();
    return design;
}

}  // namespace ft
