#include "decomposition/ui/frm_grain_check.h"

#include <QPushButton>

#include "grain_tools/core/grain_check_design.h"
#include "platform/ui/design_controls.h"

namespace ft::qto {

FrmGrainCheck::FrmGrainCheck(QtoContext& ctx, const WindowDesign& design, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(ctx) {
    applyWindowDesign(*this, *this, design);
    const auto made = makeControls(design, *this);
    connect(designedControl<QPushButton>(made, "cmdClose"), &QPushButton::clicked, this, &FrmGrainCheck::cmdClose_Click);
}

void FrmGrainCheck::cmdClose_Click() { unloadWindow(ctx_, this); }

void registerGrainCheckWindows(QtoContext& ctx) {
    ctx.windows.registerWindow("frmXYCheck", [&ctx] { return new FrmGrainCheck(ctx, crystalCheckDesign()); });
    ctx.windows.registerWindow("frmXYCheckGENERAL", [&ctx] { return new FrmGrainCheck(ctx, dataCheckDesign()); });
}

}  // namespace ft::qto
