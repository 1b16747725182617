/*
 * Builds the print window's design from a table of its two controls and returns that one static
 * object on every call.
 */
#include "sarvel/printing/core/frm_print_design.h"

#include "platform/core/design_table.h"

namespace ft {

namespace {
constexpr FontDesign kWindowFont{8, false, false, kSystemFace};
}  // namespace

const WindowDesign& frmPrintDesign() {
    // A function-local static set by a lambda: C++ runs the lambda once, on the first call, even
    // when first calls overlap.
    static const WindowDesign design = [] {
        design::Table t(design::rowsIn(kWindowFont));
        t.button("Command1", "", 120, 120, 1215, 495, "UNLOAD");
        t.picture("pict_P", "", 120, 840, 4095, 2415);

        WindowDesign w;
        w.name = "frmPrint";
        w.caption = "PRINT ++++++++++++++";
        w.sizes = {{4380, 3420}};
        w.controls = t.take();
        return w;
    }();
    return design;
}

}  // namespace ft
