/*
 * Gives the length options window its design table and the logic behind its load and its OK. The
 * class count, 20 or 40, in lengthPlot.Len_Classes is the only stored choice. Form_Load maps it to
 * a button index, and cmdOK_Click writes it back and then asks the main window to redraw the
 * length plot.
 */
#include "sarvel/plot_options/core/length_options.h"

#include "platform/core/design_table.h"
#include "platform/core/element_name.h"

namespace ft {

namespace {
constexpr FontDesign kWindowFont{8.25, false, false, "Arial"};
}  // namespace

const WindowDesign& frmLenOptionsDesign() {
    static const WindowDesign design = [] {
        design::Table t(design::rowsIn(kWindowFont));
        t.frame("Frame1", "", 120, 120, 3135, 735, "Bar Width");
        t.option(elementName("optLENw", 0), "Frame1", 240, 300, 1215, 300, "1 \xC2\xB5m");
        t.option(elementName("optLENw", 1), "Frame1", 1680, 300, 1335, 300, "0.5 \xC2\xB5m");
        t.label("Label1", "", 120, 1020, 915, 255, "Comment:");
        t.label("lblComment", "", 1080, 1020, 2175, 735).wordWrap = true;
        t.button("cmdOK", "", 480, 1920, 1095, 375, "OK");
        t.button("cmdCancel", "", 1800, 1920, 1095, 375, "Cancel");

        WindowDesign w;
        w.name = "frmLenOptions";
        w.caption = "LENGTH OPTIONS";
        w.sizes = {{3375, 2475}};
        w.controls = t.take();
        return w;
    }();
    return design;
}

namespace frmLenOptions {

View Form_Load(const Adatok1& d) {
    View v;
    v.comment = d.lengths.Len_Comment;
    // Any other stored count, 0 included, leaves chosen at -1, so no button is shown as chosen.
    if (d.lengthPlot.Len_Classes == 20) v.chosen = 0;
    else if (d.lengthPlot.Len_Classes == 40) v.chosen = 1;
    return v;
}

void cmdOK_Click(Adatok1& d, MainWindowPort& main, bool halfMicron) {
    d.lengthPlot.Len_Classes = halfMicron ? 40 : 20;
    main.LENplot();
}

}  // namespace frmLenOptions
}  // namespace ft
