// The simplex and the mapping on the real objective, against the runs of
// tests/tools/qto_fit_reference.py (an independent implementation of model, misfits and
// search) on the 300-grain fixture.
#include "qualto/windows/core/simplex_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <regex>
#include <vector>

#include "qualto/data/core/objective.h"
#include "qualto/windows/core/result_texts.h"
#include "tests/support/qualto/fit_fixture.h"
#include "tests/support/qualto/qto_recording_port.h"

namespace ft::qto {
namespace {

// One reference run of the search. It holds the component count, the fit method and distribution
// codes, the iteration setting, the start boxes as name=value texts, the expected iteration and
// evaluation counts, the expected non-convergence flag and the expected fitted vector.
struct FitCase {
    const char* name;
    short comps, method, distr;
    double iterSetting;
    std::vector<const char*> boxes;  // name=value
    int iterations, evaluations;
    bool noConvergence;
    std::vector<double> result;
    // Prints only the case name, so a failing parameter shows as its name, such as TwoRms, instead
    // of as the bytes of the struct.
    friend std::ostream& operator<<(std::ostream& os, const FitCase& c) { return os << c.name; }
};

// The 300-grain fixture with a simplex step of 0.5. Every other setting keeps its QtoData default,
// and each test sets the components, method and iterations it needs on top of this.
QtoData fixtureState() {
    QtoData d;
    d.ages = fitFixtureAges();
    d.fit.Simplex_Step = 0.5;
    return d;
}

// Each text is split at its first '=' into a caption name and its text. For example, "txtMean2=70"
// gives the box txtMean2 the caption "70".
void setBoxes(RecordingQtoPort& port, const std::vector<const char*>& boxes) {
    for (const std::string b : boxes) port.setCaption(b.substr(0, b.find('=')), b.substr(b.find('=') + 1));
}

// The start of both two-component searches. It is shared by every case whose component count is 2.
const std::vector<const char*> kTwo = {"txtMean2=70", "txtSD2=8", "txtMean1=30", "txtSD1=5", "txtPercent=40"};

class SimplexFits : public ::testing::TestWithParam<FitCase> {};

// A fresh fixture state per case, with only the case's four settings changed. The search then
// reads its start from the boxes recorded on the port.
TEST_P(SimplexFits, ReferenceRunOnTheFixture) {
    const FitCase& c = GetParam();
    QtoData d = fixtureState();
    d.mixture.Comp_Number = c.comps;
    d.fit.Fit_Method = c.method;
    d.fit.Distr_Type = c.distr;
    d.fit.Simplex_Iter = c.iterSetting;
    RecordingQtoPort port;
    setBoxes(port, c.boxes);
    // The fitted vector lands in d.mixture.Sim_Param, while the counts and the flag come back in
    // the outcome.
    const SimplexOutcome out = simplexSearch(d, port);
    // Counts and the fitted vector agree exactly with the reference as long as both
    // take the same branches; the vector is held to 1e-6 relative.
    EXPECT_EQ(out.iterations, c.iterations);
    EXPECT_EQ(out.evaluations, c.evaluations);
    EXPECT_EQ(out.noConvergence, c.noConvergence);
    // Sim_Param is read from index 1, so result[0] is compared with Sim_Param[1]. The tolerance
    // scales with each value: 78.251699 is allowed about 7.8e-5.
    for (std::size_t j = 0; j < c.result.size(); ++j)
        EXPECT_NEAR(d.mixture.Sim_Param[j + 1], c.result[j], 1e-6 * std::fabs(c.result[j])) << j;
}

// A misfit as a label or a copied field shows it: a pattern text of at most five digits
// before the point, three significant digits in exponent form, or "---".
bool readableMisfit(const std::string& text) {
    // Three forms, each matched against the whole text. The first is an optional minus, at most
    // five digits, a point and at most three decimals, as in "82.5" or "69.". The second is one
    // digit, a point, two digits, E, a sign and two or three exponent digits, as in "1.23E+07".
    // The third is "---".
    static const std::regex form(R"(-?\d{0,5}\.\d{0,3}|-?\d\.\d\dE[+-]\d{2,3}|---)");
    return std::regex_match(text, form);
}

// The Laplace fit from a poor start on 40 evenly spread ages runs to negative spreads
// and misfits far beyond any box.
TEST(LaplaceOverflow, MisfitsBeyondTheirBoxesShowInExponentForm) {
    // Forty ages evenly spread, each with error 1: grain 1 is 11.25 and grain 40 is 60. Both
    // counts are set to 40 so every grain counts as accepted.
    QtoData d;
    d.ages.N_Crystals = d.ages.N_Accepted = 40;
    for (int i = 1; i <= 40; ++i) {
        d.ages.Age_Sorted[i] = 10 + 1.25 * i;
        d.ages.Err_Sorted[i] = 1;
    }
    d.fit.Simplex_Step = 0.5;
    d.fit.Simplex_Iter = 300;
    d.fit.Distr_Type = 1;
    d.mixture.Comp_Number = 2;
    RecordingQtoPort port;
    // The first mean of 5 lies below the lowest age of 11.25, which is the poor start the search
    // runs away from.
    setBoxes(port, {"txtPercent=20", "txtMean1=5", "txtSD1=1", "txtMean2=40", "txtSD2=2"});
    frmQTO::Simplex(d, port);
    // The fit is kept as computed: its RMS is far too large for a box.
    ASSERT_GT(d.stats.Stat_RMS, 1e5);
    EXPECT_TRUE(port.visible["lblNEGwarning"]);
    const std::string rms = port.caption("lblSIMP_RMS");
    // Above 1e5 an RMS has six or more digits before the point, which the fixed form cannot hold.
    // The label must therefore use exponent form with a two-digit exponent.
    ASSERT_TRUE(std::regex_match(rms, std::regex(R"(\d\.\d\dE\+\d\d)"))) << rms;
    // Three significant digits round by at most half a unit in the last place, which is 0.5%
    // relative. For example, 1.234E+06 shown as "1.23E+06" is off by about 0.3%.
    EXPECT_NEAR(std::stod(rms), d.stats.Stat_RMS, 0.005 * d.stats.Stat_RMS);
    for (const char* label : {"lblSIMP_RMS", "lblSIMP_W1", "lblSIMP_W2", "lblSIMP_KS"})
        EXPECT_TRUE(readableMisfit(port.caption(label))) << label << " " << port.caption(label);
    // The copied result line holds the misfits in the same forms.
    const ShownStatistics shown{d.stats.Stat_RMS, d.stats.Stat_W1, d.stats.Stat_W2, d.stats.Stat_KS_P};
    // The copied result line built from the same statistics the panel shows.
    const std::string line = resultLine(d, port, shown);
    std::vector<std::string> fields;
    // Only fields that are followed by a tab are collected. Text after the last tab is not, so the
    // misfits are taken as the last four tab-ended fields.
    for (std::size_t at = 0, tab; (tab = line.find('\t', at)) != std::string::npos; at = tab + 1)
        fields.push_back(line.substr(at, tab - at));
    ASSERT_GE(fields.size(), 4U);
    for (std::size_t k = fields.size() - 4; k < fields.size(); ++k)
        EXPECT_TRUE(readableMisfit(fields[k])) << fields[k];
    // The RMS field of the copied line must read exactly as the RMS label does.
    EXPECT_EQ(fields[fields.size() - 4], rms);
}

// Each case is named by its name field, which gtest needs to be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Fixture, SimplexFits,
    ::testing::Values(
        FitCase{"TwoRms", 2, 0, 0, 300, kTwo, 217, 366, false, {78.251699, 8.323454, 32.594027, 3.694092, 40.774792}},
        FitCase{"TwoW1", 2, 1, 0, 300, kTwo, 231, 378, false, {78.301075, 8.202528, 32.708554, 3.777507, 41.143512}},
        FitCase{"TwoW2", 2, 2, 0, 300, kTwo, 249, 409, false, {77.857106, 8.514382, 32.338782, 3.413369, 38.906986}},
        FitCase{"TwoKs", 2, 3, 0, 300, kTwo, 291, 473, false, {77.185322, 10.329318, 31.731127, 3.498226, 35.943288}},
        FitCase{"TwoLaplaceRms", 2, 0, 1, 300, kTwo, 187, 319, false,
                {78.085199, 7.841001, 32.359205, 3.169096, 39.561615}},
        FitCase{"ThreeToTheLimit", 3, 0, 0, 20,
                {"txtMean2=80", "txtSD2=8", "txtMean1=30", "txtSD1=4", "txtPercent=40", "txtMean3=60", "txtSD3=5",
                 "txtPercent2=30"},
                160, 244, true, {82.540925, 5.263341, 31.844054, 3.068087, 35.437454, 69.044009, 9.348144, 31.56153}},
        FitCase{"One", 1, 0, 0, 300, {"txtMean2=60", "txtSD2=20"}, 67, 134, false, {60.943795, 30.129312}}),
    [](const auto& run) { return std::string(run.param.name); });

// The Calculate button: the panel shows the fit, the non-convergence warning names the
// setting, and the statistics are those of the fitted vector.
TEST(SimplexButton, ShowsTheFitAndItsWarning) {
    QtoData d = fixtureState();
    d.mixture.Comp_Number = 3;
    d.fit.Simplex_Iter = 20;
    RecordingQtoPort port;
    setBoxes(port, {"txtMean2=80", "txtSD2=8", "txtMean1=30", "txtSD1=4", "txtPercent=40", "txtMean3=60", "txtSD3=5",
                    "txtPercent2=30"});
    frmQTO::Simplex(d, port);
    // Means appear with one decimal or as whole numbers with a trailing point: 82.540925 reads
    // "82.5" and 69.044009 reads "69.".
    EXPECT_EQ(port.caption("lblSIMP2m"), "82.5");
    EXPECT_EQ(port.caption("lblSIMP3m"), "69.");
    // The third share is not in the fitted vector. It is what the two fitted shares leave of 100,
    // which is 33.000916 here.
    EXPECT_EQ(port.caption("lblSIMP3perc"), "33.");  // 100 - (35.4 + 31.6)
    EXPECT_TRUE(port.visible["lblERwarning"]);
    EXPECT_EQ(port.caption("lblERwarning"), "No convergence after 20 iterations!");
    // A fresh fixture given only the fitted vector. Exact equality shows the panel's statistics
    // come from that vector and nothing after it.
    QtoData check = fixtureState();
    check.mixture.Comp_Number = 3;
    objectiveValue(check, d.mixture.Sim_Param, true);
    EXPECT_EQ(d.stats.Stat_RMS, check.stats.Stat_RMS);
    EXPECT_EQ(d.stats.Stat_KS_P, check.stats.Stat_KS_P);
}

// A 9-node grid: every row against the reference; rows whose fit runs away to huge
// spreads are held to their objective only.
TEST(Mapping, NineNodeTableOfTheReference) {
    QtoData d = fixtureState();
    d.mixture.Comp_Number = 2;
    d.fit.Simplex_Iter = 300;
    // Each range is split into 2 steps, giving 20, 30, 40 and 60, 75, 90, so 3 by 3 nodes. The
    // expected rows run with the first mean outer and the second inner.
    d.map.Map_Min1 = 20, d.map.Map_Max1 = 40, d.map.Map_Steps1 = 2;
    d.map.Map_Min2 = 60, d.map.Map_Max2 = 90, d.map.Map_Steps2 = 2;
    RecordingQtoPort port;
    // No mean boxes are set: columns 0 and 1 of every table row hold the node's two means.
    setBoxes(port, {"txtSD2=8", "txtSD1=5", "txtPercent=40"});
    const std::string text = frmQTO::Mapping(d, port, 4);
    // Ten columns per row. Columns 0 and 1 are the node, and columns 2 and 6 hold the same value
    // in each row.
    const double expected[9][10] = {
        {20, 60, 1.7916035824129177, 720003915.6065781, -3601.755983037752, 10786.797904235762, 1.7916035824129177,
         0.06903291937784872, 0.05862620381208294, 1.3202399505767516e-05},
        {20, 75, 1.2983447365263643, 16.62923980490138, 11.843997828516923, 72.47419658088808, 1.2983447365263643,
         0.046037882157015146, 0.04457054979737154, 2.8268158087116567e-08},
        {20, 90, 5.555137850138217, 32.72371770140961, 25.244085710371575, 53.67130860607822, 5.555137850138217,
         0.11026388633051286, 0.10812200460258029, 8.973437917637736e-19},
        {30, 60, 2.162417566590274, 21.097870570603973, 30.5409229650744, 102.75084552978095, 2.162417566590274,
         0.0755835121356001, 0.06308074845647073, 1.4701942391249641e-06},
        {30, 75, 0.39224206117864063, 2.9822025467852367, 11.615584515450374, 70.70967034182954, 0.39224206117864063,
         0.02957968277856357, 0.029348939379439682, 0.008224236674295605},
        {30, 90, 4.021082531796338, 21.065973974671728, 20.769747655216996, 49.01764852281788, 4.021082531796338,
         0.09637581204839252, 0.09003813155833575, 1.285360457057376e-12},
        {40, 60, 1.786577722781396, 8603434136.146473, 4537174.610909455, 13593843.13959829, 1.786577722781396,
         0.0686160868276324, 0.05857387622168122, 1.3014047389189333e-05},
        {40, 75, 1.3087868774894356, 36.84263482947023, 9.883102859110615, 53.02054682076671, 1.3087868774894356,
         0.04832397982404872, 0.046536780994123235, 3.0492525333786763e-07},
        {40, 90, 2.3959587880773543, 18.59776748095056, 12.823022040559044, 37.84455777315107, 2.3959587880773543,
         0.07924979997117815, 0.06550239570307823, 4.391319862486918e-06}};
    ASSERT_EQ(d.map.Map_Table.size(), 9u);
    for (int r = 0; r < 9; ++r) {
        // Only the rows for nodes 20/60 and 40/60 pass the 1e4 test in column 3 (7.2e8 and 8.6e9).
        // For these, columns 3 to 5 are skipped and the rest of the row is still compared.
        const bool runaway = std::fabs(expected[r][3]) > 1e4;
        for (int c = 0; c < 10; ++c) {
            if (runaway && c >= 3 && c <= 5) continue;
            // The relative part covers large values, and the 1e-12 floor covers values near zero.
            // For 8.97e-19 the relative part alone would allow under 1e-24.
            EXPECT_NEAR(d.map.Map_Table[r][c], expected[r][c], 1e-6 * std::fabs(expected[r][c]) + 1e-12)
                << "row " << r << " column " << c;
        }
    }
    // One '\r' more than the nine nodes.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), 10);
    // The state holds the last node's fit.
    EXPECT_EQ(d.mixture.Sim_Value, d.map.Map_Table[8][2]);
    EXPECT_EQ(d.fit.Map_Mode, 0);
}

TEST(Mapping, ParallelTableEqualsSerialOnTheRealObjective) {
    QtoData d = fixtureState();
    d.mixture.Comp_Number = 2;
    d.fit.Simplex_Iter = 300;
    d.fit.Fit_Method = 2;
    // Three and four steps give the first means 20, 26.67, 33.33 and 40, and the second means 60,
    // 67.5, 75, 82.5 and 90, so 4 by 5 is 20 rows.
    d.map.Map_Min1 = 20, d.map.Map_Max1 = 40, d.map.Map_Steps1 = 3;
    d.map.Map_Min2 = 60, d.map.Map_Max2 = 90, d.map.Map_Steps2 = 4;
    RecordingQtoPort port;
    setBoxes(port, {"txtSD2=8", "txtSD1=5", "txtPercent=40"});
    // The copy is taken before either run, so both tables start from the same state and the same
    // boxes.
    QtoData serial = d;
    frmQTO::Mapping(serial, port, 1);
    frmQTO::Mapping(d, port, 0);
    ASSERT_EQ(d.map.Map_Table.size(), 20u);
    // Comparing the bits demands identical doubles, which is stricter than numeric equality: +0
    // and -0 would differ, and a NaN would match only the same NaN.
    for (std::size_t r = 0; r < 20; ++r)
        for (std::size_t c = 0; c < 10; ++c)
            EXPECT_EQ(std::bit_cast<std::uint64_t>(d.map.Map_Table[r][c]),
                      std::bit_cast<std::uint64_t>(serial.map.Map_Table[r][c]))
                << r << " " << c;
    EXPECT_EQ(d.stats, serial.stats);
}

}  // namespace
}  // namespace ft::qto
