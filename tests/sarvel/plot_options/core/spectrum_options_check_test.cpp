/*
 * Checks the spectrum dialog's OK check and its warning. checkOk reads three texts: the kernel
 * standard deviation, the bar width and the axis maximum. It refuses at the first failed check, in
 * this order: a deviation outside 0.4 to 2.5; a width giving more than 250 bars on the axis, or
 * one that does not read as positive; a width not below the axis maximum. Each refusal names the
 * control to focus; a pass returns the parsed numbers. outsideWarning words the count of grains
 * outside the plot in singular or plural.
 */
#include "sarvel/plot_options/core/spectrum_options_check.h"

#include <gtest/gtest.h>

namespace ft::frmSpectOptions {
namespace {

// Given for a width equal to or above the axis maximum: 500 and 600 on a 500 axis, while 499
// passes.
const std::string kTooWide = "The width of bin is too wide. Choose a smaller value.";
const std::string kStDev = "Standard deviation must be between 0.4 and 2.5";
// The least width is the axis maximum over 250: 500 / 250 = 2 and 120 / 250 = 0.48.
std::string tooSmall(const std::string& least) {
    return "Bins are too small.\r\rSarvel draws maximum 250 bars on a diagram\r\r"
           "Choose for the bar plot bin width equal or broader then " + least;
}

struct CheckCase {
    const char* stDev;
    const char* width;
    const char* axisMax;
    std::string message;  // "" when OK passes
    const char* focus;
};

class SpectOptionsCheck : public ::testing::TestWithParam<CheckCase> {};

TEST_P(SpectOptionsCheck, FirstFailedCheckRefuses) {
    const CheckCase& c = GetParam();
    const CheckOutcome out = checkOk(c.stDev, c.width, c.axisMax);
    if (c.message.empty()) {
        // The streamed text is read only on failure, when a refusal is present.
        EXPECT_FALSE(out.refusal) << out.refusal->message.text;
        return;
    }
    ASSERT_TRUE(out.refusal);
    EXPECT_EQ(out.refusal->message.text, c.message);
    EXPECT_EQ(out.refusal->message.icon, MsgIcon::None);
    EXPECT_EQ(out.refusal->message.title, std::nullopt);  // the program's name
    EXPECT_EQ(out.refusal->focus, c.focus);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SpectOptionsCheck,
    ::testing::Values(CheckCase{"0.4", "2", "500", "", ""}, CheckCase{"2.5", "10", "500", "", ""},
                      CheckCase{"0.39", "10", "500", kStDev, "txtSPOpt"},
                      CheckCase{"2.51", "10", "500", kStDev, "txtSPOpt"},
                      CheckCase{"abc", "10", "500", kStDev, "txtSPOpt"},
                      // The kernel width is checked before the class width.
                      CheckCase{"3", "0", "500", kStDev, "txtSPOpt"},
                      // 500 / 2 = 250 bars are allowed; 500 / 1.9 = 263 are not.
                      CheckCase{"1", "1.9", "500", tooSmall("2"), "txtSPwidth"},
                      CheckCase{"1", "0", "500", tooSmall("2"), "txtSPwidth"},
                      CheckCase{"1", "-5", "500", tooSmall("2"), "txtSPwidth"},
                      CheckCase{"1", "x", "500", tooSmall("2"), "txtSPwidth"},
                      CheckCase{"1", "0.4", "120", tooSmall("0.48"), "txtSPwidth"},
                      CheckCase{"1", "500", "500", kTooWide, "txtSPwidth"},
                      CheckCase{"1", "600", "500", kTooWide, "txtSPwidth"},
                      CheckCase{"1", "499", "500", "", ""}));

TEST(SpectOptionsCheck, ReadsTheNumbersToCommit) {
    // The leading space in " 1.5" is still read as a number.
    const CheckOutcome out = checkOk(" 1.5", "2.5", "500");
    EXPECT_FALSE(out.refusal);
    EXPECT_EQ(out.numbers.stDev, 1.5);
    EXPECT_EQ(out.numbers.barWidth, 2.5);
}

TEST(SpectOptionsOutsideWarning, OneGrainAndMore) {
    const std::string tail =
        "\r\rThe newly calculated plot will not contain the 'older' part of the age spectrum and the percentage "
        "values are not correct!\r\rClick the greater label on the horizontal axis of the plot and set a higher "
        "value. If all grain will be in the plot area SARVEL will recalculate the curve automatically.";
    // One grain takes the singular with two spaces after the exclamation mark; more take the
    // plural with one.
    EXPECT_EQ(outsideWarning(1).text, "WARNING !  1 grain is outside the plot!" + tail);
    EXPECT_EQ(outsideWarning(3).text, "WARNING ! 3 grains are outside the plot!" + tail);
    EXPECT_EQ(outsideWarning(3).icon, MsgIcon::Exclamation);
    EXPECT_EQ(outsideWarning(3).title, std::nullopt);
}

}  // namespace
}  // namespace ft::frmSpectOptions
