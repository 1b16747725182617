// The print job: which parts are printed, in which order, for which state; the page
// origin each part sees; the units of the current paper; and how failures end.
#include <functional>

#include "tests/sarvel/printing/core/print_fixture.h"

namespace ft::printtest {
namespace {

using S = PrintStep;

struct PlanCase {
    const char* name;
    std::function<void(Adatok1&, MainRecordingPort&)> state;
    std::vector<S> plan;
};

// The plan for a state with nothing extra set, twelve steps. The other cases build on it with
// with() and without(), so each case shows only how its state differs.
const std::vector<S> kPlain{S::Heading,  S::Layout, S::Statistics,        S::XYPlot, S::SpectrumAxis, S::Spectrum,
                            S::SpectrumBottomEdge,  S::Bars, S::Radial, S::PageScale, S::Accumulation, S::Legend};

// Returns a copy with `inserted` placed just after the first `after`. If `after` is absent the
// plan comes back unchanged, so a wrong anchor shows up as a missing step in the comparison.
// Example: with(kPlain, S::Spectrum, S::PeakLines) puts PeakLines between Spectrum and
// SpectrumBottomEdge.
std::vector<S> with(std::vector<S> plan, S after, S inserted) {
    for (auto it = plan.begin(); it != plan.end(); ++it)
        if (*it == after) {
            // Returns at once because insert invalidates `it`, so the loop must not go on with it.
            plan.insert(it + 1, inserted);
            return plan;
        }
    return plan;
}
// std::erase removes every occurrence of the step from the copy. A step that is not in the plan
// leaves it as it was.
std::vector<S> without(std::vector<S> plan, S gone) {
    std::erase(plan, gone);
    return plan;
}

// Joins the step names one per line, so a failed EXPECT_EQ shows both plans as readable lists and
// points at the line where they part.
std::string names(const std::vector<S>& plan) {
    std::string out;
    for (S s : plan) out += std::string(stepName(s)) + "\n";
    return out;
}

// gtest builds a new fixture for each parameter, so every case starts from the fixture's unchanged
// state and port.
class PrintPlanTest : public PrintFixture, public ::testing::WithParamInterface<PlanCase> {};

TEST_P(PrintPlanTest, StepsInPageOrder) {
    const PlanCase& c = GetParam();
    // The case's setup runs before printPlan is asked, because the plan is derived from the state
    // and the port's visibility flags at that moment.
    c.state(a(), port);
    EXPECT_EQ(names(printPlan(a(), port)), names(c.plan));
}

// Rejects grains 1 to n and keeps the counts consistent. N_Crystals is raised to at least n + 1,
// so one grain always stays accepted. Example: with fewer than 53 crystals, reject(a, 52) gives
// N_Crystals 53 and N_Accepted 1.
void reject(Adatok1& a, int n) {
    for (int i = 1; i <= n; ++i) a.grains.Reject_Flag[i] = 1;
    a.grains.N_Crystals = std::max(a.grains.N_Crystals, n + 1);
    a.grains.N_Accepted = a.grains.N_Crystals - n;
}

INSTANTIATE_TEST_SUITE_P(
    States, PrintPlanTest,
    ::testing::Values(
        PlanCase{"plain_sample", [](Adatok1&, MainRecordingPort&) {}, kPlain},
        PlanCase{"second_sample",
                 [](Adatok1& a, MainRecordingPort&) { a.second.N_Crystals_First = 5; },
                 with(with(kPlain, S::Heading, S::SecondHeading), S::Spectrum, S::SecondSpectrum)},
        PlanCase{"grain_age_data",
                 [](Adatok1&, MainRecordingPort& p) { p.visible["pictHideXY"] = true; },
                 with(without(without(kPlain, S::Statistics), S::XYPlot), S::Layout, S::GrainAgeStatistics)},
        PlanCase{"chi_square_group_shown",
                 [](Adatok1&, MainRecordingPort& p) { p.visible["lblSP(3)"] = true; },
                 with(kPlain, S::Spectrum, S::ChiSquareSpectrum)},
        PlanCase{"cursor_set", [](Adatok1& a, MainRecordingPort&) { a.cursors.Spe_Cut_X[1] = 120; },
                 with(kPlain, S::Spectrum, S::PeakLines)},
        PlanCase{"length_file_52_rejected",
                 [](Adatok1& a, MainRecordingPort&) {
                     // A length file with 52 rejected grains: Length joins the plan after
                     // PageScale and Accumulation leaves it.
                     a.files.Len_File_Name = "l.len";
                     reject(a, 52);
                 },
                 with(without(kPlain, S::Accumulation), S::PageScale, S::Length)},
        PlanCase{"length_file_53_rejected",
                 [](Adatok1& a, MainRecordingPort&) {
                     // The same with 53 rejected: Accumulation still goes, and Length does not
                     // appear either. So the two cases pin the point where the Length step stops
                     // being planned.
                     a.files.Len_File_Name = "l.len";
                     reject(a, 53);
                 },
                 without(kPlain, S::Accumulation)},
        PlanCase{"length_file_none_rejected", [](Adatok1& a, MainRecordingPort&) { a.files.Len_File_Name = "l.len"; },
                 with(kPlain, S::PageScale, S::Length)},
        PlanCase{"composite_data",
                 [](Adatok1& a, MainRecordingPort&) { a.flags.Data_State = dataState::kComposite; },
                 without(kPlain, S::Accumulation)},
        PlanCase{"sample_with_grain_age_file",
                 [](Adatok1& a, MainRecordingPort&) { a.flags.Data_State = dataState::kSampleWithGrainAgeFile; },
                 kPlain},
        PlanCase{"everything",
                 [](Adatok1& a, MainRecordingPort& p) {
                     // The combined case spells its plan out in full. It fixes the relative order
                     // of the steps inserted after Spectrum (SecondSpectrum, ChiSquareSpectrum,
                     // PeakLines), which chained with() calls would leave implicit.
                     a.second.N_Crystals_First = 4;
                     p.visible["lblSP(3)"] = true;
                     a.cursors.Spe_Cut_X[1] = 3;
                     a.files.Len_File_Name = "l.len";
                 },
                 {S::Heading, S::SecondHeading, S::Layout, S::Statistics, S::XYPlot, S::SpectrumAxis, S::Spectrum,
                  S::SecondSpectrum, S::ChiSquareSpectrum, S::PeakLines, S::SpectrumBottomEdge, S::Bars, S::Radial,
                  S::PageScale, S::Length, S::Accumulation, S::Legend}}),
    [](const ::testing::TestParamInfo<PlanCase>& i) { return std::string(i.param.name); });

// The steps run with a spy: each records the origin it sees and what the surface holds.
struct Spy {
    // One entry per step, "name origin", taken before the step runs, so it shows the origin each
    // step starts from.
    std::vector<std::string> seen;
    void operator()(PrintStep step, PrintWork& w) {
        seen.push_back(std::string(stepName(step)) + " " + RecordingSurface::numberWord(w.PrnOriginY));
        // Forwards to the real step, so each later step sees the origin and layout the earlier
        // ones left.
        runPrintStep(step, w);
    }
};

TEST_F(PrintFixture, OriginsOfEachStepWithAndWithoutSecondSample) {
    // First without a second sample (N_Crystals_First 0), then with one (5). This changes both the
    // second entry and the origin of the later steps.
    for (int first : {0, 5}) {
        a().second.N_Crystals_First = first;
        Spy spy;
        // Reset on each pass, or the second run would start from the origin the first run left.
        w().PrnOriginY = 0;  // a print window just loaded
        rec.clearRecording();
        ASSERT_TRUE(runPrintJob(w(), kPageW, kPageH, std::ref(spy)));
        // 4 % and 4.5 % of 15840 twips; 8.5 % and 9.5 % with the second heading.
        const std::string body = first ? "1504.8" : "712.8";
        EXPECT_EQ(spy.seen.front(), "A0_Print_Heading 0") << "the origin before any step";
        // The second step is the second heading when there is a second sample, otherwise the
        // layout. Either way the first heading has already moved the origin to 712.8.
        EXPECT_EQ(spy.seen[1], first ? "A1_Print_Heading_SEC 712.8" : "layout 712.8");
        EXPECT_EQ(spy.seen.back(), "I_Print_DISTINCTION_LEGEND " + body);
        // The spectrum box hangs from the origin the headings leave: 35 % below it.
        EXPECT_NEAR(a().printLayout.Prn_SP_Top, (first ? 1504.8 : 712.8) + 35 * uy, 1e-9);
        EXPECT_TRUE(messageTexts().empty()) << messageTexts().front();
    }
}

TEST_F(PrintFixture, GrainAgeBlockMovesTheLaterOriginDown) {
    // Hiding pictHideXY gives the grain-age plan: Heading, Layout, GrainAgeStatistics, then the
    // spectrum axis. Entry 3 is therefore the first step after the block.
    port.visible["pictHideXY"] = true;
    Spy spy;
    ASSERT_TRUE(runPrintJob(w(), kPageW, kPageH, std::ref(spy)));
    // 4.5 % + 3 % of 15840 = 1188 for every step after the block; the boxes stay.
    EXPECT_EQ(spy.seen[3], "D0_print_SP_scale 1188");
    EXPECT_NEAR(a().printLayout.Prn_SP_Top, kSpT, 1e-9);
}

TEST_F(PrintFixture, UnitsFollowThePaperOfEveryPrint) {
    ASSERT_TRUE(runPrintJob(w(), kPageW, kPageH));
    // Prn_Unit_X is 1 % of the paper width: 12240 / 100 = 122.4 on Letter.
    EXPECT_DOUBLE_EQ(a().printLayout.Prn_Unit_X, 122.4);
    // A4 afterwards: 11906 x 16838 twips.
    ASSERT_TRUE(runPrintJob(w(), 11906, 16838));
    // A second job on A4 must derive the units again: 11906 / 100 = 119.06 and 16838 / 100 =
    // 168.38. The spectrum's width of 45 units follows the new unit.
    EXPECT_DOUBLE_EQ(a().printLayout.Prn_Unit_X, 119.06);
    EXPECT_DOUBLE_EQ(a().printLayout.Prn_Unit_Y, 168.38);
    EXPECT_NEAR(a().printLayout.Prn_SP_Width, 45 * 119.06, 1e-9);
}

TEST_F(PrintFixture, JobDrawsFramesAndEndsInThePageScale) {
    ASSERT_TRUE(runPrintJob(w(), kPageW, kPageH));
    // Outlines of the spectrum and bar boxes, and the spectrum's bottom edge again.
    EXPECT_TRUE(hasLine(kSpL, kSpT, kSpL + kSpW, kSpT + kSpH, "box"));
    EXPECT_TRUE(hasLine(kSpL, kBarT, kSpL + kSpW, kBarT + kBarH, "box"));
    EXPECT_TRUE(hasLine(kSpL, kSpT + kSpH, kSpL + kSpW, kSpT + kSpH, "line"));
    // The job must not leave a user scale on the surface when it ends.
    EXPECT_FALSE(rec.hasUserScale());
    const std::vector<std::string> lines = rec.lines();
    // Finds the first "scale" record, set by the radial plot according to the failure text below.
    // A "resetScale" must come after it.
    const auto radial = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("scale ", 0) == 0; });
    ASSERT_NE(radial, lines.end());
    EXPECT_NE(std::find(radial, lines.end(), "resetScale"), lines.end()) << "the page scale is set again after the radial plot";
}

TEST_F(PrintFixture, WholePageOf300GrainsWithEveryPart) {
    load(testing_support::grains300());
    Adatok1& s = a();
    // Clears every reject flag so all 300 grains are accepted, and recalculate() then derives the
    // results from them. The print-only fields are set after that.
    s.grains.Reject_Flag.fill(0);
    s.grains.N_Accepted = s.grains.N_Crystals;
    recalculate();
    s.second.N_Crystals_First = 150;
    s.files.Len_File_Name = "l.len";
    s.lengthPlot = {20, {}, 4, "12.1", "1.1", "0.2"};
    s.lengthPlot.Len_Hist[12] = 4;
    s.cursors.Spe_Cut_X = {0, 100, 200};
    s.xyRule.XY_Distinction = 1;
    s.xyRule.XY_Distinct_Par = "Ns";
    s.xyRule.XY_Cut_Value = 30;
    port.visible["lblSP(3)"] = true;
    // Prints once with a linear spectrum and once with a logarithmic one. The recording is cleared
    // between the two runs, so each count of lines belongs to one job.
    for (int log : {0, 1}) {
        s.settings.Spe_Log = log;
        rec.clearRecording();
        EXPECT_TRUE(runPrintJob(w(), kPageW, kPageH));
        EXPECT_TRUE(messageTexts().empty()) << messageTexts().front();
        EXPECT_TRUE(printed("Grain accumulation"));
        EXPECT_TRUE(printed("Distinction according to value: Ns"));
        // More than 3000 line calls, a rough check that the parts were drawn for all 300 grains.
        EXPECT_GT(calls("line").size(), 3000u);
    }
}

TEST_F(PrintFixture, FailureBeyondAPartsOwnHandlerEndsTheJobWithAMessage) {
    std::vector<std::string> ran;
    // The spy runs the real steps but throws a PrintFault at Bars. The job then returns false,
    // runs no step after the bar step, and shows only kPrintJobError.
    const bool whole = runPrintJob(w(), kPageW, kPageH, [&](PrintStep s, PrintWork& pw) {
        ran.push_back(stepName(s));
        if (s == PrintStep::Bars) throw PrintFault("printer gone");
        runPrintStep(s, pw);
    });
    EXPECT_FALSE(whole);
    EXPECT_EQ(ran.back(), "E_print_BAR");
    EXPECT_EQ(messageTexts(), std::vector<std::string>{kPrintJobError});
    // A paper width of 0 also makes the whole job report failure.
    EXPECT_FALSE(runPrintJob(w(), 0, 15840)) << "a paper without size";
}

TEST_F(PrintFixture, AFaultOfTheProgramIsPassedOnByTheJobAndByAPartsHandler) {
    // In a step of the job.
    EXPECT_THROW(runPrintJob(w(), kPageW, kPageH,
                             [](PrintStep s, PrintWork&) {
                                 if (s == PrintStep::Bars) throw std::out_of_range("no control named 'lblNone'");
                             }),
                 std::out_of_range);
    // In a part with a handler of its own (the statistics): a name the window lacks.
    port.knownControls = [](const std::string& name) { return name != "lblData(3)" && mainWindowHas(name); };
    EXPECT_THROW(runPrintStep(PrintStep::Statistics, w()), std::out_of_range);
    EXPECT_TRUE(messageTexts().empty());
}

// Each part's own failure: its message, and the job goes on to the legend.
struct FailureCase {
    const char* name;
    // Spoils the state or the port so that one part fails. `messages` lists, in order, what must
    // be shown.
    std::function<void(Adatok1&, MainRecordingPort&)> breakIt;
    std::vector<std::string> messages;
};

class PrintFailureTest : public PrintFixture, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(PrintFailureTest, PartShowsItsMessageAndTheJobEnds) {
    const FailureCase& c = GetParam();
    c.breakIt(a(), port);
    a().xyRule.XY_Distinction = 1;  // so that the legend shows the job reached its end
    a().xyRule.XY_Distinct_Par = "Ns";
    // The job still returns true: a part's own failure is reported by its message, not by the
    // job's result.
    EXPECT_TRUE(runPrintJob(w(), kPageW, kPageH));
    EXPECT_EQ(messageTexts(), c.messages);
    EXPECT_TRUE(printed("Distinction according to value: Ns"));
    // The scale is reset even when a part has failed.
    EXPECT_FALSE(rec.hasUserScale());
}

INSTANTIATE_TEST_SUITE_P(
    Parts, PrintFailureTest,
    ::testing::Values(
        FailureCase{"no_bar_count", [](Adatok1& a, MainRecordingPort&) { a.bars.Bar_Max_Count = 0; }, {kBarError}},
        FailureCase{"bars_beyond_1000_classes",
                    [](Adatok1& a, MainRecordingPort& p) {
                        // A logarithmic spectrum with bar width 1 from 995 up to the caption 2000
                        // spans 1005, beyond the 1000 classes named in the case.
                        a.settings.Spe_Log = 1;
                        a.settings.Bar_Width = 1;
                        a.speOptions.Spe_Log_Min = 995;
                        p.captions["lblSpe3"] = "2000";
                        p.captions["lblSpe1"] = "995";
                    },
                    {kBarError}},
        FailureCase{"spectrum_without_total",
                    [](Adatok1& a, MainRecordingPort&) {
                        // Spectrum mode 1 with the cumulative spectrum zeroed leaves the spectrum
                        // step without a total.
                        a.settings.Spe_Mode = 1;
                        a.spectrum.Spe_Cum.fill(0);
                    },
                    {kSpectrumError}},
        FailureCase{"axis_caption_no_number",
                    [](Adatok1& a, MainRecordingPort& p) {
                        // One caption that is not a number fails the scale, and with it the
                        // spectrum and the bars: three messages, in this order.
                        a.settings.Spe_Log = 1;
                        p.captions["lblSpe3"] = "abc";
                    },
                    {kScaleError, kSpectrumError, kBarError}},
        FailureCase{"second_sample_without_total",
                    [](Adatok1& a, MainRecordingPort&) {
                        // A second sample (8 crystals in the first) brings in the second spectrum
                        // step, and its own cumulative array is the one zeroed.
                        a.second.N_Crystals_First = 8;
                        a.settings.Spe_Mode = 2;
                        a.spectrum.Spe_Cum_2.fill(0);
                    },
                    {kSecondSpectrumError}},
        FailureCase{"chi_square_group_without_total",
                    [](Adatok1& a, MainRecordingPort& p) {
                        // Showing lblSP(3) adds the chi-square spectrum step. With mode 1 set,
                        // only that step reports a failure.
                        p.visible["lblSP(3)"] = true;
                        a.settings.Spe_Mode = 1;
                    },
                    {kChiSpectrumError}},
        FailureCase{"cursor_on_a_zero_spectrum",
                    [](Adatok1& a, MainRecordingPort&) {
                        // A cursor at 100 adds the peak-lines step. With the spectrum zeroed, that
                        // step's message is the only one.
                        a.cursors.Spe_Cut_X[1] = 100;
                        a.spectrum.Spe_Cum.fill(0);
                    },
                    {kPeakLinesError}},
        FailureCase{"length_plot_without_counts",
                    [](Adatok1& a, MainRecordingPort&) {
                        // The length step is enabled with 20 classes but a maximum count of 0, so
                        // it has no counts to scale the plot by.
                        a.files.Len_File_Name = "l.len";
                        a.lengthPlot.Len_Classes = 20;
                        a.lengthPlot.Len_Max_Count = 0;
                    },
                    {kLengthError}},
        FailureCase{"accumulation_without_induced_tracks",
                    [](Adatok1& a, MainRecordingPort&) { a.grains.Gr_Ni[1] = 0; }, {kAccuError}},
        FailureCase{"xy_plot_without_vertical_maximum",
                    [](Adatok1&, MainRecordingPort& p) { p.surface("pictXY")->setScale({0, 0, 1, -1}); },
                    {kXYError}},
        FailureCase{"radial_without_scale", [](Adatok1& a, MainRecordingPort&) { a.radial.RAD_X_Max = 0; },
                    {kRadialError}},
        FailureCase{"radial_range_below_one", [](Adatok1& a, MainRecordingPort&) { a.radial.RAD_Y_Range = 0.5; },
                    {kRadialError}},
        FailureCase{"radial_without_reference_age", [](Adatok1& a, MainRecordingPort&) { a.radial.RAD_Central = -3; },
                    {kRadialError}}),
    [](const ::testing::TestParamInfo<FailureCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace ft::printtest
