/*
 * Wires the options window's designed controls by name and moves values between them and the
 * core's frmOptions procedures. The constructor collects five text boxes, the check boxes, four
 * fit buttons, two distribution buttons and Frame6, then fills the step box once from Form_Load.
 * Every show or activation refills all other controls from frmOptions::Form_Activate and keeps the
 * maxima it reports. OK gathers the controls through fields() and hands them, with those maxima,
 * to the core, which either accepts them or names a box to focus.
 */
#include "qualto/windows/ui/frm_options.h"

#include <QCheckBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/core/element_name.h"
#include "platform/ui/control_events.h"
#include "platform/ui/design_controls.h"

namespace ft::qto {

namespace {
// Only these names are in boxes_; box() uses map::at, so any other name throws std::out_of_range.
const char* const kBoxes[] = {"txtStep", "txtRoCo1mx", "txtRoCo2mx", "txtITER", "txtBARwidth"};
// Yellow marks the bar width box as usable while the spectrum options are on, and white marks it
// as unusable.
const QString kUsable = QStringLiteral("QLineEdit { background: rgb(255, 255, 0); }");
const QString kUnusable = QStringLiteral("QLineEdit { background: white; }");
}  // namespace

FrmOptions::FrmOptions(QtoContext& ctx, QWidget* parent) : QWidget(parent, Qt::Window), ctx_(ctx) {
    const WindowDesign& design = frmOptionsDesign();
    applyWindowDesign(*this, *this, design);
    const auto controls = makeControls(design, *this);
    for (const char* b : kBoxes) boxes_[b] = designedControl<QLineEdit>(controls, b);
    for (const char* c : frmOptions::kChecks) checks_[c] = designedControl<QCheckBox>(controls, c);
    for (int i = 0; i < 4; ++i) optFit_[i] = designedControl<QRadioButton>(controls, elementName("optFit", i));
    for (int i = 0; i < 2; ++i) {
        optDistr_[i] = designedControl<QRadioButton>(controls, elementName("opt_Distr", i));
        // The distribution is written to the state at the click itself, so Cancel or the close box
        // does not take it back.
        onClick(optDistr_[i], [this, i] { frmOptions::opt_Distr_Click(ctx_.state, i); });
    }
    frame6_ = designedControl<QWidget>(controls, "Frame6");
    onClick(checks_["chkSpeShow"], [this] { chkSpeShow_Click(); });
    onClick(designedControl<QPushButton>(controls, "cmdOK"), [this] { cmdOK_Click(); });
    onClick(designedControl<QPushButton>(controls, "cmdCancel"), [this] { cmdCancel_Click(); });
    setAttribute(Qt::WA_DeleteOnClose);
    // The step box is filled only here, so activation leaves whatever was typed into it.
    box("txtStep")->setText(QString::fromStdString(frmOptions::Form_Load(ctx_.state)));
}

void FrmOptions::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Activate();
}

void FrmOptions::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Coming back from the main window discards what was typed and not confirmed.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

void FrmOptions::Form_Activate() {
    const frmOptions::View v = frmOptions::Form_Activate(ctx_.state, ctx_.mainPort());
    for (std::size_t i = 0; i < frmOptions::kChecks.size(); ++i)
        checks_[frmOptions::kChecks[i]]->setChecked(v.fields.checks[i]);
    // The check marks were just set from the state, so the enabled states of the spectrum options
    // are brought in line with them here and not only on a click.
    chkSpeShow_Click();
    box("txtRoCo1mx")->setText(QString::fromStdString(v.fields.txtRoCo1mx));
    box("txtRoCo2mx")->setText(QString::fromStdString(v.fields.txtRoCo2mx));
    box("txtITER")->setText(QString::fromStdString(v.fields.txtITER));
    box("txtBARwidth")->setText(QString::fromStdString(v.fields.txtBARwidth));
    shownMax1_ = v.Shown_Max1;
    shownMax2_ = v.Shown_Max2;
    // An index outside 0 to 3 leaves the buttons as they were.
    if (v.fields.optFit >= 0 && v.fields.optFit < 4) optFit_[v.fields.optFit]->setChecked(true);
    if (v.fields.optDistr >= 0 && v.fields.optDistr < 2) optDistr_[v.fields.optDistr]->setChecked(true);
    frame6_->setVisible(v.frame6Visible);
}

void FrmOptions::chkSpeShow_Click() {
    const bool on = frmOptions::spectrumOptionsEnabled(checks_["chkSpeShow"]->isChecked());
    for (const char* c : {"chkSP_data", "chkSP_Pu", "chkSP_Ps"}) checks_[c]->setEnabled(on);
    box("txtBARwidth")->setEnabled(on);
    box("txtBARwidth")->setStyleSheet(on ? kUsable : kUnusable);
}

frmOptions::Fields FrmOptions::fields() const {
    frmOptions::Fields f;
    f.txtStep = box("txtStep")->text().toStdString();
    f.txtRoCo1mx = box("txtRoCo1mx")->text().toStdString();
    f.txtRoCo2mx = box("txtRoCo2mx")->text().toStdString();
    f.txtITER = box("txtITER")->text().toStdString();
    f.txtBARwidth = box("txtBARwidth")->text().toStdString();
    // The order follows kChecks, the same order Form_Activate uses when it sets the boxes.
    for (std::size_t i = 0; i < frmOptions::kChecks.size(); ++i)
        f.checks[i] = checks_.at(frmOptions::kChecks[i])->isChecked();
    // With no button checked, optFit keeps the value Fields starts with.
    for (int i = 0; i < 4; ++i)
        if (optFit_[i]->isChecked()) f.optFit = i;
    for (int i = 0; i < 2; ++i)
        if (optDistr_[i]->isChecked()) f.optDistr = i;
    return f;
}

void FrmOptions::cmdOK_Click() {
    QtoContext& ctx = ctx_;
    const frmOptions::OkOutcome out =
        frmOptions::cmdOK_Click(ctx.state, ctx.mainPort(), fields(), shownMax1_, shownMax2_);
    // The rejected field named by out.focus must be one of kBoxes; emptyField clears it before the
    // focus moves there.
    if (!out.accepted) {
        QLineEdit* field = box(out.focus);
        if (out.emptyField) field->clear();
        field->setFocus();
        return;
    }
    // The window is unloaded first, and the rhomb is then redrawn with the stored options.
    unloadWindow(ctx, this);
    ctx.mainPort().Redraw_Rhomb();
}

void FrmOptions::cmdCancel_Click() { unloadWindow(ctx_, this); }

}  // namespace ft::qto
