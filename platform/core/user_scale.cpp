/*
 * Maps between a box's user coordinates and its pixels. scale() is recomputed on every call from
 * either the stored user scale or the box's pixel size in twips, so a change of pixel size moves
 * every later conversion.
 */
#include "platform/core/user_scale.h"

#include <cmath>

namespace ft {

// At the default 96 dpi this is 1440 / 96 = 15 twips per pixel.
double twipsPerPixel(double dpi) { return kTwipsPerInch / (dpi > 0 ? dpi : kDefaultDpi); }
double twipsToPixels(double twips, double dpi) { return twips / twipsPerPixel(dpi); }
double pixelsToTwips(double pixels, double dpi) { return pixels * twipsPerPixel(dpi); }

UserScale::UserScale(double pixelWidth, double pixelHeight, double dpi)
    : pixelWidth_(pixelWidth), pixelHeight_(pixelHeight), dpi_(dpi > 0 ? dpi : kDefaultDpi) {}

bool UserScale::setScale(const ScaleRect& s) {
    // isfinite also rejects NaN, which would otherwise slip past the zero tests.
    const bool usable = std::isfinite(s.left) && std::isfinite(s.top) && std::isfinite(s.width) &&
                        std::isfinite(s.height) && s.width != 0 && s.height != 0;
    if (!usable) return false;
    user_ = s;
    userScale_ = true;
    return true;
}

void UserScale::resetScale() { userScale_ = false; }

ScaleRect UserScale::scale() const {
    if (userScale_) return user_;
    // Example: a 400 by 300 pixel box at 96 dpi gives 0, 0, 6000, 4500.
    return ScaleRect{0, 0, pixelsToTwips(pixelWidth_, dpi_), pixelsToTwips(pixelHeight_, dpi_)};
}

void UserScale::setPixelSize(double pixelWidth, double pixelHeight) {
    pixelWidth_ = pixelWidth;
    pixelHeight_ = pixelHeight;
}

// Pixels per unit; a box of zero size maps everything to its corner instead of
// dividing by zero.
double UserScale::toPixelX(double x) const {
    const ScaleRect s = scale();
    // Needed for the default scale of a zero-sized box; setScale never stores a zero width.
    if (s.width == 0) return 0;
    // Example: left 0, width 100, 400 pixels wide; x = 25 gives 100. A negative width mirrors the
    // result.
    return (x - s.left) / s.width * pixelWidth_;
}

double UserScale::toPixelY(double y) const {
    const ScaleRect s = scale();
    if (s.height == 0) return 0;
    // Example: top 100, height -100, 200 pixels high; y = 75 gives (75 - 100) / -100 * 200 = 50.
    return (y - s.top) / s.height * pixelHeight_;
}

double UserScale::toUserX(double px) const {
    const ScaleRect s = scale();
    // A box with no width sends every pixel to the left edge.
    if (pixelWidth_ == 0) return s.left;
    return s.left + px / pixelWidth_ * s.width;
}

double UserScale::toUserY(double py) const {
    const ScaleRect s = scale();
    if (pixelHeight_ == 0) return s.top;
    return s.top + py / pixelHeight_ * s.height;
}

double UserScale::xLengthToPixels(double dx) const {
    const ScaleRect s = scale();
    if (s.width == 0) return 0;
    // fabs keeps lengths positive under mirrored scales.
    return std::fabs(dx / s.width * pixelWidth_);
}

double UserScale::yLengthToPixels(double dy) const {
    const ScaleRect s = scale();
    if (s.height == 0) return 0;
    return std::fabs(dy / s.height * pixelHeight_);
}

double UserScale::pixelsToXLength(double px) const {
    if (pixelWidth_ == 0) return 0;
    return std::fabs(px / pixelWidth_ * scale().width);
}

double UserScale::pixelsToYLength(double py) const {
    if (pixelHeight_ == 0) return 0;
    return std::fabs(py / pixelHeight_ * scale().height);
}

}  // namespace ft
