// The older lab format: items, areas in grid squares, Nd from the irradiation list,
// mineral from the file name, glass and zeta from the settings, and the read errors.
#include "sarvel/exchange/core/vasrad_import.h"

#include <gtest/gtest.h>

#include "exchange_test_support.h"
#include "tests/sarvel/main_window/core/main_window_names.h"
#include "tests/support/temp_dir.h"

namespace ft {
namespace {

using namespace exchange_testing;

// Settings with an apatite zeta for glasses 1 and 5 and two irradiations "#IRR-2".
std::unique_ptr<Adatok1> withSettings() {
    // Grid_Area_Set 50 is the grid used when the file gives none. Special_Glass is the name shown
    // for glass 4. The list holds "#IRR-2" twice, with Nd 3000 and then 4000, and Irr_Last 2 makes
    // all three entries searchable.
    auto a = closedState();
    a->calibration.Grid_Area_Set = 50;
    a->calibration.Special_Glass = "MyGlass";
    Settings_Record& s = a->settings;
    s.Zeta_Tab[1][1] = 300;
    s.Zeta_Err_Tab[1][1] = 10;
    s.Zeta_Tab[1][5] = 350.5;
    s.Zeta_Err_Tab[1][5] = 12;
    s.Irr_Code[0] = "#IRR-1";
    s.Irr_Nd[0] = 1000;
    s.Irr_Code[1] = "#IRR-2";
    s.Irr_Nd[1] = 3000;
    s.Irr_Code[2] = "#IRR-2";
    s.Irr_Nd[2] = 4000;
    s.Irr_Last = 2;
    return a;
}

TEST(VasradImport, FixtureFillsEveryField) {
    auto a = withSettings();
    MainRecordingPort port;
    const std::string path = dataFile("Avasrad.dat");
    ASSERT_TRUE(ADATOK1::ImportVasradFile(*a, port, path));
    const Grain_Record& g = a->grains;
    // The grain arrays are indexed from 1, so grains 1 to 3 are at indexes 1 to 3.
    EXPECT_EQ(g.N_Crystals, 3);  // the fourth row is beyond the count
    EXPECT_EQ(g.N_Accepted, 3);
    EXPECT_EQ(g.N_Zero_Ns, 1);
    EXPECT_EQ(g.Gr_Ns[2], kZeroTrackNs);
    EXPECT_EQ(g.Gr_Ni[3], 9);
    EXPECT_EQ(g.Gr_Area[1], 100.0F);  // 5 x 1000 / 50
    EXPECT_EQ(g.Gr_Area[2], 2.0F);    // 2.5 to the even neighbour
    EXPECT_EQ(g.Gr_Area[3], 8.0F);    // 7.5 to the even neighbour
    EXPECT_EQ(a->header.Locality, "Locality A");
    EXPECT_EQ(a->header.Sample_Code, "S-1");
    EXPECT_EQ(a->header.Petrography, "granite");
    EXPECT_EQ(a->header.Stratigraphy, "Miocene");
    EXPECT_EQ(a->header.Sample_Irr_Code, "#IRR-2");
    const Calibration_Record& c = a->calibration;
    EXPECT_EQ(c.Rho_D, 12.5);
    // Both "#IRR-2" entries match, and the later one, at index 2, sets Nd.
    EXPECT_EQ(c.Nd, 4000);  // the last match wins
    EXPECT_EQ(c.Grid_Area, 50);
    EXPECT_EQ(c.Mineral_Name, "Apatite");
    EXPECT_EQ(c.Mineral_Index, 1);
    EXPECT_EQ(c.Glass_Index, 5);
    EXPECT_EQ(c.Glass_Name, "NBS_962");
    EXPECT_DOUBLE_EQ(static_cast<double>(c.Zeta), 350.5);
    EXPECT_EQ(c.Zeta_Err, 12.0F);
    EXPECT_EQ(a->flags.Data_State, dataState::kSample);
    EXPECT_EQ(a->files.Data_File_Name, "Avasrad.dat");
    // The caption shows the full path, while Data_File_Name holds only the file name.
    EXPECT_EQ(port.captions["frmMain"], "SARVEL : " + path);
    ASSERT_EQ(port.messages.size(), 1U);
    // This notice has an empty title, lines separated by CR, and ± written in UTF-8.
    EXPECT_EQ(port.messages[0].title, std::string());
    EXPECT_EQ(port.messages[0].text,
              "This file does not contain the type of the U-glass used, the Zeta value and the size of the "
              "microscope grid!\r\r The following default values of the recent SETTINGS file will be used for "
              "this DATA file.\r\rGlass Type: NBS_962\rZeta: 350.5 \xC2\xB1 12\rGrid: 50 square micrometer\r\r"
              "You can modify these values in the EDIT window.");
}

// One file name with the mineral index, glass index, glass name and zeta that the import should
// choose for it.
struct NameCase {
    const char* file;
    const char* mineral;
    short index;
    short glass;
    const char* glassName;
    double zeta;
};

class VasradName : public ::testing::TestWithParam<NameCase> {};

TEST_P(VasradName, MineralFromTheFirstCharacterThenGlassFromTheSettings) {
    const NameCase n = GetParam();
    testing_support::TempDir dir;
    const std::string path = dir.file(n.file);
    // A one-grain file whose irradiation code matches no entry in the list.
    putFile(path, "1\r\n\"L\",\"C\",\"P\",\"S\",\"X\",1\r\n1,2,3,0.05\r\n");
    auto a = withSettings();
    // Zeta_Tab and Zeta_Err_Tab are indexed [mineral][glass]; this gives mineral 4 with glass 4 a
    // zeta of 200 ± 5.
    a->settings.Zeta_Tab[4][4] = 200;  // mineral "other" with the preferred glass
    a->settings.Zeta_Err_Tab[4][4] = 5;
    // A leftover name and index from the closed sample; the cases show the name stays "Sphene"
    // when the file name does not choose a mineral.
    a->calibration.Mineral_Name = "Sphene";  // left from the closed sample
    a->calibration.Mineral_Index = 4;
    MainRecordingPort port;
    ASSERT_TRUE(ADATOK1::ImportVasradFile(*a, port, path));
    EXPECT_EQ(a->calibration.Mineral_Name, n.mineral);
    EXPECT_EQ(a->calibration.Mineral_Index, n.index);
    EXPECT_EQ(a->calibration.Glass_Index, n.glass);
    EXPECT_EQ(a->calibration.Glass_Name, n.glassName);
    EXPECT_DOUBLE_EQ(static_cast<double>(a->calibration.Zeta), n.zeta);
    EXPECT_EQ(a->calibration.Nd, 0);  // "#X" is not in the list
}

// An A in either case gives apatite, and only an upper-case Z or S gives zircon or sphene. Every
// other first letter keeps mineral 4, with glass 4, MyGlass and zeta 200.
INSTANTIATE_TEST_SUITE_P(Names, VasradName,
                         ::testing::Values(NameCase{"A1.dat", "Apatite", 1, 5, "NBS_962", 350.5},
                                           NameCase{"a1.dat", "Apatite", 1, 5, "NBS_962", 350.5},
                                           NameCase{"Z1.dat", "Zircon", 2, 1, "CN_1", 1},
                                           NameCase{"S1.dat", "Sphene", 3, 1, "CN_1", 1},
                                           NameCase{"z1.dat", "Sphene", 4, 4, "MyGlass", 200},
                                           NameCase{"s1.dat", "Sphene", 4, 4, "MyGlass", 200},
                                           NameCase{"x1.dat", "Sphene", 4, 4, "MyGlass", 200}));

// Squares are area times 1000 divided by grid, rounded half to even: 5×1000/100 = 50,
// 0.125×1000/50 = 2.5 gives 2, and 0.375×1000/50 = 7.5 gives 8. A result above 32767, or a zero
// grid, gives no value.
TEST(VasradSquares, NearestWholeNumberWithinSixteenBits) {
    EXPECT_EQ(vasradSquares(5, 100), 50);
    EXPECT_EQ(vasradSquares(0.125, 50), 2);
    EXPECT_EQ(vasradSquares(0.375, 50), 8);
    EXPECT_EQ(vasradSquares(32.767, 1), 32767);
    EXPECT_FALSE(vasradSquares(32.768, 1).has_value());
    EXPECT_FALSE(vasradSquares(1, 0).has_value());
}

TEST(VasradImport, NoMessageDuringATableRun) {
    auto a = withSettings();
    // A nonzero list count marks a table run, and during a run the settings notice is not shown.
    a->tableRun.List_Count = 2;
    MainRecordingPort port;
    ASSERT_TRUE(ADATOK1::ImportVasradFile(*a, port, dataFile("Avasrad.dat")));
    EXPECT_TRUE(port.messages.empty());
}

TEST(VasradImport, ZeroGrainsStillLoads) {
    testing_support::TempDir dir;
    const std::string path = dir.file("A0.dat");
    // A count of 0 with only the header row is a valid, empty sample.
    putFile(path, "0\r\n\"L\",\"C\",\"P\",\"S\",\"X\",1\r\n");
    auto a = withSettings();
    MainRecordingPort port;
    ASSERT_TRUE(ADATOK1::ImportVasradFile(*a, port, path));
    EXPECT_EQ(a->grains.N_Crystals, 0);
    EXPECT_EQ(port.captions["frmMain"], "SARVEL : " + path);
}

// One unreadable file; grid replaces Grid_Area_Set, so a zero grid can be tried.
struct BrokenCase {
    const char* name;
    const char* content;
    double grid;
};

class VasradBroken : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(VasradBroken, ShowsTheLoadErrorAndChangesNothing) {
    testing_support::TempDir dir;
    const std::string path = dir.file("A-broken.dat");
    putFile(path, GetParam().content);
    auto a = withSettings();
    a->calibration.Grid_Area_Set = GetParam().grid;
    // before is built with the same grid so sameSample compares like with like.
    auto before = withSettings();
    before->calibration.Grid_Area_Set = GetParam().grid;
    MainRecordingPort port;
    EXPECT_FALSE(ADATOK1::ImportVasradFile(*a, port, path));
    EXPECT_TRUE(sameSample(*a, *before));
    ASSERT_EQ(port.messages.size(), 1U);
    EXPECT_EQ(port.messages[0].text,
              "Error occurred while trying to load file: " + path + " , please retry or check the file.");
    EXPECT_EQ(port.messages[0].title, std::string("SARVEL"));
    EXPECT_TRUE(port.enabled.empty());
}

// In rows the fields are item, Ns, Ni and area. The zero grid makes vasradSquares refuse every
// area. Area 2000 gives 2000×1000/50 = 40000 squares, which is above 32767.
INSTANTIATE_TEST_SUITE_P(
    Files, VasradBroken,
    ::testing::Values(BrokenCase{"empty", "", 50}, BrokenCase{"count_301", "301\r\n\"L\",\"C\",\"P\",\"S\",\"X\",1\r\n", 50},
                      BrokenCase{"count_negative", "-1\r\n\"L\",\"C\",\"P\",\"S\",\"X\",1\r\n", 50},
                      BrokenCase{"count_text", "abc\r\n\"L\",\"C\",\"P\",\"S\",\"X\",1\r\n", 50},
                      BrokenCase{"too_few_rows", "2\r\n\"L\",\"C\",\"P\",\"S\",\"X\",1\r\n1,2,3,4\r\n", 50},
                      BrokenCase{"text_ns", "1\r\n\"L\",\"C\",\"P\",\"S\",\"X\",1\r\n1,a,3,4\r\n", 50},
                      BrokenCase{"grid_zero", "1\r\n\"L\",\"C\",\"P\",\"S\",\"X\",1\r\n1,2,3,4\r\n", 0},
                      BrokenCase{"area_too_big", "1\r\n\"L\",\"C\",\"P\",\"S\",\"X\",1\r\n1,2,3,2000\r\n", 50}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace ft
