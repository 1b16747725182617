#include "sarvel/statistics/core/frm_pearson_design.h"

#include "platform/core/design_table.h"
#include "sarvel/statistics/core/pearson_diagram.h"
#include "sarvel/statistics/core/statistics_design_font.h"

namespace ft {

const WindowDesign& frmPearsonDesign() {
    static const WindowDesign design = [] {
        design::Table t(design::rowsIn(kStatisticsFont, VerticalAlign::Middle));
        ControlDesign& heading = t.label("lblRizsa", "", 180, 120, 2892, 300, "Distribution types of Pearson family");
        heading.font.bold = true;
        heading.align = TextAlign::Center;
        t.picture("pictRethati", "", 180, 480, static_cast<int>(pearson::kBoxWidth),
                  static_cast<int>(pearson::kBoxHeight));
        // Two lines high: a test without mark says why and names the next test.
        t.button("cmdTest", "", 180, 5400, 2892, 600, "Test the distribution type by n-1 data");
        t.button("cmdClose", "", 2160, 6090, 912, 400, "Close");

        WindowDesign w;
        w.name = "frmPearson";
        w.caption = "Pearson";
        w.sizes = {{3252, 6600}};
        w.backColor = kDesignWhite;
        w.controls = t.take();
        return w;
    }();
    return design;
}

}  // namespace ft
