#include "platform/ui/picture_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <cmath>

namespace ft {

namespace {

constexpr int kBorderPixels = 2;

int roundToInt(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

int mouseButtonCode(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton: return kLeftButton;
        case Qt::RightButton: return kRightButton;
        case Qt::MiddleButton: return kMiddleButton;
        default: return 0;
    }
}

int shiftCode(Qt::KeyboardModifiers m) {
    int code = 0;
    if (m & Qt::ShiftModifier) code |= kShiftKey;
    if (m & Qt::ControlModifier) code |= kCtrlKey;
    if (m & Qt::AltModifier) code |= kAltKey;
    return code;
}

PictureBox::PictureBox(QWidget* parent) : QFrame(parent), surface_(&image_) {
    setFrameStyle(QFrame::NoFrame);
    setAttribute(Qt::WA_OpaquePaintEvent);
    // A disabled box only stops answering the mouse: its labels keep their colours.
    QPalette pal = palette();
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(QPalette::Disabled, role, pal.color(QPalette::Active, role));
    setPalette(pal);
    surface_.keepPainterOpen(true);
    surface_.setChangedCallback([this] {
        if (repaintPending_) return;
        repaintPending_ = true;
        update();
    });
}

void PictureBox::setBorder(bool on) {
    if (on) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(kBorderPixels);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
    ensureImage();
    update();
}

QSize PictureBox::drawingSize() const { return contentsRect().size().expandedTo(QSize(0, 0)); }

void PictureBox::ensureImage() const {
    const QSize want = drawingSize();
    if (image_.size() == want) return;
    surface_.endPainting();
    QImage grown;
    if (!want.isEmpty()) {
        grown = QImage(want, QImage::Format_RGB32);
        grown.fill(toQColor(surface_.backColor()));
        if (!image_.isNull()) {
            QPainter p(&grown);
            p.drawImage(0, 0, image_);
        }
    }
    image_ = grown;
}

QImage PictureBox::image() const {
    ensureImage();
    surface_.endPainting();  // the copy must not follow later drawing
    return image_;
}

void PictureBox::setScale(const ScaleRect& s) {
    ensureImage();
    surface_.setScale(s);
}

ScaleRect PictureBox::scale() const {
    ensureImage();
    return surface_.scale();
}

void PictureBox::resetScale() { surface_.resetScale(); }

void PictureBox::cls() {
    ensureImage();
    surface_.cls();
    if (picture_.isNull()) return;
    surface_.endPainting();
    QPainter p(&image_);
    p.drawImage(0, 0, picture_);
    update();
}

void PictureBox::setPicture(const QImage& picture) {
    picture_ = picture;
    cls();
}

void PictureBox::line(double x1, double y1, double x2, double y2, BoxKind kind, Rgb color) {
    ensureImage();
    surface_.line(x1, y1, x2, y2, kind, color);
}

void PictureBox::lineFore(double x1, double y1, double x2, double y2, BoxKind kind) {
    ensureImage();
    surface_.lineFore(x1, y1, x2, y2, kind);
}

void PictureBox::circle(double x, double y, double radius, Rgb color) {
    ensureImage();
    surface_.circle(x, y, radius, color);
}

void PictureBox::arc(double x, double y, double radius, double start, double end) {
    ensureImage();
    surface_.arc(x, y, radius, start, end);
}

void PictureBox::pset(double x, double y) {
    ensureImage();
    surface_.pset(x, y);
}

void PictureBox::printText(const std::string& text) {
    ensureImage();
    surface_.printText(text);
}

void PictureBox::setBackColor(Rgb c) {
    surface_.setBackColor(c);
    cls();
}

void PictureBox::placeLabel(QWidget* label, double left, double top, double width, double height) {
    if (!label) return;
    ensureImage();
    if (label->parentWidget() != this) {
        const bool hidden = label->isHidden();
        label->setParent(this);
        label->setVisible(!hidden);
    }
    const UserScale& m = surface_.mapping();
    const QPoint origin = contentsRect().topLeft();
    label->setGeometry(origin.x() + roundToInt(m.toPixelX(left)), origin.y() + roundToInt(m.toPixelY(top)),
                       roundToInt(m.xLengthToPixels(width)), roundToInt(m.yLengthToPixels(height)));
}

ScaleRect PictureBox::labelPlace(const QWidget* label) const {
    ensureImage();
    const UserScale& m = surface_.mapping();
    const QRect g = label->geometry().translated(-contentsRect().topLeft());
    return {m.toUserX(g.x()), m.toUserY(g.y()), m.pixelsToXLength(g.width()), m.pixelsToYLength(g.height())};
}

PixelPoint PictureBox::toUser(QPointF widgetPos) const {
    ensureImage();
    const QPointF p = widgetPos - contentsRect().topLeft();
    return surface_.mapping().toUser(std::floor(p.x()), std::floor(p.y()));
}

QPoint PictureBox::toWidget(double x, double y) const {
    ensureImage();
    return surface_.toDevice(x, y) + contentsRect().topLeft();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    repaintPending_ = false;
    QFrame::paintEvent(event);
    ensureImage();
    surface_.endPainting();
    QPainter p(this);
    p.drawImage(contentsRect().topLeft(), image_);
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    ensureImage();
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    const int button = mouseButtonCode(event->button());
    // A click on a visible child (a label on the plot) is not a click on the box.
    const QWidget* child = childAt(event->position().toPoint());
    if (button == 0 || (child && child->isEnabled())) {
        event->ignore();
        return;
    }
    const PixelPoint at = toUser(event->position());
    event->accept();
    emit mouseDown(button, shiftCode(event->modifiers()), at.x, at.y);
}

}  // namespace ft
