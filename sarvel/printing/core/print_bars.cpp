// The printed bar histogram under the spectrum: the counts the main window made, their
// scale left of the box, the bars on the age axis (an appended file's as outlines on a
// linear axis) and the frame over them.
#include <cmath>

#include "sarvel/main_window/core/spectrum_axis.h"
#include "sarvel/main_window/core/spectrum_grid.h"
#include "sarvel/printing/core/print_age_axis.h"
#include "sarvel/printing/core/print_procedures.h"
#include "platform/core/decimal_log.h"

namespace ft::frmPrint {

namespace {
constexpr int kLastBarIndex = 1000;  // elements of the count arrays
constexpr int kMaxLinearBars = 250;
}  // namespace

void E_print_BAR(PrintWork& w) {
    const Adatok1& a = w.a;
    const Print_Layout& p = w.L();
    const Bar_Histogram& h = a.bars;
    const double B = p.Prn_BAR_Top + p.Prn_BAR_Height;
    const int largest = h.Bar_Max_Count;
    // A count c rises 0.9 * height * c / largest above the bottom, so the largest count tops out
    // at 90% of the box. For example, with height 1600 and largest 8, c=4 stands 720 up.
    const auto level = [&](double c) { return B - 0.9 * p.Prn_BAR_Height * c / largest; };

    // The scale is drawn before the check below, so it is on the page even when the part then
    // fails.
    for (int c = 0; c <= largest; ++c) {
        const double y = level(c);
        w.s.lineFore(p.Prn_SP_Left, y, p.Prn_SP_Left - 40, y, BoxKind::Line);
        if (c > 0 && c % 10 == 0) {
            w.s.lineFore(p.Prn_SP_Left, y, p.Prn_SP_Left - 80, y, BoxKind::Line);
            setFont(w, "Arial", 8, false, false);
            foreColor(w, kInk);
            numberAt(w, p.Prn_SP_Left - 4 * p.Prn_Unit_X, y - 0.5 * p.Prn_Unit_Y, c);
        }
    }
    // A count too small for a ten still gets its number, in the font in force.
    if (largest < 10)
        numberAt(w, p.Prn_SP_Left - 2.5 * p.Prn_Unit_X, B - 0.9 * p.Prn_BAR_Height - p.Prn_Unit_Y, largest);
    // With largest at 0, level would divide by zero, so the bars are never reached.
    if (largest <= 0) throw PrintFault("no class holds a grain");

    const PrintedAgeAxis ax = printedAgeAxis(w);
    const double width = a.settings.Bar_Width;
    if (a.settings.Spe_Log == 0 && ax.placed()) {
        const double m = printedAxisMaximum(w);
        const double bar = pictureScaleWidth(w.port, "pictBAR", 0, ax.oldSide);
        // The number of classes is the axis maximum over the class width, capped at 250. For
        // example, a maximum of 500 with a width of 5 gives 100 bars.
        const double last = std::min(finiteOr(m / width, "class count"), double(kMaxLinearBars));
        for (int b = 1; b <= last; ++b) {
            // Class b spans from (b-1)*width to b*width. An age maps to age/m of the bar picture's
            // scale width in plot units.
            const double x1 = ax.x((b - 1) * width / m * bar), x2 = ax.x(b * width / m * bar);
            w.s.line(x1, B, x2, level(h.Bar_Counts[std::size_t(b)]), BoxKind::FilledBox, palette::kSampleBars);
            // The second file's count is drawn as a width-2 outline over the sample's filled bar,
            // and only where it is above zero.
            if (h.Bar_Counts_2[std::size_t(b)] > 0) {
                w.s.setDrawWidth(2);
                w.s.line(x1, B, x2, level(h.Bar_Counts_2[std::size_t(b)]), BoxKind::Box, palette::kSecondFile);
            }
        }
    } else if (a.settings.Spe_Log == 1) {
        const double m = a.speOptions.Spe_Log_Min;
        const double maxAge = printedAxisMaximum(w);
        const double strip = pictureScaleWidth(w.port, "pictSPscale", 1, ax.oldSide);
        const auto unit = [&](double age) {
            // The check runs inside unit, so it only throws when a class end is actually reached.
            if (!(m > 0) || m == maxAge) throw PrintFault("the logarithmic axis has no extent");
            return strip * (lg(age) - lg(m)) / (lg(maxAge) - lg(m));
        };
        double left = 0;
        // Ages advance in steps of 1 from the lower limit, so each class is found by the step
        // where age/width is exactly whole.
        for (double age = m; age <= maxAge; age += 1) {
            const double share = finiteOr(age / width, "class");
            // Halves round to the even neighbour; the index must lie within 0..1000 of the count
            // arrays.
            const int idx = nearestEven(share);
            if (idx < 0 || idx > kLastBarIndex) throw PrintFault("a class beyond the count array");
            // A bar is drawn only at a class end. It spans from the previous class end (unit 0
            // before the first) to this age. For example, with width 10 and limit 1, ages 10, 20
            // and so on close the classes.
            const bool classEnd = share == std::floor(share);
            if (classEnd && h.Bar_Counts[std::size_t(idx)] > 0 && ax.placed())
                w.s.line(ax.x(left), B, ax.x(unit(age)), level(h.Bar_Counts[std::size_t(idx)]), BoxKind::FilledBox,
                         palette::kSampleBars);
            if (classEnd) left = unit(age);
        }
    }
    // The frame is drawn last so it lies over the bars.
    w.s.lineFore(p.Prn_BAR_Left, p.Prn_BAR_Top, p.Prn_BAR_Left + p.Prn_BAR_Width, B, BoxKind::Box);
}

}  // namespace ft::frmPrint
