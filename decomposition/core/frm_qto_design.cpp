#include "decomposition/core/frm_qto_design.h"

#include "platform/core/design_table.h"

namespace ft::qto {

namespace {

constexpr FontDesign kWindowFont{8.25, false, false, kSystemFace};
constexpr Rgb kWindowGrey = Rgb::fromRgb(192, 192, 192);
constexpr int kColumnWidth = 504;  // the grey box behind the active criterion's column

}  // namespace

const WindowDesign& frmQtoDesign() {
    static const WindowDesign design = [] {
        design::Table t(design::rowsIn(kWindowFont));
        t.label("lblQTOrizsa(12)", "", 4440, 3324, 2304, 240, "R  e  s  u  l  t  s");
        const char* const titles[] = {"lblQTOrizsa(2)", "lblQTOrizsa(11)", "lblQTOrizsa(13)", "lblQTOrizsa(4)"};
        const char* const captions[] = {"RMS", "W1", "W2", "K-S"};
        const char* const values[] = {"lblRMS", "lblqtoW1", "lblqtoW2", "lblK_S"};
        for (int i = 0; i < 4; ++i) {
            const int x = 4440 + 600 * i;
            t.label(titles[i], "", x, 3960, kColumnWidth, 240, captions[i]).align = TextAlign::Center;
            ControlDesign& value = t.label(values[i], "", x, 4200, kColumnWidth, 240);
            value.backColor = kDesignWhite;
            value.border = true;
            value.align = TextAlign::Right;
        }

        WindowDesign w;
        w.name = "frmQTO";
        w.caption = "Qualto  v. 1.U.  ";
        w.sizes = {{11892, 7104}};
        w.backColor = kWindowGrey;
        w.controls = t.take();
        return w;
    }();
    return design;
}

}  // namespace ft::qto
