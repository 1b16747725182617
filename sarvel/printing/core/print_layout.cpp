#include "sarvel/printing/core/print_layout.h"

namespace ft {

void takePageUnits(Print_Layout& p, int pageWidthTwips, int pageHeightTwips) {
    p.Prn_Unit_X = pageWidthTwips / 100.0;
    p.Prn_Unit_Y = pageHeightTwips / 100.0;
    p.Prn_Saved_Scale_Width = pageWidthTwips;
}

void layOutBoxes(Print_Layout& p, double originY) {
    const double ux = p.Prn_Unit_X, uy = p.Prn_Unit_Y;
    // Right of the statistics' age box, whose ages and errors of four digits before the
    // point are as wide as DejaVu's; its right edge where designed, clear of the length box.
    p.Prn_XY_Size = 27 * ux;
    p.Prn_XY_Left = 36 * ux;
    p.Prn_XY_Top = originY + 7 * uy;
    p.Prn_SP_Width = 45 * ux;
    p.Prn_SP_Height = 20 * ux;  // a share of the page width, like the width
    p.Prn_SP_Left = 45 * ux;
    p.Prn_SP_Top = originY + 35 * uy;
    p.Prn_BAR_Width = p.Prn_SP_Width;
    p.Prn_BAR_Height = 16 * ux;
    p.Prn_BAR_Left = p.Prn_SP_Left;
    p.Prn_BAR_Top = originY + 51 * uy;
    p.Prn_RAD_Width = 35 * ux;
    p.Prn_RAD_Height = p.Prn_RAD_Width;
    p.Prn_RAD_Left = 5 * ux;
    p.Prn_RAD_Top = originY + 34.5 * uy;
    p.Prn_LEN_Width = 25 * ux;
    p.Prn_LEN_Height = 13 * uy;
    p.Prn_LEN_Left = 65 * ux;
    p.Prn_LEN_Top = originY + 15 * uy;
    p.Prn_ACCU_Width = 35 * ux;
    p.Prn_ACCU_Height = 15 * uy;
    p.Prn_ACCU_Left = 5 * ux;
    p.Prn_ACCU_Top = originY + 61 * uy;
}

}  // namespace ft
