// The printed track-length histogram: the statistics the main window's length plot
// made, the file name, the ticks of both axes and the bars over 0 to 20 um.
#include "sarvel/printing/core/print_procedures.h"

namespace ft::frmPrint {

void G_Print_LEN(PrintWork& w) {
    const Adatok1& a = w.a;
    const Print_Layout& p = w.L();
    const Length_Plot& lp = a.lengthPlot;
    const double L = p.Prn_LEN_Left, T = p.Prn_LEN_Top, W = p.Prn_LEN_Width, H = p.Prn_LEN_Height;
    const double ux = p.Prn_Unit_X, uy = p.Prn_Unit_Y, B = T + H;
    // The axes' origin is 15% in from the left and 85% down the box.
    const double x0 = L + 0.15 * W, y0 = T + 0.85 * H;
    const int classes = lp.Len_Classes;
    // Only 0 to 40 classes pass. With 0 classes, both class loops are skipped, so xc is never
    // called.
    if (classes < 0 || classes > 40) throw PrintFault("a class count beyond the histogram");
    const int top = lp.Len_Max_Count;
    // The classes share 85% of the box width. Counts reach up to 0.85*0.85 of its height, with top
    // at that height.
    const auto xc = [&](int c) { return x0 + 0.85 * W * c / classes; };
    const auto yn = [&](double n) { return y0 - 0.85 * 0.85 * H * n / top; };

    setFont(w, "Arial", 8, false, false);
    foreColor(w, kInk);
    textAt(w, x0 + ux, T + 0.5 * uy, lp.Len_Mean + " \xC2\xB1 " + lp.Len_SD + " \xC2\xB5m");
    textAt(w, x0 + ux, T + 2 * uy, "s.e.: " + lp.Len_SE);
    textAt(w, x0 + ux, T + 3.5 * uy, "n: " + std::to_string(a.lengths.N_Lengths));
    textAt(w, L + ux, B - 1.5 * uy, a.files.Len_File_Name);
    // The caption starts at 0.72 of the width, a little left of the 15 µm edge at 0.15 + 0.85*0.75
    // ≈ 0.79.
    textAt(w, L + 0.72 * W, B - 1.5 * uy, "15 \xC2\xB5m");
    for (int c = 1; c <= classes; ++c) {
        w.s.lineFore(xc(c), y0, xc(c), y0 + 40, BoxKind::Line);
        // Class c ends at c*20/classes µm. Longer ticks mark edges landing exactly on 5, 10 or 15.
        // For example, with 40 classes these are c=10, 20 and 30.
        const double um = c * 20.0 / classes;
        if (um == 5 || um == 10 || um == 15) w.s.lineFore(xc(c), y0, xc(c), y0 + 80, BoxKind::Line);
    }
    for (int n = 0; n <= top; ++n) {
        w.s.lineFore(x0, yn(n), x0 - 40, yn(n), BoxKind::Line);
        if (n > 0 && n % 10 == 0) {
            w.s.lineFore(x0, yn(n), x0 - 80, yn(n), BoxKind::Line);
            numberAt(w, x0 - 3 * ux, yn(n) - 0.5 * uy, n);
        }
    }
    // This check comes after the count scale has been drawn. A top of 0 would make yn divide by
    // zero for the bars.
    if (top <= 0) throw PrintFault("no length lies within the classes");
    if (top < 10) numberAt(w, x0 - 2 * ux, y0 - 0.85 * 0.85 * H - 0.5 * uy, top);
    // Bar c spans from edge c-1 to edge c; empty classes leave a gap.
    for (int c = 1; c <= classes; ++c) {
        const int n = lp.Len_Hist[std::size_t(c)];
        if (n > 0) w.s.line(xc(c - 1), y0, xc(c), yn(n), BoxKind::FilledBox, palette::kSampleBars);
    }
    // The axes are drawn after the bars so they stay on top.
    w.s.lineFore(x0, y0, L + W, y0, BoxKind::Line);
    w.s.lineFore(x0, y0, x0, T, BoxKind::Line);
}

}  // namespace ft::frmPrint
