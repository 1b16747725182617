// The MacTrack import: fields at their places, the end of the table, the mineral of
// the title, and every read error leaving the program closed.
#include "sarvel/exchange/core/mactrack_import.h"

#include <gtest/gtest.h>

#include "exchange_test_support.h"
#include "tests/sarvel/main_window/core/main_window_names.h"
#include "tests/support/temp_dir.h"

namespace ft {
namespace {

using namespace exchange_testing;

// The start of every load error text. The full text goes on with the path and " , please retry or
// check the file.".
const std::string kLoadError = "Error occurred while trying to load file: ";

// Value 350.5 and error 12.3, separated by the \xB1 byte that the import reads as ±.
const std::string kZeta = "\"Zeta calibration factor value: 350.5 \xB1 12.3\"";
// 1.0E-06 cm² is read as Grid_Area 100, and 5E-07 as 50 in the grid_half case, so the area is
// scaled by 1e8.
const std::string kGrid = "\"Grid area (cm^2):   1.0E-06 cm^2\"";

// A MacTrack file: title item, seven lines, grain rows, the end row with the grid
// item, one item, twelve lines, the zeta and RhoD items.
std::string macTrack(const std::string& title, const std::string& rows,
                     const std::string& zeta = "\"Zeta calibration factor value: 350.5 \xB1 12.3\"",
                     const std::string& grid = "\"Grid area (cm^2):   1.0E-06 cm^2\"", int skipped = 7, const std::string& endFirst = "Total") {
    // The default layout is the title line, seven filler lines and the rows. Then come an end row
    // whose first item is endFirst and whose eighth comma item is the grid text, a Summary line,
    // twelve tail lines, the zeta item and a RhoD item. Changing skipped shifts everything after
    // the title, which the title_comma case relies on.
    std::string s = title + "\r\n";
    for (int i = 1; i <= skipped; ++i) s += "line" + std::to_string(i) + "\r\n";
    s += rows;
    s += endFirst + ",1,2,3,x,x,x," + grid + ",x,x\r\nSummary\r\n";
    for (int i = 1; i <= 12; ++i) s += "tail\r\n";
    // RhoD 1.2345E+06 is read as Rho_D 12.345, as the fixture test shows for the same value: a
    // factor of 1e-5.
    return s + zeta + "\r\n\"RhoD = 1.2345E+06\"\r\n";
}

// Two grains, each row holding number, Ns, Ni and area, then six filler items. Grain 2 has Ns 0.
const std::string kRows = "1,12,34,25,a,b,c,d,e,f\r\n2,0,20,16.5,a,b,c,d,e,f\r\n";

TEST(MacTrackImport, FixtureFileFillsEveryField) {
    auto a = closedState();
    MainRecordingPort port;
    const std::string path = dataFile("mactrack_apatite.txt");
    a->files.Dlg_File_Name = path;
    ASSERT_TRUE(ADATOK1::ImportMacTrackFile(*a, port, path));
    const Grain_Record& g = a->grains;
    EXPECT_EQ(g.N_Crystals, 3);
    EXPECT_EQ(g.N_Accepted, 3);
    // Grain 2 of the fixture has no tracks: its Ns is held as kZeroTrackNs and counted once.
    EXPECT_EQ(g.N_Zero_Ns, 1);
    EXPECT_EQ(g.Gr_Ns[1], 12);
    EXPECT_EQ(g.Gr_Ns[2], kZeroTrackNs);
    EXPECT_EQ(g.Gr_Ns[3], 105);
    EXPECT_EQ(g.Gr_Ni[3], 210);
    EXPECT_EQ(g.Gr_Area[2], 16.5F);
    EXPECT_DOUBLE_EQ(g.Gr_Label[3], 1.003);
    const Calibration_Record& c = a->calibration;
    EXPECT_EQ(c.Mineral_Name, "Apatite");
    EXPECT_EQ(c.Mineral_Index, 1);
    EXPECT_DOUBLE_EQ(c.Grid_Area, 100);  // 1.0E-06 cm2
    EXPECT_DOUBLE_EQ(static_cast<double>(c.Zeta), 350.5);
    EXPECT_EQ(c.Zeta_Err, 12.3F);
    EXPECT_DOUBLE_EQ(c.Rho_D, 12.345);  // 1.2345E+06 tracks/cm2
    EXPECT_EQ(a->flags.Data_State, dataState::kSample);
    EXPECT_EQ(a->composite.Comp_File_Count, 1);
    // The data name is the bare file name, while the caption holds the full path.
    EXPECT_EQ(a->files.Data_File_Name, "mactrack_apatite.txt");
    EXPECT_TRUE(a->flags.Edit_Request);
    EXPECT_EQ(port.captions["frmMain"], "SARVEL : " + path);
    EXPECT_TRUE(port.enabled["frmZeta.cmdActual"]);
    EXPECT_TRUE(port.enabled["mnuExportItem(4)"]);
    EXPECT_TRUE(port.enabled["mnuExportItem(5)"]);
    EXPECT_FALSE(port.enabled["mnuFileItem(5)"]);
    // A single notice with an empty title asks for the sample description, while load errors carry
    // "SARVEL" as their title.
    ASSERT_EQ(port.messages.size(), 1U);
    EXPECT_EQ(port.messages[0].title, std::string());
    EXPECT_EQ(port.messages[0].text.substr(0, 35), "  - The description of the sample,\r");
    EXPECT_NE(port.messages[0].text.find("file!\r\rYou have to specify"), std::string::npos);
    // The header, glass and Nd keep their closed values; nothing is computed.
    EXPECT_EQ(a->header.Locality, "");
    EXPECT_EQ(c.Glass_Index, 0);
    EXPECT_EQ(c.Nd, 0);
    EXPECT_EQ(g.Gr_Age[1], 0);
}

// before is the Mineral_Name set ahead of the import. name and index are what must be there after
// it.
struct MineralCase {
    const char* title;
    const char* before;
    const char* name;
    short index;
};

class MacTrackMineral : public ::testing::TestWithParam<MineralCase> {};

TEST_P(MacTrackMineral, FromTheTitle) {
    const MineralCase m = GetParam();
    testing_support::TempDir dir;
    const std::string path = dir.file("m.txt");
    putFile(path, macTrack(m.title, kRows));
    auto a = closedState();
    a->calibration.Mineral_Name = m.before;
    MainRecordingPort port;
    ASSERT_TRUE(ADATOK1::ImportMacTrackFile(*a, port, path));
    EXPECT_EQ(a->calibration.Mineral_Name, m.name);
    EXPECT_EQ(a->calibration.Mineral_Index, m.index);
}

// Zircon wins whenever it appears, in either order. A title naming no mineral keeps the earlier
// name, with index 3 for Sphene and 4 for none. Quotes around the title are dropped, and text
// after its comma is ignored.
INSTANTIATE_TEST_SUITE_P(Titles, MacTrackMineral,
                         ::testing::Values(MineralCase{"Apatite and Zircon", "", "Zircon", 2},
                                           MineralCase{"Zircon then Apatite", "", "Zircon", 2},
                                           MineralCase{"Apatite", "Sphene", "Apatite", 1},
                                           MineralCase{"unknown mineral", "Sphene", "Sphene", 3},
                                           MineralCase{"unknown mineral", "", "", 4},
                                           MineralCase{"\"Apatite, quoted\"", "", "Apatite", 1}));

// One file text, with the grain count, zeta, zeta error and grid area it must give.
struct FieldCase {
    const char* name;
    std::string content;
    int grains;
    double zeta;
    float zetaErr;
    double grid;
};

class MacTrackFields : public ::testing::TestWithParam<FieldCase> {};

TEST_P(MacTrackFields, AtTheirPlaces) {
    const FieldCase f = GetParam();
    testing_support::TempDir dir;
    const std::string path = dir.file("f.txt");
    putFile(path, f.content);
    auto a = closedState();
    MainRecordingPort port;
    ASSERT_TRUE(ADATOK1::ImportMacTrackFile(*a, port, path));
    EXPECT_EQ(a->grains.N_Crystals, f.grains);
    EXPECT_DOUBLE_EQ(static_cast<double>(a->calibration.Zeta), f.zeta);
    EXPECT_EQ(a->calibration.Zeta_Err, f.zetaErr);
    EXPECT_DOUBLE_EQ(a->calibration.Grid_Area, f.grid);
}

// The title_comma case passes six filler lines because the text after the title's comma already
// takes the place of the first one. In tab_in_number the error "1\t2" reads as 12. grid_half gives
// half the default area, and its zeta has no error.
INSTANTIATE_TEST_SUITE_P(
    Files, MacTrackFields,
    ::testing::Values(
        FieldCase{"plain", macTrack("Apatite", kRows), 2, 350.5, 12.3F, 100},
        // The title ends at a comma: the rest of line 1 is the first skipped line.
        FieldCase{"title_comma",
                  macTrack("Apatite,rest of line", kRows, "\"Zeta calibration factor value: 350.5 \xB1 12.3\"",
                           "\"Grid area (cm^2):   1.0E-06 cm^2\"", 6),
                  2, 350.5, 12.3F, 100},
        // The table ends at the first row whose number is 0, negative or text.
        FieldCase{"ends_at_zero", macTrack("A", kRows, kZeta, kGrid, 7, "0"), 2, 350.5, 12.3F, 100},
        FieldCase{"ends_at_negative", macTrack("A", kRows, kZeta, kGrid, 7, "-3"), 2, 350.5, 12.3F, 100},
        FieldCase{"ends_at_quoted_text", macTrack("A", kRows, kZeta, kGrid, 7, "\"end\""), 2, 350.5, 12.3F, 100},
        FieldCase{"no_grains", macTrack("A", ""), 0, 350.5, 12.3F, 100},
        // No "±" near the start of the zeta text: the error is 0.
        FieldCase{"no_plus_minus", macTrack("A", kRows, "\"Zeta calibration factor value: 350.5 (12.3)\""), 2, 350.5,
                  0.0F, 100},
        FieldCase{"far_plus_minus", macTrack("A", kRows, "\"Zeta calibration factor value: 350.5        \xB1 1\""),
                  2, 350.5, 0.0F, 100},
        // The number reader skips blanks and TABs inside the number.
        FieldCase{"tab_in_number", macTrack("A", kRows, "\"Zeta calibration factor value: 35\t0.5 \xB1 1\t2\""), 2,
                  350.5, 12.0F, 100},
        FieldCase{"grid_half", macTrack("A", kRows, "\"Zeta calibration factor value: 1\"",
                                        "\"Grid area (cm^2):   5E-07 cm^2\""),
                  2, 1, 0.0F, 50}),
    [](const auto& c) { return std::string(c.param.name); });

// n numbered rows, each with Ns 1, Ni 2 and area 3, used to test the 300-grain limit.
std::string rows(int n) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += std::to_string(i) + ",1,2,3,a,b,c,d,e,f\r\n";
    return s;
}

struct BrokenCase {
    const char* name;
    std::string content;
};

class MacTrackBroken : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(MacTrackBroken, ShowsTheLoadErrorAndChangesNothing) {
    testing_support::TempDir dir;
    const std::string path = dir.file("broken.txt");
    putFile(path, GetParam().content);
    auto a = closedState();
    // A second closed state that the import never sees, kept as the reference for sameSample.
    const auto before = closedState();
    MainRecordingPort port;
    EXPECT_FALSE(ADATOK1::ImportMacTrackFile(*a, port, path));
    EXPECT_TRUE(sameSample(*a, *before));
    ASSERT_EQ(port.messages.size(), 1U);
    EXPECT_EQ(port.messages[0].text, kLoadError + path + " , please retry or check the file.");
    // Load errors carry the program's name as their title.
    EXPECT_EQ(port.messages[0].title, std::string("SARVEL"));
    // A refused import sets no caption and enables no menu item.
    EXPECT_EQ(port.captions.count("frmMain"), 0U);
    EXPECT_TRUE(port.enabled.empty());
}

// Each case trips one refusal: no content, a title with nothing after it, text where Ns or the
// area must be a number, 301 rows, a grid item too short to hold the area, a missing RhoD item,
// negative values, and text in the end row's fourth item.
INSTANTIATE_TEST_SUITE_P(
    Files, MacTrackBroken,
    ::testing::Values(BrokenCase{"empty", ""}, BrokenCase{"title_only", "Apatite\r\n"},
                      BrokenCase{"text_ns", macTrack("A", "1,abc,2,3,a,b,c,d,e,f\r\n")},
                      BrokenCase{"text_area", macTrack("A", "1,1,2,x3,a,b,c,d,e,f\r\n")},
                      BrokenCase{"rows_301", macTrack("A", rows(301))},
                      BrokenCase{"short_grid_text", macTrack("A", kRows, "\"Zeta calibration factor value: 1\"", "cm")},
                      BrokenCase{"no_rhod", macTrack("A", kRows).substr(0, macTrack("A", kRows).rfind("\"RhoD"))},
                      // Counts, areas and calibration values are never negative.
                      BrokenCase{"ni_negative", macTrack("A", "1,12,-34,25,a,b,c,d,e,f\r\n")},
                      BrokenCase{"area_negative", macTrack("A", "1,12,34,-25,a,b,c,d,e,f\r\n")},
                      BrokenCase{"zeta_negative", macTrack("A", kRows, "\"Zeta calibration factor value: -350.5\"")},
                      BrokenCase{"grid_negative", macTrack("A", kRows, kZeta, "\"Grid area (cm^2):   -1.0E-06 cm^2\"")},
                      // The end row's fourth item is read as a number too.
                      BrokenCase{"end_row_fourth_text", macTrack("A", kRows, kZeta, kGrid, 7, "Total,1,2,n/a")}),
    [](const auto& c) { return std::string(c.param.name); });

// 300 rows is the largest table taken; rows_301 is the refusal one past it.
TEST(MacTrackImport, ThreeHundredRowsFit) {
    testing_support::TempDir dir;
    const std::string path = dir.file("300.txt");
    putFile(path, macTrack("A", rows(300)));
    auto a = closedState();
    MainRecordingPort port;
    ASSERT_TRUE(ADATOK1::ImportMacTrackFile(*a, port, path));
    EXPECT_EQ(a->grains.N_Crystals, 300);
}

TEST(MacTrackImport, MissingFileIsALoadError) {
    auto a = closedState();
    MainRecordingPort port;
    // A path that cannot be opened gives the same load error as a broken file.
    EXPECT_FALSE(ADATOK1::ImportMacTrackFile(*a, port, "/no/such/file.txt"));
    ASSERT_EQ(port.messages.size(), 1U);
    EXPECT_EQ(port.messages[0].text, kLoadError + "/no/such/file.txt , please retry or check the file.");
}

TEST(MacTrackImport, TheLoadedFileIsNotReadAgain) {
    auto a = closedState();
    MainRecordingPort port;
    const std::string path = dataFile("mactrack_apatite.txt");
    // The caption marks this path as the sample already loaded, so the import refuses without a
    // message and leaves the state closed.
    port.captions["frmMain"] = "SARVEL : " + path;
    EXPECT_FALSE(ADATOK1::ImportMacTrackFile(*a, port, path));
    EXPECT_TRUE(port.messages.empty());
    EXPECT_EQ(a->grains.N_Crystals, 0);
}

}  // namespace
}  // namespace ft
