/*
 * Qt window for the length options. It builds its controls from frmLenOptionsDesign, binds the two
 * width buttons, the comment label and the OK and Cancel buttons, and fills them from the state
 * when it is constructed. OK passes the chosen width to the core logic and unloads the window;
 * Cancel only unloads it. registerPlotOptionWindows adds the factories of this window and the
 * other plot option windows to the registry.
 */
#include "sarvel/plot_options/ui/frm_len_options.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "platform/core/element_name.h"
#include "platform/ui/control_events.h"
#include "platform/ui/design_controls.h"
#include "sarvel/plot_options/core/length_options.h"
#include "sarvel/plot_options/ui/frm_rad_options.h"
#include "sarvel/plot_options/ui/frm_spectrum_options.h"
#include "sarvel/plot_options/ui/frm_xy_options.h"

namespace ft {

FrmLenOptions::FrmLenOptions(SarvelContext& ctx, QWidget* parent) : QWidget(parent, Qt::Window), ctx_(ctx) {
    const WindowDesign& design = frmLenOptionsDesign();
    applyWindowDesign(*this, *this, design);
    const auto controls = makeControls(design, *this);
    for (int i = 0; i < 2; ++i) optLENw_.adopt(i, designedControl<QRadioButton>(controls, elementName("optLENw", i)));
    lblComment_ = designedControl<QLabel>(controls, "lblComment");
    onClick(designedControl<QPushButton>(controls, "cmdOK"), [this] { cmdOK_Click(); });
    onClick(designedControl<QPushButton>(controls, "cmdCancel"), [this] { cmdCancel_Click(); });
    // The close box discards the choice, as Cancel does.
    setAttribute(Qt::WA_DeleteOnClose);
    Form_Load();
}

void FrmLenOptions::Form_Load() {
    const frmLenOptions::View v = frmLenOptions::Form_Load(ctx_.state);
    lblComment_->setText(QString::fromStdString(v.comment));
    // Neither button is chosen for a stored value other than 20 or 40.
    for (int i = 0; i < 2; ++i) optLENw_[i].setAutoExclusive(false);
    for (int i = 0; i < 2; ++i) optLENw_[i].setChecked(v.chosen == i);
    for (int i = 0; i < 2; ++i) optLENw_[i].setAutoExclusive(true);
}

void FrmLenOptions::cmdOK_Click() {
    const bool halfMicron = optLENw_[1].isChecked();
    SarvelContext& ctx = ctx_;
    frmLenOptions::cmdOK_Click(ctx.state, ctx.mainPort(), halfMicron);
    unloadWindow(ctx, this);
}

void FrmLenOptions::cmdCancel_Click() { unloadWindow(ctx_, this); }

void registerPlotOptionWindows(SarvelContext& ctx) {
    registerXYOptionWindows(ctx);
    // The factories capture ctx by reference, so ctx must outlive every use of them.
    ctx.windows.registerWindow("frmLenOptions", [&ctx] { return new FrmLenOptions(ctx); });
    ctx.windows.registerWindow("frmSpectOptions", [&ctx] { return new FrmSpectOptions(ctx); });
    ctx.windows.registerWindow("frmRADOptions", [&ctx] { return new FrmRADOptions(ctx); });
}

}  // namespace ft
