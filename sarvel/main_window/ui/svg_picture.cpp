/*
 * Shows one SVG in a widget filled with white, scaled to fit with its proportions kept, and
 * centred. Loading builds a QSvgRenderer and hands it to take, which keeps it only if it is valid.
 * A failed load therefore leaves the old picture and file name unchanged. A mouse press emits
 * clicked before the default press handling runs.
 */
#include "sarvel/main_window/ui/svg_picture.h"

#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace ft {

SvgPicture::SvgPicture(QWidget* parent) : QWidget(parent) {
    // Auto-fill with a white Window colour gives the margins around a centred picture a white
    // background.
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
}

SvgPicture::~SvgPicture() = default;

bool SvgPicture::take(std::unique_ptr<QSvgRenderer> renderer, const QString& file) {
    // An invalid renderer is not kept; the unique_ptr argument destroys it on return.
    if (!renderer->isValid()) return false;
    renderer_ = std::move(renderer);
    file_ = file;
    update();
    return true;
}

bool SvgPicture::loadFile(const QString& path) {
    // QSvgRenderer reports a missing file only as an invalid picture; check first so
    // that no stray warning goes to the console.
    if (!QFileInfo(path).isFile()) return false;
    return take(std::make_unique<QSvgRenderer>(path), path);
}

// A picture loaded from data has no file, so pictureFile becomes empty.
bool SvgPicture::loadData(const QByteArray& svg) { return take(std::make_unique<QSvgRenderer>(svg), QString()); }

bool SvgPicture::hasPicture() const { return renderer_ != nullptr; }

QSize SvgPicture::pictureSize() const { return renderer_ ? renderer_->defaultSize() : QSize(); }

void SvgPicture::paintEvent(QPaintEvent* /*event*/) {
    if (!renderer_) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QSizeF size = renderer_->defaultSize();
    // A picture with no size of its own fills the box. Example: a 200x100 picture in a 300x300 box
    // scales to 300x150 and is drawn at y 75.
    if (size.isEmpty()) size = rect().size();
    size.scale(rect().size(), Qt::KeepAspectRatio);
    // Centred in the box.
    const QRectF target((width() - size.width()) / 2.0, (height() - size.height()) / 2.0, size.width(),
                        size.height());
    renderer_->render(&p, target);
}

void SvgPicture::mousePressEvent(QMouseEvent* event) {
    emit clicked();
    // The base handler still runs after the signal.
    QWidget::mousePressEvent(event);
}

}  // namespace ft
