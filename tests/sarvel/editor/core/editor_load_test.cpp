/*
 * Covers how a sample is put into the editor. SetCalibrationFields picks labels, box texts and
 * which controls are shown from the glass and mineral indices. loadEditorGrid copies the grain
 * arrays into the grid and sums the counts. fillHeaderFromModel fills the header boxes.
 * saveSelectedNote and saveSelectedLayout drive the save-selected mode. The withSettings fixture
 * supplies the zeta table entries and the Lambda F pair that these results are read from.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "sarvel/editor/core/editor_load.h"

namespace ft {
namespace {

// Zeta_Tab and Zeta_Err_Tab are indexed [mineral][glass], as the cases confirm: glass 1 with
// mineral 2 reads [2][1] and gives 120.
std::unique_ptr<Adatok1> withSettings() {
    auto a = std::make_unique<Adatok1>();
    a->settings.Zeta_Tab[1][1] = 350.0;      // Apatite, CN 1
    a->settings.Zeta_Err_Tab[1][1] = 7.5;
    a->settings.Zeta_Tab[2][1] = 120.0;      // Zircon, CN 1
    a->settings.Zeta_Err_Tab[2][1] = 4.0;
    a->settings.Zeta_Tab[1][2] = 330.0;      // Apatite, CN 2
    a->settings.Zeta_Err_Tab[1][2] = 6.0;
    a->calibration.Lambda_F = 8.46e-17;
    a->calibration.Lambda_F_Err = 0.06e-17;
    return a;
}

// Expected outputs for one glass/mineral pair. box6 and box7 are the texts put in the zeta (or
// Lambda F) value and error boxes.
struct FieldCase {
    const char* name;
    short glass, mineral;
    const char* label5;
    const char* label6;
    bool fluenceError, zetaEnabled, irradiation, mineralBox;
    const char* box6;
    const char* box7;
};

class CalibrationFieldsTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(CalibrationFieldsTest, FollowTheGlassAndMineral) {
    const FieldCase& c = GetParam();
    auto a = withSettings();
    a->calibration.Glass_Index = c.glass;
    a->calibration.Mineral_Index = c.mineral;
    const CalibrationFieldState f = SetCalibrationFields(*a);
    EXPECT_EQ(f.label5, c.label5);
    EXPECT_EQ(f.label6, c.label6);
    EXPECT_EQ(f.fluenceErrorShown, c.fluenceError);
    EXPECT_EQ(f.zetaBoxesEnabled, c.zetaEnabled);
    EXPECT_EQ(f.irradiationShown, c.irradiation);
    EXPECT_EQ(f.mineralBoxShown, c.mineralBox);
    EXPECT_EQ(f.box6, c.box6);
    EXPECT_EQ(f.box7, c.box7);
}

// Label texts that are compared exactly, spaces included. Glass index 7 switches the label to the
// fluence one and "Zeta" to "Lambda F".
const char* const kRho = "RhoD             (10^5 tr/cm^2)";
const char* const kFlu = "Fluence      (10^15 n/cm^2)";

// Table misses give empty boxes: glass 5, glass 0 and mineral 4 have no entry. Mineral 4 shows the
// mineral box. Under glass 7 the Lambda F pair is shown in exponent form, with 0.06e-17 written as
// "6E-19". The test name comes from each case's name.
INSTANTIATE_TEST_SUITE_P(
    Options, CalibrationFieldsTest,
    ::testing::Values(FieldCase{"apatite_cn1", 1, 1, kRho, "Zeta", false, true, true, false, "350", "7.5"},
                      FieldCase{"zircon_cn1", 1, 2, kRho, "Zeta", false, true, true, false, "120", "4"},
                      FieldCase{"apatite_cn2", 2, 1, kRho, "Zeta", false, true, true, false, "330", "6"},
                      FieldCase{"empty_table_entry", 5, 1, kRho, "Zeta", false, true, true, false, "", ""},
                      FieldCase{"mineral_without_glass", 0, 1, kRho, "Zeta", false, true, true, false, "", ""},
                      FieldCase{"other_mineral", 1, 4, kRho, "Zeta", false, true, true, true, "", ""},
                      FieldCase{"activation", 7, 1, kFlu, "Lambda F", true, false, false, false, "8.46E-17", "6E-19"},
                      FieldCase{"activation_other", 7, 4, kFlu, "Lambda F", true, false, false, true, "8.46E-17",
                                "6E-19"},
                      FieldCase{"nothing_chosen", 0, 0, kRho, "Zeta", false, true, true, false, "", ""}),
    [](const auto& p) { return std::string(p.param.name); });

// grid.text takes column then row: column 1 is Ns, 3 is area, 4 is Cl, 8 is the accept flag, 13 is
// the comment. The zero-track marker of grain 2 shows as "0" and adds nothing, so Ns sums to
// 10+0+30=40. Rejected grain 3 still counts, so Ni is 20+40+60=120.
TEST(EditorLoad, ALoadedSampleFillsTheGridAndCounts) {
    auto a = std::make_unique<Adatok1>();
    a->files.Dlg_File_Name = "/data/s.apa";
    Grain_Record& g = a->grains;
    g.N_Crystals = 3;
    for (int i = 1; i <= 3; ++i) {
        g.Gr_Ns[i] = 10.0 * i;
        g.Gr_Ni[i] = 20.0 * i;
        g.Gr_Area[i] = 0.1f;
    }
    g.Gr_Ns[2] = kZeroTrackNs;
    g.Reject_Flag[3] = 1;
    g.Gr_Cl[1] = 0.25;
    g.Gr_Comment[2] = "rim";
    GridEditor grid(a->editorGrid);
    loadEditorGrid(*a, grid);
    EXPECT_EQ(grid.text(1, 2), "0");
    EXPECT_EQ(grid.text(3, 1), "0.1");  // a single-precision area in its shortest form
    EXPECT_EQ(grid.text(4, 1), "0.25");
    EXPECT_EQ(grid.text(8, 1), "Y");
    EXPECT_EQ(grid.text(8, 3), "N");
    EXPECT_EQ(grid.text(13, 2), "rim");
    EXPECT_EQ(a->editorGrid.N_Rows, 3);
    EXPECT_DOUBLE_EQ(a->editorGrid.Grid_Sum_Ns.toNumber(), 40);
    EXPECT_DOUBLE_EQ(a->editorGrid.Grid_Sum_Ni.toNumber(), 120);
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(grid.column(), 1);
}

// With the name "Untitled" and no rows, loading empties the stale count cell in both the grid and
// the model, and N_Rows stays 0.
TEST(EditorLoad, ANewSampleEmptiesTheCountColumns) {
    auto a = std::make_unique<Adatok1>();
    a->files.Dlg_File_Name = "Untitled";
    a->editorGrid.Grid_Cells[2][40] = 7.0;
    a->editorGrid.N_Rows = 0;
    GridEditor grid(a->editorGrid);
    grid.setText(2, 40, "7");
    loadEditorGrid(*a, grid);
    EXPECT_EQ(grid.text(2, 40), "");
    EXPECT_TRUE(a->editorGrid.Grid_Cells[2][40].toText().empty());
    EXPECT_EQ(a->editorGrid.N_Rows, 0);
}

// Under glass 7, boxes 4, 5 and 6 take Fluence_Err, Fluence and Lambda_F. A Grid_Area of 0 leaves
// box 9 untouched. A second fill with a '#'-prefixed irradiation code still keeps the locality
// text whole.
TEST(EditorLoad, ActivationFillsTheHeaderFromTheModel) {
    auto a = withSettings();
    a->header.Locality = "A locality with a long name";
    a->calibration.Glass_Index = 7;
    a->calibration.Fluence = 1.5;
    a->calibration.Fluence_Err = 0.03;
    a->calibration.Zeta_Err = 0.1f;
    a->calibration.Grid_Area = 0;
    a->editorGrid.N_Rows = 2;
    EditorFields f;
    f.txtInp[9] = "64";
    GridEditor grid(a->editorGrid);
    fillHeaderFromModel(*a, f, grid);
    EXPECT_EQ(f.txtInp[0], "A locality with a long name");  // a loaded text is kept whole
    EXPECT_EQ(f.txtInp[4], "0.03");
    EXPECT_EQ(f.txtInp[5], "1.5");
    EXPECT_EQ(f.txtInp[6], "8.46E-17");
    EXPECT_EQ(f.txtInp[9], "64");  // no grid size in the model: the box keeps its text
    a->header.Sample_Irr_Code = "#phantom";
    fillHeaderFromModel(*a, f, grid);
    EXPECT_EQ(f.txtInp[0], "A locality with a long name");
}

// The float 0.1f is written as "0.1", not as the longer digits its double widening would print.
TEST(EditorLoad, ZetaErrorShowsInItsShortestSingleForm) {
    auto a = std::make_unique<Adatok1>();
    a->calibration.Zeta_Err = 0.1f;
    EditorFields f;
    GridEditor grid(a->editorGrid);
    fillHeaderFromModel(*a, f, grid);
    EXPECT_EQ(f.txtInp[7], "0.1");
}

// The rejected count is N_Crystals minus N_Accepted: 40-28=12. When both flags are set, the edit
// request wins over the save-selected layout.
TEST(EditorLoad, SaveSelectedNote) {
    auto a = std::make_unique<Adatok1>();
    a->grains.N_Crystals = 40;
    a->grains.N_Accepted = 28;
    EXPECT_EQ(saveSelectedNote(*a),
              "12 data rejected. You can save now only the remaining 28 data. In the text records of the new file you "
              "can specify the features of this population (e.g. only euhedral).");
    State_Flags both;
    both.Save_Selected = both.Edit_Request = true;
    EXPECT_FALSE(saveSelectedLayout(both));  // edit mode wins
    both.Edit_Request = false;
    EXPECT_TRUE(saveSelectedLayout(both));
}

}  // namespace
}  // namespace ft
