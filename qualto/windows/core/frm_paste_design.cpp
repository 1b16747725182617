/*
 * Builds the paste window's design once and keeps it in a function-local static. The left column
 * holds word-wrapped instructions, each 240 from the left edge and 3960 wide, around an
 * illustration picture. A vertical line at 4440 divides it from the right column: the paste
 * button, the count label, the grid, and OK and Close.
 */
#include "qualto/windows/core/frm_paste_design.h"

#include "platform/core/design_table.h"
#include "platform/core/start_window_design.h"

namespace ft::qto {

const WindowDesign& frmPasteDesign() {
    static const WindowDesign design = [] {
        using start_design::kWindowFont;
        design::Table t(design::rowsIn(kWindowFont));
        // Every instruction shares the left position and width and wraps its words, so only top,
        // height and caption vary. The returned control can still be changed afterwards, as the
        // heading's bold font is.
        const auto text = [&t](const char* name, int top, int height, const char* caption) -> ControlDesign& {
            ControlDesign& d = t.label(name, "", 240, top, 3960, height, caption);
            d.wordWrap = true;
            return d;
        };
        text("lblRizsa(2)", 120, 300, "Paste data from Clipboard").font = FontDesign{10, true, false, kSystemFace};
        text("lblRizsa(5)", 540, 480, "(1) Order the data into two continuous columns by any spread sheet calculator.");
        text("lblRizsa(4)", 1080, 480, "First row: sample description, can be empty.");
        text("lblRizsa(6)", 1590, 270, "From the second row:");
        text("lblRizsa(1)", 1890, 270, "First column: Data;  second column:  Error.");
        t.picture("Picture1", "", 240, 2280, 3960, 3060);
        text("lblRizsa(0)", 5460, 480, "(2) Copy the selected two columns to clipboard.");
        t.line("Line1", "", 4440, 120, 4440, 6120, kInk);

        t.button("cmdPaste", "", 4680, 120, 3600, 420, "Paste from Clipboard");
        t.label("lblRizsa(3)", "", 4680, 660, 3600, 270, "Check the pasted data, please:");
        t.label("lblN", "", 4680, 960, 3600, 270, "N");
        t.grid("Grid1", "", 4680, 1260, 3600, 4260, 301, 3);
        // OK starts disabled. It ends at 4680 + 1680 = 6360, which leaves 240 before Close at
        // 6600.
        t.button("cmdOK", "", 4680, 5700, 1680, 420, "OK").enabled = false;
        t.button("cmdClose", "", 6600, 5700, 1680, 420, "Close");

        WindowDesign w;
        w.name = "frmPaste";
        w.caption = "Paste";
        w.sizes = {{kPasteClientWidth, kPasteClientHeight}};
        w.controls = t.take();
        return w;
    }();
    return design;
}

}  // namespace ft::qto
