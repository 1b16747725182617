#include "platform/ui/painter_surface.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/ui/qt_font.h"

namespace ft {

namespace {

// Lines of one DrawWidth pixel may be dotted; wider ones are always solid, as with the
// system's cosmetic pens. The dotted pattern is three pixels on, three off.
constexpr qreal kDotOn = 3, kDotOff = 3;
// Points farther out than this are clamped before rounding so that a wild value from a
// plot can never overflow the pixel integers.
constexpr double kFarPixel = 1.0e6;
constexpr double kScreenDpi = 96;

int roundPixel(double v) {
    if (!std::isfinite(v)) v = v > 0 ? kFarPixel : -kFarPixel;
    return static_cast<int>(std::floor(std::clamp(v, -kFarPixel, kFarPixel) + 0.5));
}

QPointF centreOf(QPoint p) { return {p.x() + 0.5, p.y() + 0.5}; }

// The colour a raster operation leaves on white paper, for devices without raster
// operations (printers, PDF).
Rgb onWhitePaper(DrawMode mode, Rgb pen) {
    const std::uint32_t notPen = ~pen.bgr & 0xFFFFFFu;
    switch (mode) {
        case DrawMode::NotCopyPen: return Rgb{notPen};
        case DrawMode::MergeNotPen: return Rgb{notPen | 0xFFFFFFu};
        case DrawMode::CopyPen: break;
    }
    return pen;
}

}  // namespace

QColor toQColor(Rgb c) { return QColor(c.red(), c.green(), c.blue()); }
Rgb fromQColor(const QColor& c) { return Rgb::fromRgb(c.red(), c.green(), c.blue()); }

PainterSurface::PainterSurface(QImage* image)
    : image_(image),
      scale_(image->width(), image->height(),
             image->logicalDpiX() > 0 ? image->logicalDpiX() : kDefaultDpi) {}

PainterSurface::PainterSurface(QPainter* painter, QSize area, double dpi)
    : painter_(painter), scale_(area.width(), area.height(), dpi) {
    setDeviceArea(area, dpi);
}

void PainterSurface::setDeviceArea(QSize area, double dpi) {
    UserScale next(area.width(), area.height(), dpi);
    if (scale_.hasUserScale()) next.setScale(scale_.scale());
    scale_ = next;
    pixelScale_ = std::max(1, roundPixel(scale_.dpi() / penDpi_));
}

void PainterSurface::setPenPixelsPerInch(double pixelsPerInch) {
    penDpi_ = pixelsPerInch > 0 ? pixelsPerInch : kScreenDpi;
    pixelScale_ = std::max(1, roundPixel(scale_.dpi() / penDpi_));
}

void PainterSurface::syncSize() const {
    if (!image_) return;
    if (scale_.pixelWidth() != image_->width() || scale_.pixelHeight() != image_->height())
        scale_.setPixelSize(image_->width(), image_->height());
}

const UserScale& PainterSurface::mapping() const {
    syncSize();
    return scale_;
}

void PainterSurface::setScale(const ScaleRect& s) {
    syncSize();
    scale_.setScale(s);
}

ScaleRect PainterSurface::scale() const { return mapping().scale(); }

void PainterSurface::resetScale() { scale_.resetScale(); }

QPoint PainterSurface::toDevice(double x, double y) const {
    const UserScale& m = mapping();
    return {roundPixel(m.toPixelX(x)), roundPixel(m.toPixelY(y))};
}

void PainterSurface::keepPainterOpen(bool on) {
    keepOpen_ = on;
    if (!on) endPainting();
}

void PainterSurface::endPainting() { open_.reset(); }

template <class Draw>
void PainterSurface::paint(Draw&& draw) {
    syncSize();
    if (image_) {
        if (image_->isNull()) return;
        if (keepOpen_) {
            if (!open_) {
                open_ = std::make_unique<QPainter>(image_);
                open_->setRenderHint(QPainter::Antialiasing, false);
            }
            // Where the call before left a raster operation: text and cls draw as copy pen.
            open_->setCompositionMode(QPainter::CompositionMode_SourceOver);
            draw(*open_);
        } else {
            QPainter p(image_);
            p.setRenderHint(QPainter::Antialiasing, false);
            draw(p);
        }
    } else if (painter_ && painter_->isActive()) {
        painter_->save();
        painter_->setRenderHint(QPainter::Antialiasing, false);
        draw(*painter_);
        painter_->restore();
    }
    if (changed_) changed_();
}

QPaintDevice* PainterSurface::paintDevice() const {
    if (image_) return image_;
    return painter_ ? painter_->device() : nullptr;
}

bool PainterSurface::hasRasterOps() const {
    if (image_) return true;
    // The PDF engine claims raster operations but cannot show them: only the raster
    // engine really combines pen and page.
    return painter_ && painter_->paintEngine() && painter_->paintEngine()->type() == QPaintEngine::Raster;
}

Rgb PainterSurface::inkFor(Rgb pen) const { return hasRasterOps() ? pen : onWhitePaper(drawMode_, pen); }

void PainterSurface::setRasterOp(QPainter& p) const {
    if (!hasRasterOps()) return;
    switch (drawMode_) {
        case DrawMode::CopyPen: p.setCompositionMode(QPainter::CompositionMode_SourceOver); break;
        case DrawMode::NotCopyPen: p.setCompositionMode(QPainter::RasterOp_NotSource); break;
        case DrawMode::MergeNotPen:
            p.setCompositionMode(QPainter::RasterOp_NotSourceOrDestination);
            break;
    }
}

QPen PainterSurface::pen(Rgb color) const {
    QPen result(toQColor(color));
    result.setWidth(drawWidth_ * pixelScale_);
    if (drawWidth_ == 1 && drawStyle_ == LineStyle::Dotted) {
        result.setDashPattern({kDotOn, kDotOff});
        // Square caps would lengthen the dots of a pen wider than one device pixel.
        if (pixelScale_ > 1) result.setCapStyle(Qt::FlatCap);
    } else if (drawWidth_ * pixelScale_ > 1) {
        result.setCapStyle(Qt::RoundCap);
        result.setJoinStyle(Qt::RoundJoin);
    }
    return result;
}

void PainterSurface::cls() {
    paint([this](QPainter& p) {
        const QSize area(static_cast<int>(scale_.pixelWidth()), static_cast<int>(scale_.pixelHeight()));
        p.fillRect(QRect(QPoint(0, 0), area), toQColor(backColor_));
    });
    const ScaleRect s = scale();
    currentX_ = s.left;
    currentY_ = s.top;
}

void PainterSurface::line(double x1, double y1, double x2, double y2, BoxKind kind, Rgb color) {
    drawBox(x1, y1, x2, y2, kind, color);
}

void PainterSurface::lineFore(double x1, double y1, double x2, double y2, BoxKind kind) {
    drawBox(x1, y1, x2, y2, kind, foreColor_);
}

void PainterSurface::drawBox(double x1, double y1, double x2, double y2, BoxKind kind, Rgb color) {
    const QPoint a = toDevice(x1, y1);
    const QPoint b = toDevice(x2, y2);
    const Rgb ink = inkFor(color);
    paint([&](QPainter& p) {
        setRasterOp(p);
        if (kind == BoxKind::FilledBox) {
            // Both corners belong to the box.
            const QRect r(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                          QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())));
            p.fillRect(r, toQColor(ink));
            return;
        }
        p.setPen(pen(ink));
        p.setBrush(Qt::NoBrush);
        if (kind == BoxKind::Box) {
            const QPointF corners[4] = {centreOf(a), QPointF(b.x() + 0.5, a.y() + 0.5), centreOf(b),
                                        QPointF(a.x() + 0.5, b.y() + 0.5)};
            p.drawPolygon(corners, 4);
        } else if (a == b) {
            p.drawPoint(centreOf(a));
        } else {
            p.drawLine(centreOf(a), centreOf(b));
        }
    });
}

void PainterSurface::circle(double x, double y, double radius, Rgb color) {
    const QPointF c = centreOf(toDevice(x, y));
    const double r = mapping().xLengthToPixels(radius);
    const Rgb ink = inkFor(color);
    paint([&](QPainter& p) {
        setRasterOp(p);
        p.setPen(pen(ink));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, r, r);
    });
}

void PainterSurface::arc(double x, double y, double radius, double start, double end) {
    constexpr double kTurn = 2 * std::numbers::pi;
    const QPointF c = centreOf(toDevice(x, y));
    const double r = mapping().xLengthToPixels(radius);
    // Counter-clockwise as the user sees it, whatever the direction of the scale's axes;
    // an end below the start goes on through angle 0.
    double span = std::fmod(end - start, kTurn);
    if (span <= 0) span += kTurn;
    constexpr double kSixteenthsPerRadian = 16 * 180 / std::numbers::pi;
    const int a16 = roundPixel(start * kSixteenthsPerRadian);
    const int span16 = roundPixel(span * kSixteenthsPerRadian);
    const Rgb ink = inkFor(foreColor_);
    paint([&](QPainter& p) {
        setRasterOp(p);
        p.setPen(pen(ink));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), a16, span16);
    });
}

void PainterSurface::pset(double x, double y) {
    const QPoint at = toDevice(x, y);
    const int w = drawWidth_ * pixelScale_;
    // The pixels whose centres lie within half the width of the point's centre: the
    // centre of the pixel for odd widths, its top-left corner for even ones.
    const double half = w / 2.0;
    const double cx = (w % 2 == 1) ? at.x() + 0.5 : at.x();
    const double cy = (w % 2 == 1) ? at.y() + 0.5 : at.y();
    const int reach = w / 2 + 1;
    const Rgb ink = inkFor(foreColor_);
    if (!hasRasterOps()) {
        // Paper takes a round dot; many one-pixel strips would print as hairlines.
        paint([&](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(toQColor(ink));
            p.drawEllipse(QPointF(cx, cy), half, half);
        });
        return;
    }
    paint([&](QPainter& p) {
        setRasterOp(p);
        for (int j = at.y() - reach; j <= at.y() + reach; ++j) {
            const double dy = j + 0.5 - cy;
            int first = 0, last = -1;
            for (int i = at.x() - reach; i <= at.x() + reach; ++i) {
                const double dx = i + 0.5 - cx;
                if (dx * dx + dy * dy <= half * half) {
                    if (last < first) first = i;
                    last = i;
                }
            }
            if (last >= first) p.fillRect(QRect(first, j, last - first + 1, 1), toQColor(ink));
        }
    });
}

void PainterSurface::setCurrentXY(double x, double y) {
    currentX_ = x;
    currentY_ = y;
}

QFont PainterSurface::qFont() const { return qFontOf(font_); }

double PainterSurface::textWidth(const std::string& text) const {
    QPaintDevice* device = paintDevice();
    if (!device) return 0;
    const QFontMetricsF fm(qFont(), device);
    return mapping().pixelsToXLength(fm.horizontalAdvance(QString::fromStdString(text)));
}

double PainterSurface::textHeight() const {
    QPaintDevice* device = paintDevice();
    if (!device) return 0;
    const QFontMetricsF fm(qFont(), device);
    return mapping().pixelsToYLength(fm.height());
}

void PainterSurface::printInline(const std::string& text) {
    const QString q = QString::fromStdString(text);
    const QPoint at = toDevice(currentX_, currentY_);
    double advance = 0;
    paint([&](QPainter& p) {
        p.setFont(qFont());
        const QFontMetricsF fm(p.font(), p.device());
        advance = fm.horizontalAdvance(q);
        p.setPen(toQColor(foreColor_));
        p.drawText(QPointF(at.x(), at.y() + fm.ascent()), q);
    });
    const UserScale& m = mapping();
    currentX_ = m.toUserX(m.toPixelX(currentX_) + advance);
}

void PainterSurface::printText(const std::string& text) {
    printInline(text);
    const UserScale& m = mapping();
    QPaintDevice* device = paintDevice();
    const double lineHeight = device ? QFontMetricsF(qFont(), device).height() : 0;
    currentX_ = m.scale().left;
    currentY_ = m.toUserY(m.toPixelY(currentY_) + lineHeight);
}

}  // namespace ft
