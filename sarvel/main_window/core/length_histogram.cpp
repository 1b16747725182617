/*
 * Computes the mean, deviation and class counts of the loaded track lengths, turns them into axes,
 * ticks and bars in the panel's user scale, and draws them on pictLen with its labels. LENplot
 * writes the results into a.lengthPlot before length::geometry reads them, and sets each caption
 * before placing it, because a label's size depends on its text. Arrays are indexed from 1.
 */
#include "sarvel/main_window/core/length_histogram.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "sarvel/sample/core/palette.h"
#include "platform/core/geometry_drawing.h"
#include "platform/core/number_format.h"
#include "platform/core/text_to_number.h"

namespace ft {

namespace {

// Any other count, such as 30, falls back to 20 classes.
int usableClasses(int classes) { return classes == 40 ? 40 : 20; }

BoxExtent placeLabel(MainWindowPort& port, const std::string& label, double left, double top) {
    const BoxExtent e = port.labelSizeInBox(label, kLengthBox);
    port.placeInBox(label, kLengthBox, left, top, e.width, e.height);
    return e;
}

}  // namespace

// Each class is 20/c um wide. With 20 classes, 7.3 lies in [7, 8) and gives class 8. Anything
// below 0 or from 20 on gives 0.
int lengthClassOf(double length, int classes) {
    const int c = usableClasses(classes);
    for (int i = 1; i <= c; ++i)
        if ((i - 1) * kLengthRange / c <= length && length < i * kLengthRange / c) return i;
    return 0;
}

void computeLengthPlot(const Length_Data& d, Length_Plot& p) {
    const int n = std::clamp(d.N_Lengths, 0, kMaxGrains);
    const int classes = usableClasses(p.Len_Classes);
    p.Len_Mean = p.Len_SD = p.Len_SE = "0";
    if (n >= 1) {
        double sum = 0;
        for (int i = 1; i <= n; ++i) sum += d.Len_Value[static_cast<std::size_t>(i)];
        p.Len_Mean = formatPattern(sum / n, "#.#");
    }
    if (n >= 2) {
        // For lengths 10.04 and 10.12 the mean 10.08 shows as "10.1", and the deviations are taken
        // from 10.1.
        const double m = textToNumber(p.Len_Mean);  // the mean as shown
        double squares = 0;
        for (int i = 1; i <= n; ++i) {
            const double dev = m - d.Len_Value[static_cast<std::size_t>(i)];
            squares += dev * dev;
        }
        // Divides by n - 1, so this is the sample standard deviation.
        const double s = std::sqrt(squares / (n - 1));
        p.Len_SE = formatPattern(s / std::sqrt(n), "0.#");
        p.Len_SD = formatPattern(s, "0.#");
    }
    p.Len_Max_Count = 0;
    // Clears all 40 slots, so a count left over from a 40-class run can't remain past class 20.
    for (int i = 1; i <= 40; ++i) p.Len_Hist[static_cast<std::size_t>(i)] = 0;
    for (int i = 1; i <= n; ++i) {
        const int c = lengthClassOf(d.Len_Value[static_cast<std::size_t>(i)], classes);
        if (c > 0) ++p.Len_Hist[static_cast<std::size_t>(c)];
    }
    // Takes the maximum over the classes in use only.
    for (int i = 1; i <= classes; ++i) p.Len_Max_Count = std::max(p.Len_Max_Count, p.Len_Hist[static_cast<std::size_t>(i)]);
}

namespace length {

double classX(int i, double width, int classes) {
    // For a width of 2400 and 20 classes, the right edge of class 1 is 300 + 2100/20 = 405.
    return kLengthOrigin + i * (width - kLengthOrigin) / usableClasses(classes);
}

double countY(double c, double height, int maxCount) {
    // Avoids dividing by zero when no length lies in a class.
    if (maxCount <= 0) return kLengthOrigin;
    return kLengthOrigin + c * kLengthBarShare * (height - kLengthOrigin) / maxCount;
}

Geometry geometry(const Length_Plot& p, double width, double height) {
    const int classes = usableClasses(p.Len_Classes);
    const int maxCount = std::max(p.Len_Max_Count, 0);
    const double o = kLengthOrigin;
    Geometry g;
    g.axes = {{o, o, o, height}, {o, o, width, o}};
    for (int i = 1; i <= classes; ++i) {
        const double x = classX(i, width, classes);
        g.classTicks.push_back({x, 280, x, o});
        // With 40 classes, i = 10 gives 200/40 = 5 exactly, so it gets a long tick. At i = 11,
        // 220/40 truncates to 5, but the remainder isn't zero, so there is no second long tick.
        const int boundary = i * static_cast<int>(kLengthRange) / classes;
        const bool whole = i * static_cast<int>(kLengthRange) % classes == 0;
        if (whole && (boundary == 5 || boundary == 10 || boundary == 15)) g.classTicks.push_back({x, 240, x, o});
    }
    // The side label follows the last multiple of ten reached.
    for (int c = 0; c <= maxCount; ++c) {
        const double y = countY(c, height, maxCount);
        g.countTicks.push_back({270, y, o, y});
        if (c % 10 == 0) {
            g.countTicks.push_back({230, y, o, y});
            g.sideValue = c;
            g.sideY = y;
        }
    }
    // Below ten the only multiple is 0, so the side label shows the largest count instead.
    if (maxCount < 10) {
        g.sideValue = maxCount;
        g.sideY = countY(maxCount, height, maxCount);
    }
    for (int i = 1; i <= classes; ++i) {
        const int count = p.Len_Hist[static_cast<std::size_t>(i)];
        // Empty classes get no bar.
        if (count > 0)
            g.bars.push_back(
                {classX(i - 1, width, classes), o, classX(i, width, classes), countY(count, height, maxCount), true});
    }
    return g;
}

}  // namespace length

void pictLen_MouseDown(const Adatok1& a, MainWindowPort& port, int button) {
    if (button == 2 && a.lengths.N_Lengths > 0) port.setVisible("frmLenOptions", true);
}

void LENplot(Adatok1& a, MainWindowPort& port) {
    Surface* s = port.surface(kLengthBox);
    // Without a surface, the captions are still set and only the drawing is skipped.
    if (s) s->cls();
    port.setVisible(kLengthBox, true);
    Length_Plot& p = a.lengthPlot;
    computeLengthPlot(a.lengths, p);

    port.setCaption("lblLENn", "n: " + std::to_string(std::clamp(a.lengths.N_Lengths, 0, kMaxGrains)));
    port.setCaption("lblLENaver", p.Len_Mean + " \xC2\xB1 " + p.Len_SD + " \xC2\xB5m");
    port.setCaption("lblLENse", "s.e.: " + p.Len_SE);
    port.setCaption("lblLENfile", a.files.Len_File_Name);
    if (!s) return;

    const ScaleRect sc = s->scale();
    const double width = sc.width;
    const double height = sc.top;
    const length::Geometry g = length::geometry(p, width, height);
    port.setCaption("lblLENside", std::to_string(g.sideValue));

    // y grows upward, so this puts the mean near the top. Each later label goes lower by its own
    // height less 30.
    const double averTop = height + 10;
    placeLabel(port, "lblLENaver", 350, averTop);
    const double seTop = averTop - port.labelSizeInBox("lblLENse", kLengthBox).height + 30;
    placeLabel(port, "lblLENse", 350, seTop);
    placeLabel(port, "lblLENn", 350, seTop - port.labelSizeInBox("lblLENn", kLengthBox).height + 30);
    placeLabel(port, "lblLENfile", 50, port.labelSizeInBox("lblLENfile", kLengthBox).height);
    const BoxExtent fifteen = port.labelSizeInBox("lblLEN15", kLengthBox);
    placeLabel(port, "lblLEN15", width - fifteen.width - 110, fifteen.height - 22);
    const BoxExtent side = port.labelSizeInBox("lblLENside", kLengthBox);
    // Adding half the height centres the label on sideY, because the top edge lies above it.
    placeLabel(port, "lblLENside", 15, g.sideY + side.height / 2);

    // Axes and ticks are drawn first, so the filled bars cover them.
    for (const auto* group : {&g.axes, &g.classTicks, &g.countTicks})
        for (const Segment& l : *group) drawSegment(*s, l);
    for (const Box& b : g.bars) drawBox(*s, b, palette::kSampleBars);
}

}  // namespace ft
