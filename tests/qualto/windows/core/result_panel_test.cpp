// The SIMPLEX result panel: columns shown one after another, captions shifted over all
// thirteen rows, bold copied along, the outline's heights, warnings and Clear.
#include "qualto/windows/core/result_panel.h"

#include <gtest/gtest.h>

#include "tests/support/qualto/qto_recording_port.h"

namespace ft::qto {
namespace {

// Sim_Param index 1-2 holds component II's mean and spread, 3-4 component I's, 5 the first share,
// and 6-8 component III's mean, spread and second share. The W1, W2 and K-S statistics stay fixed,
// while RMS and the convergence flag vary per call.
FitResult fit(std::array<double, 9> p, double rms = 0.125, bool noConv = false) {
    FitResult r;
    r.Sim_Param = p;
    r.Stat_RMS = rms;
    r.Stat_W1 = 0.5;
    r.Stat_W2 = 2;
    r.Stat_KS_P = 2.0 / 3;
    r.noConvergence = noConv;
    return r;
}

// A bold lblRMS marks RMS as the chosen criterion. The panel copies that bold onto the matching
// statistic of each new column.
class ResultPanel : public ::testing::Test {
protected:
    QtoData d;
    RecordingQtoPort port;
    void SetUp() override {
        d.mixture.Comp_Number = 2;
        d.fit.Simplex_Iter = 300;
        port.setBold("lblRMS", true);
    }
};

TEST_F(ResultPanel, ThreeFitsShowThreeColumnsWithShiftedCaptions) {
    showSimplexResult(d, port, fit({0, 80.54, 10, 35, 4.23, 40}));
    EXPECT_TRUE(port.visible["lblSIMP2m"]);
    EXPECT_FALSE(port.visible.count("lblSIMP2mO") && port.visible["lblSIMP2mO"]);
    EXPECT_EQ(port.caption("lblSIMP2m"), "80.5");
    EXPECT_EQ(port.caption("lblSIMP2sd"), "10.");
    EXPECT_EQ(port.caption("lblSIMP1m"), "35.");
    EXPECT_EQ(port.caption("lblSIMPperc"), "40.");
    EXPECT_EQ(port.caption("lblSIMP_RMS"), ".125");
    EXPECT_EQ(port.caption("lblSIMP_W2"), "2.");
    EXPECT_EQ(port.caption("lblSIMP_KS"), ".667");
    EXPECT_TRUE(port.isBold("lblSIMP_RMS"));
    EXPECT_FALSE(port.isBold("lblSIMP_W1"));
    // The outline height depends on the component count, and two components give this height.
    EXPECT_EQ(port.heights["Shape1"], kShapeHeightTwo);

    // The criterion changes before the second fit: the new column is bold on W1, the
    // previous keeps RMS.
    port.setBold("lblRMS", false);
    port.setBold("lblqtoW1", true);
    showSimplexResult(d, port, fit({0, 70, 9, 30, 4, 45}, 0.25));
    // The second fit reveals the O column and separator (10). Separator (3) waits for the third
    // fit, which reveals OO.
    EXPECT_TRUE(port.visible["lblSIMP2mO"]);
    EXPECT_TRUE(port.visible["lblQTOrizsa(10)"]);
    EXPECT_FALSE(port.visible["lblQTOrizsa(3)"]);
    EXPECT_EQ(port.caption("lblSIMP2mO"), "80.5");
    EXPECT_EQ(port.caption("lblSIMP2m"), "70.");
    EXPECT_TRUE(port.isBold("lblSIMP_RMSO"));
    EXPECT_TRUE(port.isBold("lblSIMP_W1"));
    EXPECT_FALSE(port.isBold("lblSIMP_RMS"));

    showSimplexResult(d, port, fit({0, 60, 8, 25, 3, 50}, 0.375));
    EXPECT_TRUE(port.visible["lblSIMP2mOO"]);
    EXPECT_TRUE(port.visible["lblQTOrizsa(3)"]);
    EXPECT_EQ(port.caption("lblSIMP2mOO"), "80.5");
    EXPECT_EQ(port.caption("lblSIMP_RMSOO"), ".125");
    EXPECT_EQ(port.caption("lblSIMP2mO"), "70.");
    EXPECT_EQ(port.caption("lblSIMP2m"), "60.");
    EXPECT_TRUE(port.isBold("lblSIMP_RMSOO"));
    EXPECT_TRUE(port.isBold("lblSIMP_W1O"));
    // Each fit causes two plotting calls, so three fits make six.
    EXPECT_EQ(port.callsStartingWith("Plot_").size(), 6u);
}

// The third share is 100 minus the two shown values: 100 - 33.3 - 33.3 = 33.4. It is not 100 -
// 33.33 - 33.34.
TEST_F(ResultPanel, ThreeComponentsShowAllRowsAndPercentageThreeFromTheShownTwo) {
    d.mixture.Comp_Number = 3;
    showSimplexResult(d, port, fit({0, 80, 10, 35, 4, 33.33, 60, 5, 33.34}));
    EXPECT_EQ(port.caption("lblSIMPperc"), "33.3");
    EXPECT_EQ(port.caption("lblSIMP2perc"), "33.3");
    EXPECT_EQ(port.caption("lblSIMP3perc"), "33.4");
    EXPECT_TRUE(port.visible["lblSIMP3perc"]);
    EXPECT_EQ(port.heights["Shape1"], kShapeHeightThree);
}

// One component: only its own two rows are shown; the rows of components I and III
// are emptied and stay hidden, also in the shifted columns.
TEST_F(ResultPanel, OneComponentShowsOnlyItsRows) {
    // The first fit fills component I's rows, so the later one-component fit must actively empty
    // and hide them. Its p[3..5] values of 99 are never shown.
    showSimplexResult(d, port, fit({0, 80, 10, 35, 4, 40}));
    d.mixture.Comp_Number = 1;
    showSimplexResult(d, port, fit({0, 55, 20, 99, 99, 99}));
    for (const char* row : {"lblSIMP1m", "lblSIMP1sd", "lblSIMPperc", "lblSIMP3m", "lblSIMP2perc"}) {
        EXPECT_FALSE(port.visible[row]) << row;
        EXPECT_EQ(port.caption(row), "") << row;
    }
    EXPECT_FALSE(port.visible["lblSIMP1mO"]);
    EXPECT_TRUE(port.visible["lblSIMP2m"]);
    EXPECT_EQ(port.caption("lblSIMP2m"), "55.");
}

// The component count, the parameters, whether the fit reports no convergence, and whether each
// warning pair is expected to be visible.
struct WarningCase {
    const char* name;
    int comps;
    std::array<double, 9> p;
    bool noConv, er, neg;
};

class FitWarnings : public ::testing::TestWithParam<WarningCase> {};

TEST_P(FitWarnings, ShownWhenTheyApply) {
    const WarningCase& c = GetParam();
    QtoData d;
    d.mixture.Comp_Number = static_cast<short>(c.comps);
    d.fit.Simplex_Iter = 300;
    RecordingQtoPort port;
    // A stale visible warning is hidden by hideFitWarnings, so each case starts from hidden
    // warnings.
    port.setVisible("lblNEGwarning", true);
    hideFitWarnings(port);
    showSimplexResult(d, port, fit(c.p, 0.1, c.noConv));
    EXPECT_EQ(port.visible["lblERwarning"], c.er);
    EXPECT_EQ(port.visible["cmdERwarning"], c.er);
    EXPECT_EQ(port.visible["lblNEGwarning"], c.neg);
    EXPECT_EQ(port.visible["cmdNEGwarning"], c.neg);
    if (c.er) {
        // The warning text carries the iteration count from Simplex_Iter.
        EXPECT_EQ(port.caption("lblERwarning"), "No convergence after 300 iterations!");
    }
}

// The negative warning appears for a negative spread or mean, a share above 100, or a derived
// third share below zero. A derived share of exactly 0 does not warn. The convergence warning
// comes only from the fit's flag.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitWarnings,
    ::testing::Values(WarningCase{"Clean", 2, {0, 80, 10, 35, 4, 40}, false, false, false},
                      WarningCase{"Limit", 2, {0, 80, 10, 35, 4, 40}, true, true, false},
                      WarningCase{"NegativeSpread", 2, {0, 80, 10, 35, -4, 40}, false, false, true},
                      WarningCase{"ShareAbove100", 2, {0, 80, 10, 35, 4, 100.5}, false, false, true},
                      WarningCase{"ThreeShareTwoAbove100", 3, {0, 80, 10, 35, 4, 40, 60, 5, 101}, false, false, true},
                      // %III is what the other two leave: 55 + 52 > 100 shows it as -7.
                      WarningCase{"ThreeDerivedShareNegative", 3, {0, 80, 10, 35, 4, 55, 60, 5, 52}, false, false, true},
                      WarningCase{"ThreeDerivedShareZero", 3, {0, 80, 10, 35, 4, 55, 60, 5, 45}, false, false, false},
                      WarningCase{"ThreeNegativeMean", 3, {0, 80, 10, 35, 4, 40, -60, 5, 30}, false, false, true},
                      // Elements beyond the model's are not looked at.
                      WarningCase{"TwoIgnoresElementsOfThree", 2, {0, 80, 10, 35, 4, 40, -1, -1, 200}, false, false,
                                  false},
                      WarningCase{"OneNegativeSpread", 1, {0, 80, -10, 0, 0, 0}, false, false, true}),
    [](const auto& run) { return std::string(run.param.name); });

// Every cell of all three columns is hidden. Only twelve captions are emptied; the others keep
// their text while hidden.
TEST(ClearSimplex, HidesEverythingEmptiesTwelveCaptionsAndRedraws) {
    QtoData d;
    d.mixture.Comp_Number = 3;
    RecordingQtoPort port;
    for (int i = 0; i < 3; ++i) showSimplexResult(d, port, fit({0, 80, 10, 35, 4, 40, 60, 5, 30}, 0.1, true));
    // Recorded calls are cleared so that only Clear's own redraws are compared.
    port.calls.clear();
    Clear_Simplex(port);
    for (int column = 0; column < 3; ++column)
        for (int row = 0; row < kPanelRows; ++row) EXPECT_FALSE(port.visible[panelLabel(row, column)]);
    EXPECT_EQ(port.caption("lblSIMP2m"), "");
    EXPECT_EQ(port.caption("lblSIMP_RMSO"), "");
    EXPECT_EQ(port.caption("lblSIMP3m"), "60.");  // kept while hidden
    EXPECT_EQ(port.caption("lblSIMP2mOO"), "80.");
    for (const char* c : {"frameSIMPLEX", "lblQTOrizsa(10)", "lblQTOrizsa(3)", "lblERwarning", "cmdERwarning",
                          "cmdClear", "cmdPs_Pu"})
        EXPECT_FALSE(port.visible[c]) << c;
    EXPECT_EQ(port.heights["Shape1"], kShapeHeightCleared);
    // Clear redraws the cumulative plot and the spectrum, once each.
    EXPECT_EQ(port.callsStartingWith("Plot_"), (std::vector<std::string>{"Plot_Cumm", "Plot_Spe"}));
    // After Clear the next fit shows the current column only.
    showSimplexResult(d, port, fit({0, 80, 10, 35, 4, 40, 60, 5, 30}));
    EXPECT_FALSE(port.visible["lblSIMP2mO"]);
}

// The first text includes the iteration count and ends with a CR. The second ends with advice
// about the Ps -> Pu button.
TEST(FitAdvice, TextsOfTheQuestionButtons) {
    QtoData d;
    d.fit.Simplex_Iter = 300;
    RecordingQtoPort port;
    cmdERwarning_Click(d, port);
    cmdNEGwarning_Click(port);
    ASSERT_EQ(port.messages.size(), 2u);
    EXPECT_EQ(port.messages[0].text.substr(0, 77),
              "The 300 iterations are probably too few to reach the minimum of the error fun");
    EXPECT_EQ(port.messages[0].text.back(), '\r');
    EXPECT_EQ(port.messages[0].title, std::optional<std::string>(""));
    EXPECT_EQ(port.messages[1].text.substr(port.messages[1].text.size() - 38),
              "\r\r Do not press the 'Ps -> Pu' button.");
}

}  // namespace
}  // namespace ft::qto
