/*
 * Qt window for choosing which plots go into the DXF file. The constructor builds the controls
 * from the design and wires OK. Each show reloads the boxes from the state, and OK collects them
 * as 0 or 1 and hands them to the export.
 */
#include "sarvel/dxf/ui/frm_dxf_options.h"

#include <QCheckBox>
#include <QPushButton>

#include "sarvel/dxf/core/dxf_options.h"
#include "sarvel/dxf/core/frm_dxf_options_design.h"
#include "platform/ui/control_events.h"
#include "platform/ui/design_controls.h"

namespace ft {

FrmDXFOptions::FrmDXFOptions(SarvelContext& ctx, QWidget* parent) : QWidget(parent, Qt::Window), ctx_(ctx) {
    const WindowDesign& design = frmDXFOptionsDesign();
    applyWindowDesign(*this, *this, design);
    const auto controls = makeControls(design, *this);
    for (int i = 0; i < kDxfPutBoxes; ++i)
        chkDXF_put_.adopt(i, designedControl<QCheckBox>(controls, elementName("chkDXF_put", i)));
    onClick(designedControl<QPushButton>(controls, "cmdOK"), [this] { cmdOK_Click(); });
}

void FrmDXFOptions::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    const DxfOptionsView v = frmDXFOptions::Form_Activate(ctx_.state, ctx_.mainPort());
    // A box is checked only for a stored 1; the third box, X-Y Plot, is hidden when the view says
    // so.
    for (int i = 0; i < kDxfPutBoxes; ++i) chkDXF_put_[i].setChecked(v.put[std::size_t(i)] == 1);
    chkDXF_put_[2].setVisible(v.xyBoxVisible);
}

void FrmDXFOptions::cmdOK_Click() {
    std::array<int, 3> put{};
    for (int i = 0; i < kDxfPutBoxes; ++i) put[std::size_t(i)] = chkDXF_put_[i].isChecked() ? 1 : 0;
    // The context is held in a local reference before unloading, so the calls after unloadWindow
    // do not read this window's member.
    SarvelContext& ctx = ctx_;
    // The window goes first; the export runs after it, as the main window's command.
    unloadWindow(ctx, this);
    (void)frmDXFOptions::cmdOK_Click(ctx.state, ctx.mainPort(), put);
}

void registerDxfWindows(SarvelContext& ctx) {
    // The factory captures ctx by reference, so the context must outlive every window the registry
    // creates.
    ctx.windows.registerWindow("frmDXFOptions", [&ctx] { return new FrmDXFOptions(ctx); });
}

}  // namespace ft
