// Qualto's two data editors without windows: the sample editor's grid loaded without
// rows of an earlier opening, OK's checks with their messages before anything is
// stored, the edited sample's ages (tests/tools/qto_import_reference.py); the general
// editor's rows, its zero-value warning, deleting by number and OK.
#include <gtest/gtest.h>

#include <string>

#include "qualto/data/core/csv_reader.h"
#include "qualto/windows/core/frm_data_in_design.h"
#include "qualto/data/core/general_editor.h"
#include "qualto/data/core/mactrack_reader.h"
#include "qualto/data/core/sample_editor.h"
#include "qualto/data/core/sample_reader.h"
#include "tests/support/qualto/qto_test_support.h"

namespace ft::qto {
namespace {

using namespace testing;

// The header boxes as the editor shows a loaded sample.
EditorFields fieldsOf(const QtoData& d) {
    // These fields mirror what the editor shows for the loaded sample, so OK with unchanged fields
    // stores the same header. The composite cover is set only when Data_State is above 4.
    EditorFields f;
    f.txtInp[kBoxLocality] = d.header.Locality;
    f.txtInp[kBoxSampleCode] = d.header.Sample_Code;
    f.txtInp[kBoxRhoD] = Value(d.calibration.Rho_D).toText();
    f.txtInp[kBoxZeta] = Value(d.calibration.Zeta).toText();
    f.txtInp[kBoxZetaErr] = Value(static_cast<double>(d.calibration.Zeta_Err)).toText();
    f.txtInp[kBoxGridSize] = Value(d.calibration.Grid_Area).toText();
    f.comboIrr = d.header.Sample_Irr_Code;
    f.compositeCover = d.flags.Data_State > 4;
    return f;
}

// main records the main window and editor records the editor window. store stands in for the grid
// store that editor openings share, and grid edits that store.
struct SampleEditing {
    std::unique_ptr<QtoData> d = startedWithSettings();
    std::unique_ptr<Editor_Grid_State> store = std::make_unique<Editor_Grid_State>();
    std::unique_ptr<GridEditor> grid;
    RecordingQtoPort main, editor;
    EditorFields f;

    // leftRows puts 9.0 into columns 1 to 3 of rows 1 to leftRows before loading. This mimics the
    // stale rows that a larger earlier sample leaves behind.
    explicit SampleEditing(const std::string& sample = "sample_current.zir", int leftRows = 0) {
        // The editor port is given the control names from the editor's design.
        editor.knownControls = namesOf(frmDataInDesign());
        RecordingQtoPort loading;
        // Loading goes through its own port, so main.calls holds only what OK does. The refusal
        // test relies on main.calls staying empty.
        EXPECT_TRUE(Qto_DATA::OpenDataFile(*d, loading, fixture(sample)));
        // What an earlier opening of a larger sample left in the shared store.
        for (int i = 1; i <= leftRows; ++i)
            for (int c = 1; c <= 3; ++c) store->Grid_Cells[c][i] = 9.0;
        // The grid is built after the stale rows are written, so loading has to clear them itself.
        grid = std::make_unique<GridEditor>(*store);
        loadSampleEditorGrid(*d, *grid);
        f = fieldsOf(*d);
    }
    bool ok() { return frmDATA_IN::cmdOK_Click(*d, main, editor, f, *grid); }
    // type moves the cursor first and then sends one Digit key for each character.
    void type(int row, int column, const std::string& digits) {
        grid->setCurrent(row, column);
        for (char ch : digits) grid->keyDown({GridKey::Digit, ch});
    }
};

TEST(QtoSampleEditor, LoadingShowsTheGrainsAndEmptiesTheRowsBelowThem) {
    SampleEditing e("sample_current.zir", 10);
    EXPECT_EQ(e.store->N_Rows, 3);
    EXPECT_EQ(e.grid->text(1, 2), "0");  // a zero-track grain held at 1E-07
    EXPECT_EQ(e.grid->text(2, 3), "80");
    EXPECT_EQ(e.grid->text(8, 1), "Y");
    EXPECT_EQ(e.grid->text(13, 3), "third, with comma");
    // Rows 4 to 10 held stale 9.0 values. After loading three grains they must be empty, not left
    // over.
    for (int i = 4; i <= 10; ++i) EXPECT_TRUE(e.store->Grid_Cells[2][i].isEmpty()) << i;
    EXPECT_EQ(e.grid->row(), 1);
    EXPECT_EQ(e.grid->column(), 1);
}

// Typing 7 into column 1 of row 1 gives Gr_Ns[1] = 7. The "N" mark on row 3 rejects that grain,
// leaving 2 accepted of 3.
TEST(QtoSampleEditor, OkTakesTheEditAndTheMarksAndEndsTheLoad) {
    SampleEditing e("sample_current.zir", 10);
    e.type(1, 1, "7");
    e.grid->setText(kColSelected, 3, "N");
    ASSERT_TRUE(e.ok());
    EXPECT_TRUE(e.editor.messages.empty());
    const QtoData& d = *e.d;
    EXPECT_EQ(d.ages.N_Crystals, 3);
    EXPECT_EQ(d.ages.N_Accepted, 2);
    EXPECT_EQ(d.ages.Reject_Flag[3], 1);
    EXPECT_EQ(d.grains.Gr_Ns[1], 7);
    EXPECT_NEAR(d.ages.Gr_Age[1], 3.1623492130481226, 1e-10);
    EXPECT_NEAR(d.ages.Gr_Age_Err[1], 1.2667585445288085, 1e-10);
    EXPECT_EQ(d.ages.N_Zero_Ns, 1);
    EXPECT_EQ(d.calibration.Nd, 4321);  // IRR-2
    EXPECT_EQ(d.files.Data_File_Name, "sample_current.zir");
    // A successful OK redraws the plot in the main window and enables the file menu item there.
    EXPECT_FALSE(e.main.callsStartingWith("Plot_Cumm").empty());
    EXPECT_TRUE(e.main.isEnabled("mnuFileItem(2)"));
    EXPECT_EQ(e.main.caption("lblData(0)"), "3");
}

// change alters the fixture before OK is pressed. refusal holds the expected message, the control
// that should get focus, and whether that control is also cleared.
struct RefusalCase {
    const char* name;
    void (*change)(SampleEditing&);
    EditorRefusal refusal;
};

class QtoSampleEditorRefused : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(QtoSampleEditorRefused, MessageAndNothingStored) {
    SampleEditing e;
    GetParam().change(e);
    // The snapshot is taken after change, so only what OK itself would store is compared.
    const auto before = copyOf(*e.d);
    EXPECT_FALSE(e.ok());
    EXPECT_TRUE(*e.d == *before);
    ASSERT_EQ(e.editor.messages.size(), 1U);
    const EditorRefusal& r = GetParam().refusal;
    EXPECT_EQ(e.editor.messages[0].text, r.message);
    EXPECT_EQ(e.editor.messages[0].title, std::string());
    EXPECT_EQ(e.editor.focused, r.focus);
    // When the refusal clears the box, the focused control's caption must be empty as well.
    if (r.emptyFocus) {
        EXPECT_EQ(e.editor.caption(r.focus), "");
    }
    // A refused OK must not touch the main window.
    EXPECT_TRUE(e.main.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Checks, QtoSampleEditorRefused,
    ::testing::Values(
        RefusalCase{"OneRow", [](SampleEditing& e) { e.grid->setCurrent(2, 2); e.grid->keyDown({GridKey::Delete, 0});
                                                      // The two Delete keys at row 2 leave the grid with
                                                      // too few rows for OK.
                                                      e.grid->keyDown({GridKey::Delete, 0}); },
                    {"Two crystal data necessary to calculate and plot!", "", false}},
        RefusalCase{"NoGlass", [](SampleEditing& e) { e.d->calibration.Glass_Index = 0; },
                    {"Select U-glass or the 'Activation' option!", "", false}},
        RefusalCase{"NoMineral", [](SampleEditing& e) { e.d->calibration.Mineral_Index = 0; },
                    {"Select mineral!", "", false}},
        RefusalCase{"OtherMineralWithoutName", [](SampleEditing& e) { e.d->calibration.Mineral_Index = 4; },
                    {"Fill the Mineral record!", "txtInp(8)", false}},
        RefusalCase{"ActivationWithoutFluenceError", [](SampleEditing& e) { e.d->calibration.Glass_Index = 7; },
                    {"The entered Fluent Error is not a positive number!", "txtInp(4)", true}},
        RefusalCase{"RhoDEmpty", [](SampleEditing& e) { e.f.txtInp[kBoxRhoD] = ""; },
                    {"The entered RhoD valaue is not a positive number!", "txtInp(5)", true}},
        RefusalCase{"NoIrradiation", [](SampleEditing& e) { e.f.comboIrr = ""; },
                    {"Enter the Irradiation Code!", "comboIrr", false}},
        RefusalCase{"ZetaErrorZero", [](SampleEditing& e) { e.f.txtInp[kBoxZetaErr] = "0"; },
                    {"The entered Zeta or Zeta Error valaue is not a positive number!", "txtInp(6)", false}},
        RefusalCase{"GridSizeZero", [](SampleEditing& e) { e.f.txtInp[kBoxGridSize] = "abc"; },
                    {"The entered Grid Size is not a positive number!", "txtInp(9)", true}},
        RefusalCase{"TwoOfThreeRejected", [](SampleEditing& e) { e.grid->setText(8, 1, "N"); e.grid->setText(8, 2, "N"); },
                    {"Too many crystals are rejected, keep at least two, please.", "", false}},
        RefusalCase{"UnlistedIrradiationWithoutNd",
                    [](SampleEditing& e) { e.f.comboIrr = "IRR-9"; e.d->calibration.Nd = 0; },
                    {kNdNotPositiveMessage, "comboIrr", false}},
        RefusalCase{"CompositeWithoutCalibration",
                    [](SampleEditing& e) { e.f.compositeCover = true; e.d->calibration.Zeta = 0; e.f.txtInp[kBoxZeta] = "";
                                           // With the composite cover on and no zeta in the data
                                           // or the boxes, the ages cannot be computed.
                                           e.f.txtInp[kBoxZetaErr] = ""; },
                    {kAgesNotComputableMessage, "", false}}),
    [](const auto& c) { return std::string(c.param.name); });

TEST(QtoSampleEditor, MacTrackImportIsCompletedByOk) {
    auto d = startedWithSettings();
    RecordingQtoPort importing;
    // After the import the data goes through the sample editor, just as a loaded sample does.
    ASSERT_TRUE(Qto_DATA::ImportMacTrackFile(*d, importing, fixture("mactrack_apatite_no_pm.txt")));
    auto store = std::make_unique<Editor_Grid_State>();
    GridEditor grid(*store);
    loadSampleEditorGrid(*d, grid);
    EXPECT_EQ(store->N_Rows, 25);
    // The glass is set as if the user had picked it in the editor.
    d->calibration.Glass_Index = 1;  // the option the user chose
    EditorFields f = fieldsOf(*d);
    f.comboIrr = "IRR-1";
    RecordingQtoPort main, editor;
    editor.knownControls = namesOf(frmDataInDesign());
    // No zeta error in the file: OK asks for it.
    EXPECT_FALSE(frmDATA_IN::cmdOK_Click(*d, main, editor, f, grid));
    ASSERT_EQ(editor.messages.size(), 1U);
    EXPECT_EQ(editor.messages[0].text, "The entered Zeta or Zeta Error valaue is not a positive number!");
    f.txtInp[kBoxZetaErr] = "12";
    ASSERT_TRUE(frmDATA_IN::cmdOK_Click(*d, main, editor, f, grid));
    EXPECT_EQ(d->calibration.Nd, 6000);  // the later of the two IRR-1 entries
    EXPECT_EQ(d->calibration.Glass_Name, "CN_1");
    EXPECT_NEAR(d->ages.Gr_Age[1], 220.12706196409147, 1e-9);
    EXPECT_NEAR(d->ages.Gr_Age_Err[1], 82.34222047733536, 1e-9);
    EXPECT_TRUE(main.isEnabled("mnuFileItem(2)"));
    EXPECT_TRUE(main.isEnabled("cmdSimplex"));
}

// The general editor is loaded from csv_titles.csv, which holds five rows with a value of 0 in row
// 3.
struct GeneralEditing {
    std::unique_ptr<QtoData> d = startedInGeneralMode();
    std::unique_ptr<Editor_Grid_State> store = std::make_unique<Editor_Grid_State>();
    std::unique_ptr<GridEditor> grid;
    RecordingQtoPort main, editor;

    GeneralEditing() {
        RecordingQtoPort loading;
        EXPECT_TRUE(Qto_DATA::ReadCsvFile(*d, loading, fixture("csv_titles.csv")));
        grid = std::make_unique<GridEditor>(*store);
        loadGeneralEditorGrid(*d, *grid);
    }
    bool ok() { return frmDATA_GENERAL::cmdOK_Click(*d, main, editor, *grid); }
};

TEST(QtoGeneralEditor, LoadsCommentValueAndError) {
    GeneralEditing e;
    EXPECT_EQ(e.grid->text(kColComment, 2), "comment, with a comma");
    EXPECT_EQ(e.grid->text(kColValue, 1), "12.5");
    EXPECT_EQ(e.grid->text(kColError, 1), "1.3");
    EXPECT_EQ(e.grid->text(kColValue, 3), "0");  // a value of 0 shows as read
    EXPECT_EQ(e.store->N_Rows, 5);                 // and does not end the rows
}

// The cursor moves over the zero cells and the row 17 comment without typing anything. Those cells
// and the row count must stay unchanged, and OK must then store the same values.
TEST(QtoGeneralEditor, ZeroErrorsCountAndOkOnUnchangedRowsGivesTheSameDataSet) {
    auto d = startedInGeneralMode();
    RecordingQtoPort loading, main, editor;
    ASSERT_TRUE(Qto_DATA::ReadCsvFile(*d, loading, fixture("csv_zero_rows.csv")));
    const auto before = copyOf(*d);
    auto store = std::make_unique<Editor_Grid_State>();
    GridEditor grid(*store);
    loadGeneralEditorGrid(*d, grid);
    EXPECT_EQ(store->N_Rows, 40);
    EXPECT_EQ(grid.text(kColValue, 3), "0");
    EXPECT_EQ(grid.text(kColError, 3), "0");
    EXPECT_EQ(grid.text(kColError, 17), "0");
    // The cursor passes the zero cells and the comment; nothing is typed.
    grid.setCurrent(2, kColValue);
    // These keys all pass over the zero cells in rows 2 and 3 without typing into them.
    for (GridKey k : {GridKey::Down, GridKey::Right, GridKey::Down, GridKey::Left, GridKey::Home, GridKey::Up})
        generalKeyDown(grid, {k, 0});
    EXPECT_EQ(grid.text(kColValue, 3), "0");
    EXPECT_EQ(grid.text(kColError, 3), "0");
    EXPECT_EQ(store->N_Rows, 40);
    grid.setCurrent(17, kColComment);
    generalKeyDown(grid, {GridKey::Down, 0});
    EXPECT_EQ(grid.text(kColComment, 17), "no error");
    grid.setCurrent(3, kColError);  // OK with a zero cell current
    ASSERT_TRUE(frmDATA_GENERAL::cmdOK_Click(*d, main, editor, grid));
    ASSERT_EQ(editor.messages.size(), 1U);
    // One message is shown, although row 3 has zero cells and row 17 has a zero error. The warning
    // names row 3 and its zero value.
    EXPECT_EQ(editor.messages[0].text, "Row 3 has the value 0. An empty value is taken as 0.");
    ASSERT_EQ(d->ages.N_Crystals, 40);
    for (int i = 1; i <= 40; ++i) {
        EXPECT_EQ(d->ages.Gr_Age[i], before->ages.Gr_Age[i]) << i;
        EXPECT_EQ(d->ages.Gr_Age_Err[i], before->ages.Gr_Age_Err[i]) << i;
        EXPECT_EQ(d->grains.Gr_Comment[i].toText(), before->grains.Gr_Comment[i].toText()) << i;
    }
    EXPECT_EQ(d->ages.Gr_Age[40], 60);   // 10 + 1.25 * 40
    EXPECT_EQ(d->ages.Gr_Age_Err[2], 1);  // 0.5 + 2 * 0.25
}

// Three Backspaces empty the error cell of row 4, and Down takes the edit. The rows then end
// before row 4, leaving 3.
TEST(QtoGeneralEditor, AnEmptiedErrorEndsTheRows) {
    GeneralEditing e;
    e.grid->setCurrent(4, kColError);
    generalKeyDown(*e.grid, {GridKey::Backspace, 0});
    generalKeyDown(*e.grid, {GridKey::Backspace, 0});
    generalKeyDown(*e.grid, {GridKey::Backspace, 0});
    generalKeyDown(*e.grid, {GridKey::Down, 0});
    EXPECT_EQ(e.store->N_Rows, 3);
}

TEST(QtoGeneralEditor, OkTakesTheEditedValuesAndWarnsOfAZeroValue) {
    GeneralEditing e;
    e.grid->setCurrent(1, kColValue);
    // The typed 47 replaces 12.5 in the cell, and Down takes the edit before OK is pressed.
    for (char ch : std::string("47")) e.grid->keyDown({GridKey::Digit, ch});
    e.grid->keyDown({GridKey::Down, 0});
    ASSERT_TRUE(e.ok());
    ASSERT_EQ(e.editor.messages.size(), 1U);
    EXPECT_EQ(e.editor.messages[0].text, "Row 3 has the value 0. An empty value is taken as 0.");
    const QtoData& d = *e.d;
    EXPECT_EQ(d.ages.N_Crystals, 5);
    EXPECT_EQ(d.ages.Gr_Age[1], 47);
    EXPECT_EQ(d.ages.Stat_Age[1], 47);
    EXPECT_EQ(d.ages.Gr_Age_Err[5], 0.5);
    EXPECT_EQ(d.grains.Gr_Comment[2].toText(), "comment, with a comma");
    EXPECT_EQ(d.files.Data_File_Name, "csv_titles.csv");
    // 47 is now the largest of the five values, so it sorts to the last place.
    EXPECT_EQ(d.ages.Age_Sorted[5], 47);
    EXPECT_FALSE(e.main.callsStartingWith("Plot_Spe").empty());
    EXPECT_TRUE(e.main.callsStartingWith("caption lblData(15)").empty());  // no counts, no test
}

TEST(QtoGeneralEditor, DeleteByNumberMovesTheRowsBelowUp) {
    GeneralEditing e;
    // A crystal number is accepted only from 1 to N_Rows, which is 5 here.
    EXPECT_EQ(readCrystalNumber("9", e.store->N_Rows).message, "Crystal number must be between 1 and 5");
    const DeleteRequest r = readCrystalNumber("2", e.store->N_Rows);
    ASSERT_EQ(r.crystal, 2);
    // Deleting row 2 moves every row below it up by one. The old row 3 (value 0) becomes row 2,
    // and the old row 5 (-35) becomes row 4.
    deleteCrystalRow(*e.grid, r.crystal);
    EXPECT_EQ(e.store->N_Rows, 4);
    ASSERT_TRUE(e.ok());
    EXPECT_EQ(e.d->ages.N_Crystals, 4);
    EXPECT_EQ(e.d->ages.Gr_Age[2], 0);  // the row of value 0 moved up
    EXPECT_EQ(e.d->ages.Gr_Age[4], -35);
}

TEST(QtoGeneralEditor, FewerThanTwoRowsAreRefused) {
    GeneralEditing e;
    e.grid->setCurrent(2, kColError);
    // Three Backspaces empty row 2's error, which ends the rows after row 1. OK then has one row
    // only.
    for (int k = 0; k < 3; ++k) e.grid->keyDown({GridKey::Backspace, 0});
    const auto before = copyOf(*e.d);
    EXPECT_FALSE(e.ok());
    ASSERT_EQ(e.editor.messages.size(), 1U);
    EXPECT_EQ(e.editor.messages[0].text, "Two crystal data necessary to calculate and plot!");
    // The refused OK must leave the data set exactly as the snapshot.
    EXPECT_TRUE(*e.d == *before);
}

}  // namespace
}  // namespace ft::qto
