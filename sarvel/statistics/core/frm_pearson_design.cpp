#include "sarvel/statistics/core/frm_pearson_design.h"

#include "platform/core/design_table.h"
#include "sarvel/statistics/core/pearson_diagram.h"
#include "sarvel/statistics/core/statistics_design_font.h"

namespace ft {

const WindowDesign& frmPearsonDesign() {
    static const WindowDesign design = [] {
        design::Table t(design::rowsIn(kStatisticsFont, VerticalAlign::Middle));
        // The window is wider than the diagram: the bold heading and the Test button's
        // longest line need the room.
        ControlDesign& heading = t.label("lblRizsa", "", 120, 120, 3300, 300, "Distribution types of Pearson family");
        heading.font.bold = true;
        heading.align = TextAlign::Center;
        t.picture("pictRethati", "", 324, 480, static_cast<int>(pearson::kBoxWidth),
                  static_cast<int>(pearson::kBoxHeight));
        // Two lines high: a test without mark says why and names the next test.
        t.button("cmdTest", "", 120, 5400, 3300, 600, "Test the distribution type by n-1 data");
        t.button("cmdClose", "", 2508, 6090, 912, 400, "Close");

        WindowDesign w;
        w.name = "frmPearson";
        w.caption = "Pearson";
        w.sizes = {{3540, 6600}};
        w.backColor = kDesignWhite;
        w.controls = t.take();
        return w;
    }();
    return design;
}

}  // namespace ft
