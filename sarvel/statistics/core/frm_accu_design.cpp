/*
 * Builds the grain accumulation window's fixed layout once and returns it as a WindowDesign. A
 * design table in the statistics font collects the controls: the note, the picture box, three
 * labels the plot places, the legend's shapes, lines and captions, and Close. The window
 * description then takes the table's controls.
 */
#include "sarvel/statistics/core/frm_accu_design.h"

#include "platform/core/design_table.h"
#include "platform/core/element_name.h"
#include "sarvel/sample/core/palette.h"
#include "sarvel/statistics/core/statistics_design_font.h"

namespace ft {

const WindowDesign& frmAccuDesign() {
    // The lambda runs only on the first call, and every later call returns the same object, so
    // callers may keep the reference.
    static const WindowDesign design = [] {
        design::Table t(design::rowsIn(kStatisticsFont, VerticalAlign::Middle));
        t.label("Label4", "", 180, 120, 5652, 492,
                "Pooled age calculated step by step for all the grains of the file (no rejection is considered)")
            .wordWrap = true;
        // The picture takes its bounds from kAccuPicture, the same constant the activation handler
        // passes when it places the three labels, so the plot and its labels stay in step.
        t.picture("pictAccu", "", static_cast<int>(kAccuPicture.left), static_cast<int>(kAccuPicture.top),
                  static_cast<int>(kAccuPicture.width), static_cast<int>(kAccuPicture.height));
        // Placed by the drawing: N under the last grain, the pooled age right of the plot,
        // "1" under the first grain.
        t.label("lblAccu1", "", 4800, 4505, 612, 240).align = TextAlign::Center;
        // The captions and places of lblAccu1 and lblAccu2 are reset at each activation, so these
        // coordinates hold only until the first drawing.
        t.label("lblAccu2", "", 5885, 2400, 600, 240);
        t.label("lblAccu3", "", 180, 4505, 300, 240, "1").align = TextAlign::Center;

        // Legend: a zero-age box twice as tall as wide, the pass / fail squares, the cross.
        t.add(ControlKind::Shape, elementName("Shape2", 0), "", 2760, 4650, 90, 180).backColor = palette::kZeroTrackGrain;
        t.label(elementName("Label2", 0), "", 2952, 4632, 1800, 240, "Zero age grain");
        t.add(ControlKind::Shape, "Shape1", "", 2520, 5010, 90, 90).backColor = kInk;
        t.line("Line5", "", 2640, 5130, 2700, 4980, kInk);
        t.add(ControlKind::Shape, elementName("Shape2", 1), "", 2760, 5010, 90, 90).backColor = kDesignWhite;
        t.label(elementName("Label2", 1), "", 2952, 4968, 2400, 240, "Chi-sq. test passes / fails at 5%");
        // Line3 and Line4 run corner to corner over the same 90 x 90 square (2760..2850 by
        // 5290..5380), so they cross at its centre. mayOverlap names the partner.
        t.line("Line3", "", 2760, 5290, 2850, 5380, kInk).mayOverlap = {"Line4"};  // the cross
        t.line("Line4", "", 2760, 5380, 2850, 5290, kInk);
        t.label(elementName("Label2", 2), "", 2940, 5244, 2200, 240, "Chi-sq. test not calculated");
        t.line("Line2", "", 240, 4920, 540, 4920, palette::kPoissonError);
        t.label("Label3", "", 612, 4800, 1900, 240, "Poisson error (1x)");
        t.line("Line1", "", 240, 5280, 540, 5280, palette::kStdDevBand, 3);
        t.label("Label1", "", 612, 5160, 1900, 240, "Standard deviation (1x)");
        t.button("cmdClose", "", 5520, 4920, 855, 495, "Close");

        WindowDesign w;
        w.name = "frmAccu";
        w.caption = "Grain Accumulation Plot";
        // The width of 6528 holds the plot's right edge at 180 + 5655 = 5835 and lblAccu2's end at
        // 5885 + 600 = 6485.
        w.sizes = {{6528, 5628}};
        w.backColor = kDesignWhite;
        w.controls = t.take();
        return w;
    }();
    return design;
}

}  // namespace ft
