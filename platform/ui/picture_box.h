#pragma once
// A picture box: a drawing surface on a window. Everything drawn goes into a
// persistent back-store image, so a covered or repainted box keeps its drawing; the
// paint event only copies the image. Mouse-down positions and child labels use the
// box's user scale.
#include <QFrame>
#include <QImage>

#include "platform/core/surface.h"
#include "platform/ui/painter_surface.h"

namespace ft {

// Mouse buttons and shift states as the mouse-down handlers receive them.
enum MouseButtonCode { kLeftButton = 1, kRightButton = 2, kMiddleButton = 4 };
enum ShiftCode { kShiftKey = 1, kCtrlKey = 2, kAltKey = 4 };
int mouseButtonCode(Qt::MouseButton b);
int shiftCode(Qt::KeyboardModifiers m);

class PictureBox : public QFrame, public Surface {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    // A border takes two pixels on each side from the drawing area, as a sunken
    // 3-D border does.
    void setBorder(bool on);

    // Surface
    void setScale(const ScaleRect& s) override;
    ScaleRect scale() const override;
    void resetScale() override;
    void cls() override;
    void line(double x1, double y1, double x2, double y2, BoxKind kind, Rgb color) override;
    void lineFore(double x1, double y1, double x2, double y2, BoxKind kind) override;
    void circle(double x, double y, double radius, Rgb color) override;
    void arc(double x, double y, double radius, double start, double end) override;
    void pset(double x, double y) override;
    double textWidth(const std::string& text) const override { return surface_.textWidth(text); }
    void setForeColor(Rgb c) override { surface_.setForeColor(c); }
    Rgb foreColor() const override { return surface_.foreColor(); }
    void setDrawWidth(int pixels) override { surface_.setDrawWidth(pixels); }
    int drawWidth() const override { return surface_.drawWidth(); }
    void setDrawStyle(LineStyle s) override { surface_.setDrawStyle(s); }
    LineStyle drawStyle() const override { return surface_.drawStyle(); }
    void setDrawMode(DrawMode m) override { surface_.setDrawMode(m); }
    DrawMode drawMode() const override { return surface_.drawMode(); }
    void setFont(const FontSpec& f) override { surface_.setFont(f); }
    void setCurrentXY(double x, double y) override { surface_.setCurrentXY(x, y); }
    void printText(const std::string& text) override;

    // Setting the background colour also clears the box.
    void setBackColor(Rgb c);
    // A fixed picture under the drawing, from the top left corner of the drawing area;
    // every clearing of the box restores it.
    void setPicture(const QImage& picture);
    Rgb backColor() const { return surface_.backColor(); }

    // Places a child label (or any child widget) in user units. left and top are the
    // user coordinates of the label's left and upper edges; width and height are
    // positive extents to the right and downwards on the screen, whichever way the
    // scale's axes point. A widget that is not yet a child becomes one and keeps its
    // shown or hidden state.
    void placeLabel(QWidget* label, double left, double top, double width, double height);
    // A child's place in the same terms.
    ScaleRect labelPlace(const QWidget* label) const;

    // User point of a position in widget coordinates (frame included), and back.
    PixelPoint toUser(QPointF widgetPos) const;
    QPoint toWidget(double x, double y) const;

    // The drawing as it stands (a copy; later drawing does not change it).
    QImage image() const;
    QSize drawingSize() const;
    PainterSurface& surface() { return surface_; }

signals:
    // button 1 left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt; x, y in user units.
    void mouseDown(int button, int shift, double x, double y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    // Follows the widget's size before every use; the drawing keeps its top-left part.
    void ensureImage() const;

    mutable QImage image_;
    QImage picture_;  // the fixed picture under the drawing
    mutable PainterSurface surface_;  // keeps a painter open on image_ between drawing calls
    bool repaintPending_ = false;     // one repaint serves every drawing call before it
};

}  // namespace ft
