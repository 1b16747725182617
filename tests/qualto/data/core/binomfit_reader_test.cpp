// BINOMFIT files through Qualto's import: title, comment lines, RhoD read whole, Nd
// from the relative error, the missing zeta error, the fixed names, the message, the
// menus before the ages; and every refused file with its message and an unchanged
// state. Ages checked against tests/tools/qto_import_reference.py.
#include "qualto/data/core/binomfit_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/support/qualto/qto_test_support.h"

namespace ft::qto {
namespace {

using namespace testing;

// Bundles the data, the recording port and the import result.
struct Imported {
    std::unique_ptr<QtoData> d;
    RecordingQtoPort port;
    bool ok = false;
};

std::unique_ptr<Imported> importFile(const std::string& path) {
    auto r = std::make_unique<Imported>();
    r->d = startedWithSettings();
    // If startedWithSettings returns null, ok stays false, which is why the tests assert d before
    // reading it.
    if (r->d) r->ok = Qto_DATA::ImportBinomfitFile(*r->d, r->port, path);
    return r;
}

std::ptrdiff_t indexOf(const std::vector<std::string>& calls, const std::string& call) {
    // Returns calls.size() when the call is absent, so a missing call compares as later than any
    // recorded one.
    return std::find(calls.begin(), calls.end(), call) - calls.begin();
}

TEST(QtoBinomfitImport, CommentLinesAndMissingZetaError) {
    auto r = importFile(fixture("binomfit_comments.ftz"));
    ASSERT_TRUE(r->d);
    ASSERT_TRUE(r->ok);
    const QtoData& d = *r->d;
    EXPECT_EQ(d.header.Locality, "Test sample FCT");
    EXPECT_EQ(d.header.Sample_Code, "Sample FCT-3 from the lab");  // the last comment line
    EXPECT_EQ(d.header.Sample_Irr_Code, "#phantom");
    const Calibration_Record& c = d.calibration;
    EXPECT_EQ(c.Rho_D, 10.5);  // 1050000: the digit behind the first is 0
    // Nd is worked out from the relative error on the calibration line: 100 / 5 = 20, and 20
    // squared gives 400.
    EXPECT_EQ(c.Nd, 400);      // (100 / 5)^2
    EXPECT_EQ(d.settings.Glass_U[4], 35.5);
    EXPECT_EQ(c.Zeta, 350);
    // The zeta error is absent from the file, so 10 is filled in, Zeta_Err_Missing is set, and the
    // message names both.
    EXPECT_EQ(c.Zeta_Err, 10);
    EXPECT_TRUE(d.flags.Zeta_Err_Missing);
    EXPECT_EQ(c.Grid_Area, 100);
    EXPECT_EQ(c.Mineral_Name, "Zircon");
    EXPECT_EQ(c.Mineral_Index, 2);
    EXPECT_EQ(c.Glass_Name, "Unknown");
    EXPECT_EQ(c.Glass_Index, 4);
    EXPECT_EQ(d.settings.Special_Glass, "Unknown");

    const Grain_Age_Set& a = d.ages;
    EXPECT_EQ(a.N_Crystals, 3);
    EXPECT_EQ(a.N_Accepted, 3);
    EXPECT_EQ(a.N_Zero_Ns, 1);
    // The grain with no tracks gets kZeroTrackNs and is counted once in N_Zero_Ns.
    EXPECT_EQ(d.grains.Gr_Ns[2], kZeroTrackNs);
    EXPECT_NEAR(a.Gr_Age[1], 64.52889229210291, 1e-9);
    EXPECT_NEAR(a.Gr_Age_Err[1], 21.983566854482003, 1e-9);
    EXPECT_NEAR(a.Gr_Age[3], 91.22644861228173, 1e-9);
    EXPECT_NEAR(a.Gr_Age_Err[3], 22.955070105638786, 1e-9);
    EXPECT_EQ(d.flags.Data_State, 2);
    EXPECT_EQ(d.files.Data_File_Name, "binomfit_comments.ftz");

    // A successful import shows one message with an empty title. Its lines are joined by \r and
    // list what the file lacks, then the values used in its place.
    ASSERT_EQ(r->port.messages.size(), 1U);
    EXPECT_EQ(r->port.messages[0].title, std::string());
    EXPECT_EQ(r->port.messages[0].text,
              "This file does not contain:\r    - the type of the U-glass,\r"
              "    - the number of track on detector (Nd),\r    - the code of irradiation,\r"
              "    - the st. deviation of zeta\r\r The following names and values will be used:\r"
              "    - Glass Name: Unknown\r    - Nd: 400 (re-calcualted from rel. st. dev. of RhoD)\r"
              "    - Irrad code: #phantom\r    - St. dev. of zeta: 10\r\rYou can modify these values in the EDIT window.");
    // The message, then the menus, then the ages and the diagrams.
    const auto& calls = r->port.calls;
    EXPECT_EQ(calls.front(), "message");
    // The expected caption is taken from the port itself, so only the order of the calls is
    // tested, not the caption's value.
    EXPECT_LT(indexOf(calls, "enabled cmdSimplex=1"), indexOf(calls, "caption lblData(15)=" + r->port.caption("lblData(15)")));
    EXPECT_LT(indexOf(calls, "enabled cmdSimplex=1"), indexOf(calls, "Plot_Cumm"));
    // After success, mnuFileItem(2) is enabled and mnuFileItem(1) is not, the reverse of what a
    // refused import leaves.
    EXPECT_TRUE(r->port.isEnabled("mnuFileItem(2)"));
    EXPECT_FALSE(r->port.isEnabled("mnuFileItem(1)"));
}

TEST(QtoBinomfitImport, LargeNdAndATitleEndedByALineFeedAlone) {
    auto r = importFile(fixture("binomfit_large_nd.ftz"));
    ASSERT_TRUE(r->ok);
    const QtoData& d = *r->d;
    EXPECT_EQ(d.header.Locality, "Large N");  // the title loses its last two characters
    EXPECT_EQ(d.header.Sample_Code, "");
    EXPECT_EQ(d.calibration.Rho_D, 25);
    EXPECT_EQ(d.calibration.Nd, 1000000);  // (100 / 0.1)^2, beyond a 16-bit count
    EXPECT_EQ(d.calibration.Zeta_Err, 15);
    EXPECT_FALSE(d.flags.Zeta_Err_Missing);
    EXPECT_EQ(d.calibration.Grid_Area, 62.50000000000001);  // 6.25E-07 cm2 * 1E8
    EXPECT_EQ(d.ages.N_Crystals, 2);
    ASSERT_EQ(r->port.messages.size(), 1U);
    const std::string& m = r->port.messages[0].text;
    // With a zeta error in the file, only the Nd line appears in the message and neither zeta line
    // does.
    EXPECT_NE(m.find("    - Nd: 1000000 (re-calcualted"), std::string::npos);
    EXPECT_EQ(m.find("st. deviation of zeta"), std::string::npos);
    EXPECT_EQ(m.find("St. dev. of zeta"), std::string::npos);
}

std::string binomfitText(const std::string& relErr, int rows, const std::string& firstRow = "12,34,20") {
    std::string s = "Title\r\n1050000," + relErr + ",35.5\r\n350,12,1.0E-06\r\n";
    for (int k = 1; k <= rows; ++k) s += (k == 1 ? firstRow : std::string("25,50,30")) + "\r\n";
    return s;
}

// 300 rows are accepted, while the refused cases show that 301 are not.
TEST(QtoBinomfitImport, ThreeHundredGrainRowsAreTaken) {
    TempDir dir;
    const std::string path = dir.file("300.ftz");
    writeBytes(path, binomfitText("5", 300));
    auto r = importFile(path);
    ASSERT_TRUE(r->ok);
    EXPECT_EQ(r->d->ages.N_Crystals, 300);
}

struct RefusedCase {
    const char* name;
    std::string text;
    // Selects which expected text the refused file must produce.
    enum { Load, TooMany, None } message;
};

class QtoBinomfitRefused : public ::testing::TestWithParam<RefusedCase> {};

// Each refused file makes the import return false and leaves the data equal to the copy taken
// before. The port records exactly one call, a message titled SARVEL.
TEST_P(QtoBinomfitRefused, MessageAndNothingChanges) {
    TempDir dir;
    const std::string path = dir.file("refused.ftz");
    writeBytes(path, GetParam().text);
    auto d = startedWithSettings();
    ASSERT_TRUE(d);
    const auto before = copyOf(*d);
    RecordingQtoPort port;
    EXPECT_FALSE(Qto_DATA::ImportBinomfitFile(*d, port, path));
    EXPECT_TRUE(*d == *before);
    ASSERT_EQ(port.messages.size(), 1U);
    EXPECT_EQ(port.calls.size(), 1U);
    EXPECT_EQ(port.messages[0].title, std::string("SARVEL"));
    switch (GetParam().message) {
    case RefusedCase::Load: EXPECT_EQ(port.messages[0].text, loadErrorText(path)); break;
    case RefusedCase::TooMany: EXPECT_EQ(port.messages[0].text, tooManyGrainsText(path)); break;
    case RefusedCase::None: EXPECT_EQ(port.messages[0].text, noGrainText(path)); break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, QtoBinomfitRefused,
    ::testing::Values(RefusedCase{"RelativeErrorZero", binomfitText("0", 3), RefusedCase::Load},
                      RefusedCase{"RelativeErrorNegative", binomfitText("-5", 3), RefusedCase::Load},
                      RefusedCase{"ThreeHundredOneGrainRows", binomfitText("5", 301), RefusedCase::TooMany},
                      RefusedCase{"NoGrainRow", binomfitText("5", 0), RefusedCase::None},
                      RefusedCase{"GrainRowCutShort", binomfitText("5", 3, "12,34"), RefusedCase::Load},
                      // Counts, areas and calibration values are never negative.
                      RefusedCase{"NiNegative", binomfitText("5", 3, "12,-34,20"), RefusedCase::Load},
                      RefusedCase{"AreaNegative", binomfitText("5", 3, "12,34,-20"), RefusedCase::Load},
                      RefusedCase{"ZetaNegative",
                                  "Title\r\n1050000,5,35.5\r\n-350,12,1.0E-06\r\n12,34,20\r\n", RefusedCase::Load},
                      RefusedCase{"GridNegative",
                                  "Title\r\n1050000,5,35.5\r\n350,12,-1.0E-06\r\n12,34,20\r\n", RefusedCase::Load},
                      RefusedCase{"TextInAGrainRow", binomfitText("5", 3, "12,many,20"), RefusedCase::Load},
                      RefusedCase{"NoLineEndAfterTheTitle", "Title only", RefusedCase::Load},
                      RefusedCase{"EndsInsideTheCalibration", "Title\r\n;c\r\n1050000,5,35.5\r\n350\r\n",
                                  RefusedCase::Load}),
    [](const auto& c) { return std::string(c.param.name); });

// A row with Ni 0 passes parsing, so the first message is shown before the import is refused with
// the load error. The data stays unchanged and the menus go back: cmdSimplex and mnuFileItem(2)
// are disabled, mnuFileItem(1) is enabled.
TEST(QtoBinomfitImport, GrainsWithoutAgesAreRefusedAfterTheMessageAndTheMenusGoBack) {
    TempDir dir;
    const std::string path = dir.file("zero_ni.ftz");
    writeBytes(path, binomfitText("5", 3, "12,0,20"));  // Ni 0: no age
    auto d = startedWithSettings();
    const auto before = copyOf(*d);
    RecordingQtoPort port;
    EXPECT_FALSE(Qto_DATA::ImportBinomfitFile(*d, port, path));
    EXPECT_TRUE(*d == *before);
    ASSERT_EQ(port.messages.size(), 2U);
    EXPECT_EQ(port.messages[1].text, loadErrorText(path));
    EXPECT_FALSE(port.isEnabled("cmdSimplex"));
    EXPECT_TRUE(port.isEnabled("mnuFileItem(1)"));
    EXPECT_FALSE(port.isEnabled("mnuFileItem(2)"));
}

}  // namespace
}  // namespace ft::qto
