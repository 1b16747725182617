#pragma once
// The two drawn controls of design tables: a straight line between two points of its
// container, and a filled square (the legends of the main window). Each is a small
// widget over the line's or square's bounding box that lets the mouse through.
#include <QColor>
#include <QLineF>
#include <QWidget>

namespace ft {

class LineControl : public QWidget {
    Q_OBJECT
public:
    // x1, y1, x2, y2 in pixels of the parent.
    LineControl(QWidget* parent, QLineF line, QColor color, int width);
    QLineF line() const { return line_; }
    QColor color() const { return color_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLineF line_;
    QColor color_;
    int width_;
};

class ShapeControl : public QWidget {
    Q_OBJECT
public:
    ShapeControl(QWidget* parent, QColor fill);
    QColor fill() const { return fill_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
};

}  // namespace ft
