#include "qualto/windows/ui/trend_arrows.h"

#include <QLabel>
#include <QPainter>
#include <QPolygonF>
#include <utility>

#include "qualto/windows/core/frm_qto_design.h"
#include "qualto/windows/ui/frm_qto.h"

namespace ft::qto {

QPixmap trendArrow(QSize size, bool up, const QColor& colour) {
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    const double w = size.width(), h = size.height();
    // A head of the full width over a shaft of a third of it, pointing up; mirrored for down.
    QPolygonF arrow{{w / 2, 0},          {w, h * 0.4},     {w * 2 / 3, h * 0.4}, {w * 2 / 3, h},
                    {w / 3, h},          {w / 3, h * 0.4}, {0, h * 0.4}};
    if (!up)
        for (QPointF& p : arrow) p.setY(h - p.y());
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(arrow);
    return picture;
}

void drawTrendArrows(FrmQto& window) {
    // The colours are the design's: red up, green down.
    for (const auto& [name, up] : {std::pair{"imaUP", true}, std::pair{"imaDWN", false}, std::pair{"imaUP_KS", true},
                                   std::pair{"imaDWN_KS", false}}) {
        QLabel* image = window.label(name);
        const ControlDesign* d = frmQtoDesign().find(name);
        if (!image || !d || !d->foreColor) continue;
        const Rgb c = *d->foreColor;
        image->setPixmap(trendArrow(image->size(), up, QColor(c.red(), c.green(), c.blue())));
    }
}

}  // namespace ft::qto
