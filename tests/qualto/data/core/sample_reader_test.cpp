// Sarvel's sample files through Qualto's reader: both layouts, the codes and the
// calibration taken, the end of every load in its order, and every refused file with
// its message and an unchanged state.
#include "qualto/data/core/sample_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "qualto/data/core/close_all.h"
#include "platform/core/today.h"
#include "tests/support/qualto/qto_test_support.h"

namespace ft::qto {
namespace {

using namespace testing;

// Replaces only the first match and returns the text unchanged when there is none. A pattern that
// stops matching the fixture would leave a refused case reading a valid file.
std::string replaced(std::string s, const std::string& from, const std::string& to) {
    const auto at = s.find(from);
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
}

// A copy of a fixture in a temporary folder, changed on the way.
struct SampleFile {
    // dir is declared before path, so the folder exists when the constructor writes the copy. A
    // given name replaces the fixture's name in the copy's path, and an empty change copies the
    // bytes untouched.
    TempDir dir;
    std::string path;
    SampleFile(const std::string& fixtureName, const std::function<std::string(std::string)>& change = {},
               const std::string& name = "") {
        path = dir.file(name.empty() ? fixtureName : name);
        std::string bytes = readBytes(fixture(fixtureName));
        writeBytes(path, change ? change(bytes) : bytes);
    }
};

// Grain arrays start at index 1, so this file's three grains sit at 1 to 3.
TEST(QtoSampleFile, CurrentLayoutIsTakenWhole) {
    auto d = startedWithSettings();
    RecordingQtoPort port;
    const std::string path = fixture("sample_current.zir");
    ASSERT_TRUE(Qto_DATA::OpenDataFile(*d, port, path));
    EXPECT_TRUE(port.messages.empty());
    EXPECT_EQ(d->header, (Sample_Header{"Loc A", "QA-1", "Granite", "Permian", "IRR-2"}));
    const Calibration_Record& c = d->calibration;
    EXPECT_EQ(c.Zeta, 120.5);
    // The zeta error is single precision, so it equals 3.2f, not the double 3.2.
    EXPECT_EQ(c.Zeta_Err, 3.2f);
    EXPECT_EQ(c.Grid_Area, 100);
    EXPECT_EQ(c.Rho_D, 4.5);
    EXPECT_EQ(c.Glass_Name, "CN_5");
    EXPECT_EQ(c.Glass_Index, 3);
    EXPECT_EQ(c.Mineral_Name, "Zircon");
    EXPECT_EQ(c.Mineral_Index, 2);
    EXPECT_EQ(c.Nd, 4321);
    const Grain_Age_Set& a = d->ages;
    EXPECT_EQ(a.N_Crystals, 3);
    EXPECT_EQ(a.N_Accepted, 3);
    EXPECT_EQ(a.N_Zero_Ns, 1);
    const Grain_Record& g = d->grains;
    // Grain 2 has no spontaneous tracks in the file. The reader holds its Ns at 1E-07, and
    // N_Zero_Ns counts it as the one zero-track grain.
    EXPECT_EQ(g.Gr_Ns[2], 1E-07);
    EXPECT_EQ(g.Gr_Ni[3], 80);
    EXPECT_EQ(g.Gr_Area[3], 50.0f);
    // Optional per-grain fields are Values: a number, a text, or empty as in Gr_F[1].
    EXPECT_EQ(g.Gr_Cl[1], Value(0.12));
    EXPECT_EQ(g.Gr_F[1], Value());
    EXPECT_EQ(g.Gr_Shape[1], Value("E"));
    EXPECT_EQ(g.Gr_Length[3], Value(14.2));
    EXPECT_EQ(g.Gr_Comment[3], Value("third, with comma"));
    // The ages of the reference script.
    EXPECT_NEAR(a.Gr_Age[1], 20.302371213087188, 1e-11);
    EXPECT_NEAR(a.Gr_Age_Err[3], 5.9816849289158602, 1e-11);
    // Held at Ns 1E-07 before its age is computed: a near-zero age, standing at 0 in the plots.
    EXPECT_NEAR(a.Gr_Age[2], 1.0844937625787906e-07, 1e-20);
    EXPECT_NEAR(a.Gr_Age_Err[2], 0.00034294704050144109, 1e-16);
    // The statistics arrays keep the zero-track grain at age 0 with error 1E-07, not at its
    // computed near-zero age.
    EXPECT_EQ(a.Stat_Age[2], 0);
    EXPECT_EQ(a.Stat_Age_Err[2], 1E-07);
    EXPECT_NEAR(a.Age_Sorted[3], 40.541002719626675, 1e-11);
    EXPECT_EQ(a.Round_Max, 50);
    EXPECT_EQ(d->flags.Data_State, 2);
    // Dlg_File_Name keeps the full path, while Data_File_Name keeps only the file's name.
    EXPECT_EQ(d->files.Dlg_File_Name, path);
    EXPECT_EQ(d->files.Data_File_Name, "sample_current.zir");
}

// ScopedToday fixes the date, so lblWhat(5) reads 5 Mar. 24. The calls must follow this order:
// data labels, the window shown, the sample panel, the zero warning cleared and then set, the
// round maximum of 50 on every scale label, the plot calls, the DataLoaded menu switches in their
// column order, and cmdSimplex enabled last.
TEST(QtoSampleFile, EndOfLoadInItsOrder) {
    const ScopedToday day({2024, 3, 5});
    auto d = startedWithSettings();
    RecordingQtoPort port;
    ASSERT_TRUE(Qto_DATA::OpenDataFile(*d, port, fixture("sample_current.zir")));
    EXPECT_EQ(port.calls,
              (std::vector<std::string>{
                  "caption lblData(15)=0.0", "caption lblData(24)=165, 165", "visible frmQTO=1",
                  "caption lblWhat(0)=  sample_current.zir  ", "caption lblWhat(1)=Loc A", "caption lblWhat(2)=QA-1",
                  "caption lblWhat(3)=Granite", "caption lblWhat(4)=Permian", "caption lblWhat(5)=5 Mar. 24",
                  "caption lblData(0)=3", "caption lblZERO=", "visible lblZERO=0",
                  "caption lblZERO=1 crystal with zero sp. tracks !", "visible lblZERO=1", "caption lblMax=50",
                  "caption lblMAXalul=50", "caption lblCOM1mx=50 Ma", "caption lblCOM2mx=50 Ma",
                  "caption lblTRI1mx=50", "caption lblTRI2mx=50", "caption lblTRI3mx=50", "caption lblMax3=50Ma",
                  "caption lbl1mi=0 Ma", "caption lbl2mi=0 Ma",
                  "InitComponentPlot", "Calc_Differences", "Plot_Cumm", "Plot_Spe", "enabled mnuFileItem(1)=0",
                  "enabled mnuFileItem(2)=1", "enabled mnuFileItem(4)=0", "enabled mnuFileItem(5)=1",
                  "enabled mnuEditPaste=0", "enabled mnuEditItem(0)=1", "enabled mnuEditItem(1)=1",
                  "enabled mnuEditItem(2)=1", "enabled mnuEditItem(3)=1", "enabled mnuCalc=1",
                  "enabled cmdSimplex=1"}));
}

// In the older layout the grain comment comes out as an empty Value.
TEST(QtoSampleFile, OlderLayoutWithoutOptionalParameters) {
    auto d = startedWithSettings();
    RecordingQtoPort port;
    ASSERT_TRUE(Qto_DATA::OpenDataFile(*d, port, fixture("sample_older.apa")));
    EXPECT_EQ(d->header, (Sample_Header{"Loc B", "QB-7", "Gneiss", "Cambrian", "IRR-1"}));
    EXPECT_EQ(d->calibration.Zeta, 330);
    EXPECT_EQ(d->calibration.Glass_Index, 1);
    EXPECT_EQ(d->calibration.Mineral_Index, 1);
    EXPECT_EQ(d->calibration.Nd, 6000);  // IRR-1 twice in the settings: the later pair
    EXPECT_EQ(d->ages.N_Crystals, 4);
    EXPECT_EQ(d->grains.Gr_Comment[1], Value());
    EXPECT_NEAR(d->ages.Gr_Age[4], 44.227246708972494, 1e-11);
    // This sample shows 74.89 in lblData(15), where the current fixture shows 0.0.
    EXPECT_EQ(port.caption("lblData(15)"), "74.89");
    EXPECT_EQ(port.caption("lblZERO"), "");
}

TEST(QtoSampleFile, ActivationZetaItemsHoldTheFluence) {
    auto d = startedWithSettings();
    RecordingQtoPort port;
    ASSERT_TRUE(Qto_DATA::OpenDataFile(*d, port, fixture("sample_activation.min")));
    EXPECT_EQ(d->calibration.Glass_Index, 7);
    EXPECT_EQ(d->calibration.Mineral_Index, 4);
    EXPECT_EQ(d->calibration.Fluence, 2.5);
    // The file stores the fluence error in single precision, so widened to a double it is not
    // exactly 0.05.
    EXPECT_EQ(d->calibration.Fluence_Err, static_cast<double>(0.05f));
    EXPECT_NEAR(d->ages.Gr_Age[1], 123.16622426669053, 1e-10);
    EXPECT_NEAR(d->grains.Gr_U[2], 16720, 1e-8);
}

// The reference is read from the fixture as it stands. Each copy is rewritten with only LF or only
// CR line ends and must give the same data set.
TEST(QtoSampleFile, AnyLineEndReadsTheSame) {
    auto crlf = startedWithSettings();
    RecordingQtoPort port;
    ASSERT_TRUE(Qto_DATA::OpenDataFile(*crlf, port, fixture("sample_current.zir")));
    for (const char* end : {"\n", "\r"}) {
        SampleFile f("sample_current.zir", [&](std::string s) { return withLineEnds(s, end); });
        auto d = startedWithSettings();
        ASSERT_TRUE(Qto_DATA::OpenDataFile(*d, port, f.path));
        auto expected = copyOf(*crlf);
        expected->files = d->files;  // another folder
        EXPECT_EQ(*d, *expected);
    }
}

TEST(QtoSampleFile, PreferredGlassTakesTheFilesGlassName) {
    // A glass name outside the table gives glass index 4 and is kept as the special glass.
    SampleFile f("sample_current.zir", [](std::string s) { return replaced(s, "\"CN_5\"", "\"Lab glass\""); });
    auto d = startedWithSettings();
    RecordingQtoPort port;
    ASSERT_TRUE(Qto_DATA::OpenDataFile(*d, port, f.path));
    EXPECT_EQ(d->calibration.Glass_Index, 4);
    EXPECT_EQ(d->settings.Special_Glass, "Lab glass");
}

TEST(QtoSampleFile, TwoZeroTrackGrainsInThePlural) {
    // Grain 3's Ns goes from 120 to 0, so together with grain 2 two grains have no tracks and the
    // label takes the plural.
    SampleFile f("sample_current.zir", [](std::string s) { return replaced(s, "\r\n120,80,50", "\r\n0,80,50"); });
    auto d = startedWithSettings();
    RecordingQtoPort port;
    ASSERT_TRUE(Qto_DATA::OpenDataFile(*d, port, f.path));
    EXPECT_EQ(port.caption("lblZERO"), "2 crystals with zero sp. tracks !");
    EXPECT_TRUE(port.isVisible("lblZERO"));
}

// Zeta from the settings: the table's zeta for the mineral and glass when above 0.
TEST(QtoSampleFile, ZetaFromTheSettings) {
    auto d = startedWithSettings();
    // Zeta_From 1 takes zeta and its error from the settings table for the sample's mineral and
    // glass. Its 125.5 against the file's 120.5 raises every age in proportion: grain 1 goes from
    // about 20.30 to 20.30 × 125.5 / 120.5 ≈ 21.14.
    d->settings.Zeta_From = 1;
    RecordingQtoPort port;
    ASSERT_TRUE(Qto_DATA::OpenDataFile(*d, port, fixture("sample_current.zir")));
    EXPECT_TRUE(port.messages.empty());
    EXPECT_EQ(d->calibration.Zeta, 125.5);
    EXPECT_EQ(d->calibration.Zeta_Err, 3.5f);
    EXPECT_NEAR(d->ages.Gr_Age[1], 21.143413216072361, 1e-11);
    EXPECT_NEAR(d->ages.Gr_Age_Err[3], 6.239446458062484, 1e-11);
}

TEST(QtoSampleFile, NoZetaInTheSettingsIsSaidAndTheFilesZetaUsed) {
    auto d = startedWithSettings();
    d->settings.Zeta_From = 1;
    // Zeta_Tab is indexed here by the sample's mineral index 2 and glass index 3. A 0 entry brings
    // the warning, and the file's zeta is used.
    d->settings.Zeta_Tab[2][3] = 0;
    RecordingQtoPort port;
    ASSERT_TRUE(Qto_DATA::OpenDataFile(*d, port, fixture("sample_current.zir")));
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0],
              exclamation("The actual default is to calculate the age with the zeta of the SETTING file. However, "
                          "there is no zeta in the SETTING file for the mineral / glass pair of: \r\rZircon    CN_5"
                          "\r\rThe age will be calculated with the zeta of the DATA file."));
    EXPECT_FALSE(port.messages[0].title.has_value());  // the program's name
    EXPECT_EQ(d->calibration.Zeta, 120.5);
    EXPECT_NEAR(d->ages.Gr_Age[1], 20.302371213087188, 1e-11);
}

TEST(QtoSampleFile, NegativeSettingsZetaKeepsTheFilesSilently) {
    auto d = startedWithSettings();
    d->settings.Zeta_From = 1;
    // A negative entry is neither taken nor warned about. Only an entry above 0 is used, and only
    // 0 brings the message.
    d->settings.Zeta_Tab[2][3] = -1;
    RecordingQtoPort port;
    ASSERT_TRUE(Qto_DATA::OpenDataFile(*d, port, fixture("sample_current.zir")));
    EXPECT_TRUE(port.messages.empty());
    EXPECT_EQ(d->calibration.Zeta, 120.5);
}

// For the activation sample the message names its mineral and glass, Other and Activation, and the
// file's fluence is kept.
TEST(QtoSampleFile, ActivationFindsNoSettingsZeta) {
    auto d = startedWithSettings();
    d->settings.Zeta_From = 1;
    RecordingQtoPort port;
    ASSERT_TRUE(Qto_DATA::OpenDataFile(*d, port, fixture("sample_activation.min")));
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_NE(port.messages[0].text.find("\r\rOther    Activation\r\r"), std::string::npos);
    EXPECT_EQ(d->calibration.Fluence, 2.5);
}

// The irradiation code is not in the settings: said, then the data set is closed.
TEST(QtoSampleFile, UnknownIrradiationClosesTheDataSet) {
    // The expected state comes from running CloseAll on a copy of the started program, with its
    // port calls recorded apart.
    SampleFile f("sample_current.zir", [](std::string s) { return replaced(s, "\"IRR-2\"", "\"IRR-77\""); });
    auto d = startedWithSettings();
    auto expected = copyOf(*d);
    RecordingQtoPort expectedPort;
    Qto_DATA::CloseAll(*expected, expectedPort);

    RecordingQtoPort port;
    EXPECT_FALSE(Qto_DATA::OpenDataFile(*d, port, f.path));
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0],
              exclamation("The opened data file contains an irradiation code: IRR-77.\r\rThis irradiation code does "
                          "not exist in the list of the setting file.\r\r1) Close the data file (it is loaded, but "
                          "'invisible').\r\r2) Go to Settings menu 'ND values of Irradiations'.\r\r3) Type the "
                          "irradiation code, ND and save the setting file.\r\r4) Open the data file again.\r\r",
                          std::string("SARVEL")));
    EXPECT_EQ(*d, *expected);
    // With the first recorded call, the message, dropped, exactly the calls of CloseAll must
    // remain.
    std::vector<std::string> calls(port.calls.begin() + 1, port.calls.end());
    EXPECT_EQ(calls, expectedPort.calls);  // the message, then CloseAll
    // After the close the data menus are off again and Open is back on.
    EXPECT_FALSE(port.isEnabled("mnuFileItem(2)"));
    EXPECT_TRUE(port.isEnabled("mnuFileItem(1)"));
}

// A settings file without irradiations knows no code, for activation samples too.
TEST(QtoSampleFile, EmptyIrradiationListKnowsNoCode) {
    auto d = startedWithSettings();
    // Irr_Last -1 leaves the irradiation list empty, so even the activation sample's code IRR-2 is
    // unknown.
    d->settings.Irr_Last = -1;
    RecordingQtoPort port;
    EXPECT_FALSE(Qto_DATA::OpenDataFile(*d, port, fixture("sample_activation.min")));
    ASSERT_EQ(port.messages.size(), 1u);
    // rfind from position 0 checks that the message begins with this text.
    EXPECT_EQ(port.messages[0].text.rfind("The opened data file contains an irradiation code: IRR-2.", 0), 0u);
}

// message picks one of the three refusal texts built in the test: the load error, more than 300
// crystals, or no crystal.
struct RefusedCase {
    const char* name;
    std::function<std::string(std::string)> change;
    const char* message;  // "load", "many", "none"
};

class QtoSampleRefused : public ::testing::TestWithParam<RefusedCase> {};

// A refused file records only the message call on the port and leaves the data set equal to the
// copy taken before.
TEST_P(QtoSampleRefused, MessageAndNothingChanges) {
    SampleFile f("sample_current.zir", GetParam().change);
    auto d = startedWithSettings();
    const auto before = copyOf(*d);
    RecordingQtoPort port;
    EXPECT_FALSE(Qto_DATA::OpenDataFile(*d, port, f.path));
    const std::string m = GetParam().message;
    const std::string text =
        m == "load" ? "Error occurred while trying to load file: " + f.path + " , please retry or check the file."
        : m == "many" ? "The file " + f.path +
                            " holds more than 300 crystals. At most 300 crystals can be loaded; nothing was loaded."
                      : "The file " + f.path + " holds no crystal. Nothing was loaded.";
    EXPECT_EQ(port.calls, std::vector<std::string>{"message"});
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0], exclamation(text, std::string("SARVEL")));
    EXPECT_EQ(*d, *before);
}

// Every case changes the current fixture or replaces it and expects a refusal. CutInTheLastGrain
// ends the file before the last "S". The 1E+999 of NumberBeyondADouble overflows a double, and the
// 1E+39 of AreaBeyondASingle exceeds the largest single. Count301 is one above 300 crystals and
// gets the many text, and both zero counts get the none text.
INSTANTIATE_TEST_SUITE_P(
    Files, QtoSampleRefused,
    ::testing::Values(
        RefusedCase{"Empty", [](std::string) { return std::string(); }, "load"},
        RefusedCase{"CutInTheLastGrain", [](std::string s) { return s.substr(0, s.rfind("\"S\"")); }, "load"},
        RefusedCase{"CountNotWhole", [](std::string s) { return replaced(s, "3,\"\"", "2.5,\"\""); }, "load"},
        // A number field takes only a number: no silent 0.
        RefusedCase{"CountText", [](std::string s) { return replaced(s, "3,\"\"", "abc,\"\""); }, "load"},
        RefusedCase{"NsDigitsAndText", [](std::string s) { return replaced(s, "45,60,40", "6abc,60,40"); }, "load"},
        RefusedCase{"NiEmpty", [](std::string s) { return replaced(s, "45,60,40", "45,,40"); }, "load"},
        RefusedCase{"ZetaText", [](std::string s) { return replaced(s, "120.5", "\"zeta\""); }, "load"},
        RefusedCase{"TextAfterAQuote", [](std::string s) { return replaced(s, "\"Loc A\"", "\"Loc\" A"); }, "load"},
        RefusedCase{"CountNegative", [](std::string s) { return replaced(s, "3,\"\"", "-1,\"\""); }, "load"},
        RefusedCase{"NumberBeyondADouble", [](std::string s) { return replaced(s, "120.5", "1E+999"); }, "load"},
        RefusedCase{"AreaBeyondASingle", [](std::string s) { return replaced(s, "45,60,40", "45,60,1E+39"); },
                    "load"},
        // The ages of a grain with Ni = 0 cannot be computed.
        RefusedCase{"NiZero", [](std::string s) { return replaced(s, "45,60,40", "45,0,40"); }, "load"},
        // Counts, areas and calibration values are never negative.
        RefusedCase{"NsNegative", [](std::string s) { return replaced(s, "120,80,50", "-120,80,50"); }, "load"},
        RefusedCase{"NiNegative", [](std::string s) { return replaced(s, "45,60,40", "45,-60,40"); }, "load"},
        RefusedCase{"AreaNegative", [](std::string s) { return replaced(s, "0,25,30", "0,25,-30"); }, "load"},
        RefusedCase{"ZetaNegative", [](std::string s) { return replaced(s, "120.5,3.2", "-120.5,3.2"); }, "load"},
        RefusedCase{"ZetaErrorNegative", [](std::string s) { return replaced(s, "120.5,3.2", "120.5,-3.2"); },
                    "load"},
        RefusedCase{"GridAreaNegative", [](std::string s) { return replaced(s, "3.2,100,", "3.2,-100,"); }, "load"},
        RefusedCase{"RhoDNegative", [](std::string s) { return replaced(s, "100,4.5,", "100,-4.5,"); }, "load"},
        RefusedCase{"OlderNiNegative",
                    [](std::string) { return std::string("1,\"L\",\"C\"\r\n\"P\",\"S\",\"IRR-2\"\r\n330,11,100\r\n"
                                                         "5.2,\"CN_1\",\"Apatite\"\r\n20,-30,40\r\n"); },
                    "load"},
        RefusedCase{"Count301", [](std::string s) { return replaced(s, "3,\"\"", "301,\"\""); }, "many"},
        RefusedCase{"CountZero", [](std::string s) { return replaced(s, "3,\"\"", "0,\"\""); }, "none"},
        RefusedCase{"OlderCountZero",
                    [](std::string) { return std::string("0,\"L\",\"C\"\r\n\"P\",\"S\",\"IRR-1\"\r\n330,11,100\r\n"
                                                         "5.2,\"CN_1\",\"Apatite\"\r\n"); },
                    "none"}),
    [](const auto& c) { return std::string(c.param.name); });

// A path that cannot be opened gets the same load message and leaves the state as it was.
TEST(QtoSampleFile, MissingFileIsRefused) {
    auto d = startedWithSettings();
    const auto before = copyOf(*d);
    RecordingQtoPort port;
    EXPECT_FALSE(Qto_DATA::OpenDataFile(*d, port, "/nonexistent/x.apa"));
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].text,
              "Error occurred while trying to load file: /nonexistent/x.apa , please retry or check the file.");
    EXPECT_EQ(*d, *before);
}

}  // namespace
}  // namespace ft::qto
