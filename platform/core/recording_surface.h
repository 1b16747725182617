#pragma once
// A surface that writes down every call as one text line, for golden-file tests of the
// plots. Numbers are in general form with a dot (never the C locale), colours are
// "qb<n>" when they are palette colour n and "&HBBGGRR" otherwise, "fore" standing for
// the foreground colour. The lines:
//   scale <left> <top> <width> <height>      resetScale
//   cls
//   line <x1> <y1> <x2> <y2> <line|box|fill> <colour|fore>
//   circle <x> <y> <radius> <colour>         arc <x> <y> <radius> <start> <end>
//   pset <x> <y>
//   forecolor <colour>    drawwidth <n>    drawstyle <solid|dotted>
//   drawmode <copypen|notcopypen|mergenotpen>
//   font "<name>" <size>[ bold][ italic][ underline]
//   currentxy <x> <y>     print "<text>"
// A refused scale (zero width or height) is recorded as "scale ... refused".
#include <string>
#include <vector>

#include "platform/core/surface.h"
#include "platform/core/user_scale.h"

namespace ft {

class RecordingSurface : public Surface {
public:
    // The box size in pixels only matters for scale() without a user scale (twips).
    explicit RecordingSurface(double pixelWidth = 0, double pixelHeight = 0);

    void setScale(const ScaleRect& s) override;
    ScaleRect scale() const override;
    void resetScale() override;

    void cls() override;
    void line(double x1, double y1, double x2, double y2, BoxKind kind, Rgb color) override;
    void lineFore(double x1, double y1, double x2, double y2, BoxKind kind) override;
    void circle(double x, double y, double radius, Rgb color) override;
    void arc(double x, double y, double radius, double start, double end) override;
    void pset(double x, double y) override;

    void setForeColor(Rgb c) override;
    Rgb foreColor() const override { return fore_; }
    void setDrawWidth(int pixels) override;
    int drawWidth() const override { return width_; }
    void setDrawStyle(LineStyle s) override;
    LineStyle drawStyle() const override { return style_; }
    void setDrawMode(DrawMode m) override;
    DrawMode drawMode() const override { return mode_; }

    void setFont(const FontSpec& f) override;
    void setCurrentXY(double x, double y) override;
    void printText(const std::string& text) override;
    // Fixed metrics (FixedTextMetrics' ten twips per point and character) over the box
    // size given at construction: recordings do not depend on the fonts installed.
    double textWidth(const std::string& text) const override;

    bool hasUserScale() const { return scale_.hasUserScale(); }
    const FontSpec& font() const { return font_; }
    double currentX() const { return currentX_; }
    double currentY() const { return currentY_; }

    // Everything recorded, each line ended by "\n".
    const std::string& text() const { return text_; }
    std::vector<std::string> lines() const;
    void clearRecording() { text_.clear(); }

    // The words used in the recording, for tests that build expected lines.
    static std::string colorWord(Rgb c);
    static std::string numberWord(double v);

private:
    void record(const std::string& line);

    UserScale scale_;
    Rgb fore_{};
    int width_ = 1;
    LineStyle style_ = LineStyle::Solid;
    DrawMode mode_ = DrawMode::CopyPen;
    FontSpec font_;
    double currentX_ = 0, currentY_ = 0;
    std::string text_;
};

}  // namespace ft
