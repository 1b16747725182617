#pragma once
// The track-length panel: statistics and classes of the loaded lengths, the panel's
// geometry and its drawing on pictLen (user scale in twips, y up from the bottom edge).
#include <vector>

#include "sarvel/sample/core/adatok1.h"
#include "sarvel/sample/core/main_window_port.h"
#include "platform/core/geometry.h"

namespace ft {

inline constexpr const char* kLengthBox = "pictLen";
inline constexpr double kLengthRange = 20;      // um: the classes cover 0..20
inline constexpr double kLengthOrigin = 300;    // twips: the axes' origin (300, 300)
inline constexpr double kLengthBarShare = 0.85;  // the largest class reaches 85 % of the height

// Len_Mean ("#.#"), Len_SD and Len_SE ("0.#"), Len_Hist and Len_Max_Count. The
// deviations are taken from the mean as formatted. No length gives "0" for all three,
// one length a standard deviation and error of "0". Lengths below 0 or from 20 um on
// count in n, mean and deviation but in no class. A class count other than 40 counts
// as 20.
void computeLengthPlot(const Length_Data& d, Length_Plot& p);

// The class of a length: 1..classes, or 0 outside 0 <= L < 20.
int lengthClassOf(double length, int classes);

namespace length {

// x of the right edge of class i (0: the vertical axis) over a width W.
double classX(int i, double width, int classes);
// Height of a count c over a panel height H; every count stands on the axis while no
// length lies in a class.
double countY(double c, double height, int maxCount);

struct Geometry {
    std::vector<Segment> axes;         // vertical, horizontal
    std::vector<Segment> classTicks;   // short ticks, with a long one at 5, 10 and 15 um
    std::vector<Segment> countTicks;   // per count, with a long one at every tenth
    std::vector<Box> bars;             // filled
    int sideValue = 0;                 // the count the side label shows
    double sideY = 0;                  // ... centred on this height
};
Geometry geometry(const Length_Plot& p, double width, double height);

}  // namespace length

// frmMain.LENplot: computes Length_Plot from Length_Data, clears and shows pictLen,
// sets and places its labels and draws axes, ticks and bars.
void LENplot(Adatok1& a, MainWindowPort& port);

// pictLen_MouseDown: the right button opens the length options while lengths are loaded.
void pictLen_MouseDown(const Adatok1& a, MainWindowPort& port, int button);

}  // namespace ft
