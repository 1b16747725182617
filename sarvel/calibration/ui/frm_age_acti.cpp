/*
 * Builds the activation-method age window as a Qt widget from frmAgeActiDesign. Its four buttons
 * are wired to handlers in frmAge_Acti that act through port_. Form_Activate refreshes lambda F
 * from the settings when activation changes and when code shows the window.
 */
#include "sarvel/calibration/ui/frm_age_acti.h"

#include <QEvent>
#include <QPushButton>
#include <QShowEvent>

#include "sarvel/calibration/core/age_acti_handlers.h"
#include "sarvel/calibration/core/frm_age_acti_design.h"
#include "platform/ui/control_events.h"
#include "platform/ui/design_controls.h"

namespace ft {

FrmAgeActi::FrmAgeActi(SarvelContext& ctx, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(ctx), port_(*this, ctx.services.messages, &ctx.windows) {
    applyWindowDesign(*this, *this, frmAgeActiDesign());
    controls_ = makeControls(frmAgeActiDesign(), *this);
    // Adoption must precede wiring and Form_Load, since the handlers reach controls by name
    // through the port.
    port_.controls().adopt(controls_);
    auto button = [this](const char* name) { return designedControl<QPushButton>(controls_, name); };
    onClick(button("cmdCalc"), [this] { frmAge_Acti::cmdCalc_Click(ctx_.state, port_); });
    onClick(button("cmdNew"), [this] { frmAge_Acti::cmdNew_Click(port_); });
    onClick(button("cmdCopy"), [this] {
        // The clipboard is cleared before the new text is set.
        ctx_.services.clipboard.clear();
        ctx_.services.clipboard.setText(frmAge_Acti::copyText(port_));
    });
    onClick(button("cmdClose"), [this] { hide(); });
    // Runs after all buttons are wired.
    frmAge_Acti::Form_Load(ctx_.state, port_);
}

void FrmAgeActi::Form_Activate() { frmAge_Acti::Form_Activate(ctx_.state, port_); }

void FrmAgeActi::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Form_Activate runs only when activation_ reports an actual change of activation.
    if (event->type() == QEvent::ActivationChange && activation_.activationChanged(*this)) Form_Activate();
}

// Shown by the menu: lambda F follows the settings also where the window system does
// not activate the window.
void FrmAgeActi::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) Form_Activate();
}

}  // namespace ft
