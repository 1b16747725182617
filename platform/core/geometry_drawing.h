#pragma once
// Drawing the shapes of the geometry vocabulary on a surface.
#include <optional>

#include "platform/core/geometry.h"
#include "platform/core/surface.h"

namespace ft {

// In the colour given, or in the foreground colour without one.
void drawSegment(Surface& s, const Segment& segment, std::optional<Rgb> color = std::nullopt);
// Outlined or filled as the box says.
void drawBox(Surface& s, const Box& box, std::optional<Rgb> color = std::nullopt);
// Piece by piece with the stroke's pen; a width other than 1 and a style other than
// solid hold while the stroke is drawn and are back to 1 and solid afterwards.
void drawStroke(Surface& s, const Stroke& stroke);

}  // namespace ft
