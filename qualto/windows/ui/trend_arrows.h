#pragma once
// The pictures of the main window's trend arrows: a red arrow up beside a misfit that
// rose, a green arrow down beside one that fell.
#include <QPixmap>
#include <QSize>

namespace ft::qto {

class FrmQto;

// An arrow filling a picture of the given size, pointing up or down, in the colour.
QPixmap trendArrow(QSize size, bool up, const QColor& colour);
// Puts the arrows into the window's image controls imaUP, imaDWN, imaUP_KS, imaDWN_KS.
void drawTrendArrows(FrmQto& window);

}  // namespace ft::qto
