#pragma once
// The X-Y plot's parameters, grain classes, symbol shapes, regression and line dots,
// free of any drawing: the screen plot draws them, the printed and DXF plots can take
// the same choices with their own sizes and colours.
#include <optional>
#include <string>
#include <vector>

#include "common/core/adatok1.h"
#include "common/core/main_window_port.h"
#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/core/surface.h"
#include "platform/core/value.h"

namespace ft {

// Axis parameter codes 0..11 (XY_Vert_Par, XY_Hor_Par).
inline constexpr int kXYParamCount = 12;

struct XYParam {
    const char* caption;       // axis caption, XY_Label_X / XY_Label_Y
    const char* distinctName;  // name of the parameter in a distinction by value
    bool optional;             // an optional grain column: absent values are possible
};

// The parameter of a code, nullptr outside 0..11.
const XYParam* xyParam(int code);
// The code whose distinction name is the given one ("Chlorine" 5), -1 for none.
int xyParamByDistinctName(const std::string& name);

// Grain i's value of the parameter (a number, or the optional column as stored).
Value xyGrainValue(const Grain_Record& g, int code, int i);
// An empty item or an empty text: the grain has no such value.
bool isAbsent(const Value& v);

// Grain-age data have no counts: Ns, Ni, RhoS and RhoI become age error (vertical) and
// age (horizontal); other codes stay.
int grainAgeCode(int code, bool vertical);

// The grain's value of a property chosen by the first five letters of its name
// ("Shape", "Colou", "Zonin", "Goodn", "Comme"); nullopt for any other name.
std::optional<Value> grainProperty(const Grain_Record& g, const std::string& property, int i);

// What a grain is on the plot. NotDrawn: a value of an axis is missing, or a
// distinction by value has no value for the grain.
enum class XYGrainClass {
    NotDrawn,
    Plain,         // accepted, no distinction
    BelowCut,      // distinction by value, value below the cut
    AtOrAboveCut,  // distinction by value, value at or above the cut
    Population,    // distinction by property, the chosen property value
    Rest,          // distinction by property, any other value
    SecondFile,    // accepted grain of an appended second file
    Deselected,    // Reject_Flag 1, whichever file
};

// Classifies grain i from XY_Val_X/Y, XY_Distinct_Data and the distinction rule.
// A distinction by property leaves the grain's property value in XY_Distinct_Tmp.
XYGrainClass classifyXYGrain(Adatok1& d, int i);

// A screen symbol in plot units: a cross of lines or a box, drawn with its pen (in the
// pen's colour or, without one, in the foreground colour; the pen's width while it is
// drawn, back to 1 after); a symbol with foreColor sets the foreground for itself and
// back to black after.
struct XYSymbol {
    std::vector<Segment> lines;
    std::optional<Box> box;
    Pen pen;
    std::optional<Rgb> foreColor;
};

// The screen symbol of a class at (x, y): e = half arm (1/40 of the axis), u = symbol
// unit (1/80 of the axis), each horizontally and vertically. NotDrawn gives no shape.
XYSymbol xyScreenSymbol(XYGrainClass c, double x, double y, double ex, double ey, double ux, double uy);

struct XYRegression {
    double a = 0, b = 0, r = 0;  // intercept, slope, correlation coefficient
};

// Least squares from the sums over n grains; nullopt with fewer than two grains, with
// all x equal or all y equal (a zero denominator) or on an overflow.
std::optional<XYRegression> xyRegressionFromSums(int n, double sumX, double sumY, double sumX2,
                                                 double sumY2, double sumXY);
// Slope of the origin line, sumY / sumX; nullopt when sumX is 0 or on an overflow.
std::optional<double> xyOriginSlope(double sumX, double sumY);

// The grains the least squares use: accepted, with both values present.
int xyRegressionCount(const Adatok1& d);
// Whether the lines can be drawn from the values XYplot left: the regression from the
// stored sums and, when the origin line is chosen, its slope. The screen plot draws
// no line otherwise, and the printed and DXF plots should do the same.
bool xyLinesDrawable(const Adatok1& d);

// The dots of a line y = a + b x at x = 0, W/40, ..., W; dots whose y overflows are left
// out.
std::vector<Point> xyLineDots(double width, double a, double b);

// Axis maximum chosen from the data: 1.02 times the largest value, as a single, rounded
// up by RoundScaleMax (which uses Round_Max and Round_Min as its work values). nullopt
// when the data give no positive finite maximum.
std::optional<double> xyAutomaticMax(double dataMax, Adatok1& d, MainWindowPort& port);

}  // namespace ft
