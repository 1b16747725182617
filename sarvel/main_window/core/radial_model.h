#pragma once
// The radial plot's numbers: reference age, each grain's precision and standardised
// value, the extremes of the pass and the scales, and the symbol each grain gets.
#include <vector>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/main_window/core/radial_geometry.h"
#include "platform/core/color.h"

namespace ft {

// A grain takes part in the radial plot when it has spontaneous tracks (Ns >= 1),
// induced tracks and a positive age, and the reference age is positive; deselected
// grains take part as well. Other grains get no coordinates and no symbol.
bool hasRadialCoordinates(const Grain_Record& g, int i, double central);

// The reference age of the pass: the mean grain age in mode 0, the typed age in mode 1
// (the one before it while none was typed). Sets RAD_Central and returns it.
double chooseRadialCentral(Adatok1& a);

// Reference age, coordinates RAD_X / RAD_Y of the grains that take part (the others
// keep their old values), extremes and, in the automatic modes, RAD_Y_Range and
// RAD_X_Max. A pass with no grain keeps the precision scale at 1.
void computeRadialModel(Adatok1& a);

// The symbol of grain i: a deselected grain a small light-red diagonal cross drawn two
// pixels wide; with a second file the first file's grains a cross, the second's an
// open light-magenta square; otherwise by the distinction of grains. The property
// test reads the grain's property into XY_Distinct_Tmp first.
enum class RadialSymbolKind { None, Cross, DiagonalCross, FilledSquare, OpenSquare };
struct RadialSymbol {
    RadialSymbolKind kind = RadialSymbolKind::None;
    double half = 0;        // half size, plot units
    bool foreground = true;  // drawn in the foreground colour (else in color)
    Rgb color{};
    int lineWidth = 1;
    bool operator==(const RadialSymbol&) const = default;
};
RadialSymbol radialSymbolFor(Adatok1& a, int i);
// The symbol's lines around its point: two for a cross, two for a diagonal cross, one
// corner-to-corner segment for a square (the box to draw or fill); none for None.
std::vector<Segment> symbolSegments(const RadialSymbol& symbol, Point at);

}  // namespace ft
