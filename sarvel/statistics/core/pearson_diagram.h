#pragma once
// The Pearson diagram of the skewness-kurtosis window in twips of its picture box
// (2892 x 4801, y down from the top edge): the plot area beta1 0..4, beta2 1..10 under
// the limit line beta2 = beta1 + 1, grid, the gamma line, the lognormal curve, the two
// beta boundaries, reference points, labels, legend, and the marks of a sample.
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/surface.h"
#include "platform/core/text_metrics.h"
#include "sarvel/statistics/core/pearson_moments.h"

namespace ft::pearson {

inline constexpr double kBoxWidth = 2892;   // twips
inline constexpr double kBoxHeight = 4801;  // twips
inline constexpr double kMarkRadius = 50;   // twips

// x = W (0.1372 + 0.201 beta1), y = H (0.0286 + 0.0967 (beta2 - 1)).
Point toBox(double beta1, double beta2);

struct Curve {
    Stroke stroke;
};
struct RefPoint {
    Point at;
    double radius = 0;
};

struct Diagram {
    Box ground;                      // light grey
    Box area;                        // white
    std::vector<Segment> corner;     // light grey strips over the corner above the limit line
    std::vector<Segment> grid;       // light grey
    std::vector<Segment> frame;      // black: left and bottom edges, right edge, limit line
    std::vector<Stroke> curves;      // gamma line, lognormal, U/J and J/bell beta boundaries
    std::vector<RefPoint> refPoints; // U, G, E
    std::vector<RefPoint> legendRings;  // thick, thin
    std::vector<TextAnchor> texts;
    std::vector<TextAnchor> bandTexts;  // the beta bands' names, in the small font
};

// The fixed diagram, our own drawing over the binding mapping and reference points.
const Diagram& diagram();

// A mark: palette colour and line width (whole sample light blue and 5, test light red
// and 3; 2 for either when the sample's skewness is negative).
struct Mark {
    Point at;
    double radius = kMarkRadius;
    int colour = 0;
    int width = 1;
};
Mark wholeSampleMark(const PearsonPoint& p);
Mark testMark(const PearsonPoint& p);

// Draws the diagram on a surface in twips (no user scale); texts placed by the metrics.
void drawDiagram(Surface& s, const TextMetrics& metrics);
// Draws a mark; the line width is 1 afterwards.
void drawMark(Surface& s, const Mark& m);

inline const FontSpec kDiagramFont{"Arial", 7, false, false, false};
inline const FontSpec kBandFont{"Arial", 6, false, false, false};

}  // namespace ft::pearson
