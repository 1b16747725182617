/*
 * Builds the DXF options window's design on the first call and returns that same table afterwards.
 * The design holds a heading, one check box per plot stacked 360 twips apart, a word-wrapped note
 * and OK, all in 9-point Arial.
 */
#include "sarvel/dxf/core/frm_dxf_options_design.h"

#include "platform/core/design_table.h"
#include "platform/core/element_name.h"

namespace ft {

namespace {

constexpr FontDesign kWindowFont{9, false, false, "Arial"};

}  // namespace

const WindowDesign& frmDXFOptionsDesign() {
    static const WindowDesign design = [] {
        design::Table t(design::rowsIn(kWindowFont));
        t.label("Label1", "", 240, 180, 3000, 255, "Put into the DXF-file:");
        const char* const plots[kDxfPutBoxes] = {"Radial Plot", "Age Spectrum", "X-Y Plot"};
        // The boxes sit at tops 540, 900 and 1260. Their names come from elementName with the
        // index, the same names the window looks up when it adopts them.
        for (int i = 0; i < kDxfPutBoxes; ++i) t.checkBox(elementName("chkDXF_put", i), "", 480, 540 + 360 * i, 2400, 300, plots[i]);
        t.label("Label2", "", 240, 1740, 4200, 1380,
                "DXF files follow the DXF format of AutoCAD version 10. They hold the graphics as vectors, so "
                "they suit publication-quality drawings, and open in most graphics programs that have a DXF "
                "import filter. The texts are aligned for the Arial font.")
            .wordWrap = true;
        t.button("cmdOK", "", 3240, 3240, 1200, 375, "OK");

        WindowDesign w;
        w.name = "frmDXFOptions";
        w.caption = "DXF-file Export";
        w.sizes = {{4680, 3780}};  // inside the frame
        w.controls = t.take();
        return w;
    }();
    return design;
}

}  // namespace ft
