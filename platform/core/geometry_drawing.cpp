/*
 * Draws segments, boxes and strokes through the surface's line call when a colour is given, and
 * through its foreground-colour call otherwise.
 */
#include "platform/core/geometry_drawing.h"

namespace ft {

namespace {

void drawShape(Surface& s, double x1, double y1, double x2, double y2, BoxKind kind, std::optional<Rgb> color) {
    if (color)
        s.line(x1, y1, x2, y2, kind, *color);
    else
        s.lineFore(x1, y1, x2, y2, kind);
}

}  // namespace

void drawSegment(Surface& s, const Segment& g, std::optional<Rgb> color) {
    drawShape(s, g.x1, g.y1, g.x2, g.y2, BoxKind::Line, color);
}

void drawBox(Surface& s, const Box& b, std::optional<Rgb> color) {
    drawShape(s, b.x1, b.y1, b.x2, b.y2, b.filled ? BoxKind::FilledBox : BoxKind::Box, color);
}

void drawStroke(Surface& s, const Stroke& stroke) {
    const Pen& pen = stroke.pen;
    // Width and style are set only when they differ from 1 and solid, and are then reset to
    // exactly those values. A surface that held some other width or style before the call
    // therefore ends at 1 and solid.
    if (pen.style != LineStyle::Solid) s.setDrawStyle(pen.style);
    if (pen.width != 1) s.setDrawWidth(pen.width);
    for (const Segment& g : stroke.segments()) drawSegment(s, g, pen.color);
    if (pen.width != 1) s.setDrawWidth(1);
    if (pen.style != LineStyle::Solid) s.setDrawStyle(LineStyle::Solid);
}

}  // namespace ft
