/*
 * Connects the age-spectrum options window to the rules in frmSpectOptions. Handlers read the
 * controls into a View and pass it to a rule, together with pending_, the choices not yet stored;
 * some handlers then show the View back. pending_ lives as long as the window, so option clicks
 * accumulate until OK stores them or the window is unloaded and they are discarded. Form_Load runs
 * once in the constructor, and Form_Activate runs on each counted activation or show by command.
 * Export asks for a file name, writes the spectrum file and returns to the main window.
 */
#include "sarvel/plot_options/ui/frm_spectrum_options.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <cmath>

#include "platform/core/element_name.h"
#include "platform/ui/control_events.h"
#include "platform/ui/design_controls.h"
#include "platform/ui/twips.h"
#include "sarvel/plot_options/core/frm_spectrum_options_design.h"
#include "sarvel/plot_options/core/spectrum_export.h"
#include "sarvel/plot_options/core/spectrum_fix.h"
#include "sarvel/plot_options/ui/option_group.h"

namespace ft {

FrmSpectOptions::FrmSpectOptions(SarvelContext& ctx, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(ctx), port_(*this, ctx.services.messages, &ctx.windows) {
    const WindowDesign& design = frmSpectOptionsDesign();
    applyWindowDesign(*this, *this, design);
    controls_ = makeControls(design, *this);
    port_.controls().adopt(controls_);
    for (int i = 0; i < 3; ++i) optSP_.adopt(i, designedControl<QRadioButton>(controls_, elementName("optSP", i)));
    for (int i = 0; i < 2; ++i) {
        optSPold_.adopt(i, designedControl<QRadioButton>(controls_, elementName("optSPold", i)));
        optSPlin_.adopt(i, designedControl<QRadioButton>(controls_, elementName("optSPlin", i)));
    }
    // Clicks on optSP and optSPold only record the choice in pending_, and their View copy is not
    // shown back. The optSPlin handler below shows it afterwards, so its rule can change other
    // controls.
    for (int i = 0; i < 3; ++i)
        onClick(&optSP_[i], [this, i] {
            frmSpectOptions::View v = read();
            frmSpectOptions::optSP_Click(v, pending_, i);
        });
    for (int i = 0; i < 2; ++i) {
        onClick(&optSPold_[i], [this, i] {
            frmSpectOptions::View v = read();
            frmSpectOptions::optSPold_Click(v, pending_, i);
        });
        onClick(&optSPlin_[i], [this, i] {
            frmSpectOptions::View v = read();
            frmSpectOptions::optSPlin_Click(v, pending_, i);
            showView(v);
        });
    }
    onClick(designedControl<QPushButton>(controls_, "cmdOK"), [this] { cmdOK_Click(); });
    onClick(designedControl<QPushButton>(controls_, "cmdCancel"), [this] { cmdCancel_Click(); });
    onClick(designedControl<QPushButton>(controls_, "cmdFix"), [this] { cmdFix_Click(); });
    onClick(designedControl<QPushButton>(controls_, "cmdClear"), [this] { cmdClear_Click(); });
    onClick(designedControl<QPushButton>(controls_, "cmdClearCHI"), [this] { cmdClearCHI_Click(); });
    onClick(designedControl<QPushButton>(controls_, "cmdSaveSpectrum"), [this] { cmdSaveSpectrum_Click(); });
    // The close box discards the pending choices, as Cancel does.
    setAttribute(Qt::WA_DeleteOnClose);

    // Reading before Form_Load hands the rules the current height and label captions as well,
    // which Form_Load may rewrite before the first showView.
    frmSpectOptions::View v = read();
    frmSpectOptions::Form_Load(ctx_.state, ctx_.mainPort(), v, pending_);
    showView(v);
}

frmSpectOptions::View FrmSpectOptions::read() const {
    frmSpectOptions::View v;
    v.txtSPOpt = designedControl<QLineEdit>(controls_, "txtSPOpt")->text().toStdString();
    v.txtSPwidth = designedControl<QLineEdit>(controls_, "txtSPwidth")->text().toStdString();
    v.optSP = chosenOption(optSP_);
    v.optSPold = chosenOption(optSPold_);
    v.optSPlin = chosenOption(optSPlin_);
    v.chkSPweigh = designedControl<QCheckBox>(controls_, "chkSPweigh")->isChecked();
    // The enabled states of cmdFix and cmdClearCHI are read through port_ by control name, and
    // showView writes them back the same way.
    v.cmdFixEnabled = port_.isEnabled("cmdFix");
    v.cmdClearCHIEnabled = port_.isEnabled("cmdClearCHI");
    // The height is converted from screen pixels to twips and rounded, so the rules work in twips.
    // showView sets it back through port_.setHeight under the window's own name.
    v.height = static_cast<int>(std::lround(screenPixelsToTwips(height())));
    v.Label4 = port_.caption("Label4");
    v.Label5 = port_.caption("Label5");
    v.Label7 = port_.caption("Label7");
    return v;
}

void FrmSpectOptions::showView(const frmSpectOptions::View& v) {
    designedControl<QLineEdit>(controls_, "txtSPOpt")->setText(QString::fromStdString(v.txtSPOpt));
    designedControl<QLineEdit>(controls_, "txtSPwidth")->setText(QString::fromStdString(v.txtSPwidth));
    chooseOption(optSP_, v.optSP);
    chooseOption(optSPold_, v.optSPold);
    chooseOption(optSPlin_, v.optSPlin);
    designedControl<QCheckBox>(controls_, "chkSPweigh")->setChecked(v.chkSPweigh);
    port_.setEnabled("cmdFix", v.cmdFixEnabled);
    port_.setEnabled("cmdClearCHI", v.cmdClearCHIEnabled);
    port_.setHeight("frmSpectOptions", v.height);
    port_.setCaption("Label4", v.Label4);
    port_.setCaption("Label5", v.Label5);
    port_.setCaption("Label7", v.Label7);
}

void FrmSpectOptions::Form_Activate() {
    frmSpectOptions::View v = read();
    frmSpectOptions::Form_Activate(ctx_.state, v);
    showView(v);
}

void FrmSpectOptions::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && activation_.activationChanged(*this)) Form_Activate();
}

// Shown by a command: also where the window system does not activate the window.
void FrmSpectOptions::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) Form_Activate();
}

void FrmSpectOptions::unload() { unloadWindow(ctx_, this); }

void FrmSpectOptions::cmdOK_Click() {
    const frmSpectOptions::View v = read();
    MainWindowPort& main = ctx_.mainPort();
    // A false result means the rule refused the input, so the window stays open with its pending
    // choices intact.
    if (!frmSpectOptions::cmdOK_Click(ctx_.state, main, port_, v, pending_)) return;
    // A logarithmic axis takes its lower limit from a click on its first label.
    if (auto* lblSpe1 = ctx_.windows.window("frmMain").findChild<QWidget*>("lblSpe1"))
        lblSpe1->setCursor(ctx_.state.settings.Spe_Log == 1 ? Qt::IBeamCursor : Qt::ArrowCursor);
    unload();
}

void FrmSpectOptions::cmdCancel_Click() { unload(); }

void FrmSpectOptions::cmdFix_Click() {
    frmSpectOptions::View v = read();
    frmSpectOptions::cmdFix_Click(ctx_.state, ctx_.mainPort(), v);
    showView(v);
}

void FrmSpectOptions::cmdClear_Click() {
    frmSpectOptions::View v = read();
    frmSpectOptions::cmdClear_Click(ctx_.state, ctx_.mainPort(), v);
    showView(v);
}

void FrmSpectOptions::cmdClearCHI_Click() {
    frmSpectOptions::cmdClearCHI_Click(ctx_.state, ctx_.mainPort());
    // Clearing the chi-square group unloads the window at once, so any pending choices are
    // discarded.
    unload();
}

void FrmSpectOptions::cmdSaveSpectrum_Click() {
    // When exportRecipe yields no recipe, the click does nothing and no dialog appears.
    const auto recipe = frmSpectOptions::exportRecipe(ctx_.state);
    if (!recipe) return;
    FileDialogRequest request;
    request.filter = recipe->filter;
    request.filterIndex = recipe->filterIndex;
    request.initDir = recipe->initDir;
    request.fileName = recipe->fileName;
    // A cancelled dialog writes nothing, keeps the last name and leaves the window open.
    const std::optional<std::string> path = ctx_.services.fileDialog.saveAs(request);
    if (!path) return;
    (void)frmSpectOptions::exportTo(ctx_.state, ctx_.mainPort(), *path);
    // Whatever exportTo returns, the main window is shown and raised and the options window is
    // unloaded.
    QWidget& main = ctx_.windows.window("frmMain");
    main.show();
    main.raise();
    unload();
}

}  // namespace ft
