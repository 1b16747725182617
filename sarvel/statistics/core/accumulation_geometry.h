#pragma once
// The accumulation plot's shapes in its picture box's user units (x: grain k at k, from
// 0 to N + 1; y: age in Ma from 0 at the bottom to Accu_Scale times the pooled age at
// the top) and the places of its three labels in twips of the window.
#include <string>
#include <variant>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/surface.h"
#include "platform/core/text_metrics.h"
#include "sarvel/statistics/core/accumulation_series.h"

namespace ft {

// A line or a box drawn in its pen's colour (black without one) and width.
struct AccuShape {
    std::variant<Segment, Box> shape;
    Pen pen;
    bool operator==(const AccuShape&) const = default;
};

struct AccuPlot {
    ScaleRect scale;                 // left 0, top T * scale, width N + 1, height -T * scale
    std::vector<AccuShape> shapes;   // in drawing order
};

// Nothing but the scale when the pooled age of all grains is missing or 0.
AccuPlot accumulationPlot(const AccuSeries& series, double accuScale);

// Draws the shapes (the caller clears the box first); the line width is 1 afterwards.
void drawAccumulation(Surface& s, const AccuPlot& plot);

// The labels: lblAccu1 (N) centred under grain N, lblAccu3 ("1") under grain 1, both 50
// below the picture; lblAccu2 (the pooled age, "0.##") 50 right of it, centred at the
// height of the pooled age.
struct AccuLabel {
    std::string text;
    double left = 0, top = 0;  // twips
};
struct AccuLabels {
    AccuLabel lblAccu1, lblAccu2, lblAccu3;
};
struct TwipsBox {
    double left = 0, top = 0, width = 0, height = 0;
};
AccuLabels accumulationLabels(const AccuSeries& series, double accuScale, const TwipsBox& picture,
                              const TextSize& label1, const TextSize& label2, const TextSize& label3);

}  // namespace ft
