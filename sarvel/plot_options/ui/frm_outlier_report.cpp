/*
 * Builds the report window from its design, wires Copy and Close, and keeps the last text shown in
 * report_ so that Copy puts exactly that text on the clipboard. showReport may be called again on
 * a window that is already open: it replaces the text and brings the window forward.
 */
#include "sarvel/plot_options/ui/frm_outlier_report.h"

#include <QLabel>
#include <QPushButton>

#include "platform/ui/control_events.h"
#include "platform/ui/design_controls.h"
#include "sarvel/plot_options/core/frm_xy_options_design.h"

namespace ft {

FrmOutlierReport::FrmOutlierReport(SarvelContext& ctx, QWidget* parent) : QWidget(parent, Qt::Window), ctx_(ctx) {
    const WindowDesign& design = frmOutlierReportDesign();
    applyWindowDesign(*this, *this, design);
    const auto controls = makeControls(design, *this);
    lblReport_ = designedControl<QLabel>(controls, "lblReport");
    // Mouse and keyboard selection lets part of the report be copied, and the plain text format
    // keeps any angle brackets in the report from being read as markup.
    lblReport_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    lblReport_->setTextFormat(Qt::PlainText);
    lblReport_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblReport_->setMargin(4);
    onClick(designedControl<QPushButton>(controls, "cmdCopy"), [this] { cmdCopy_Click(); });
    onClick(designedControl<QPushButton>(controls, "cmdClose"), [this] { cmdClose_Click(); });
    pressOnEscape(*this, designedControl<QPushButton>(controls, "cmdClose"));
    setAttribute(Qt::WA_DeleteOnClose);
}

void FrmOutlierReport::showReport(const std::string& report) {
    report_ = report;
    lblReport_->setText(QString::fromStdString(report));
    show();
    raise();
    activateWindow();
}

void FrmOutlierReport::cmdCopy_Click() {
    ctx_.services.clipboard.clear();
    ctx_.services.clipboard.setText(report_);
}

void FrmOutlierReport::cmdClose_Click() { unloadWindow(ctx_, this); }

}  // namespace ft
