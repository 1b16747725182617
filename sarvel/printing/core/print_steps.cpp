/*
 * Builds the ordered list of report parts for the current data and window state, and runs them on
 * one page. printPlan chooses the steps, and runPrintStep maps each step to its drawing routine.
 * Most routines go through guarded, where a CommandFailure shows that part's message and the job
 * continues. runPrintJob checks the paper, sets the page units and scale, then feeds the plan to a
 * replaceable runner; a failure that escapes a step ends the loop and returns false. Steps share
 * the PrintWork: the heading steps set PrnOriginY, which Layout then uses to place the boxes.
 */
#include "sarvel/printing/core/print_steps.h"

#include "sarvel/sample/core/data_state.h"
#include "sarvel/printing/core/print_layout.h"
#include "sarvel/printing/core/print_procedures.h"
#include "platform/core/command_failure.h"

namespace ft {

namespace {

// The length plot is left out from this many rejected grains on.
constexpr int kLengthRejectLimit = 53;

// Every message goes out with the exclamation style.
void showMessage(PrintWork& w, const char* text) { w.port.message(exclamation(text)); }

// A part with its own handler: its message, and the job goes on.
template <class Part>
void guarded(PrintWork& w, Part part, const char* message) {
    // Only CommandFailure is caught here. Any other exception type leaves the step and reaches
    // runPrintJob's handler or beyond.
    try {
        part(w);
    } catch (const CommandFailure&) {
        showMessage(w, message);
    }
}

void layOut(PrintWork& w) {
    Print_Layout& p = w.a.printLayout;
    // The boxes are placed from PrnOriginY as the last heading step left it: 4.5 units after one
    // heading, 9.5 after two.
    layOutBoxes(p, w.PrnOriginY);
    w.s.setDrawWidth(2);
    w.s.lineFore(p.Prn_SP_Left, p.Prn_SP_Top, p.Prn_SP_Left + p.Prn_SP_Width, p.Prn_SP_Top + p.Prn_SP_Height,
                 BoxKind::Box);
    w.s.lineFore(p.Prn_BAR_Left, p.Prn_BAR_Top, p.Prn_BAR_Left + p.Prn_BAR_Width, p.Prn_BAR_Top + p.Prn_BAR_Height,
                 BoxKind::Box);
}

}  // namespace

const char* stepName(PrintStep step) {
    switch (step) {
    case PrintStep::Heading: return "A0_Print_Heading";
    case PrintStep::SecondHeading: return "A1_Print_Heading_SEC";
    case PrintStep::Layout: return "layout";
    case PrintStep::GrainAgeStatistics: return "B1_Print_STAT_age_file";
    case PrintStep::Statistics: return "B0_Print_STATdata";
    case PrintStep::XYPlot: return "C_Print_XY";
    case PrintStep::SpectrumAxis: return "D0_print_SP_scale";
    case PrintStep::Spectrum: return "D1_Print_SP";
    case PrintStep::SecondSpectrum: return "D2_Print_SP_SECOND";
    case PrintStep::ChiSquareSpectrum: return "D3_Print_SP_CHI_SQUARE";
    case PrintStep::PeakLines: return "PrintSpectrumPeaks";
    case PrintStep::SpectrumBottomEdge: return "spectrum bottom edge";
    case PrintStep::Bars: return "E_print_BAR";
    case PrintStep::Radial: return "F_Print_RADIAL";
    case PrintStep::PageScale: return "page scale";
    case PrintStep::Length: return "G_Print_LEN";
    case PrintStep::Accumulation: return "H_Print_ACCU";
    case PrintStep::Legend: return "I_Print_DISTINCTION_LEGEND";
    }
    // Reached only for a value outside the listed enumerators.
    return "";
}

std::vector<PrintStep> printPlan(const Adatok1& a, const MainWindowPort& port) {
    using S = PrintStep;
    const Grain_Record& g = a.grains;
    // A second sample counts as present once its first crystal count is positive. The same flag
    // adds its heading and its spectrum.
    const bool second = a.second.N_Crystals_First > 0;
    std::vector<S> plan{S::Heading};
    if (second) plan.push_back(S::SecondHeading);
    plan.push_back(S::Layout);
    // When the window hides its X-Y plot, the grain-age block takes the place of both the
    // statistics and the X-Y plot.
    if (port.isVisible("pictHideXY")) {
        plan.push_back(S::GrainAgeStatistics);
    } else {
        plan.push_back(S::Statistics);
        plan.push_back(S::XYPlot);
    }
    plan.push_back(S::SpectrumAxis);
    plan.push_back(S::Spectrum);
    if (second) plan.push_back(S::SecondSpectrum);
    if (port.isVisible("lblSP(3)")) plan.push_back(S::ChiSquareSpectrum);
    if (a.cursors.Spe_Cut_X[1] != 0) plan.push_back(S::PeakLines);
    plan.push_back(S::SpectrumBottomEdge);
    plan.push_back(S::Bars);
    plan.push_back(S::Radial);
    plan.push_back(S::PageScale);
    // For example, 120 crystals with 70 accepted gives 50 rejected, so the length plot is
    // included. With 67 accepted, 53 are rejected and it is left out.
    if (!a.files.Len_File_Name.empty() && g.N_Crystals - g.N_Accepted < kLengthRejectLimit)
        plan.push_back(S::Length);
    // The accumulation plot needs a state below composite and every crystal accepted.
    if (a.flags.Data_State < dataState::kComposite && g.N_Accepted == g.N_Crystals)
        plan.push_back(S::Accumulation);
    plan.push_back(S::Legend);
    return plan;
}

void runPrintStep(PrintStep step, PrintWork& w) {
    using namespace frmPrint;
    const Print_Layout& p = w.a.printLayout;
    switch (step) {
    case PrintStep::Heading:
        // The origin is set before the heading prints and moved after it. Layout takes the later
        // value.
        w.PrnOriginY = 4 * p.Prn_Unit_Y;
        guarded(w, A0_Print_Heading, kHeadingError);
        w.PrnOriginY = 4.5 * p.Prn_Unit_Y;
        return;
    case PrintStep::SecondHeading:
        w.PrnOriginY = 8.5 * p.Prn_Unit_Y;
        guarded(w, A1_Print_Heading_SEC, kSecondHeadingError);
        w.PrnOriginY = 9.5 * p.Prn_Unit_Y;
        return;
    case PrintStep::Layout: return layOut(w);
    case PrintStep::GrainAgeStatistics: return guarded(w, B1_Print_STAT_age_file, kStatDataError);
    case PrintStep::Statistics: return guarded(w, B0_Print_STATdata, kStatDataError);
    case PrintStep::XYPlot: return guarded(w, C_Print_XY, kXYError);
    case PrintStep::SpectrumAxis: return guarded(w, D0_print_SP_scale, kScaleError);
    case PrintStep::Spectrum: return guarded(w, D1_Print_SP, kSpectrumError);
    case PrintStep::SecondSpectrum: return guarded(w, D2_Print_SP_SECOND, kSecondSpectrumError);
    case PrintStep::ChiSquareSpectrum: return guarded(w, D3_Print_SP_CHI_SQUARE, kChiSpectrumError);
    case PrintStep::PeakLines: return guarded(w, PrintSpectrumPeaks, kPeakLinesError);
    // Unguarded: the bottom edge is redrawn over the curves so they cannot cover it.
    case PrintStep::SpectrumBottomEdge: {
        const double bottom = p.Prn_SP_Top + p.Prn_SP_Height;
        w.s.lineFore(p.Prn_SP_Left, bottom, p.Prn_SP_Left + p.Prn_SP_Width, bottom, BoxKind::Line);
        return;
    }
    case PrintStep::Bars: return guarded(w, E_print_BAR, kBarError);
    // Unguarded: a failure inside F_Print_RADIAL reaches runPrintJob and ends the job.
    case PrintStep::Radial:
        // Checked first, so that no half-drawn plot is left in its own scale.
        if (!radialInputsUsable(w.a)) return showMessage(w, kRadialError);
        return F_Print_RADIAL(w);
    // The radial step may leave its own scale, so the page scale is restored before the length
    // plot.
    case PrintStep::PageScale: return w.s.resetScale();
    case PrintStep::Length:
        // The outline is drawn even when G_Print_LEN failed and showed its message.
        guarded(w, G_Print_LEN, kLengthError);
        w.s.lineFore(p.Prn_LEN_Left, p.Prn_LEN_Top, p.Prn_LEN_Left + p.Prn_LEN_Width, p.Prn_LEN_Top + p.Prn_LEN_Height,
                     BoxKind::Box);
        return;
    case PrintStep::Accumulation: return guarded(w, H_Print_ACCU, kAccuError);
    // Unguarded, like the radial plot.
    case PrintStep::Legend: return I_Print_DISTINCTION_LEGEND(w);
    }
}

bool runPrintJob(PrintWork& w, int pageWidthTwips, int pageHeightTwips, const StepRunner& run) {
    try {
        if (pageWidthTwips <= 0 || pageHeightTwips <= 0) throw PrintFault("the paper has no size");
        // The page units are taken before the scale is reset and before any step reads Prn_Unit_X
        // or Prn_Unit_Y.
        takePageUnits(w.a.printLayout, pageWidthTwips, pageHeightTwips);
        w.s.resetScale();
        // run defaults to runPrintStep. Passing another runner changes how each step is carried
        // out, while the plan itself is unchanged.
        for (PrintStep step : printPlan(w.a, w.port)) run(step, w);
        return true;
    } catch (const CommandFailure&) {
        showMessage(w, kPrintJobError);
        return false;
    }
}

}  // namespace ft
