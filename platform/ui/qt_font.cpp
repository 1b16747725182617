#include "platform/ui/qt_font.h"

#include "platform/core/text_metrics.h"

namespace ft {

QFont qFontOf(const FontSpec& font) {
    // No name: the system's dialog face.
    QFont f = font.name.empty() ? QFont() : QFont(QString::fromStdString(font.name));
    f.setPointSizeF(fontPoints(font));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

}  // namespace ft
