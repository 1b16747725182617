#pragma once
// The bar histogram under the spectrum: grain ages counted in classes of Bar_Width Ma,
// the sample's as grey bars and an appended second file's as magenta outlines, with the
// count scale in the strip to its left.
#include <vector>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"
#include "sarvel/main_window/core/spectrum_geometry.h"
#include "platform/core/geometry.h"

namespace ft {

// Counts grains first..last that are accepted into classes 1..250:
// (k - 1) * width <= age < k * width. Other elements are left as they are.
void countBarClasses(const Adatok1& d, int first, int last, std::array<int, 1001>& counts);
int largestClassCount(const std::array<int, 1001>& counts);

// The bar of a class, from the base line to its height; the drawing fills it or (an
// appended file's) outlines it.
struct BarBox {
    int klass = 0;   // class number k
    int count = 0;
    Box box;
    bool operator==(const BarBox&) const = default;
};
// Height of a class count: 0.9 * H * count / largest, 0 when the largest count is 0.
double barHeight(int count, int largest, double boxHeight);
// Linear axis: classes k = 1, 2, ... while k <= M / width and k <= 250, from
// (k - 1) * width / M * S to k * width / M * S; one box per class (empty ones of height 0).
std::vector<BarBox> linearBars(const std::array<int, 1001>& counts, int largest, double classWidth,
                               double axisMax, double boxWidth, double boxHeight);
// Logarithmic axis: ages stepped from min to M in whole years; a class that ends at such
// an age and holds grains is drawn from the position of the previous class end reached
// (the young end of the axis at first). Positions use the strip's width stripWidth.
std::vector<BarBox> logBars(const std::array<int, 1001>& counts, int largest, double classWidth, double logMin,
                            double axisMax, double stripWidth, double boxHeight);

// The count scale: short ticks at every count 0..largest, full ticks at multiples of 10,
// in the vertical units of the histogram.
struct CountTick {
    int count = 0;
    double y = 0;
    bool full = false;
};
std::vector<CountTick> countScale(int largest, double boxHeight);

namespace frmMain {
// Recounts both files and redraws the histogram and its count scale.
void BARplot(Adatok1& d, MainWindowPort& port);
}  // namespace frmMain

}  // namespace ft
