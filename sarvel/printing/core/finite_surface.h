#pragma once
// Passes the drawing calls on to the printer's surface, but only with positions and
// sizes that the printer can take: a value that is not finite or beyond the single
// precision the printer works in stops the part that computed it (PrintFault) before
// anything of it reaches the page.
#include "platform/core/surface.h"

namespace ft {

class FiniteSurface : public Surface {
public:
    explicit FiniteSurface(Surface& inner) : s_(inner) {}

    void setScale(const ScaleRect& r) override;
    ScaleRect scale() const override { return s_.scale(); }
    void resetScale() override { s_.resetScale(); }
    void cls() override { s_.cls(); }
    void line(double x1, double y1, double x2, double y2, BoxKind kind, Rgb color) override;
    void lineFore(double x1, double y1, double x2, double y2, BoxKind kind) override;
    void circle(double x, double y, double radius, Rgb color) override;
    void arc(double x, double y, double radius, double start, double end) override;
    void pset(double x, double y) override;
    void setForeColor(Rgb c) override { s_.setForeColor(c); }
    Rgb foreColor() const override { return s_.foreColor(); }
    void setDrawWidth(int pixels) override { s_.setDrawWidth(pixels); }
    int drawWidth() const override { return s_.drawWidth(); }
    void setDrawStyle(LineStyle st) override { s_.setDrawStyle(st); }
    LineStyle drawStyle() const override { return s_.drawStyle(); }
    void setDrawMode(DrawMode m) override { s_.setDrawMode(m); }
    DrawMode drawMode() const override { return s_.drawMode(); }
    void setFont(const FontSpec& f) override { s_.setFont(f); }
    void setCurrentXY(double x, double y) override;
    void printText(const std::string& text) override { s_.printText(text); }
    double textWidth(const std::string& text) const override { return s_.textWidth(text); }

private:
    Surface& s_;
};

// Whether the printer can take the value: finite and within single precision.
bool printable(double v);

}  // namespace ft
