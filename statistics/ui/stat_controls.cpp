/*
 * Turns a window's design table into live widgets. Build sets up the window, then creates each
 * control according to its kind, sizes and places it in twips, and stores it in a map under its
 * name. The lookups read that map. A control that names a parent must come after that parent in
 * the table. The typed lookups return null for an unknown name and also for a control of another
 * class.
 */
#include "statistics/ui/stat_controls.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>

#include "platform/core/color.h"
#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"

namespace ft {

namespace {

// The colour is copied channel by channel, and no alpha is set.
QColor qColor(Rgb c) { return QColor(c.red(), c.green(), c.blue()); }

// A line of the design: drawn by a transparent child over its bounding box.
class LineWidget : public QWidget {
public:
    // In a line's design row, left and top hold the first end point and width and height hold the
    // second, all in twips.
    LineWidget(QWidget* parent, const StatControl& d) : QWidget(parent), colour_(qColor(QBColor(d.colour))), width_(d.lineWidth) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        const int x1 = twipsToScreenPixels(d.left), y1 = twipsToScreenPixels(d.top);
        const int x2 = twipsToScreenPixels(d.width), y2 = twipsToScreenPixels(d.height);
        // The box is padded by the pen width so a thick stroke is not clipped at the ends. The
        // extra 1 covers both end pixels. For example, with x1 = 10, x2 = 30 and width 2, the box
        // starts at 8 and is 20 + 4 + 1 = 25 wide.
        const int pad = width_;
        setGeometry(std::min(x1, x2) - pad, std::min(y1, y2) - pad, std::abs(x2 - x1) + 2 * pad + 1,
                    std::abs(y2 - y1) + 2 * pad + 1);
        // The end points are converted to the widget's own coordinates. In the example above, x1 =
        // 10 becomes 10 − 8 = 2.
        from_ = QPoint(x1, y1) - geometry().topLeft();
        to_ = QPoint(x2, y2) - geometry().topLeft();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(colour_, width_));
        p.drawLine(from_, to_);
    }

private:
    QColor colour_;
    int width_;
    QPoint from_, to_;
};

// A shape of the design: a box filled in its colour, or an outline without one.
class ShapeWidget : public QWidget {
public:
    ShapeWidget(QWidget* parent, int colour) : QWidget(parent), colour_(colour) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(Qt::black, 1));
        // A negative colour leaves the brush empty, so only the outline is drawn.
        if (colour_ >= 0) p.setBrush(qColor(QBColor(colour_)));
        // The rectangle is shrunk by one pixel so its right and bottom edges of the 1-pixel pen
        // fall inside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    int colour_;
};

}  // namespace

void StatControls::build(QWidget* window, const StatWindowDesign& design) {
    window->setObjectName(QString::fromStdString(design.name));
    // The close box unloads the window, as its Close button does.
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(QString::fromStdString(design.caption));
    window->setAutoFillBackground(true);
    QPalette pal = window->palette();
    pal.setColor(QPalette::Window, Qt::white);
    window->setPalette(pal);
    resizeInTwips(window, design.clientWidth, design.clientHeight);
    // The places are laid out for the programs' small dialog font, as narrow as this.
    QFont small("Arial");
    small.setPointSizeF(7.5);
    window->setFont(small);

    for (const StatControl& d : design.controls) {
        // The at() call throws std::out_of_range if the parent's name has not been built yet.
        // Because of this, the table must list each container before anything it holds.
        QWidget* parent = d.parent.empty() ? window : controls_.at(d.parent);
        QWidget* w = nullptr;
        const QString caption = QString::fromStdString(d.caption);
        switch (d.kind) {
            case StatControlKind::Label: {
                auto* l = new QLabel(caption, parent);
                l->setTextFormat(Qt::PlainText);
                l->setWordWrap(d.wordWrap);
                w = l;
                break;
            }
            case StatControlKind::Frame: {
                auto* f = new QFrame(parent);
                f->setFrameStyle(QFrame::Box | QFrame::Sunken);
                w = f;
                break;
            }
            case StatControlKind::TextBox: w = new QLineEdit(parent); break;
            case StatControlKind::Button: w = new QPushButton(caption, parent); break;
            case StatControlKind::Grid: w = new QTableWidget(parent); break;
            case StatControlKind::Picture: {
                auto* box = new PictureBox(parent);
                box->setBackColor(Rgb::fromRgb(255, 255, 255));
                w = box;
                break;
            }
            case StatControlKind::Shape: w = new ShapeWidget(parent, d.colour); break;
            case StatControlKind::Line: w = new LineWidget(parent, d); break;
        }
        w->setObjectName(QString::fromStdString(d.name));
        // A LineWidget has already set its own geometry from its end points, and placing it here
        // would overwrite that.
        if (d.kind != StatControlKind::Line) placeInTwips(w, d.left, d.top, d.width, d.height);
        w->setVisible(d.visible);
        // If a name appears twice, the later control replaces the earlier one in the map, but the
        // earlier widget stays on the window as a child.
        controls_[d.name] = w;
    }
}

QWidget* StatControls::control(const std::string& name) const {
    const auto it = controls_.find(name);
    // An unknown name gives nullptr instead of throwing.
    return it == controls_.end() ? nullptr : it->second;
}
// qobject_cast turns a control of another class into nullptr, so a caller gets null both for a
// wrong kind and for a missing name.
QLabel* StatControls::label(const std::string& name) const { return qobject_cast<QLabel*>(control(name)); }
QLineEdit* StatControls::textBox(const std::string& name) const { return qobject_cast<QLineEdit*>(control(name)); }
QPushButton* StatControls::button(const std::string& name) const { return qobject_cast<QPushButton*>(control(name)); }
PictureBox* StatControls::picture(const std::string& name) const { return qobject_cast<PictureBox*>(control(name)); }

}  // namespace ft
