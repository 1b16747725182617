#pragma once
// The mapping of a box's user scale to its device pixels. x runs from left at the
// left edge to left + width at the right edge, y from top at the top edge to
// top + height at the bottom edge: a negative height makes y grow upwards, a negative
// width mirrors x. Without a user scale the unit is the twip, origin top left.
#include "platform/core/surface.h"

namespace ft {

inline constexpr double kTwipsPerInch = 1440;
inline constexpr double kDefaultDpi = 96;  // screen pixels per inch: 15 twips per pixel

// A dpi of 0 or less counts as kDefaultDpi.
double twipsPerPixel(double dpi = kDefaultDpi);
double twipsToPixels(double twips, double dpi = kDefaultDpi);
double pixelsToTwips(double pixels, double dpi = kDefaultDpi);

struct PixelPoint {
    double x = 0, y = 0;
    bool operator==(const PixelPoint&) const = default;
};

class UserScale {
public:
    // A box of the given inner size in pixels (0,0 is the top-left corner, width,height
    // the bottom-right one), in twips until a user scale is set.
    UserScale(double pixelWidth, double pixelHeight, double dpi = kDefaultDpi);

    // Sets a user scale; a zero or non-finite width or height is refused (false) and
    // leaves the scale as it was.
    bool setScale(const ScaleRect& s);
    void resetScale();
    bool hasUserScale() const { return userScale_; }
    // The scale in force: the user scale, or the box in twips from the top left.
    ScaleRect scale() const;

    // A new box size; the user scale keeps its values and stretches with the box.
    void setPixelSize(double pixelWidth, double pixelHeight);
    double pixelWidth() const { return pixelWidth_; }
    double pixelHeight() const { return pixelHeight_; }
    double dpi() const { return dpi_; }

    double toPixelX(double x) const;
    double toPixelY(double y) const;
    PixelPoint toPixel(double x, double y) const { return {toPixelX(x), toPixelY(y)}; }
    // Back from pixels to the scale in force, e.g. for a mouse-down position.
    double toUserX(double px) const;
    double toUserY(double py) const;
    PixelPoint toUser(double px, double py) const { return {toUserX(px), toUserY(py)}; }

    // Lengths (a circle's radius in x units, a label's height), always positive.
    double xLengthToPixels(double dx) const;
    double yLengthToPixels(double dy) const;
    double pixelsToXLength(double px) const;
    double pixelsToYLength(double py) const;

private:
    double pixelWidth_;
    double pixelHeight_;
    double dpi_;
    bool userScale_ = false;
    ScaleRect user_;
};

}  // namespace ft
