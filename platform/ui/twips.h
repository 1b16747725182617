#pragma once
// Window and control sizes and places are given in twips (15 per screen pixel).
class QWidget;

namespace ft {

int twipsToScreenPixels(double twips);
double screenPixelsToTwips(int pixels);

// Places a control in its parent, or sizes a window (left and top then place it on
// the screen), from twips.
void placeInTwips(QWidget* widget, double left, double top, double width, double height);
void resizeInTwips(QWidget* widget, double width, double height);
// A widget's place in twips, as the programs read Left, Top, Width and Height back.
struct TwipsRect {
    double left = 0, top = 0, width = 0, height = 0;
};
TwipsRect twipsRectOf(const QWidget* widget);

}  // namespace ft
