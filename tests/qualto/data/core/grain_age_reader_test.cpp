// Sarvel's grain-age files through Qualto's reader: one sample, a composite, the older
// layout, and refused files with their message and an unchanged state.
#include "qualto/data/core/grain_age_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/today.h"
#include "tests/support/qualto/qto_test_support.h"

namespace ft::qto {
namespace {

using namespace testing;

// Replaces only the first occurrence of from. When from is absent, the text comes back unchanged.
// Each refused case therefore edits just the first place its anchor appears in the fixture.
std::string replaced(std::string s, const std::string& from, const std::string& to) {
    const auto at = s.find(from);
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
}

// Imports the sample fixture in general mode and checks every part the reader fills: header,
// calibration, per-grain values, plot copies, sorted arrays and axis maximum. Grain 2 is the one
// counted by N_Zero_Ns.
TEST(QtoGrainAgeFile, SampleTakesTheAgesAsTheyStand) {
    auto d = startedInGeneralMode();  // the import works in both modes
    RecordingQtoPort port;
    const std::string path = fixture("grain_age_sample.gra");
    // ASSERT rather than EXPECT, so nothing below reads the state of an import that failed.
    ASSERT_TRUE(Qto_DATA::ImportGrainAgeFile(*d, port, path));
    // A successful import posts no message through the port.
    EXPECT_TRUE(port.messages.empty());
    EXPECT_EQ(d->header, (Sample_Header{"Loc D", "QD-3", "Sandstone", "Jurassic", "IRR-9"}));
    const Calibration_Record& c = d->calibration;
    EXPECT_EQ(c.Zeta, 350);
    EXPECT_EQ(c.Zeta_Err, 10.5f);
    EXPECT_EQ(c.Mineral_Name, "Apatite");
    EXPECT_EQ(c.Rho_D, 5.25);
    EXPECT_EQ(c.Glass_Name, "CN_5");
    EXPECT_EQ(c.Grid_Area, 100);
    EXPECT_EQ(c.Nd, 4100);
    EXPECT_EQ(c.Mineral_Index, 0);  // neither layout sets the codes
    EXPECT_EQ(c.Glass_Index, 0);
    EXPECT_EQ(d->flags.Data_State, 2);
    const Grain_Age_Set& a = d->ages;
    EXPECT_EQ(a.N_Crystals, 4);
    EXPECT_EQ(a.N_Accepted, 4);
    EXPECT_EQ(a.N_Zero_Ns, 1);
    // The grain arrays are 1-based. begin()+1 to begin()+5 takes grains 1 to 4 and leaves element
    // 0 out.
    EXPECT_EQ(std::vector<double>(a.Gr_Age.begin() + 1, a.Gr_Age.begin() + 5), (std::vector<double>{35.2, 12, 12, 80.1}));
    // Grain 2 has no spontaneous tracks: its age stays, its plot copies are 1E-07.
    EXPECT_EQ(d->grains.Gr_Ns[2], 1E-07);
    // The zero-track grain's plot age and error are both 1E-07. Its Gr_Age of 12 is left as read.
    EXPECT_EQ(a.Stat_Age[2], 1E-07);
    EXPECT_EQ(a.Stat_Age_Err[2], 1E-07);
    EXPECT_EQ(a.Stat_Age[3], 12);
    EXPECT_EQ(a.Stat_Age_Err[3], 2.4);
    EXPECT_EQ(d->grains.Gr_RhoI[3], 12.222);
    EXPECT_EQ(d->grains.Gr_U[1], 12.3);
    // Dpar and comments are held as Value, so they are compared with Value-wrapped expectations.
    EXPECT_EQ(d->grains.Gr_Dpar[1], Value(1.8));
    EXPECT_EQ(d->grains.Gr_Comment[3], Value("b"));
    // Sorted with ties in file order: the errors of grains 2, 3, 1, 4.
    EXPECT_EQ(std::vector<double>(a.Age_Sorted.begin() + 1, a.Age_Sorted.begin() + 5),
              (std::vector<double>{12, 12, 35.2, 80.1}));
    // The sorted errors come from the file's errors, not from the plot copies. Grain 2 sits first
    // with 2.5, although its Stat_Age_Err is 1E-07. Grain 3 follows with the 2.4 seen in
    // Stat_Age_Err[3].
    EXPECT_EQ(std::vector<double>(a.Err_Sorted.begin() + 1, a.Err_Sorted.begin() + 5),
              (std::vector<double>{2.5, 2.4, 9.1, 15.3}));
    // The highest age, 80.1, rounded up gives 100.
    EXPECT_EQ(a.Round_Max, 100);
    // Only the base name is kept here, although the import was given the full fixture path.
    EXPECT_EQ(d->files.Data_File_Name, "grain_age_sample.gra");
}

// The date is pinned so that lblWhat(5) reads "5 Mar. 24". The import fills the sample panel but
// leaves the two chi-square labels, lblData(15) and lblData(24), untouched.
TEST(QtoGrainAgeFile, PanelWithoutTheChiSquareLabels) {
    const ScopedToday day({2024, 3, 5});
    auto d = startedWithSettings();
    RecordingQtoPort port;
    ASSERT_TRUE(Qto_DATA::ImportGrainAgeFile(*d, port, fixture("grain_age_sample.gra")));
    EXPECT_TRUE(port.callsStartingWith("caption lblData(15)").empty());
    EXPECT_TRUE(port.callsStartingWith("caption lblData(24)").empty());
    // lblWhat(0) wraps the file name in two spaces on each side. Entries 1 to 4 are the header
    // fields in order.
    EXPECT_EQ(port.callsStartingWith("caption lblWhat"),
              (std::vector<std::string>{"caption lblWhat(0)=  grain_age_sample.gra  ", "caption lblWhat(1)=Loc D",
                                        "caption lblWhat(2)=QD-3", "caption lblWhat(3)=Sandstone",
                                        "caption lblWhat(4)=Jurassic", "caption lblWhat(5)=5 Mar. 24"}));
    EXPECT_EQ(port.caption("lblData(0)"), "4");
    // The message uses the singular for one zero-track crystal.
    EXPECT_EQ(port.caption("lblZERO"), "1 crystal with zero sp. tracks !");
    // The frame is shown first and the Simplex button enabled last, so this pins down the order of
    // the port calls.
    EXPECT_EQ(port.calls.front(), "visible frmQTO=1");
    EXPECT_EQ(port.calls.back(), "enabled cmdSimplex=1");
    EXPECT_FALSE(port.isEnabled("mnuFileItem(4)"));
}

// The composite fixture leaves zeta, RhoD, grid area, glass and irradiation code at zero or empty.
// It still reads Nd and the mineral.
TEST(QtoGrainAgeFile, CompositeHasNoIrradiationGlassOrGrid) {
    auto d = startedWithSettings();
    RecordingQtoPort port;
    ASSERT_TRUE(Qto_DATA::ImportGrainAgeFile(*d, port, fixture("grain_age_composite.gra")));
    EXPECT_EQ(d->flags.Data_State, 6);
    EXPECT_EQ(d->calibration.Nd, 4800);
    EXPECT_EQ(d->calibration.Zeta, 0);
    EXPECT_EQ(d->calibration.Mineral_Name, "Apatite");
    EXPECT_EQ(d->header.Sample_Irr_Code, "");
    EXPECT_EQ(d->calibration.Glass_Name, "");
    EXPECT_EQ(d->calibration.Rho_D, 0);
    EXPECT_EQ(d->calibration.Grid_Area, 0);
    EXPECT_EQ(d->ages.N_Crystals, 3);
    EXPECT_EQ(d->ages.Gr_Age[2], 55.25);
    EXPECT_EQ(d->ages.Gr_Age_Err[3], 30);
    EXPECT_EQ(d->ages.Round_Max, 200);  // 101.75 up
    EXPECT_EQ(d->ages.N_Zero_Ns, 0);
}

// The older layout reads nine items per grain, with no comment item.
TEST(QtoGrainAgeFile, OlderLayoutReadsNineItemsAGrain) {
    auto d = startedWithSettings();
    RecordingQtoPort port;
    ASSERT_TRUE(Qto_DATA::ImportGrainAgeFile(*d, port, fixture("grain_age_older.gra")));
    EXPECT_EQ(d->header, (Sample_Header{"Loc E", "QE-1", "Basalt", "Cretaceous", "IRR-1"}));
    EXPECT_EQ(d->calibration.Zeta, 125);
    EXPECT_EQ(d->calibration.Zeta_Err, 4.0f);
    EXPECT_EQ(d->calibration.Grid_Area, 80);
    EXPECT_EQ(d->calibration.Nd, 3900);
    EXPECT_EQ(d->flags.Data_State, 2);
    EXPECT_EQ(d->ages.N_Crystals, 2);
    EXPECT_EQ(d->ages.Gr_Age[2], 64.25);
    EXPECT_EQ(d->ages.Gr_Age_Err[1], 14.5);
    EXPECT_EQ(d->grains.Gr_U[2], 28);
    // With no comment item, each grain's comment stays an empty Value.
    EXPECT_EQ(d->grains.Gr_Comment[1], Value());
}

// The CRLF fixture is the reference. It is rewritten with LF-only and CR-only ends, and each
// import must give the same state apart from the file names. One port is reused across the
// imports; only the data is compared.
TEST(QtoGrainAgeFile, AnyLineEndReadsTheSame) {
    auto crlf = startedWithSettings();
    RecordingQtoPort port;
    ASSERT_TRUE(Qto_DATA::ImportGrainAgeFile(*crlf, port, fixture("grain_age_composite.gra")));
    for (const char* end : {"\n", "\r"}) {
        TempDir dir;
        const std::string path = dir.file("grain_age_composite.gra");
        writeBytes(path, withLineEnds(readBytes(fixture("grain_age_composite.gra")), end));
        auto d = startedWithSettings();
        ASSERT_TRUE(Qto_DATA::ImportGrainAgeFile(*d, port, path));
        auto expected = copyOf(*crlf);
        // The rewritten file lives in a temp directory, so the file-name part is copied over
        // before the whole structures are compared.
        expected->files = d->files;
        EXPECT_EQ(*d, *expected);
    }
}

// name becomes the test-name suffix, change turns the sample fixture's text into the refused file,
// and message selects one of the three expected texts.
struct RefusedCase {
    const char* name;
    std::function<std::string(std::string)> change;
    const char* message;  // "load", "many", "none"
};

class QtoGrainAgeRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(QtoGrainAgeRefused, MessageAndNothingChanges) {
    TempDir dir;
    const std::string path = dir.file("refused.gra");
    // The refused file is the sample fixture after its one change, so any refusal comes from that
    // change alone.
    writeBytes(path, GetParam().change(readBytes(fixture("grain_age_sample.gra"))));
    auto d = startedWithSettings();
    // The snapshot taken before the import lets the final equality prove a refused file leaves the
    // data exactly as it was.
    const auto before = copyOf(*d);
    RecordingQtoPort port;
    EXPECT_FALSE(Qto_DATA::ImportGrainAgeFile(*d, port, path));
    const std::string m = GetParam().message;
    // The three message kinds each quote the full temp path of the refused file.
    const std::string text =
        m == "load" ? "Error occurred while trying to load file: " + path + " , please retry or check the file."
        : m == "many" ? "The file " + path +
                            " holds more than 300 crystals. At most 300 crystals can be loaded; nothing was loaded."
                      : "The file " + path + " holds no crystal. Nothing was loaded.";
    // A refusal makes exactly one port call, the message itself, so no caption or menu is touched.
    EXPECT_EQ(port.calls, std::vector<std::string>{"message"});
    ASSERT_EQ(port.messages.size(), 1u);
    // The message carries the title "SARVEL" through exclamation.
    EXPECT_EQ(port.messages[0], exclamation(text, std::string("SARVEL")));
    EXPECT_EQ(*d, *before);
}

// HeaderCut stops before the "Grid Size" label. TooFewRows stops at the last "1.004", leaving
// fewer rows than the declared 4. AgeBeyondADouble writes 1E+400, which no double holds. Count301
// changes the count written before the empty quoted item. CountZero keeps the text up to the first
// grain row and turns its first character into 0. The last lambda names each case.
INSTANTIATE_TEST_SUITE_P(
    Files, QtoGrainAgeRefused,
    ::testing::Values(
        RefusedCase{"Empty", [](std::string) { return std::string(); }, "load"},
        RefusedCase{"HeaderCut", [](std::string s) { return s.substr(0, s.find("\"Grid Size")); }, "load"},
        RefusedCase{"TooFewRows", [](std::string s) { return s.substr(0, s.rfind("1.004")); }, "load"},
        RefusedCase{"AgeBeyondADouble", [](std::string s) { return replaced(s, "80.1", "1E+400"); }, "load"},
        RefusedCase{"AgeText", [](std::string s) { return replaced(s, "80.1", "old"); }, "load"},
        RefusedCase{"ErrorEmpty", [](std::string s) { return replaced(s, "15.3", ""); }, "load"},
        // Counts, areas and calibration values are never negative.
        RefusedCase{"NiNegative", [](std::string s) { return replaced(s, "1.004,60,30", "1.004,60,-30"); }, "load"},
        RefusedCase{"NsNegative", [](std::string s) { return replaced(s, "1.001,20,", "1.001,-20,"); }, "load"},
        RefusedCase{"AreaNegative", [](std::string s) { return replaced(s, "1.002,0,15,30", "1.002,0,15,-30"); },
                    "load"},
        RefusedCase{"ZetaNegative", [](std::string s) { return replaced(s, "\"Zeta:\",350", "\"Zeta:\",-350"); },
                    "load"},
        RefusedCase{"RhoDNegative", [](std::string s) { return replaced(s, "5.25,", "-5.25,"); }, "load"},
        RefusedCase{"NdNegative", [](std::string s) { return replaced(s, "4100", "-4100"); }, "load"},
        RefusedCase{"Count301", [](std::string s) { return replaced(s, "4,\"\"", "301,\"\""); }, "many"},
        RefusedCase{"CountZero", [](std::string s) { return s.substr(0, s.find("1.001")).replace(0, 1, "0"); },
                    "none"}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace ft::qto
