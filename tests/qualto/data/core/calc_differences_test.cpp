// The user model's misfits in the window: labels, arrows and the low-count warning.
// Label texts from the reference measures of tests/tools/qto_mixture_reference.py
// (sample A, two normal components) in "###.###".
#include "qualto/data/core/calc_differences.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <ostream>

#include "qualto/data/core/objective.h"
#include "tests/support/qualto/qto_recording_port.h"

namespace ft::qto {
namespace {

std::unique_ptr<QtoData> sampleA() {
    auto d = std::make_unique<QtoData>();
    const double ages[] = {12.0, 15.5, 15.5, 20.1, 33.0, 41.2, 57.9};
    const double errs[] = {1.2, 2.0, 1.5, 2.2, 3.1, 4.0, 6.5};
    d->ages.N_Crystals = 7;
    for (int i = 0; i < 7; ++i) d->ages.Age_Sorted[i + 1] = ages[i], d->ages.Err_Sorted[i + 1] = errs[i];
    d->mixture.Comp_Number = 2;
    return d;
}

void typeTwoComponents(RecordingQtoPort& port, const char* mean1) {
    port.setCaption("txtMean1", mean1);
    port.setCaption("txtSD1", "3");
    port.setCaption("txtPercent", "40");
    port.setCaption("txtMean2", "40");
    port.setCaption("txtSD2", "10");
}

bool shown(const RecordingQtoPort& port, const std::string& c) {
    auto it = port.visible.find(c);
    return it != port.visible.end() && it->second;
}

TEST(CalcDifferences, WritesTheFiveLabelsAndTheUpArrowFirst) {
    auto d = sampleA();
    RecordingQtoPort port;
    typeTwoComponents(port, "15");
    frmQTO::Calc_Differences(*d, port);
    EXPECT_EQ(port.captions["lblRMS"], ".125");
    EXPECT_EQ(port.captions["lblgSupr"], ".121");
    EXPECT_EQ(port.captions["lblK_S"], "1.");
    EXPECT_EQ(port.captions["lblqtoW1"], ".122");
    EXPECT_EQ(port.captions["lblqtoW2"], ".144");
    EXPECT_EQ(d->stats.Prev_Stat, "");
    EXPECT_NEAR(d->stats.Fit_Objective, 0.12451673417595982, 1e-15);
    EXPECT_TRUE(shown(port, "imaUP"));
    EXPECT_FALSE(shown(port, "imaDWN"));
    // 40 % of 7 grains is 2.8 grains.
    EXPECT_TRUE(shown(port, "lblLOWnumber"));
    EXPECT_EQ(port.captions["lblLOWnumber"], "Percentage of Component I corresponds to less than 3 crystals!");

    // The same again is compared with the label as shown: .1245... is below ".125".
    frmQTO::Calc_Differences(*d, port);
    EXPECT_EQ(d->stats.Prev_Stat, ".125");
    EXPECT_TRUE(shown(port, "imaDWN"));
    // Against a label showing exactly the new value: equal is not smaller.
    char exact[40];
    std::snprintf(exact, sizeof exact, "%.17g", d->stats.Stat_RMS);
    port.setCaption("lblRMS", exact);
    frmQTO::Calc_Differences(*d, port);
    EXPECT_TRUE(shown(port, "imaUP"));
    EXPECT_FALSE(shown(port, "imaDWN"));

    // A mean far from the young grains: worse, up; then back: better, down.
    typeTwoComponents(port, "30");
    frmQTO::Calc_Differences(*d, port);
    EXPECT_TRUE(shown(port, "imaUP"));
    typeTwoComponents(port, "15");
    frmQTO::Calc_Differences(*d, port);
    EXPECT_TRUE(shown(port, "imaDWN"));
    EXPECT_FALSE(shown(port, "imaUP"));
}

TEST(CalcDifferences, KsCriterionUsesItsOwnArrows) {
    auto d = sampleA();
    d->fit.Fit_Method = kFitKs;
    RecordingQtoPort port;
    typeTwoComponents(port, "30");
    frmQTO::Calc_Differences(*d, port);
    EXPECT_TRUE(shown(port, "imaUP_KS"));
    EXPECT_FALSE(shown(port, "imaUP"));
    port.setCaption("lblK_S", "1.");  // a better probability before: this one is smaller
    frmQTO::Calc_Differences(*d, port);
    EXPECT_TRUE(shown(port, "imaDWN_KS"));
}

struct LowCase {
    double percent;
    int n;
    const char* text;
};
void PrintTo(const LowCase& c, std::ostream* os) { *os << c.percent << "% of " << c.n; }

class LowCount : public ::testing::TestWithParam<LowCase> {};

TEST_P(LowCount, WarningText) {
    EXPECT_EQ(lowCountWarning(GetParam().percent, GetParam().n), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LowCount,
    ::testing::Values(LowCase{10, 20, "Percentage of Component I corresponds to less than 3 crystals!"},
                      LowCase{90, 20, "Percentage of Component II corresponds to less than 3 crystals!"},
                      LowCase{15, 20, ""}, LowCase{85, 20, ""},
                      // Both hold: the component II text replaces the first.
                      LowCase{50, 4, "Percentage of Component II corresponds to less than 3 crystals!"}));

// A sample with a zero-track grain (age 0) gives finite labels.
TEST(CalcDifferences, ZeroTrackGrainGivesNumbers) {
    auto d = sampleA();
    d->ages.Age_Sorted[1] = 0;
    RecordingQtoPort port;
    typeTwoComponents(port, "15");
    frmQTO::Calc_Differences(*d, port);
    for (const char* l : {"lblRMS", "lblgSupr", "lblK_S", "lblqtoW1", "lblqtoW2"}) {
        EXPECT_EQ(port.captions[l].find("NaN"), std::string::npos) << l;
        EXPECT_EQ(port.captions[l].find("Inf"), std::string::npos) << l;
    }
}

}  // namespace
}  // namespace ft::qto
