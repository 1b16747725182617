// The BINOMFIT import: title and comment lines, RhoD and Nd, the fixed defaults and
// their message, and the read errors.
#include "sarvel/exchange/core/binomfit_import.h"

#include <gtest/gtest.h>

#include "exchange_test_support.h"
#include "tests/sarvel/main_window/core/main_window_names.h"
#include "tests/support/temp_dir.h"

namespace ft {
namespace {

using namespace exchange_testing;

// The fixture sets a minus sign on RhoD and gives no U-glass type, no Nd, no irradiation code and
// a zeta error of 0. Each of these gaps gets a default, and every default is listed in the one
// message the import shows.
TEST(BinomfitImport, FixtureWithTwoCommentLines) {
    auto a = closedState();
    MainRecordingPort port;
    const std::string path = dataFile("binomfit_two_comments.ftz");
    // ASSERT rather than EXPECT, because every later check reads fields that only a successful
    // import fills.
    ASSERT_TRUE(ADATOK1::ImportBinomfitFile(*a, port, path));
    EXPECT_EQ(a->header.Locality, "Granite quarry B, sample 7");
    EXPECT_EQ(a->header.Sample_Code, "AB-7 second");  // the last comment line wins
    EXPECT_EQ(a->header.Sample_Irr_Code, "#phantom");
    const Calibration_Record& c = a->calibration;
    EXPECT_DOUBLE_EQ(c.Rho_D, 25);  // |-2500000| / 1e5
    EXPECT_EQ(c.Nd, 278);           // (100 / 6)^2 = 277.8
    // The U value from the RhoD line goes into slot 4 of Glass_U, the same index the import gives
    // the Unknown glass in Glass_Index.
    EXPECT_EQ(a->settings.Glass_U[4], 39.5);
    EXPECT_DOUBLE_EQ(static_cast<double>(c.Zeta), 350);
    EXPECT_EQ(c.Zeta_Err, 10.0F);  // the file gives 0
    EXPECT_DOUBLE_EQ(c.Grid_Area, 100);
    EXPECT_EQ(c.Mineral_Name, "Zircon");
    EXPECT_EQ(c.Mineral_Index, 2);
    EXPECT_EQ(c.Glass_Name, "Unknown");
    EXPECT_EQ(c.Glass_Index, 4);
    EXPECT_EQ(c.Special_Glass, "Unknown");
    const Grain_Record& g = a->grains;
    EXPECT_EQ(g.N_Crystals, 3);
    EXPECT_EQ(g.N_Accepted, 3);
    EXPECT_EQ(g.N_Zero_Ns, 1);
    // Grains are stored from index 1: with N_Crystals 3, grain 3 is the last one and holds the
    // area 40.25. The zero-track grain keeps the kZeroTrackNs marker, and N_Zero_Ns counts it.
    EXPECT_EQ(g.Gr_Ns[2], kZeroTrackNs);
    EXPECT_EQ(g.Gr_Area[3], 40.25F);
    EXPECT_EQ(g.Gr_Label[1], 0);  // labels are not set
    EXPECT_EQ(a->flags.Data_State, dataState::kSample);
    // Data_File_Name keeps only the file name, while the window caption shows the full path.
    EXPECT_EQ(a->files.Data_File_Name, "binomfit_two_comments.ftz");
    EXPECT_EQ(port.captions["frmMain"], "SARVEL : " + path);
    EXPECT_TRUE(port.enabled["frmZeta.cmdActual"]);
    EXPECT_EQ(port.enabled.count("mnuExportItem(4)"), 0U);  // not touched
    ASSERT_EQ(port.messages.size(), 1U);
    // An empty title is given on purpose, unlike the "SARVEL" title of the read errors.
    EXPECT_EQ(port.messages[0].title, std::string());
    // The text is compared byte for byte with \r breaks, so any change to the wording in the
    // import must be made here too. The Nd line shows the same 278 that was stored in c.Nd.
    EXPECT_EQ(port.messages[0].text,
              "This file does not contain:\r"
              "    - the type of the U-glass,\r"
              "    - the number of track on detector (Nd),\r"
              "    - the code of irradiation,\r"
              "    - the st. deviation of zeta\r"
              "\r"
              " The following names and values will be used:\r"
              "    - Glass Name: Unknown\r"
              "    - Nd: 278 (re-calcualted from rel. st. dev. of RhoD)\r"
              "    - Irrad code: #phantom\r"
              "    - St. dev. of zeta: 10\r"
              "\r"
              "You can modify these values in the EDIT window.");
}

// There is no comment line and RhoD has no sign: 2500000 / 1e5 still gives 25, and an error of 10
// gives (100/10)^2 = 100. The zeta error 12.5 is taken from the file. The test reads messages[0],
// so a message is still expected, but without either zeta line. Sample_Code keeps its earlier
// value.
TEST(BinomfitImport, WithoutCommentTheRhoDKeepsItsFirstCharacter) {
    testing_support::TempDir dir;
    const std::string path = dir.file("n.ftz");
    // Line order: title, then RhoD / relative error / U, then zeta / zeta error / third value,
    // then one grain row. The grain row is Ns, Ni, area, as the ni_negative and area_negative
    // cases below show.
    putFile(path, "Title\r\n2500000,10,39.5\r\n350,12.5,1e-6\r\n5,10,20\r\n");
    auto a = closedState();
    a->header.Sample_Code = "kept";
    MainRecordingPort port;
    ASSERT_TRUE(ADATOK1::ImportBinomfitFile(*a, port, path));
    EXPECT_DOUBLE_EQ(a->calibration.Rho_D, 25);
    EXPECT_EQ(a->calibration.Nd, 100);
    EXPECT_EQ(a->calibration.Zeta_Err, 12.5F);
    EXPECT_EQ(a->header.Sample_Code, "kept");
    EXPECT_EQ(a->grains.N_Crystals, 1);
    EXPECT_EQ(port.messages[0].text.find("St. dev. of zeta"), std::string::npos);
    EXPECT_EQ(port.messages[0].text.find("st. deviation of zeta"), std::string::npos);
}

// The file is Windows-1252: its title reaches the locality as its characters.
TEST(BinomfitImport, TitleInTheCodePageShowsItsCharacters) {
    // rfind(..., 0) == 0 checks a prefix only: ü and ± must arrive as UTF-8. The rest of the title
    // is not compared.
    testing_support::TempDir dir;
    const std::string path = dir.file("n.ftz");
    putFile(path, "B\xfckk \xb1 quarry \xb5m\r\n2500000,10,39.5\r\n350,12.5,1e-6\r\n5,10,20\r\n");
    auto a = closedState();
    MainRecordingPort port;
    ASSERT_TRUE(ADATOK1::ImportBinomfitFile(*a, port, path));
    EXPECT_EQ(a->header.Locality.rfind("B\xC3\xBCkk \xC2\xB1 quarry", 0), 0U) << a->header.Locality;
}

// r is the relative error of RhoD in percent; nd is the whole count expected from (100/r)^2.
struct NdCase {
    double r;
    std::int64_t nd;
};

class BinomfitNd : public ::testing::TestWithParam<NdCase> {};

TEST_P(BinomfitNd, NearestWholeNumberHalvesToEven) {
    // An empty optional means the error is refused; these cases all have a value.
    const auto nd = ndFromRelativeError(GetParam().r);
    ASSERT_TRUE(nd.has_value());
    EXPECT_EQ(*nd, GetParam().nd);
}

// (100/r)^2: 10 -> 100, 6 -> 277.78, 8 -> 156.25, 0.5 -> 40000 (beyond 16 bits),
// 40 -> 6.25, 80 -> 1.5625, 100 -> 1. Exact halves in double arithmetic (found by a
// search over the neighbours of 100/sqrt(n + 0.5)): 3.5 -> 4, 156.5 -> 156, 40000.5 -> 40000.
INSTANTIATE_TEST_SUITE_P(Errors, BinomfitNd,
                         ::testing::Values(NdCase{10, 100}, NdCase{6, 278}, NdCase{8, 156}, NdCase{0.5, 40000},
                                           NdCase{40, 6}, NdCase{80, 2}, NdCase{100, 1},
                                           NdCase{53.452248382484875, 4}, NdCase{7.993607669774315, 156},
                                           NdCase{0.4999968750292966, 40000}));

// 1e-300 is positive, but (100/1e-300)^2 = 1e604 lies beyond the range of double, and it is
// refused as well.
TEST(BinomfitNd, RefusesZeroAndNegativeErrors) {
    EXPECT_FALSE(ndFromRelativeError(0).has_value());
    EXPECT_FALSE(ndFromRelativeError(-5).has_value());
    EXPECT_FALSE(ndFromRelativeError(1e-300).has_value());
}

struct BrokenCase {
    const char* name;
    const char* content;
};

// The name field of each case becomes the suffix of the test's name, through the lambda.
class BinomfitBroken : public ::testing::TestWithParam<BrokenCase> {};

// Every broken file must fail as a whole. The state still matches a fresh closed state, there is
// exactly one message, and no control is enabled or disabled.
TEST_P(BinomfitBroken, ShowsTheLoadErrorAndChangesNothing) {
    testing_support::TempDir dir;
    const std::string path = dir.file("broken.ftz");
    putFile(path, GetParam().content);
    auto a = closedState();
    // This is a second, untouched closed state, so that any partial write to `a` would show up in
    // sameSample.
    const auto before = closedState();
    MainRecordingPort port;
    EXPECT_FALSE(ADATOK1::ImportBinomfitFile(*a, port, path));
    EXPECT_TRUE(sameSample(*a, *before));
    ASSERT_EQ(port.messages.size(), 1U);
    EXPECT_EQ(port.messages[0].text,
              "Error occurred while trying to load file: " + path + " , please retry or check the file.");
    EXPECT_EQ(port.messages[0].title, std::string("SARVEL"));
    EXPECT_TRUE(port.enabled.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, BinomfitBroken,
    ::testing::Values(BrokenCase{"empty", ""}, BrokenCase{"title_only", "Title\r\n"},
                      BrokenCase{"cut_in_calibration", "T\r\n-2500000,10,39.5\r\n350,12\r\n"},
                      BrokenCase{"zero_error", "T\r\n-2500000,0,39.5\r\n350,12,1e-6\r\n"},
                      BrokenCase{"negative_error", "T\r\n-2500000,-3,39.5\r\n350,12,1e-6\r\n"},
                      BrokenCase{"text_zeta", "T\r\n-2500000,10,39.5\r\nabc,12,1e-6\r\n"},
                      BrokenCase{"cut_in_row", "T\r\n-2500000,10,39.5\r\n350,12,1e-6\r\n5,10\r\n"},
                      BrokenCase{"text_ni", "T\r\n-2500000,10,39.5\r\n350,12,1e-6\r\n5,x,3\r\n"},
                      // Counts, areas and calibration values are never negative.
                      BrokenCase{"ni_negative", "T\r\n-2500000,10,39.5\r\n350,12,1e-6\r\n5,-10,3\r\n"},
                      BrokenCase{"area_negative", "T\r\n-2500000,10,39.5\r\n350,12,1e-6\r\n5,10,-3\r\n"},
                      BrokenCase{"zeta_negative", "T\r\n-2500000,10,39.5\r\n-350,12,1e-6\r\n5,10,3\r\n"},
                      BrokenCase{"zeta_error_negative", "T\r\n-2500000,10,39.5\r\n350,-12,1e-6\r\n5,10,3\r\n"},
                      BrokenCase{"no_grain_grid_negative", "T\r\n-2500000,10,39.5\r\n350,12,-1e-6\r\n"}),
    [](const auto& c) { return std::string(c.param.name); });

// 300 grain rows are the limit. One more row fails the whole import and leaves the new state with
// no grains.
TEST(BinomfitImport, A301stRowIsRefused) {
    testing_support::TempDir dir;
    std::string body = "T\r\n-2500000,10,39.5\r\n350,12,1e-6\r\n";
    for (int i = 0; i < 300; ++i) body += "1,2,3\r\n";
    const std::string path = dir.file("rows.ftz");
    putFile(path, body);
    auto a = closedState();
    MainRecordingPort port;
    ASSERT_TRUE(ADATOK1::ImportBinomfitFile(*a, port, path));
    EXPECT_EQ(a->grains.N_Crystals, 300);
    // The same path is rewritten with the 301st row added. A fresh state and port are used, so
    // nothing from the first import carries over.
    putFile(path, body + "1,2,3\r\n");
    auto b = closedState();
    MainRecordingPort port2;
    EXPECT_FALSE(ADATOK1::ImportBinomfitFile(*b, port2, path));
    EXPECT_EQ(b->grains.N_Crystals, 0);
}

// Grain rows are optional: the two calibration lines alone succeed, while a file with only a title
// fails.
TEST(BinomfitImport, OnlyTheCalibrationGivesNoGrains) {
    testing_support::TempDir dir;
    const std::string path = dir.file("none.ftz");
    putFile(path, "T\r\n-2500000,10,39.5\r\n350,12,1e-6\r\n");
    auto a = closedState();
    MainRecordingPort port;
    ASSERT_TRUE(ADATOK1::ImportBinomfitFile(*a, port, path));
    EXPECT_EQ(a->grains.N_Crystals, 0);
}

}  // namespace
}  // namespace ft
