#include "dxf/ui/frm_dxf_options.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "dxf/core/dxf_options.h"
#include "platform/ui/twips.h"

namespace ft {

FrmDXFOptions::FrmDXFOptions(SarvelContext& ctx, QWidget* parent) : QWidget(parent, Qt::Window), ctx_(ctx) {
    setObjectName("frmDXFOptions");
    setWindowTitle(kDxfOptionsCaption);
    QFont arial("Arial");
    arial.setPointSizeF(kDxfOptionsFontPoints);
    setFont(arial);
    int box = 0;
    for (const DxfControlDesign& d : dxfOptionsDesign()) {
        QWidget* w = nullptr;
        const QString caption = QString::fromStdString(d.caption);
        switch (d.kind) {
        case DxfControlKind::Label: {
            auto* l = new QLabel(caption, this);
            l->setWordWrap(d.wordWrap);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            l->setObjectName(QString::fromStdString(d.name));
            w = l;
            break;
        }
        case DxfControlKind::CheckBox: w = chkDXF_put_.adopt(box++, new QCheckBox(caption, this)); break;
        case DxfControlKind::Button: {
            auto* b = new QPushButton(caption, this);
            b->setObjectName(QString::fromStdString(d.name));
            connect(b, &QPushButton::clicked, this, &FrmDXFOptions::cmdOK_Click);
            w = b;
            break;
        }
        }
        placeInTwips(w, d.left, d.top, d.width, d.height);
    }
    resizeInTwips(this, kDxfOptionsWidth, kDxfOptionsHeight);
}

void FrmDXFOptions::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    const DxfOptionsView v = frmDXFOptions::Form_Activate(ctx_.state, ctx_.mainPort());
    for (int i = 0; i < 3; ++i) chkDXF_put_[i].setChecked(v.put[std::size_t(i)] == 1);
    chkDXF_put_[2].setVisible(v.xyBoxVisible);
}

void FrmDXFOptions::cmdOK_Click() {
    std::array<int, 3> put{};
    for (int i = 0; i < 3; ++i) put[std::size_t(i)] = chkDXF_put_[i].isChecked() ? 1 : 0;
    SarvelContext& ctx = ctx_;
    // The window goes first; the export runs after it, as the main window's command.
    unloadWindow(ctx, this);
    (void)frmDXFOptions::cmdOK_Click(ctx.state, ctx.mainPort(), put);
}

void registerDxfWindows(SarvelContext& ctx) {
    ctx.windows.registerWindow("frmDXFOptions", [&ctx] { return new FrmDXFOptions(ctx); });
}

}  // namespace ft
