/*
 * Checks the texts of the sample information panel: the six texts built from the file name, the
 * header and a given date, the crystal count, the zero-track warning in singular and plural, and
 * ShowSampleInfo clearing a leftover warning when the data set has no zero-track grains.
 */
#include <gtest/gtest.h>

#include "qualto/data/core/end_of_load.h"
#include "tests/support/qualto/qto_test_support.h"

namespace ft::qto {
namespace {

using namespace testing;

TEST(QtoSampleInfo, TextsOfThePanel) {
    auto d = startedProgram();
    d->files.Data_File_Name = "ab12.apa";
    // The irradiation code, the header's fifth field, is not among the six texts, and the date
    // fills the last one.
    d->header = {"Loc", "Code", "Petro", "Strat", "IRR"};
    d->ages.N_Crystals = 27;
    const SampleInfoTexts t = sampleInfoTexts(*d, {2011, 2, 2});
    EXPECT_EQ(t.what, (std::array<std::string, 6>{"  ab12.apa  ", "Loc", "Code", "Petro", "Strat", "2 Feb. 11"}));
    EXPECT_EQ(t.crystals, "27");
    EXPECT_EQ(t.zeroWarning, "");
}

TEST(QtoSampleInfo, ZeroTrackWarningSingularAndPlural) {
    // Zero gives no text at all, one takes crystal and any higher count crystals.
    EXPECT_EQ(zeroTrackWarning(0), "");
    EXPECT_EQ(zeroTrackWarning(1), "1 crystal with zero sp. tracks !");
    EXPECT_EQ(zeroTrackWarning(2), "2 crystals with zero sp. tracks !");
    EXPECT_EQ(zeroTrackWarning(300), "300 crystals with zero sp. tracks !");
}

TEST(QtoSampleInfo, WarningHiddenWithoutZeroTrackGrains) {
    auto d = startedProgram();
    RecordingQtoPort port;
    port.captions["lblZERO"] = "1 crystal with zero sp. tracks !";
    port.visible["lblZERO"] = true;
    // The label is shown with a warning beforehand, so the test sees ShowSampleInfo empty and hide
    // it rather than leave it untouched.
    Qto_DATA::ShowSampleInfo(*d, port);
    EXPECT_EQ(port.caption("lblZERO"), "");
    EXPECT_FALSE(port.isVisible("lblZERO"));
    EXPECT_EQ(port.caption("lblWhat(0)"), "  Untitled.dat  ");
}

}  // namespace
}  // namespace ft::qto
