#include "sarvel/statistics/core/frm_chi_sq_design.h"

#include "platform/core/design_table.h"
#include "sarvel/statistics/core/statistics_design_font.h"

namespace ft {

const WindowDesign& frmChiSqDesign() {
    static const WindowDesign design = [] {
        design::Table t(design::rowsIn(kStatisticsFont, VerticalAlign::Middle));
        // Ends above the first frame, which it used to reach into.
        t.label("Label2", "", 120, 120, 6852, 1068,
                "Chi-square age, according to Quillan (1992). The crystals are listed with increasing ages. When "
                "the test passed at p=1% the Sum age is LEFT justified and calculated as pooled age; when it fails "
                "RIGHT justified and calculated as mean age.")
            .wordWrap = true;
        const char* frames[3] = {"Frame1", "Frame2", "Frame3"};
        const int frameTop[3] = {1200, 1920, 2640};
        const int frameHeight[3] = {708, 708, 732};
        const char* before[3] = {"lblCHI1", "lblCHI3", "lblCHI5"};
        const char* beforeText[3] = {"Plot age spectrum of the first", "Reject the first", "Keep the first"};
        const char* boxes[3] = {"txtnCHI", "txtNreject", "txtNold"};
        const char* after[3] = {"lblCHI2", "lblCHI4", "lblCHI6"};
        const char* buttons[3] = {"cmdPlot", "cmdReject", "cmdRejectOld"};
        const char* buttonText[3] = {"Plot", "Reject the Young Group", "Reject the Old Group"};
        for (int f = 0; f < 3; ++f) {
            t.frame(frames[f], "", 240, frameTop[f], 4812, frameHeight[f]);
            // Two lines where the words before the box need them.
            t.label(before[f], frames[f], 100, 150, 1460, 420, beforeText[f]).wordWrap = true;
            t.textBox(boxes[f], frames[f], 1600, 195, 400, 330);
            t.label(after[f], frames[f], 2060, 150, 640, 420, "crystals");
            // The rejection buttons need their whole captions; Plot is as wide as they are.
            t.button(buttons[f], frames[f], 2760, 150, 1960, 420, buttonText[f]);
        }
        t.button("cmdClose", "", 5760, 1320, 852, 492, "Close");
        t.button("cmdCopy", "", 5400, 2040, 1572, 516, "Copy to Clipboard");
        t.button("cmdRestore", "", 5400, 2760, 1572, 492, "Restore All Data");
        // 301 rows and 11 columns: the heading row and the number column are fixed.
        t.grid("Grid2", "", 120, 3480, 6852, 3372, 301, 11);
        // Announces a column of the corrected probability, which no build shows.
        t.label("Label1", "", 120, 6900, 2000, 100, "Corrected P [%]").visible = false;

        WindowDesign w;
        w.name = "frmCHI_SQ";
        w.caption = "Chi-Square Age";
        w.sizes = {{7104, 7008}};
        w.backColor = kDesignWhite;
        w.controls = t.take();
        return w;
    }();
    return design;
}

}  // namespace ft
