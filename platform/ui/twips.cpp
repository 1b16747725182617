#include "platform/ui/twips.h"

#include <QWidget>
#include <cmath>

#include "platform/core/user_scale.h"

namespace ft {

int twipsToScreenPixels(double twips) { return static_cast<int>(std::lround(twipsToPixels(twips))); }

double screenPixelsToTwips(int pixels) { return pixelsToTwips(pixels); }

void placeInTwips(QWidget* widget, double left, double top, double width, double height) {
    if (!widget) return;
    widget->setGeometry(twipsToScreenPixels(left), twipsToScreenPixels(top), twipsToScreenPixels(width),
                        twipsToScreenPixels(height));
}

void resizeInTwips(QWidget* widget, double width, double height) {
    if (!widget) return;
    widget->resize(twipsToScreenPixels(width), twipsToScreenPixels(height));
}

TwipsRect twipsRectOf(const QWidget* widget) {
    if (!widget) return {};
    const QRect g = widget->geometry();
    return {screenPixelsToTwips(g.x()), screenPixelsToTwips(g.y()), screenPixelsToTwips(g.width()),
            screenPixelsToTwips(g.height())};
}

}  // namespace ft
