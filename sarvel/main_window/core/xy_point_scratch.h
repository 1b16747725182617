#pragma once
// The point scratch of the X-Y drawers (printed page and drawing file): box position,
// error-cross arms and marker half sizes of the last grain placed, and where the origin
// line leaves the box, in the drawer's own units.
namespace ft {

struct XY_Point_Scratch {
    double XY_Pt_X = 0, XY_Pt_Y = 0;
    double XY_Pt_Err_X = 0, XY_Pt_Err_Y = 0;
    double XY_Mark_W = 0, XY_Mark_H = 0;
    double XY_Line_End_X = 0;
};

}  // namespace ft
