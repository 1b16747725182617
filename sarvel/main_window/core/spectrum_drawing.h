#pragma once
// Drawing the spectrum's curves on a surface, shared by the sample's, the second
// sample's and the chi-square group's curves.
#include <optional>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/main_window/core/spectrum_geometry.h"
#include "platform/core/surface.h"

namespace ft {

// The axis as the spectrum box now shows it: M from the caption of lblSpe3, S the
// maximum of the last recomputation, the logarithmic minimum and |ScaleWidth| of the box.
SpectrumAxisView spectrumAxisView(const Adatok1& d, double axisMax, const Surface* spe);

// Draws segments in the foreground colour, or each in colour when given.
void drawSegments(Surface& s, const std::vector<Segment>& segments, std::optional<Rgb> colour = std::nullopt);

// A curve and its running sum as Spe_Mode asks (0 density, 1 cumulative, 2 both). On a
// linear axis the whole density chain comes first, on a logarithmic one the two are
// drawn column by column. A running sum whose total is not positive is not drawn.
void drawCurvePair(Surface& s, const SpectrumCurve& curve, const SpectrumCurve& cum, const Adatok1& d,
                   const SpectrumAxisView& view, std::optional<Rgb> colour = std::nullopt);

bool drawsDensity(int speMode);
bool drawsCumulative(int speMode);

}  // namespace ft
