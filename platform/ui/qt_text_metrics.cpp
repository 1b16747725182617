#include "platform/ui/qt_text_metrics.h"

#include <QFontMetricsF>
#include <QPaintDevice>

#include "platform/core/user_scale.h"
#include "platform/ui/qt_font.h"

namespace ft {

QtTextMetrics::QtTextMetrics(const QPaintDevice* device) : device_(device) {}

TextSize QtTextMetrics::size(const std::string& text, const FontSpec& font) const {
    const QString q = QString::fromStdString(text);
    if (device_) {
        const QFontMetricsF fm(qFontOf(font), device_);
        return {pixelsToTwips(fm.horizontalAdvance(q), device_->logicalDpiX()),
                pixelsToTwips(fm.height(), device_->logicalDpiY())};
    }
    // The screen, at the resolution window sizes in twips assume.
    const QFontMetricsF fm(qFontOf(font));
    return {pixelsToTwips(fm.horizontalAdvance(q)), pixelsToTwips(fm.height())};
}

}  // namespace ft
