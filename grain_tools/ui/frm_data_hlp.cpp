#include "grain_tools/ui/frm_data_hlp.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <utility>

#include "grain_tools/core/editor_help.h"
#include "grain_tools/core/sample_editor_design.h"
#include "platform/ui/design_controls.h"

namespace ft {

FrmDataHlp::FrmDataHlp(std::function<void(QWidget*)> unload, QWidget* parent) : QWidget(parent) {
    const WindowDesign& design = frmDataHlpDesign();
    applyWindowDesign(*this, *this, design);
    const auto controls = makeControls(design, *this);
    lblWas_ = designedControl<QLabel>(controls, "lblWas");
    lblWas_->setWordWrap(false);
    // The longest line (67 characters) and eighteen lines in the font as it renders.
    const QFontMetrics m(lblWas_->font());
    lblWas_->resize(m.horizontalAdvance(QString(68, QLatin1Char('M'))), m.lineSpacing() * 19);
    auto* close = designedControl<QPushButton>(controls, "cmdClose");
    close->move(lblWas_->x() + lblWas_->width() - close->width(), lblWas_->y() + lblWas_->height() + 8);
    resize(lblWas_->x() * 2 + lblWas_->width(), close->y() + close->height() + 12);
    connect(close, &QPushButton::clicked, this, [this, unload = std::move(unload)] { unload(this); });
}

void FrmDataHlp::Form_Activate() {
    QString t = QString::fromStdString(editorHelpText());
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    lblWas_->setText(t);
}

void FrmDataHlp::showEvent(QShowEvent* event) {
    Form_Activate();
    QWidget::showEvent(event);
}

}  // namespace ft
