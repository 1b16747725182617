// The mean-age error, skewness and kurtosis of a sample of three grains or fewer are
// not defined: after closing a larger sample and opening such a one, neither the result
// panel nor the clipboard copies may show the closed sample's values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sarvel/sample/core/grain_values.h"
#include "sarvel/main_window/core/result_copy.h"
#include "sarvel/main_window/core/xy_plot.h"
#include "menu_test_support.h"

namespace ft {
namespace {

using menutest::Fixture;

constexpr CalendarDate kDay{2024, 3, 5};

// The panel labels of the three values: mean-age error, kurtosis, skewness.
const std::vector<std::string> kSpreadLabels{"lblData(23)", "lblData(27)", "lblData(32)"};
// Their fields in "Copy All Results" (0-based): "+- 1s" of the mean age, "Kurtosis", "Skewness".
const std::vector<std::size_t> kSpreadFields{27, 32, 33};

std::string sample(const char* name) { return std::string(FT_TEST_DATA_DIR) + "/main_window/" + name; }

std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : line) {
        if (c == '\t') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    return out;
}

void open(Fixture& f, const char* name) {
    f.host.answers.push_back(sample(name));
    mnuFileItem_Click(f.ctx, 1);
    ASSERT_TRUE(f.port.messages.empty()) << f.port.messages.front().text;
    ADATOK1::XYplot(*f.state, f.port, kDay);  // the recording port draws nothing: write the panel here
}

TEST(StaleStatistics, AThreeGrainSampleOpenedAfterAFourGrainOneShowsNoSpread) {
    Fixture f;
    open(f, "four_grains.apa");
    ASSERT_EQ(f.state->grains.N_Accepted, 4);
    for (const std::string& label : kSpreadLabels) EXPECT_NE(f.port.caption(label), "") << label;
    std::vector<std::string> copied = fieldsOf(resultCopyText(*f.state, CopyLayout::All, false));
    ASSERT_EQ(copied.size(), 34u);
    for (std::size_t i : kSpreadFields) EXPECT_NE(copied[i], "") << "field " << i + 1;

    closeSequence(f.ctx);
    open(f, "three_grains.apa");
    ASSERT_EQ(f.state->grains.N_Accepted, 3);
    for (const std::string& label : kSpreadLabels) EXPECT_EQ(f.port.caption(label), "") << label;
    EXPECT_NE(f.port.caption("lblData(22)"), "");  // the mean age itself is shown
    copied = fieldsOf(resultCopyText(*f.state, CopyLayout::All, false));
    ASSERT_EQ(copied.size(), 34u);
    for (std::size_t i : kSpreadFields) EXPECT_EQ(copied[i], "") << "field " << i + 1;
    EXPECT_NE(copied[26], "");  // the mean age
}

// A recalculation that finds three grains or fewer empties the values of the run
// before, also without a close in between (grains deselected in the editor).
TEST(StaleStatistics, DeselectingDownToThreeGrainsEmptiesTheSpread) {
    Fixture f;
    open(f, "four_grains.apa");
    f.state->grains.Reject_Flag[2] = 1;
    f.state->grains.N_Accepted = 3;
    ADATOK1::CalcBasicValues(*f.state, f.port);
    ADATOK1::XYplot(*f.state, f.port, kDay);
    ASSERT_TRUE(f.port.messages.empty());
    for (const std::string& label : kSpreadLabels) EXPECT_EQ(f.port.caption(label), "") << label;
    const std::vector<std::string> copied = fieldsOf(resultCopyText(*f.state, CopyLayout::All, true));
    for (std::size_t i : kSpreadFields) EXPECT_EQ(copied[34 + i], "") << "field " << i + 1;
}

}  // namespace
}  // namespace ft
