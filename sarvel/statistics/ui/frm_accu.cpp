#include "sarvel/statistics/ui/frm_accu.h"

#include <QEvent>
#include <QPushButton>
#include <QShowEvent>

#include "platform/ui/control_events.h"
#include "platform/ui/picture_box.h"
#include "sarvel/statistics/core/frm_accu_design.h"
#include "sarvel/statistics/core/statistics_handlers.h"

namespace ft {

FrmAccu::FrmAccu(SarvelContext& ctx, QWidget* parent) : StatisticsWindow(ctx, frmAccuDesign(), parent) {
    onClick(designed<QPushButton>("cmdClose"), [this] { cmdClose_Click(); });
    connect(picture(), &PictureBox::mouseDown, this, [this](int button, int, double, double) { pictAccu_MouseDown(button); });
}

void FrmAccu::Form_Activate() { frmAccu::Form_Activate(ctx_.state, port()); }

void FrmAccu::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

// Shown by a command: drawn at once, also where the window system does not activate it.
void FrmAccu::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) Form_Activate();
}

void FrmAccu::pictAccu_MouseDown(int button) {
    if (!frmAccu::pictAccu_MouseDown(ctx_.state, port(), button)) return;
    // Unloaded and shown again: the new window draws with the new scale.
    SarvelContext& ctx = ctx_;
    unload();
    ctx.windows.window("frmAccu").show();
}

void FrmAccu::cmdClose_Click() { unload(); }

}  // namespace ft
