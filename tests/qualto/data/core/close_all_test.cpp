// The new data set: equal to a fresh start with the same settings, but for the values
// that File > Close keeps; the window's empty state; the menus of no data.
#include "qualto/data/core/close_all.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qualto/data/core/sample_reader.h"
#include "tests/support/qualto/qto_test_support.h"

namespace ft::qto {
namespace {

using namespace testing;

// What CloseAll leaves as the load made it.
void takeKeptValues(QtoData& to, const QtoData& from) {
    // Only these grain fields are copied from the loaded state. Every other member of grains must
    // come out of CloseAll exactly as in the fresh start, so a grain field that CloseAll starts
    // keeping has to be added here too.
    Grain_Record& g = to.grains;
    const Grain_Record& f = from.grains;
    g.Gr_Label = f.Gr_Label;
    g.Gr_Cl = f.Gr_Cl;
    g.Gr_F = f.Gr_F;
    g.Gr_Dpar = f.Gr_Dpar;
    g.Gr_Length = f.Gr_Length;
    g.Gr_Shape = f.Gr_Shape;
    g.Gr_Colour = f.Gr_Colour;
    g.Gr_Zoning = f.Gr_Zoning;
    g.Gr_Goodness = f.Gr_Goodness;
    g.Gr_Comment = f.Gr_Comment;
    // The sorted ages, their errors and the round values are kept, but the rest of ages is not.
    // Reject_Flag and N_Crystals, for example, must return to their fresh values.
    to.ages.Age_Sorted = from.ages.Age_Sorted;
    to.ages.Err_Sorted = from.ages.Err_Sorted;
    to.ages.Round_Min = from.ages.Round_Min;
    to.ages.Round_Work_1 = from.ages.Round_Work_1;
    to.ages.Round_Work_2 = from.ages.Round_Work_2;
    to.ages.Round_Work_3 = from.ages.Round_Work_3;
    to.calibration.Fluence = from.calibration.Fluence;
    to.calibration.Fluence_Err = from.calibration.Fluence_Err;
    to.calibration.Glass_Name = from.calibration.Glass_Name;
    to.calibration.Mineral_Name = from.calibration.Mineral_Name;
    // Assigning through a reference to the Chi_Square_Work base copies only that base part of chi.
    // Chi_Prob is then copied on its own line, and any other member of chi stays as in the fresh
    // start.
    static_cast<ft::Chi_Square_Work&>(to.chi) = from.chi;  // the probability's work values
    to.chi.Chi_Prob = from.chi.Chi_Prob;
    // These records are taken whole from the loaded copy. That is why the Comp_Number and
    // Distr_Type set after loading are expected to survive CloseAll.
    to.settings = from.settings;
    to.flags.Comp_File_Count = from.flags.Comp_File_Count;
    to.flags.General_Mode = from.flags.General_Mode;
    to.mixture = from.mixture;
    to.fit = from.fit;
    to.diagram = from.diagram;
}

// The parameter is a fixture file name, so each of the three sample formats is loaded and then
// closed.
class QtoCloseAll : public ::testing::TestWithParam<const char*> {};

TEST_P(QtoCloseAll, EqualsAFreshStartButForTheKeptValues) {
    // The fresh copy is taken before any file is opened. It serves as the baseline that CloseAll
    // must return to for every value that is not kept.
    auto d = startedWithSettings();
    const auto fresh = copyOf(*d);
    RecordingQtoPort port;
    // ASSERT stops the test here, because after a failed load the comparison below would say
    // nothing about CloseAll.
    ASSERT_TRUE(Qto_DATA::OpenDataFile(*d, port, fixture(GetParam())));
    // These changes are made after loading, so the loaded snapshot holds them and takeKeptValues
    // decides which of them CloseAll must keep.
    d->ages.Reject_Flag[2] = 1;  // a rejection does not carry over
    d->mixture.Comp_Number = 3;  // nor is the component number reset
    d->fit.Distr_Type = 1;
    const auto loaded = copyOf(*d);
    Qto_DATA::CloseAll(*d, port);

    // The expected state is the fresh start with the kept values laid over it from the loaded
    // copy. Comparing whole QtoData objects catches both a value left unreset and a kept value
    // that was reset.
    auto expected = copyOf(*fresh);
    takeKeptValues(*expected, *loaded);
    EXPECT_EQ(*d, *expected);
    // The file name is not among the kept values, so it must fall back to the default name.
    EXPECT_EQ(d->files.Data_File_Name, "Untitled.dat");
    EXPECT_EQ(d->mixture.Comp_Number, 3);
}

// The name generator gives each instance a readable suffix by its index in the values list.
INSTANTIATE_TEST_SUITE_P(Samples, QtoCloseAll,
                         ::testing::Values("sample_current.zir", "sample_older.apa", "sample_activation.min"),
                         [](const auto& c) { return std::string(c.index == 0 ? "Current" : c.index == 1 ? "Older" : "Activation"); });

// This is the exact, ordered list of port calls for an empty window. port.calls is compared
// against it in full, so the order is part of the rule. lblWhat(0) to (4) are cleared, but
// lblWhat(5) is not.
const std::vector<std::string> kEmptyWindow = {
    "caption lblWhat(0)=", "caption lblWhat(1)=", "caption lblWhat(2)=", "caption lblWhat(3)=", "caption lblWhat(4)=",
    "cls pictRhomb", "cls pictQto", "cls pictPerc", "cls pictSPE", "cls pictVertBar", "cls pictTRIO", "cls pict1",
    "cls pict2", "cls pict3", "caption lblData(0)=", "caption lblData(24)=", "caption lblData(15)=",
    "caption lblCOM1mx=", "caption lblCOM2mx=", "caption lbl1mi=", "caption lbl2mi=", "caption lblRMS=",
    "caption lblgSupr=", "caption lblK_S=", "caption lblSIMP1m=", "caption lblSIMP1sd=", "caption lblSIMPperc=",
    "caption lblSIMP2m=", "caption lblSIMP2sd=", "caption lblSIMP3m=", "caption lblSIMP3sd=",
    "caption lblSIMP2perc=", "caption lblSIMP3perc=", "caption lblSIMP_RMS=", "caption lblMax=",
    "caption lblMAXalul=", "visible lblSIMP1mO=0", "visible lblSIMP1sdO=0", "visible lblSIMPpercO=0",
    "visible lblSIMP2mO=0", "visible lblSIMP2sdO=0", "visible lblSIMP3mO=0", "visible lblSIMP3sdO=0",
    "visible lblSIMP2percO=0", "visible lblSIMP3percO=0", "visible lblSIMP_RMSO=0", "visible lblQTOrizsa(10)=0",
    "visible lblLOWnumber=0", "visible lblERwarning=0", "visible cmdERwarning=0", "visible lblNEGwarning=0",
    "visible cmdNEGwarning=0", "caption lblZERO=", "visible lblZERO=0", "caption lblBARside=",
    "enabled cmdPrevi=0", "enabled cmdSimplex=0", "caption txtMean1=", "caption txtSD1=", "caption txtMean2=",
    "caption txtSD2=", "caption txtPercent=", "caption txtMean3=", "caption txtSD3=", "caption txtPercent2=",
    "caption txtPercent3=", "enabled mnuFileItem(1)=1", "enabled mnuFileItem(2)=0", "enabled mnuFileItem(4)=1",
    "enabled mnuFileItem(5)=0", "enabled mnuEditPaste=1", "enabled mnuEditItem(0)=0", "enabled mnuEditItem(1)=0",
    "enabled mnuEditItem(2)=0", "enabled mnuEditItem(3)=0", "enabled mnuCalc=0"};

TEST(QtoCloseAll, WithoutAFitResultTheWindowGoesEmpty) {
    auto d = startedWithSettings();
    RecordingQtoPort port;
    // lblWhat(5) is filled in beforehand so the test can show that CloseAll never touches it.
    port.captions["lblWhat(5)"] = "5 Mar. 24";
    Qto_DATA::CloseAll(*d, port);
    EXPECT_EQ(port.calls, kEmptyWindow);
    EXPECT_EQ(port.caption("lblWhat(5)"), "5 Mar. 24");  // the date stays
    // Closing without data needs no confirmation or warning, so no message is shown.
    EXPECT_TRUE(port.messages.empty());
}

TEST(QtoCloseAll, AFitResultOnDisplayIsClearedFirst) {
    auto d = startedWithSettings();
    RecordingQtoPort port;
    // With cmdClear and frameSIMPLEX visible, a fit result counts as on display, which makes
    // CloseAll clear it before emptying the window.
    port.visible["cmdClear"] = true;
    port.visible["frameSIMPLEX"] = true;
    Qto_DATA::CloseAll(*d, port);
    const std::vector<std::string> expectedStart = {
        "caption lblSIMP2m=", "caption lblSIMP2sd=", "caption lblSIMP1m=", "caption lblSIMP1sd=",
        "caption lblSIMPperc=", "caption lblSIMP3m=", "caption lblSIMP3sd=", "caption lblSIMP2perc=",
        "caption lblSIMP3perc=", "caption lblSIMP_RMS=", "caption lblSIMP2mO=", "caption lblSIMP2sdO=",
        "caption lblSIMP1mO=", "caption lblSIMP1sdO=", "caption lblSIMPpercO=", "caption lblSIMP_RMSO=",
        "visible frameSIMPLEX=0"};
    // This guard keeps the begin() + 17 below inside the vector. 17 is the length of
    // expectedStart.
    ASSERT_GT(port.calls.size(), expectedStart.size());
    EXPECT_EQ(std::vector<std::string>(port.calls.begin(), port.calls.begin() + 17), expectedStart);
    EXPECT_FALSE(port.isVisible("cmdClear"));
    EXPECT_FALSE(port.isVisible("cmdPs_Pu"));
    EXPECT_FALSE(port.isVisible("lblSIMP_KSOO"));
    EXPECT_FALSE(port.isVisible("lblQTOrizsa(3)"));
    // The clearing path also resets Shape1's height, and the test checks the value it sets.
    EXPECT_EQ(port.heights.at("Shape1"), 852);
    // Then the same as without a result.
    EXPECT_EQ(std::vector<std::string>(port.calls.end() - static_cast<long>(kEmptyWindow.size()), port.calls.end()),
              kEmptyWindow);
}

}  // namespace
}  // namespace ft::qto
