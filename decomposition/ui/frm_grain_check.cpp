#include "decomposition/ui/frm_grain_check.h"

#include <QLabel>
#include <QPushButton>

#include "platform/core/element_name.h"
#include "platform/ui/twips.h"

namespace ft::qto {

FrmGrainCheck::FrmGrainCheck(QtoContext& ctx, const GrainCheckLayout& layout, QWidget* parent)
    : QWidget(parent, Qt::Window), ctx_(ctx) {
    setObjectName(QString::fromStdString(layout.name));
    setWindowTitle(QString::fromStdString(layout.caption));
    for (const CheckLabelPlace& c : layout.captions) {
        auto* caption = new QLabel(QString::fromStdString(c.caption), this);
        caption->setObjectName(QString::fromStdString(elementName("lblXYpoint", c.index)));
        QFont f = caption->font();
        f.setBold(true);
        caption->setFont(f);
        caption->setStyleSheet("color: #0000c0");
        placeInTwips(caption, c.left, c.top, c.width, c.height);
    }
    for (const CheckLabelPlace& v : layout.values) {
        auto* value = new QLabel(this);
        value->setObjectName(QString::fromStdString(elementName("lblXYcheck", v.index)));
        value->setTextFormat(Qt::PlainText);
        placeInTwips(value, v.left, v.top, v.width, v.height);
    }
    auto* close = new QPushButton("&Close", this);
    close->setObjectName("cmdClose");
    placeInTwips(close, layout.closeLeft, layout.closeTop, layout.closeWidth, layout.closeHeight);
    connect(close, &QPushButton::clicked, this, &FrmGrainCheck::cmdClose_Click);
    resizeInTwips(this, layout.width, layout.height);
}

void FrmGrainCheck::cmdClose_Click() { unloadWindow(ctx_, this); }

void registerGrainCheckWindows(QtoContext& ctx) {
    ctx.windows.registerWindow("frmXYCheck", [&ctx] { return new FrmGrainCheck(ctx, crystalCheckLayout()); });
    ctx.windows.registerWindow("frmXYCheckGENERAL", [&ctx] { return new FrmGrainCheck(ctx, dataCheckLayout()); });
}

}  // namespace ft::qto
