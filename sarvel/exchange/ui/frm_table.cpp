/*
 * Provides the table window and registers the exchange windows. The table window shows the list
 * file it will read and the table file it will write, both in the working folder. OK runs
 * MakeTableFromFiles while the main window is disabled. registerExchangeWindows maps each window
 * name to a factory that builds it on the shared context.
 */
#include "sarvel/exchange/ui/frm_table.h"

#include <QLabel>
#include <QPushButton>

#include "sarvel/exchange/core/export_dialogs.h"
#include "sarvel/exchange/core/summary_table.h"
#include "sarvel/exchange/ui/frm_export_options.h"
#include "platform/ui/control_events.h"
#include "platform/ui/design_controls.h"

namespace ft {

FrmTable::FrmTable(SarvelContext& ctx, QWidget* parent) : QWidget(parent, Qt::Window), ctx_(ctx) {
    const WindowDesign& design = frmTableDesign();
    applyWindowDesign(*this, *this, design);
    const auto controls = makeControls(design, *this);
    lblTableList_ = designedControl<QLabel>(controls, "lblTableList");
    lblTableDest_ = designedControl<QLabel>(controls, "lblTableDest");
    onClick(designedControl<QPushButton>(controls, "cmdOK"), [this] { cmdOK_Click(); });
    onClick(designedControl<QPushButton>(controls, "cmdCancel"), [this] { unloadWindow(ctx_, this); });
}

void FrmTable::showEvent(QShowEvent* event) {
    const std::string& folder = ctx_.state.files.Default_Path;
    // The labels are refreshed on every show, so a changed Default_Path appears the next time the
    // window opens.
    lblTableList_->setText(QString::fromStdString(listFileShown(folder)));
    lblTableDest_->setText(QString::fromStdString(tableFileShown(folder)));
    QWidget::showEvent(event);
}

void FrmTable::cmdOK_Click() {
    // The whole run happens here, with the main window refusing input.
    QWidget& main = ctx_.windows.window("frmMain");
    ctx_.services.waitCursor.begin();
    // Input is re-enabled and the wait cursor ended, in reverse order, once the run returns.
    main.setEnabled(false);
    const bool ran = ADATOK1::MakeTableFromFiles(ctx_.state, ctx_.mainPort());
    main.setEnabled(true);
    ctx_.services.waitCursor.end();
    if (ran) unloadWindow(ctx_, this);  // a list that cannot be read leaves the window open
}

void registerExchangeWindows(SarvelContext& ctx) {
    // The factories capture ctx by reference, so the context must outlive the registry's use of
    // them.
    ctx.windows.registerWindow("frmTable", [&ctx] { return new FrmTable(ctx); });
    ctx.windows.registerWindow("frmAFTSolveOpti", [&ctx] { return new FrmAFTSolveOpti(ctx); });
    ctx.windows.registerWindow("frmAFTInvOpti", [&ctx] { return new FrmAFTInvOpti(ctx); });
    ctx.windows.registerWindow("frmHeFTyOpti", [&ctx] { return new FrmHeFTyOpti(ctx); });
}

}  // namespace ft
