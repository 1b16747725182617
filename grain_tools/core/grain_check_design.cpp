#include "grain_tools/core/grain_check_design.h"

#include "platform/core/design_table.h"
#include "platform/core/element_name.h"

namespace ft {

namespace {

constexpr FontDesign kWindowFont{8.25, false, false, kSystemFace};
constexpr FontDesign kCaptionFont{8.25, true, false, kSystemFace};
constexpr Rgb kCheckCaptionBlue = Rgb::fromRgb(0, 0, 192);

}  // namespace

WindowDesign grainCheckDesign(const GrainCheckLayout& layout) {
    design::Table t(design::rowsIn(kWindowFont));
    for (const CheckLabelPlace& c : layout.captions) {
        ControlDesign& d = t.label(elementName("lblXYpoint", c.index), "", c.left, c.top, c.width, c.height, c.caption);
        d.font = kCaptionFont;
        d.foreColor = kCheckCaptionBlue;
    }
    for (const CheckLabelPlace& v : layout.values)
        t.label(elementName("lblXYcheck", v.index), "", v.left, v.top, v.width, v.height);
    t.button("cmdClose", "", layout.closeLeft, layout.closeTop, layout.closeWidth, layout.closeHeight, "&Close");

    WindowDesign w;
    w.name = layout.name;
    w.caption = layout.caption;
    w.sizes = {{layout.width, layout.height}};
    w.controls = t.take();
    return w;
}

const WindowDesign& xyPointCheckDesign() {
    static const WindowDesign d = grainCheckDesign(xyPointCheckLayout());
    return d;
}

const WindowDesign& crystalCheckDesign() {
    static const WindowDesign d = grainCheckDesign(crystalCheckLayout());
    return d;
}

const WindowDesign& dataCheckDesign() {
    static const WindowDesign d = grainCheckDesign(dataCheckLayout());
    return d;
}

}  // namespace ft
