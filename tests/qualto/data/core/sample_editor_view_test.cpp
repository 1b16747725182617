// What Qualto's sample editor shows of a data set: the header boxes at activation and
// the calibration labels and defaults each glass and mineral option gives.
#include <gtest/gtest.h>

#include <string>

#include "qualto/data/core/sample_editor_view.h"
#include "qualto/data/core/sample_reader.h"
#include "tests/support/qualto/qto_test_support.h"

namespace ft::qto {
namespace {

using namespace testing;

// glass and mineral are the indices set on the calibration. The three flags tell whether the
// fluence error shows, whether the zeta boxes lock and whether the mineral box shows.
struct CalibrationCase {
    const char* name;
    short glass, mineral;
    const char* rhoDCaption;
    const char* zetaCaption;
    const char* box6;
    const char* box7;
    bool fluenceError, locked, mineralBox;
};

// The settings fixture: zircon with CN 2 has zeta 121 +- 4.5, lambda F 0.846 +- 0.012.
const CalibrationCase kCalibrationCases[] = {
    {"ZirconCn2", 2, 2, kQtoRhoDCaption, "Zeta", "121", "4.5", false, false, false},
    {"ApatitePreferredGlass", 4, 1, kQtoRhoDCaption, "Zeta", "340", "11.5", false, false, false},
    {"ActivationZircon", 7, 2, kQtoFluenceCaption, "Lambda F", "0.846", "0.012", true, true, false},
    {"OtherMineral", 1, 4, kQtoRhoDCaption, "Zeta", "", "", false, false, true},
    {"OtherMineralActivation", 7, 4, kQtoFluenceCaption, "Lambda F", "0.846", "0.012", true, true, true},
    {"NoGlassYet", 0, 2, kQtoRhoDCaption, "Zeta", "0", "0", false, false, false},
    {"NoMineralYet", 3, 0, kQtoRhoDCaption, "Zeta", "", "", false, false, false},
};

class SampleEditorCalibrationTest : public ::testing::TestWithParam<CalibrationCase> {};

// Starts from the settings with no file loaded and only the two indices changed. ZirconCn2 then
// gives 121 and 4.5, glass 7 gives lambda F 0.846 and 0.012 with the fluence caption and locked
// boxes, mineral 4 shows the mineral box and leaves both boxes empty unless the glass is 7, glass
// 0 gives 0 and mineral 0 gives empty texts.
TEST_P(SampleEditorCalibrationTest, FollowsTheGlassAndMineral) {
    const CalibrationCase& c = GetParam();
    auto d = startedWithSettings();
    d->calibration.Glass_Index = c.glass;
    d->calibration.Mineral_Index = c.mineral;
    const SampleEditorCalibration s = sampleEditorCalibration(*d);
    EXPECT_EQ(s.rhoDCaption, c.rhoDCaption);
    EXPECT_EQ(s.zetaCaption, c.zetaCaption);
    EXPECT_EQ(s.box6, c.box6);
    EXPECT_EQ(s.box7, c.box7);
    EXPECT_EQ(s.fluenceErrorShown, c.fluenceError);
    EXPECT_EQ(s.lockZetaBoxes, c.locked);
    EXPECT_EQ(s.mineralBoxShown, c.mineralBox);
}

INSTANTIATE_TEST_SUITE_P(Options, SampleEditorCalibrationTest, ::testing::ValuesIn(kCalibrationCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(SampleEditorBoxes, ShowTheSampleAsLoaded) {
    auto d = startedWithSettings();
    RecordingQtoPort port;
    ASSERT_TRUE(Qto_DATA::OpenDataFile(*d, port, fixture("sample_current.zir")));
    // The second argument is the grid size shown when the sample's own grid area is 0.
    const EditorFields f = sampleEditorBoxes(*d, "100");
    EXPECT_EQ(f.txtInp[kBoxLocality], "Loc A");
    EXPECT_EQ(f.txtInp[kBoxSampleCode], "QA-1");
    EXPECT_EQ(f.txtInp[kBoxZeta], "120.5");
    EXPECT_EQ(f.txtInp[kBoxZetaErr], "3.2");  // the single-precision error in its short form
    EXPECT_EQ(f.txtInp[kBoxRhoD], "4.5");
    EXPECT_EQ(f.txtInp[kBoxObserver], "");  // not kept by this program
    EXPECT_EQ(f.comboIrr, "IRR-2");
    EXPECT_FALSE(f.compositeCover);
    EXPECT_EQ(localityLength(*d), 17);
}

TEST(SampleEditorBoxes, ActivationShowsFluenceAndLambdaF) {
    auto d = startedWithSettings();
    RecordingQtoPort port;
    ASSERT_TRUE(Qto_DATA::OpenDataFile(*d, port, fixture("sample_activation.min")));
    ASSERT_EQ(d->calibration.Glass_Index, 7);
    const EditorFields f = sampleEditorBoxes(*d, "100");
    // With glass 7 the Rho D box shows the fluence in Value's text form.
    EXPECT_EQ(f.txtInp[kBoxRhoD], Value(d->calibration.Fluence).toText());
    EXPECT_EQ(f.txtInp[kBoxFluenceErr], "0.05");  // the file's single-precision item in its short form
    d->calibration.Fluence_Err = 0.0512345678;  // as typed: a double shows whole
    EXPECT_EQ(sampleEditorBoxes(*d, "100").txtInp[kBoxFluenceErr], "0.0512345678");
    EXPECT_EQ(f.txtInp[kBoxZeta], "0.846");
    EXPECT_EQ(f.txtInp[kBoxZetaErr], "0.012");
    // The lock follows the glass index 7, matching lockZetaBoxes in the calibration view.
    EXPECT_TRUE(zetaBoxesLocked(*d));
}

TEST(SampleEditorBoxes, GridSizeOfTheSampleElseAsLoadedAndPhantomLocality) {
    auto d = startedWithSettings();
    d->calibration.Grid_Area = 0;
    EXPECT_EQ(sampleEditorBoxes(*d, "100").txtInp[kBoxGridSize], "100");
    d->calibration.Grid_Area = 62.5;
    EXPECT_EQ(sampleEditorBoxes(*d, "100").txtInp[kBoxGridSize], "62.5");
    // With the irradiation code #phantom, localityLength gives 100.
    d->header.Sample_Irr_Code = "#phantom";
    EXPECT_EQ(localityLength(*d), 100);
    // Data_State 6 turns the composite cover on, whatever the default grid text.
    d->flags.Data_State = 6;
    EXPECT_TRUE(sampleEditorBoxes(*d, "").compositeCover);
}

}  // namespace
}  // namespace ft::qto
