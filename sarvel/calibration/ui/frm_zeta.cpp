/*
 * Builds the zeta calibration window as a Qt widget from frmZetaDesign and wires each named
 * control to a handler in frmZeta. standard_ is the state those handlers share. The option clicks
 * set standard_, Calculate fills it, and Copy reads it. It has no activation hook, so nothing
 * refreshes from the settings after Form_Load.
 */
#include "sarvel/calibration/ui/frm_zeta.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "sarvel/calibration/core/age_handlers.h"
#include "sarvel/calibration/core/frm_zeta_design.h"
#include "sarvel/calibration/ui/irradiation_combo.h"
#include "platform/ui/control_events.h"
#include "platform/ui/design_controls.h"

namespace ft {

template <class W>
W* FrmZeta::designed(const std::string& name) const {
    return designedControl<W>(controls_, name);
}

FrmZeta::FrmZeta(SarvelContext& ctx, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(ctx), port_(*this, ctx.services.messages, &ctx.windows) {
    applyWindowDesign(*this, *this, frmZetaDesign());
    controls_ = makeControls(frmZetaDesign(), *this);
    port_.controls().adopt(controls_);

    // Uses the same irradiation-code list as the age window.
    setUpIrradiationCombo(designed<QComboBox>("comboIrr"), frmAge::irradiationCodes(ctx_.state.settings),
                          [this] { frmZeta::comboIrr_Click(ctx_.state, port_); });
    onKeyPress(designed<QLineEdit>("txtA(2)"), [this](int) {
        frmZeta::txtA_KeyDown(port_, 2);
        return false;
    });
    for (int k = 1; k <= 6; ++k) {
        // The option pointer is captured by value in the label's handler. Clicking the label calls
        // option->click(), which runs the same optGlass_Click path.
        auto* option = designed<QRadioButton>("optGlass(" + std::to_string(k) + ")");
        onClick(option, [this, k] { frmZeta::optGlass_Click(port_, standard_, k); });
        // The standard's name beside the option chooses it too.
        onClick(designed<QLabel>("lblRizsa(" + std::to_string(k - 1) + ")"), [option] { option->click(); });
    }
    // standard_ is passed by reference, so Calculate's writes reach Copy.
    onClick(designed<QPushButton>("cmdCalc"), [this] { frmZeta::cmdCalc_Click(ctx_.state, port_, standard_); });
    onClick(designed<QPushButton>("cmdActual"), [this] { frmZeta::cmdActual_Click(port_); });
    onClick(designed<QPushButton>("cmdNew"), [this] { frmZeta::cmdNew_Click(port_); });
    onClick(designed<QPushButton>("cmdCopy"), [this] {
        ctx_.services.clipboard.clear();
        ctx_.services.clipboard.setText(frmZeta::copyText(ctx_.state, port_, standard_));
    });
    // Only hides the window, so standard_ and the typed values persist.
    onClick(designed<QPushButton>("cmdClose"), [this] { hide(); });
    // Runs last, after every control is adopted and wired.
    frmZeta::Form_Load(ctx_.state, port_);
}

}  // namespace ft
