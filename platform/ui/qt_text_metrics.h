#pragma once
// Text sizes as Qt lays a text out in a real font, on the screen or on a paint device
// such as a printer.
#include "platform/core/text_metrics.h"

class QPaintDevice;

namespace ft {

class QtTextMetrics : public TextMetrics {
public:
    // Measured for the device (at its logical resolution), or for the screen without one.
    explicit QtTextMetrics(const QPaintDevice* device = nullptr);
    TextSize size(const std::string& text, const FontSpec& font) const override;

private:
    const QPaintDevice* device_;
};

}  // namespace ft
