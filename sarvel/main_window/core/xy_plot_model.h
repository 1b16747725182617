#pragma once
// The X-Y plot's numbers, free of any drawing: parameters and their values, axis
// maxima, grain classes and symbol sizes, regression, lines and warning texts. The
// screen plot draws them (xy_plot), the printed and DXF plots can take the same choices
// with their own sizes and colours; the shapes are in xy_geometry.
#include <optional>
#include <string>
#include <vector>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"
#include "platform/core/surface.h"
#include "platform/core/value.h"

namespace ft {

// Warning texts after the count (singular, plural) and around the missing-value count.
inline constexpr const char* kOutsideOne = "crystal outside the plot !";
inline constexpr const char* kOutsideMany = "crystals outside the plot !";
inline constexpr const char* kZeroOne = "crystal with zero tracks !";
inline constexpr const char* kZeroMany = "crystals with zero tracks !";
inline constexpr const char* kMissingStart = "Not all data presented, ";
inline constexpr const char* kMissingMiddle = " crystals have no ";
inline constexpr const char* kMissingEnd = " value.";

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

// Axis maximum chosen from the data: 1.02 times the largest value, as a single, rounded
// up by RoundScaleMax (which uses Round_Max and Round_Min as its work values). nullopt
// when the data give no positive finite maximum.
std::optional<double> xyAutomaticMax(double dataMax, Adatok1& d, MainWindowPort& port);

// ---- One pass of the plot, in the order XYplot takes them ----

// Copies the chosen parameters' values of all grains (XY_Val_X, XY_Val_Y and, for a
// distinction by value, XY_Distinct_Data), the axis captions XY_Label_X / XY_Label_Y,
// the largest count of missing values with the name of its parameter (the vertical one
// on a tie) and the largest values XY_Max_X / XY_Max_Y over all grains. Grain-age data
// plot age error against age instead of counts and densities (grainAgeCode). A code
// outside 0..11 leaves that axis's caption and values as they are.
void copyXYValues(Adatok1& d);

// The axis maxima: W horizontally, H vertically.
struct XYAxes {
    double width = 0;
    double top = 0;
    bool operator==(const XYAxes&) const = default;
};
// Both maxima chosen from the data (the horizontal one first); nullopt when either
// cannot be.
std::optional<XYAxes> automaticXYAxes(Adatok1& d, MainWindowPort& port);
// The maxima a box's scale keeps (its width and top); nullopt unless both are positive
// and within the single-precision range.
std::optional<XYAxes> keptXYAxes(const ScaleRect& scale);

// Counts the plot (XY_Plot_Count) and sets each grain's half arm XY_Err_X / XY_Err_Y to
// 1/40 of the axes and the symbol units XY_Unit_X / XY_Unit_Y to 1/80 of them; after the
// first plot the units follow the maxima the axis captions show (typed), which a typed
// maximum may have changed.
void setXYSymbolSizes(Adatok1& d, const XYAxes& axes, const XYAxes& typed);

// Accepted grains with both values of which a value lies beyond its axis maximum.
int countXYOutside(const Adatok1& d, const XYAxes& axes);

// The least-squares sums XY_Sum_* over the accepted grains that have both values, and
// the regression from them, left in XY_Regr_A / B / R (all 0 when it cannot be
// computed, so that no stale line reaches the printed and DXF plots).
std::optional<XYRegression> computeXYRegression(Adatok1& d);

// The lines the stored choices ask for ("Origin line", "Regression line").
struct XYLines {
    XYRegression regression;
    std::optional<double> originSlope;  // only when the origin line is chosen
    bool regressionShown = false;
};
// nullopt when the regression, or the origin line when it is chosen, cannot be computed.
std::optional<XYLines> xyLines(const Adatok1& d, const std::optional<XYRegression>& regression);

// The warning labels' texts, each empty when the warning is not shown: grains outside
// the plot (lblXYwarn2), grains with zero tracks (lblXYwarn1) and missing values
// (lblXYwarn4).
struct XYWarnings {
    std::string outside, zeroTracks, missing;
    bool operator==(const XYWarnings&) const = default;
};
XYWarnings xyWarnings(const Adatok1& d);

}  // namespace ft
