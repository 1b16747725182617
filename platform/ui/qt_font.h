#pragma once
// The Qt font of a font description.
#include <QFont>

#include "platform/core/surface.h"

namespace ft {

QFont qFontOf(const FontSpec& font);

}  // namespace ft
