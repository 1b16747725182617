#include "statistics/ui/frm_accu.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "platform/ui/picture_box.h"
#include "platform/ui/twips.h"
#include "statistics/core/accumulation_geometry.h"

namespace ft {

namespace {

TextSize labelSize(const QLabel* l) {
    const TwipsRect r = twipsRectOf(l);
    return {r.width, r.height};
}

void placeLabel(QLabel* l, const AccuLabel& a) {
    l->setText(QString::fromStdString(a.text));
    const TwipsRect r = twipsRectOf(l);
    placeInTwips(l, a.left, a.top, r.width, r.height);
}

}  // namespace

FrmAccu::FrmAccu(SarvelContext& ctx, QWidget* parent) : QWidget(parent, Qt::Window), ctx_(ctx) {
    controls_.build(this, accumulationDesign());
    for (const char* name : {"lblAccu1", "lblAccu2", "lblAccu3"})
        controls_.label(name)->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    connect(controls_.button("cmdClose"), &QPushButton::clicked, this, &FrmAccu::cmdClose_Click);
    connect(picture(), &PictureBox::mouseDown, this, &FrmAccu::pictAccu_MouseDown);
}

void FrmAccu::Form_Activate() {
    Adatok1& d = ctx_.state;
    PictureBox* box = picture();
    box->cls();
    const AccuSeries series = accumulationSeries(d, d.chi);
    const double scale = d.accu.Accu_Scale;
    drawAccumulation(*box, accumulationPlot(series, scale));

    const TwipsRect r = twipsRectOf(box);
    QLabel* l1 = controls_.label("lblAccu1");
    QLabel* l2 = controls_.label("lblAccu2");
    QLabel* l3 = controls_.label("lblAccu3");
    const AccuLabels labels = accumulationLabels(series, scale, {r.left, r.top, r.width, r.height}, labelSize(l1),
                                                 labelSize(l2), labelSize(l3));
    placeLabel(l1, labels.lblAccu1);
    placeLabel(l2, labels.lblAccu2);
    placeLabel(l3, labels.lblAccu3);
}

void FrmAccu::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

void FrmAccu::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) Form_Activate();
}

void FrmAccu::pictAccu_MouseDown(int button, int /*shift*/, double /*x*/, double /*y*/) {
    if (button != kRightButton) return;
    Adatok1& d = ctx_.state;
    const MessageRequest ask{accuScaleQuestion(d.accu.Accu_Scale), std::string(kAccuScaleTitle), MsgIcon::None,
                             MsgButtons::YesNo, 1};
    if (ctx_.services.messages.show(ask) != MsgAnswer::Yes) return;
    d.accu.Accu_Scale = switchedAccuScale(d.accu.Accu_Scale);
    // Unloaded and shown again: the new window draws with the new scale.
    SarvelContext& ctx = ctx_;
    unloadWindow(ctx, this);
    ctx.windows.window("frmAccu").show();
}

void FrmAccu::cmdClose_Click() { unloadWindow(ctx_, this); }

}  // namespace ft
