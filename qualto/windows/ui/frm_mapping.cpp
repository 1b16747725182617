/*
 * A mapping dialog with six line edits taken from its design table, filled from the state by
 * frmMapping::Form_Activate whenever it is shown or activated. Copy and Save (Save first sets
 * Map_Save) send the six texts to frmMapping::Start_Mapping. A refusal focuses the field it names,
 * clearing it when reported empty. Acceptance disables the dialog, runs Mapping on the main window
 * and unloads the dialog.
 */
#include "qualto/windows/ui/frm_mapping.h"

#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

#include "qualto/windows/core/mapping_dialog.h"
#include "platform/ui/control_events.h"
#include "platform/ui/design_controls.h"

namespace ft::qto {

FrmMapping::FrmMapping(QtoContext& ctx, QWidget* parent) : QWidget(parent, Qt::Window), ctx_(ctx) {
    const WindowDesign& design = frmMappingDesign();
    applyWindowDesign(*this, *this, design);
    const auto controls = makeControls(design, *this);
    // fields_[i] belongs to kFields[i], and the same index carries text i in and out of
    // frmMapping.
    for (std::size_t i = 0; i < fields_.size(); ++i)
        fields_[i] = designedControl<QLineEdit>(controls, frmMapping::kFields[i]);
    onClick(designedControl<QPushButton>(controls, "cmdCopy"), [this] { cmdCopy_Click(); });
    onClick(designedControl<QPushButton>(controls, "cmdSave"), [this] { cmdSave_Click(); });
    onClick(designedControl<QPushButton>(controls, "cmdCancel"), [this] { cmdCancel_Click(); });
    // The widget is deleted when it closes.
    setAttribute(Qt::WA_DeleteOnClose);
}

void FrmMapping::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    Form_Activate();
}

void FrmMapping::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Regaining activation refills the fields from the state, but not once a run has begun.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !running_) Form_Activate();
}

void FrmMapping::Form_Activate() {
    const std::array<std::string, 6> texts = frmMapping::Form_Activate(ctx_.state);
    for (std::size_t i = 0; i < fields_.size(); ++i) fields_[i]->setText(QString::fromStdString(texts[i]));
}

void FrmMapping::cmdCopy_Click() { Start_Mapping(); }

void FrmMapping::cmdSave_Click() {
    ctx_.state.map.Map_Save = true;
    Start_Mapping();
}

void FrmMapping::cmdCancel_Click() { unloadWindow(ctx_, this); }

void FrmMapping::Start_Mapping() {
    std::array<std::string, 6> texts;
    for (std::size_t i = 0; i < fields_.size(); ++i) texts[i] = fields_[i]->text().toStdString();
    QtoContext& ctx = ctx_;
    const frmMapping::StartOutcome out = frmMapping::Start_Mapping(ctx.state, ctx.mainPort(), texts);
    if (!out.run) {
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            // Only the field whose name matches the outcome's focus is changed.
            if (out.focus != frmMapping::kFields[i]) continue;
            if (out.emptyField) fields_[i]->clear();
            fields_[i]->setFocus();
        }
        return;
    }
    // Set before the run, so activation changes during Mapping do not refill the fields.
    running_ = true;
    setEnabled(false);  // the run takes no other command
    ctx.mainPort().Mapping();
    unloadWindow(ctx, this);
}

}  // namespace ft::qto
