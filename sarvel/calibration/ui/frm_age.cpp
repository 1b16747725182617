/*
 * Builds the zeta-method age window as a Qt widget from frmAgeDesign. Each named control is wired
 * to a handler in frmAge, and the handlers work only through port_ and the shared program state.
 * The option handlers share choices_, which holds the mineral and glass choices. Form_Activate
 * refreshes the window from the settings on each activation change and on each show requested by
 * code.
 */
#include "sarvel/calibration/ui/frm_age.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

#include "sarvel/calibration/core/frm_age_design.h"
#include "sarvel/calibration/ui/irradiation_combo.h"
#include "platform/ui/control_events.h"
#include "platform/ui/design_controls.h"

namespace ft {

// Looks up a designed control by name in controls_ as widget type W.
template <class W>
W* FrmAge::designed(const std::string& name) const {
    return designedControl<W>(controls_, name);
}

FrmAge::FrmAge(SarvelContext& ctx, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(ctx), port_(*this, ctx.services.messages, &ctx.windows) {
    applyWindowDesign(*this, *this, frmAgeDesign());
    // The controls must exist, and be adopted by port_, before any handler is wired or Form_Load
    // runs. The handlers find every control through the port by name.
    controls_ = makeControls(frmAgeDesign(), *this);
    port_.controls().adopt(controls_);

    // The combo is filled with the settings' irradiation codes. Choosing one runs comboIrr_Click.
    setUpIrradiationCombo(designed<QComboBox>("comboIrr"), frmAge::irradiationCodes(ctx_.state.settings),
                          [this] { frmAge::comboIrr_Click(ctx_.state, port_); });
    // Only the Nd box txtA(2) is hooked, and the key code is ignored.
    onKeyPress(designed<QLineEdit>("txtA(2)"), [this](int) {
        frmAge::txtA_KeyDown(port_, 2);
        return false;
    });
    for (int k = 1; k <= 4; ++k)
        onClick(designed<QRadioButton>("optMin(" + std::to_string(k) + ")"),
                [this, k] { frmAge::optMin_Click(ctx_.state, port_, choices_, k); });
    for (int k = 1; k <= 6; ++k)
        onClick(designed<QRadioButton>("optGlass(" + std::to_string(k) + ")"),
                [this, k] { frmAge::optGlass_Click(ctx_.state, port_, choices_, k); });
    onClick(designed<QPushButton>("cmdCalc"), [this] { cmdCalc_Click(); });
    onClick(designed<QPushButton>("cmdNew"), [this] { frmAge::cmdNew_Click(port_); });
    onClick(designed<QPushButton>("cmdCopy"), [this] { cmdCopy_Click(); });
    // Close only hides the window, so the widget, typed values and choices_ persist.
    onClick(designed<QPushButton>("cmdClose"), [this] { hide(); });
    // Runs last, once every control and handler is in place.
    frmAge::Form_Load(ctx_.state, port_, choices_);
}

void FrmAge::Form_Activate() { frmAge::Form_Activate(ctx_.state, port_); }

void FrmAge::cmdCalc_Click() { frmAge::cmdCalc_Click(ctx_.state, port_); }

void FrmAge::cmdCopy_Click() {
    ctx_.services.clipboard.clear();
    ctx_.services.clipboard.setText(frmAge::copyText(port_));
}

void FrmAge::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Form_Activate runs only when activation_ reports a real change, not on every
    // ActivationChange event.
    if (event->type() == QEvent::ActivationChange && activation_.activationChanged(*this)) Form_Activate();
}

// Shown by the menu: the glass name follows the settings also where the window system
// does not activate the window.
void FrmAge::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) Form_Activate();
}

}  // namespace ft
