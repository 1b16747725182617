/*
 * Covers the editor's OK step. checkEditedSample returns the first refusal (message, box, flag),
 * or nothing when the input passes. refuseEditedSample shows that refusal through a controls port.
 * storeEditedSample copies the boxes and grid into the model. The Typed fixture builds input that
 * passes every check. Each case breaks one thing, often together with a later check, so that the
 * refusal returned proves which check runs first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "sarvel/editor/core/editor_design.h"
#include "sarvel/editor/core/editor_ok.h"
#include "tests/support/recording_controls.h"

namespace ft {
namespace {

// A sample typed in: rows of Ns, Ni, A and a valid zeta-method header.
struct Typed {
    // a is declared before grid so it exists when grid is built over a->editorGrid; swapping the
    // two members would bind the grid to an unconstructed object.
    std::unique_ptr<Adatok1> a = std::make_unique<Adatok1>();
    GridEditor grid{a->editorGrid};
    EditorFields f;

    Typed() {
        a->calibration.Glass_Index = 3;
        a->calibration.Mineral_Index = 1;
        a->settings.Irr_Code[0] = "IRR-1";
        a->settings.Irr_Nd[0] = 5000;
        a->settings.Irr_Code[1] = "IRR-2";
        a->settings.Irr_Nd[1] = 6000;
        a->settings.Irr_Last = 1;
        // Thirteen header boxes: box 5 RhoD 12.5, box 6 zeta 350, box 7 its error, box 9 grid size
        // 100, box 12 the count date. IRR-2 matches Irr_Code[1], whose Nd is 6000.
        f.txtInp = {"Loc", "S-1", "Strat", "Petro", "", "12.5", "350", "10", "", "100", "Obs", "Mic", "1 Jan. 26"};
        f.comboIrr = "IRR-2";
        row(1, "5", "10", "4");
        row(2, "3", "8", "2");
        row(3, "0", "7", "1");
    }
    // Each cell is made current, set column-first, then counted, so the grid's row count follows
    // every edit; empty strings clear a row.
    void row(int r, const char* ns, const char* ni, const char* area) {
        const char* v[3] = {ns, ni, area};
        for (int c = 1; c <= 3; ++c) {
            grid.setCurrent(r, c);
            grid.setText(c, r, v[c - 1]);
            grid.countColumns();
        }
    }
};

// The refusal is listed as message, box name (empty when no box is named) and a flag, in the order
// used by the braces below.
struct CheckCase {
    const char* name;
    std::function<void(Typed&)> change;
    OkRefusal refusal;
};

// Lets gtest print a failing case by its name instead of the raw bytes of the std::function
// member.
void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class OkCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(OkCheckTest, RefusesWithTheFirstFailedCheck) {
    const CheckCase& c = GetParam();
    Typed t;
    c.change(t);
    const std::optional<OkRefusal> r = checkEditedSample(*t.a, t.f, t.grid);
    ASSERT_TRUE(r.has_value());
    EXPECT_EQ(*r, c.refusal);
}

const std::string kZetaMsg = "The entered Zeta or Zeta Error valaue is not a positive number!";

INSTANTIATE_TEST_SUITE_P(
    Order, OkCheckTest,
    ::testing::Values(
        CheckCase{"one_row",
                  [](Typed& x) {
                      // Row 2 is emptied while row 3 keeps data, and the refusal still asks for
                      // two rows, so data below the gap is not counted. The glass is also cleared
                      // to show that the row check comes first.
                      x.row(2, "", "", "");
                      x.a->calibration.Glass_Index = 0;
                  },
                  {"Two crystal data necessary to calculate and plot!", "", false}},
        CheckCase{"no_spontaneous_tracks",
                  [](Typed& x) {
                      // Every Ns is 0 or empty. The glass is cleared again, showing that this
                      // check comes before the glass check.
                      x.row(1, "0", "10", "4");
                      x.row(2, "0", "8", "2");
                      x.row(3, "", "7", "1");
                      x.a->calibration.Glass_Index = 0;
                  },
                  {"There are no spontaneous tracks. Plotting of the induced counts alone is not possible. One data "
                   "point is necessary at least!",
                   "", false}},
        CheckCase{"no_glass", [](Typed& x) { x.a->calibration.Glass_Index = 0; },
                  {"Select U-glass or the 'Activation' option!", "", false}},
        CheckCase{"no_mineral",
                  [](Typed& x) {
                      // The irradiation code is also cleared, showing that the mineral check comes
                      // before the irradiation check.
                      x.a->calibration.Mineral_Index = 0;
                      x.f.comboIrr.clear();
                  },
                  {"Select mineral!", "", false}},
        CheckCase{"other_mineral_unnamed", [](Typed& x) { x.a->calibration.Mineral_Index = 4; },
                  {"Fill the Mineral record!", "txtInp(8)", false}},
        CheckCase{"fluence_text",
                  [](Typed& x) {
                      // Under glass 7, box 5 is read as the fluence, and non-numeric text is
                      // refused with that box named.
                      x.a->calibration.Glass_Index = 7;
                      x.f.txtInp[5] = "abc";
                  },
                  {"The entered fluence is not a positive number!", "txtInp(5)", true}},
        CheckCase{"fluence_error_missing", [](Typed& x) { x.a->calibration.Glass_Index = 7; },
                  {"The entered Fluence Error is not a positive number!", "txtInp(4)", true}},
        CheckCase{"rhod_zero", [](Typed& x) { x.f.txtInp[5] = "0"; },
                  {"The entered RhoD valaue is not a positive number!", "txtInp(5)", true}},
        CheckCase{"no_irradiation", [](Typed& x) { x.f.comboIrr.clear(); },
                  {"Enter the Irradiation Code!", "comboIrr", false}},
        CheckCase{"zeta_zero", [](Typed& x) { x.f.txtInp[6] = "0"; }, {kZetaMsg, "txtInp(6)", false}},
        CheckCase{"zeta_error_negative", [](Typed& x) { x.f.txtInp[7] = "-0.5"; }, {kZetaMsg, "txtInp(6)", false}},
        CheckCase{"lambda_f_under_activation_without_irradiation",
                  [](Typed& x) {
                      // Box 4 is made valid and box 6 empty. The cleared irradiation code is not
                      // reported, so Lambda F is the first failure.
                      x.a->calibration.Glass_Index = 7;
                      x.f.txtInp[4] = "0.1";
                      x.f.txtInp[6] = "";
                      x.f.comboIrr.clear();  // not asked for under the activation method
                  },
                  {"The entered Lambda F or Lambda F Error valaue is not a positive number!", "txtInp(6)", false}},
        CheckCase{"grid_size_empty", [](Typed& x) { x.f.txtInp[9] = ""; },
                  {"The entered Grid Size is not a positive number!", "txtInp(9)", true}},
        CheckCase{"two_of_three_rejected",
                  [](Typed& x) {
                      // Rejecting rows 1 and 3 leaves one accepted row of three, below the two
                      // required.
                      x.grid.setText(8, 1, "N");
                      x.grid.setText(8, 3, "N");
                  },
                  {"Too many crystals are rejected, keep at least two, please.", "", false}},
        CheckCase{"composite_cover_skips_calibration_not_selection",
                  [](Typed& x) {
                      // The cover skips the glass, mineral and grid-size checks, but two rejected
                      // rows are still refused.
                      x.f.compositeCover = true;
                      x.a->calibration.Glass_Index = 0;
                      x.a->calibration.Mineral_Index = 0;
                      x.f.txtInp[9] = "";
                      x.grid.setText(8, 1, "N");
                      x.grid.setText(8, 2, "N");
                  },
                  {"Too many crystals are rejected, keep at least two, please.", "", false}}),
    [](const auto& p) { return std::string(p.param.name); });

// The refusal is shown as a single exclamation, and the named box is emptied and focused.
// knownControls limits the port to names in the frmData design, so a box name missing from the
// design would show up here. The untouched fixture shows nothing and returns false.
TEST(OkCheck, TheWindowShowsTheRefusalAndEmptiesAndFocusesTheBox) {
    Typed t;
    t.f.txtInp[5] = "-3";
    RecordingControls<> editor;
    editor.knownControls = [](const std::string& name) { return frmDataInDesign().find(name) != nullptr; };
    EXPECT_TRUE(refuseEditedSample(*t.a, t.f, t.grid, editor));
    ASSERT_EQ(editor.messages.size(), 1u);
    EXPECT_EQ(editor.messages[0], exclamation("The entered RhoD valaue is not a positive number!", std::string()));
    EXPECT_EQ(editor.captions.at("txtInp(5)"), "");
    EXPECT_EQ(editor.focused, "txtInp(5)");
    Typed ok;
    RecordingControls<> quiet;
    quiet.knownControls = [](const std::string& name) { return frmDataInDesign().find(name) != nullptr; };
    EXPECT_FALSE(refuseEditedSample(*ok.a, ok.f, ok.grid, quiet));
    EXPECT_TRUE(quiet.messages.empty());
}

// A failed check leaves the model as it was; Rho_D stays 0 although box 5 holds 12.5.
TEST(OkCheck, ARefusalStoresNothing) {
    Typed t;
    t.a->header.Locality = "Old";
    t.a->grains.N_Crystals = 7;
    t.a->grains.Gr_Ns[1] = 99;
    t.f.comboIrr.clear();
    ASSERT_TRUE(checkEditedSample(*t.a, t.f, t.grid).has_value());
    EXPECT_EQ(t.a->header.Locality, "Old");
    EXPECT_EQ(t.a->grains.N_Crystals, 7);
    EXPECT_EQ(t.a->grains.Gr_Ns[1], 99);
    EXPECT_EQ(t.a->calibration.Rho_D, 0);
}

TEST(OkCheck, PassesWithTwoSelectedRowsAndUnderTheCompositeCover) {
    Typed t;
    // One rejected row of three leaves two, enough to pass.
    t.grid.setText(8, 3, "N");
    EXPECT_FALSE(checkEditedSample(*t.a, t.f, t.grid).has_value());
    Typed c;
    c.f.compositeCover = true;
    c.a->calibration.Glass_Index = 0;
    c.a->calibration.Mineral_Index = 0;
    c.f.comboIrr.clear();
    c.f.txtInp[9].clear();
    // Under the composite cover, an empty glass, mineral, irradiation and grid size still pass.
    EXPECT_FALSE(checkEditedSample(*c.a, c.f, c.grid).has_value());
}

// Nd becomes 6000 from the listed IRR-2, replacing 1. Row 2 is marked N and row 3 has Ns 0, so
// accepted is 2 and zero-Ns is 1. A typed 0 in column 4 is stored as a number, while an empty cell
// is stored as an empty string.
TEST(StoreEditedSample, TakesHeaderCalibrationAndGrainRows) {
    Typed t;
    t.a->calibration.Nd = 1;
    t.grid.setText(4, 1, "0");      // a typed 0 stays a number
    t.grid.setText(6, 2, "1.75");
    t.grid.setText(8, 2, "N");
    t.grid.setText(9, 1, "E");
    t.grid.setText(12, 1, "\r");    // a bare carriage return is no goodness
    t.grid.setText(13, 3, "rim");
    t.f.txtInp[7] = "0.1";
    storeEditedSample(*t.a, t.f, t.grid);
    const Adatok1& a = *t.a;
    EXPECT_EQ(a.header.Locality, "Loc");
    EXPECT_EQ(a.header.Count_Date, "1 Jan. 26");
    EXPECT_EQ(a.header.Sample_Irr_Code, "IRR-2");
    EXPECT_DOUBLE_EQ(a.calibration.Rho_D, 12.5);
    EXPECT_DOUBLE_EQ(a.calibration.Zeta, 350);
    EXPECT_EQ(a.calibration.Zeta_Err, 0.1f);
    EXPECT_DOUBLE_EQ(a.calibration.Grid_Area, 100);
    EXPECT_DOUBLE_EQ(a.calibration.Nd, 6000);
    EXPECT_EQ(a.calibration.Mineral_Name, "Apatite");
    EXPECT_EQ(a.calibration.Glass_Name, "CN_5");
    const Grain_Record& g = a.grains;
    EXPECT_EQ(g.N_Crystals, 3);
    EXPECT_EQ(g.N_Accepted, 2);
    EXPECT_EQ(g.N_Zero_Ns, 1);
    EXPECT_DOUBLE_EQ(g.Gr_Ns[1], 5);
    EXPECT_DOUBLE_EQ(g.Gr_Ni[2], 8);
    EXPECT_EQ(g.Gr_Area[3], 1.0f);
    EXPECT_EQ(g.Gr_Cl[1], Value(0.0));
    EXPECT_EQ(g.Gr_Cl[2], Value(std::string()));
    EXPECT_EQ(g.Gr_Dpar[2], Value(1.75));
    EXPECT_EQ(g.Reject_Flag[2], 1.0f);
    EXPECT_EQ(g.Reject_Flag[1], 0.0f);
    EXPECT_EQ(g.Gr_Shape[1], Value("E"));
    EXPECT_EQ(g.Gr_Goodness[1], Value(std::string()));
    EXPECT_EQ(g.Gr_Comment[3], Value("rim"));
}

// A row whose Ns was never typed keeps a number in the grain arrays.
TEST(StoreEditedSample, AnNsNeverTypedIsZero) {
    Typed t;
    // The cell is cleared in both the model and the grid, and the cursor is moved off it. The
    // untyped Ns is still stored as 0 and counted among the zero-Ns grains.
    t.a->editorGrid.Grid_Cells[1][3] = std::string();
    t.grid.setText(1, 3, "");
    t.grid.setCurrent(1, 2);
    storeEditedSample(*t.a, t.f, t.grid);
    EXPECT_DOUBLE_EQ(t.a->grains.Gr_Ns[3], 0);
    EXPECT_EQ(t.a->grains.N_Zero_Ns, 1);
}

TEST(StoreEditedSample, ActivationMethodAndOwnGlass) {
    Typed t;
    // Under glass 7, box 5 goes to Fluence and box 4 to Fluence_Err, and the glass name becomes
    // "Activation".
    t.a->calibration.Glass_Index = 7;
    t.f.txtInp[4] = "0.02";
    storeEditedSample(*t.a, t.f, t.grid);
    EXPECT_DOUBLE_EQ(t.a->calibration.Fluence, 12.5);
    EXPECT_DOUBLE_EQ(t.a->calibration.Fluence_Err, 0.02);
    EXPECT_EQ(t.a->calibration.Glass_Name, "Activation");

    Typed o;
    // Glass 4 takes Special_Glass as its name and mineral 4 takes box 8. An irradiation code not
    // in the list leaves Nd as it was.
    o.a->calibration.Glass_Index = 4;
    o.a->calibration.Mineral_Index = 4;
    o.a->calibration.Special_Glass = "IRMM-540";
    o.f.txtInp[8] = "Epidote";
    o.f.comboIrr = "unknown";
    o.a->calibration.Nd = 4321;
    storeEditedSample(*o.a, o.f, o.grid);
    EXPECT_EQ(o.a->calibration.Glass_Name, "IRMM-540");
    EXPECT_EQ(o.a->calibration.Mineral_Name, "Epidote");
    EXPECT_DOUBLE_EQ(o.a->calibration.Nd, 4321);  // no listed code: Nd kept
}

}  // namespace
}  // namespace ft
