// The mapping dialog's checks in order, the node limits, the stored grid.
#include "qualto/windows/core/mapping_dialog.h"

#include <gtest/gtest.h>

#include <ostream>

#include "tests/support/qualto/qto_recording_port.h"

namespace ft::qto {
namespace {

// One row of the Start_Mapping table. The fields are, in order, the first axis's minimum, maximum
// and steps, then the same three for the second axis. The row also gives the component count,
// whether the run goes ahead, the messages expected in order, and the control expected to get
// focus ("" when none).
struct StartCase {
    const char* name;
    std::array<std::string, 6> fields;
    short comps;
    bool run;
    std::vector<std::string> messages;
    const char* focus;
    // Printing only the name makes gtest show the case name in failure output instead of the
    // struct's bytes.
    friend std::ostream& operator<<(std::ostream& os, const StartCase& c) { return os << c.name; }
};

const char* const kMin = "The entered minimum value is not a positive number.";
const char* const kMax = "The maximum value must be greater than the minimum value.";
const char* const kSteps = "The entered value is not a positive number.";
const char* const kWarn =
    "Qualto is asked to perfom SIMPLEX calculation for more than 100 points. It may take some time.";

class StartMapping : public ::testing::TestWithParam<StartCase> {};

// Only Comp_Number is set on a fresh QtoData, so each refusal comes from the typed fields or the
// component count alone.
TEST_P(StartMapping, ChecksInOrder) {
    const StartCase& c = GetParam();
    QtoData d;
    d.mixture.Comp_Number = c.comps;
    RecordingQtoPort port;
    // The copy is taken before the call so that a refused start can be shown to leave the data
    // untouched.
    const QtoData before = d;
    const frmMapping::StartOutcome out = frmMapping::Start_Mapping(d, port, c.fields);
    EXPECT_EQ(out.run, c.run);
    EXPECT_EQ(out.focus, c.focus);
    std::vector<std::string> texts;
    for (const MessageRequest& m : port.messages) texts.push_back(m.text);
    EXPECT_EQ(texts, c.messages);
    // Every message must carry a title that is present but empty, not an absent one.
    for (const MessageRequest& m : port.messages) EXPECT_EQ(m.title, std::optional<std::string>(""));
    if (!c.run) {
        EXPECT_EQ(d, before);
    }
}

// The grid holds (steps1 + 1) * (steps2 + 1) points. 9 and 9 give 100 (no warning), 10 and 9 give
// 110 (warns but runs), 24 and 19 give exactly 500 (still runs), and 22 and 22 give 529 (refused,
// count in the text). A minimum of 0 passes, while a negative one is refused. A maximum equal to
// its minimum is refused. Empty or fractional steps are refused. Any component count other than 2
// is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, StartMapping,
    ::testing::Values(
        StartCase{"Fine", {"10", "20", "2", "30", "60", "3"}, 2, true, {}, ""},
        StartCase{"MinimumZeroAccepted", {"0", "20", "2", "0", "60", "3"}, 2, true, {}, ""},
        StartCase{"NegativeFirstMin", {"-1", "20", "2", "-1", "60", "3"}, 2, false, {kMin}, "txtBEG_1"},
        StartCase{"NegativeSecondMin", {"1", "20", "2", "-1", "60", "3"}, 2, false, {kMin}, "txtBEG_2"},
        StartCase{"EqualFirst", {"20", "20", "2", "30", "60", "3"}, 2, false, {kMax}, "txtEND_1"},
        StartCase{"SecondBelow", {"10", "20", "2", "70", "60", "3"}, 2, false, {kMax}, "txtEND_2"},
        StartCase{"EmptySteps", {"10", "20", "", "30", "60", "3"}, 2, false, {kSteps}, "txtSTEPS_1"},
        StartCase{"FractionalSteps", {"10", "20", "2", "30", "60", "2.5"}, 2, false, {kSteps}, "txtSTEPS_2"},
        StartCase{"NineByNineNoWarning", {"10", "20", "9", "30", "60", "9"}, 2, true, {}, ""},
        StartCase{"TenByNineWarns", {"10", "20", "10", "30", "60", "9"}, 2, true, {kWarn}, ""},
        StartCase{"Exactly500", {"10", "20", "24", "30", "60", "19"}, 2, true, {kWarn}, ""},
        StartCase{"TwentyOneBoth", {"10", "20", "21", "30", "60", "21"}, 2, true, {kWarn}, ""},
        StartCase{"TooMany",
                  {"10", "20", "22", "30", "60", "22"},
                  2,
                  false,
                  {"Qualto is asked to perfom SIMPLEX calculation for 529 points. The maximum number of data points is "
                   "500. Reduce the number of steps, please."},
                  ""},
        StartCase{"OneComponent",
                  {"10", "20", "2", "30", "60", "3"},
                  1,
                  false,
                  {"The mapping needs two components. Choose \"Two Components\" in the Calculations menu first."},
                  ""},
        StartCase{"ThreeComponents",
                  {"10", "20", "2", "30", "60", "3"},
                  3,
                  false,
                  {"The mapping needs two components. Choose \"Two Components\" in the Calculations menu first."},
                  ""}),
    [](const auto& run) { return std::string(run.param.name); });

// Form_Activate serves the fields stored by the last accepted start, and clears Map_Save on each
// activation.
TEST(MappingDialog, EmptyFirstThenTheLastGridAndSaveCleared) {
    QtoData d;
    d.mixture.Comp_Number = 2;
    d.map.Map_Save = true;
    // Before any start the six stored texts are empty, and the Map_Save set true above is reset.
    EXPECT_EQ(frmMapping::Form_Activate(d), (std::array<std::string, 6>{}));
    EXPECT_FALSE(d.map.Map_Save);
    RecordingQtoPort port;
    // ASSERT, because the stored-grid check below means nothing if the start was refused.
    ASSERT_TRUE(frmMapping::Start_Mapping(d, port, {"10", "20.5", "2", "0", "60", "3"}).run);
    // The texts come back exactly as typed, so "20.5" and "0" are not reformatted.
    EXPECT_EQ(frmMapping::Form_Activate(d), (std::array<std::string, 6>{"10", "20.5", "2", "0", "60", "3"}));
}

}  // namespace
}  // namespace ft::qto
