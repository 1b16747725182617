#pragma once
// The print job of the report page: which parts are printed for the state at hand, in
// which order, each under its own error handler, on one document.
#include <functional>
#include <string>
#include <vector>

#include "sarvel/printing/core/print_work.h"

namespace ft {

enum class PrintStep {
    Heading,             // origin 4 %, the page heading, origin 4.5 %
    SecondHeading,       // origin 8.5 %, the second sample's heading, origin 9.5 %
    Layout,              // the six boxes; line width 2; outlines of the spectrum and bar boxes
    GrainAgeStatistics,  // B1, when the main window hides its X-Y plot
    Statistics,          // B0
    XYPlot,              // C
    SpectrumAxis,        // D0
    Spectrum,            // D1
    SecondSpectrum,      // D2
    ChiSquareSpectrum,   // D3
    PeakLines,
    SpectrumBottomEdge,  // the spectrum box's bottom edge again, over the curves
    Bars,                // E
    Radial,              // F
    PageScale,           // back to the page's scale after the radial plot
    Length,              // G, with the outline of its box
    Accumulation,        // H
    Legend,              // I
};

const char* stepName(PrintStep step);

// The steps for the state and the main window as they stand.
std::vector<PrintStep> printPlan(const Adatok1& a, const MainWindowPort& port);

// Messages of the parts that fail (exclamation icon, OK, the program's name as title).
inline constexpr const char* kHeadingError = "An error occurred during the printing the headings.";
inline constexpr const char* kSecondHeadingError = "An error occurred during the printing the Second headings.";
inline constexpr const char* kStatDataError = "An error occurred during the printing the stat. data.";
inline constexpr const char* kXYError =
    "An error occurred during the printing of the XY-plot, try it with other maximum values, please.";
inline constexpr const char* kScaleError = "An error occurred during the printing the spect. scale.";
inline constexpr const char* kSpectrumError =
    "Error occurred while making a spectrum plot. Try to change the maximum of the scale or the width of bars.";
inline constexpr const char* kSecondSpectrumError =
    "Error occurred while making the second spectrum. Try to change the maximum of the scale or the width of bars.";
inline constexpr const char* kChiSpectrumError =
    "Error occurred while making a chi-square age spectrum plot. Try to change the maximum of the scale or the "
    "width of bars.";
inline constexpr const char* kPeakLinesError = "An error occurred during the printing the blue lines.";
inline constexpr const char* kBarError =
    "Error occurred while making a bar plot. Try to change the maximum of the scale or the width of bars.";
inline constexpr const char* kLengthError = "An error occurred during the printing the length plot.";
inline constexpr const char* kAccuError =
    "Error occurred while making the accummulation plot. Try to change the maximum of the scale or the width of "
    "bars.";
// The radial plot is not drawn when its scales or reference age are not usable.
inline constexpr const char* kRadialError = "An error occurred during the printing the radial plot.";
// Anything else that fails ends the job: what was printed goes out, the window closes.
inline constexpr const char* kPrintJobError =
    "An error occurred during the printing of the plots. The print job was ended.";

// Runs one step with its own error handler (its message, then the job goes on).
void runPrintStep(PrintStep step, PrintWork& w);

// The whole page on the open document: the units of the paper, the page scale, then the
// plan's steps through run. Returns false when a step failed beyond its own handler;
// kPrintJobError was then shown, and the caller ends the document and closes the window
// all the same.
using StepRunner = std::function<void(PrintStep, PrintWork&)>;
bool runPrintJob(PrintWork& w, int pageWidthTwips, int pageHeightTwips, const StepRunner& run = runPrintStep);

}  // namespace ft
