#pragma once
// The drawing operations every plot uses, free of any window toolkit. A picture box on
// screen, a printer page, a PDF or a recording for tests implement it.
#include <string>

#include "platform/core/color.h"

namespace ft {

enum class LineStyle { Solid = 0, Dotted = 2 };
// Raster operations of the draw mode: copy pen (13), not copy pen (4), merge not pen (12).
enum class DrawMode { CopyPen = 13, NotCopyPen = 4, MergeNotPen = 12 };
enum class BoxKind { Line, Box, FilledBox };

struct ScaleRect {
    double left = 0, top = 0, width = 0, height = 0;  // negative height: y grows upwards
};

struct FontSpec {
    std::string name = "Arial";
    double size = 8;
    bool bold = false, italic = false, underline = false;
};

class Surface {
public:
    virtual ~Surface() = default;

    // User scale. Without one (scaleIsSet false) the unit is the twip, origin top left.
    virtual void setScale(const ScaleRect& s) = 0;
    virtual ScaleRect scale() const = 0;
    virtual void resetScale() = 0;  // back to twips

    virtual void cls() = 0;
    // Line, box outline or filled box from (x1,y1) to (x2,y2); colour or, when
    // useForeColor, the foreground colour.
    virtual void line(double x1, double y1, double x2, double y2, BoxKind kind, Rgb color) = 0;
    virtual void lineFore(double x1, double y1, double x2, double y2, BoxKind kind) = 0;
    // Whole circle, radius in x units.
    virtual void circle(double x, double y, double radius, Rgb color) = 0;
    // Arc counter-clockwise from start to end (radians) in the foreground colour.
    virtual void arc(double x, double y, double radius, double start, double end) = 0;
    // One point as large as the line width, in the foreground colour.
    virtual void pset(double x, double y) = 0;

    virtual void setForeColor(Rgb c) = 0;
    virtual Rgb foreColor() const = 0;
    virtual void setDrawWidth(int pixels) = 0;
    virtual int drawWidth() const = 0;
    virtual void setDrawStyle(LineStyle s) = 0;
    virtual LineStyle drawStyle() const = 0;
    virtual void setDrawMode(DrawMode m) = 0;
    virtual DrawMode drawMode() const = 0;

    // Text, used by the printer: set the current position, then print one item whose
    // top-left corner stands there.
    virtual void setFont(const FontSpec& f) = 0;
    virtual void setCurrentXY(double x, double y) = 0;
    virtual void printText(const std::string& text) = 0;
    // The width printText covers with one item in the current font, in user units:
    // what places a text by its own size (centred under a tick).
    virtual double textWidth(const std::string& text) const = 0;
};

}  // namespace ft
