#include "main_window/ui/plot_events.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <cmath>
#include <functional>

#include "common/ui/frm_second.h"
#include "main_window/core/combine_files_menu.h"
#include "main_window/core/length_histogram.h"
#include "main_window/core/radial_plot.h"
#include "main_window/core/xy_pick.h"
#include "main_window/ui/frm_main.h"
#include "platform/core/element_name.h"
#include "platform/ui/picture_box.h"

namespace ft {

namespace {

// A left click on a label (a label has no click signal of its own).
class LabelClick : public QObject {
public:
    LabelClick(QObject* parent, std::function<void()> onClick) : QObject(parent), onClick_(std::move(onClick)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonRelease &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            onClick_();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> onClick_;
};

void onLabelClick(QWidget* label, std::function<void()> onClick) {
    if (label) label->installEventFilter(new LabelClick(label, std::move(onClick)));
}

}  // namespace

BoxExtent labelExtentInBox(const QLabel& label, const PictureBox& box) {
    const QSize px = box.drawingSize();
    if (px.width() <= 0 || px.height() <= 0) return {};
    const ScaleRect s = box.scale();
    const QSize text = label.sizeHint();
    return {text.width() * std::fabs(s.width) / px.width(), text.height() * std::fabs(s.height) / px.height()};
}

QLabel* loadLabelElement(ControlArray<QLabel>& array, int index) {
    if (QLabel* existing = array.get(index)) return existing;
    const auto indexes = array.indexes();
    if (indexes.empty()) return nullptr;
    const QLabel& first = array[indexes.front()];
    auto* l = new QLabel(first.parentWidget());
    l->setTextFormat(first.textFormat());
    l->setFont(first.font());
    l->setPalette(first.palette());
    l->setAutoFillBackground(first.autoFillBackground());
    l->setAlignment(first.alignment());
    l->setFrameStyle(first.frameStyle());
    l->setCursor(first.cursor());
    l->hide();
    return array.adopt(index, l);
}

void unloadLabelElement(ControlArray<QLabel>& array, int index) {
    // The label is deleted later; a new element of the same name may come first.
    if (QLabel* l = array.get(index)) l->setObjectName(QString());
    array.remove(index);
}

void connectPlotEvents(FrmMainWindow& w, SarvelContext& ctx) {
    MainWindowPort& port = w;
    if (PictureBox* xy = w.pictureBox("pictXY"))
        QObject::connect(xy, &PictureBox::mouseDown, &w, [&ctx, &port](int button, int, double x, double y) {
            pictXY_MouseDown(ctx.state, port, button, x, y);
        });
    if (PictureBox* rad = w.pictureBox("pictRAD"))
        QObject::connect(rad, &PictureBox::mouseDown, &w,
                         [&port](int button, int, double, double) { pictRAD_MouseDown(port, button); });
    if (PictureBox* len = w.pictureBox("pictLen"))
        QObject::connect(len, &PictureBox::mouseDown, &w, [&ctx, &port](int button, int, double, double) {
            pictLen_MouseDown(ctx.state, port, button);
        });
    onLabelClick(w.control("lblX"), [&port] { startXYAxisEntry(port, XYAxis::Horizontal); });
    onLabelClick(w.control("lblY"), [&port] { startXYAxisEntry(port, XYAxis::Vertical); });
    for (auto [name, axis] : {std::pair{"txtXMaxInp", XYAxis::Horizontal}, std::pair{"txtYMaxInp", XYAxis::Vertical}}) {
        auto* box = qobject_cast<QLineEdit*>(w.control(name));
        if (!box) continue;
        const XYAxis a = axis;
        QObject::connect(box, &QLineEdit::returnPressed, &w,
                         [&port, box, a] { finishXYAxisEntry(port, a, box->text().toStdString()); });
    }
}

void compareItemClicked(SarvelContext& ctx, MenuContext& c, int index) {
    mnuCompareItem_Click(c, index, [&ctx] { ctx.windows.get<FrmSecond>("frmSecond").showForComparison(); });
}

// ---- The main window's port for these plots ------------------------------------------

BoxExtent FrmMainWindow::labelSizeInBox(const std::string& labelName, const std::string& box) const {
    const QLabel* l = label(labelName);
    const PictureBox* b = pictureBox(box);
    return l && b ? labelExtentInBox(*l, *b) : BoxExtent{};
}

void FrmMainWindow::loadControl(const std::string& element) {
    const auto [base, index] = splitElementName(element);
    if (index >= 0) loadLabelElement(labelArray(base), index);
}

void FrmMainWindow::unloadControl(const std::string& element) {
    const auto [base, index] = splitElementName(element);
    if (index < 0) return;
    // Only elements made at run time; the designed ones stay.
    if (controls_.count(element)) return;
    unloadLabelElement(labelArray(base), index);
}

void FrmMainWindow::setFocus(const std::string& name) {
    if (QWidget* c = control(name)) c->setFocus();
}

}  // namespace ft
