#include "platform/ui/picture_file.h"

#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace ft {

bool showPictureFile(QLabel& image, const QString& path) {
    // A missing file is only an invalid picture to the renderer; asking first keeps its
    // warning off the console.
    if (!QFileInfo(path).isFile()) return false;
    QSvgRenderer svg(path);
    if (!svg.isValid() || svg.defaultSize().isEmpty()) return false;
    const qreal ratio = image.devicePixelRatioF();
    QPixmap pixmap(svg.defaultSize() * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::white);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p, QRectF(QPointF(0, 0), QSizeF(svg.defaultSize())));
    p.end();
    image.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    image.setPixmap(pixmap);
    return true;
}

}  // namespace ft
