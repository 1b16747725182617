#pragma once
// The drawing operations over a Qt paint device: the back-store image of a picture
// box, a QImage in tests, a printer page or a PDF. User units are mapped to device
// pixels by our own UserScale (never by QPainter's window), every point is rounded to
// a whole pixel, and antialiasing stays off so that the raster operations of the draw
// modes hit exactly the pixels a line covered before.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/palette.h"
#include "platform/core/surface.h"
#include "platform/core/user_scale.h"

namespace ft {

QColor toQColor(Rgb c);
Rgb fromQColor(const QColor& c);

class PainterSurface : public Surface {
public:
    // Draws on an image, opening a painter for each call; the image may be replaced
    // or resized between calls (the surface follows its size). Raster operations work.
    explicit PainterSurface(QImage* image);
    // Draws through a painter the owner keeps active (a printer or PDF job). area: the
    // drawing area in device pixels from the painter's origin; dpi: device resolution.
    // Raster operations are left to the device (a printer draws every mode as copy pen).
    PainterSurface(QPainter* painter, QSize area, double dpi);

    PainterSurface(const PainterSurface&) = delete;
    PainterSurface& operator=(const PainterSurface&) = delete;

    void setScale(const ScaleRect& s) override;
    ScaleRect scale() const override;
    void resetScale() override;

    void cls() override;
    void line(double x1, double y1, double x2, double y2, BoxKind kind, Rgb color) override;
    void lineFore(double x1, double y1, double x2, double y2, BoxKind kind) override;
    void circle(double x, double y, double radius, Rgb color) override;
    void arc(double x, double y, double radius, double start, double end) override;
    void pset(double x, double y) override;

    void setForeColor(Rgb c) override { foreColor_ = c; }
    Rgb foreColor() const override { return foreColor_; }
    void setDrawWidth(int pixels) override { drawWidth_ = pixels < 1 ? 1 : pixels; }
    int drawWidth() const override { return drawWidth_; }
    void setDrawStyle(LineStyle s) override { drawStyle_ = s; }
    LineStyle drawStyle() const override { return drawStyle_; }
    void setDrawMode(DrawMode m) override { drawMode_ = m; }
    DrawMode drawMode() const override { return drawMode_; }

    void setFont(const FontSpec& f) override { font_ = f; }
    const FontSpec& font() const { return font_; }
    void setCurrentXY(double x, double y) override;
    double currentX() const { return currentX_; }
    double currentY() const { return currentY_; }
    // Prints one item with its top-left corner at the current position and ends the
    // line: the position goes back to the scale's left and one text line down.
    void printText(const std::string& text) override;
    // Prints without ending the line: the position moves right by the text's width.
    void printInline(const std::string& text);
    // Extents of a text and of one text line in the current font, in user units.
    double textWidth(const std::string& text) const override;
    double textHeight() const;

    // Background of cls (white unless set).
    void setBackColor(Rgb c) { backColor_ = c; }
    Rgb backColor() const { return backColor_; }

    // The user-to-pixel mapping in force (for labels and mouse positions).
    const UserScale& mapping() const;
    // Whole device pixel of a user point (the pixel whose area contains the mapped
    // point rounded to the nearest pixel corner).
    QPoint toDevice(double x, double y) const;

    // A new drawing area for the painter (another page size or printer); a user scale
    // keeps its values and stretches to the new area.
    void setDeviceArea(QSize area, double dpi);

    // Device pixels that one pixel of DrawWidth covers (1 on screen images).
    int pixelScale() const { return pixelScale_; }
    // The length of one pixel of DrawWidth on paper, as pixels per inch: a screen pixel
    // (96, the default) or a printer's dot (300 for the printed report's fine lines).
    void setPenPixelsPerInch(double pixelsPerInch);

    // Called after each drawing call, e.g. to repaint the widget that shows the image.
    void setChangedCallback(std::function<void()> f) { changed_ = std::move(f); }

    // On an image: keeps one painter open from call to call instead of opening one for
    // each (opening costs more than most calls draw). Each call still starts from a fresh
    // painter's composition mode and sets its own pen and brush, so the pixels are the same.
    // The owner ends the painter (endPainting) before the image is copied, replaced or
    // resized or shown.
    void keepPainterOpen(bool on);
    void endPainting();

    QFont qFont() const;

private:
    template <class Draw>
    void paint(Draw&& draw);
    void syncSize() const;
    QPen pen(Rgb color) const;
    void setRasterOp(QPainter& p) const;
    QPaintDevice* paintDevice() const;
    bool hasRasterOps() const;
    Rgb inkFor(Rgb pen) const;
    void drawBox(double x1, double y1, double x2, double y2, BoxKind kind, Rgb color);

    QImage* image_ = nullptr;
    QPainter* painter_ = nullptr;
    mutable UserScale scale_;
    int pixelScale_ = 1;
    double penDpi_ = 96;

    Rgb foreColor_{};
    Rgb backColor_ = kPaperWhite;
    int drawWidth_ = 1;
    LineStyle drawStyle_ = LineStyle::Solid;
    DrawMode drawMode_ = DrawMode::CopyPen;
    FontSpec font_;
    double currentX_ = 0, currentY_ = 0;
    std::function<void()> changed_;
    bool keepOpen_ = false;
    std::unique_ptr<QPainter> open_;  // the painter kept open on image_
};

}  // namespace ft
