#include "platform/ui/drawn_controls.h"

#include <QPainter>
#include <cmath>

namespace ft {

LineControl::LineControl(QWidget* parent, QLineF line, QColor color, int width)
    : QWidget(parent), line_(line), color_(color), width_(width) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const int pad = (width + 1) / 2;
    const QRect box = QRectF(line.p1(), line.p2()).normalized().toAlignedRect().adjusted(-pad, -pad, pad + 1, pad + 1);
    setGeometry(box);
}

void LineControl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(color_, width_, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(line_.translated(-QPointF(pos())));
}

ShapeControl::ShapeControl(QWidget* parent, QColor fill) : QWidget(parent), fill_(fill) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeControl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), fill_);
    p.setPen(QPen(fill_.darker(150), 1));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace ft
