#include "main_window/ui/frm_xy_check.h"

#include <QLabel>
#include <QPushButton>

#include "grain_tools/core/grain_check.h"
#include "platform/ui/twips.h"

namespace ft {

FrmXYCheck::FrmXYCheck(SarvelContext& ctx, QWidget* parent) : QWidget(parent, Qt::Window), ctx_(ctx) {
    const GrainCheckLayout& layout = xyPointCheckLayout();
    setObjectName(QString::fromStdString(layout.name));
    setWindowTitle(QString::fromStdString(layout.caption));
    for (const CheckLabelPlace& c : layout.captions) {
        auto* caption = lblXYpoint_.adopt(c.index, new QLabel(QString::fromStdString(c.caption), this));
        QFont f = caption->font();
        f.setBold(true);
        caption->setFont(f);
        caption->setStyleSheet("color: #0000c0");
        placeInTwips(caption, c.left, c.top, c.width, c.height);
    }
    for (const CheckLabelPlace& v : layout.values) {
        auto* value = lblXYcheck_.adopt(v.index, new QLabel(this));
        value->setTextFormat(Qt::PlainText);
        placeInTwips(value, v.left, v.top, v.width, v.height);
    }
    cmdClose_ = new QPushButton("&Close", this);
    cmdClose_->setObjectName("cmdClose");
    placeInTwips(cmdClose_, layout.closeLeft, layout.closeTop, layout.closeWidth, layout.closeHeight);
    connect(cmdClose_, &QPushButton::clicked, this, &FrmXYCheck::cmdClose_Click);
    resizeInTwips(this, layout.width, layout.height);
}

void FrmXYCheck::cmdClose_Click() { unloadWindow(ctx_, this); }

void registerXYCheckWindow(SarvelContext& ctx) {
    ctx.windows.registerWindow("frmXYCheck", [&ctx] { return new FrmXYCheck(ctx); });
}

}  // namespace ft
