// Importing grain-age files (zeta, activation, composite, older layout) and the
// round trips through the writer. The ages in the sample files were computed with
// python from the age equations, so a file read, recalculated and written again comes
// back byte for byte.
#include "sarvel/sample/core/grain_age_file.h"

#include <gtest/gtest.h>

#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sarvel/sample/core/grain_age_format.h"
#include "tests/sarvel/main_window/core/main_window_names.h"
#include "file_test_support.h"
#include "platform/core/today.h"
#include "platform/core/windows1252.h"

namespace ft {
namespace {

using namespace testing_files;

// Heading row of the current eighteen-column layout. The writer always emits it, so files read in
// the older layout come back with these headings and nine more empty fields per grain row.
const std::string kHeadings18 =
    "\"Cryst\",\"Ns\",\"Ni\",\"Area\",\"RhoS (e5)\",\"RhoI (e5)\",\"Age (Ma)\",\"+- 1s\",\"U (ppm)\",\"Cl(wt%)\","
    "\"F(wt%)\",\"Dpar\",\"Length\",\"Shape\",\"Colour\",\"Zoning\",\"Goodness\",\"Comment\"\r\n";
// Heading row of the older layout, which ends at the uranium column.
const std::string kHeadings9 =
    "\"Cryst\",\"Ns\",\"Ni\",\"Area\",\"RhoS (e5)\",\"RhoI (e5)\",\"Age (Ma)\",\"+- 1s\",\"U (ppm)\"\r\n";

// A zeta sample. The first field, 3, is the crystal count and matches the three grain rows. Its
// optional columns mix bare empty fields, quoted empty texts, "n.a." and a comment that holds a
// comma, and the round trip must give each back in its own form.
const std::string kZetaGra =
    "3,\"\",\"3.3 SV version\",\"B\xfckk, quarry 2\",\"AB-12\",\"Miocene\",\"granite\"\r\n"
    "\"Zeta:\",350.5,\"Zeta err.:\",6.2,\"Apatite\",\"J. Smith\",\"12 Mar. 24\",\"Zeiss\"\r\n"
    "\"Irrad.:\",\"IRR-2\",\"RhoD:\",12.345,\"CN_5\"\r\n"
    "\"Grid Size:\",100,\"Nd:\",6500\r\n" +
    kHeadings18 +
    "1.001,12,34,25,4.8,13.6,75.91,25.54,13.14,0.45,1.2,1.85,14.2,\"E\",\"clear\",\"yes\",3,\"fine, euhedral\"\r\n"
    "1.002,0,20,16.5,0,12.121,0,0,11.71,,,,,\"\",\"\",\"\",\"\",\"\"\r\n"
    "1.003,105,210,40.25,26.087,52.174,107.28,13.03,50.41,\"n.a.\",0.5,\"\",\"\",\"A\",\"\",\"\",\"12a\",\"\"\r\n";

// An activation sample. The second to fourth rows hold fluence, Lambda F and its error where a
// zeta file holds zeta, RhoD and Nd. One grain row leaves its optional fields bare, and the other
// quotes them all.
const std::string kActivationGra =
    "2,\"\",\"3.3 SV version\",\"Loc\",\"Z-7\",\"Strat\",\"Petro\"\r\n"
    "\"Fluence:\",0.85,\"Fluence err.:\",0.02,\"Zircon\",\"\",\"\",\"\"\r\n"
    "\"Irrad.:\",\"\",\"Lambda F:\",8.46,\"Activation\"\r\n"
    "\"Grid Size:\",121.5,\"Lambda err.\",0.06\r\n" +
    kHeadings18 +
    "1.001,88,41,9.75,74.285,34.61,45.21,8.62,203.59,,,,,,,,,\r\n"
    "1.002,7,300,12,4.801,205.761,0.49,0.19,1210.36,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";

// A composite of two files. "Composite" stands where the zeta would be, the third row holds the
// file count 2 and the crystal list, and the fourth holds the Nd and the file list. Labels keep
// their file prefix, 1.xxx or 2.xxx.
const std::string kCompositeGra =
    "4,\"\",\"3.3 SV version\",\"Comp loc\",\"C-1\",\"Strat\",\"Petro\"\r\n"
    "\"Composite\",\"\",\"\",\"\",\"Apatite\",\"Obs\",\"1 Jan. 24\",\"Mic\"\r\n"
    "\"Files: \",2,\"\",\"\",\"3 + 1\"\r\n"
    "\"\",\"\",\"Nd:\",6500,\"a.apa + b.gra\"\r\n" +
    kHeadings18 +
    "1.001,12,34,25,4.8,13.6,75.91,25.54,13.14,,,,,,,,,\r\n"
    "1.002,0,20,16.5,0,12.121,0,0,11.71,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
    "1.003,105,210,40.25,26.087,52.174,107.28,13.03,50.41,\"n.a.\",0.5,\"\",\"\",\"A\",\"\",\"\",\"12a\",\"\"\r\n"
    "2.001,7,300,12,4.801,205.761,0.49,0.19,1210.36,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"late, grain\"\r\n";

// Older sample layout: a shorter first row, a zeta row that ends at the mineral, and nine fields
// per grain.
const std::string kOlderSampleGra =
    "2,\"Loc\",\"S-1\",\"Strat\",\"Petro\"\r\n"
    "\"Zeta:\",350.5,\"Zeta err.:\",6.2,\"Apatite\"\r\n"
    "\"Irrad.:\",\"IRR-2\",\"RhoD:\",12.345,\"CN_5\"\r\n"
    "\"Grid Size:\",100,\"Nd:\",6500\r\n" +
    kHeadings9 +
    "1.001,12,34,25,4.8,13.6,75.91,25.54,13.14\r\n"
    "1.002,105,210,40.25,26.087,52.174,107.28,13.03,50.41\r\n";

const std::string kOlderCompositeGra =
    "2,\"Loc\",\"S-1\",\"Strat\",\"Petro\"\r\n"
    "\"Composite\",\"\",\"\",\"\",\"Apatite\"\r\n"
    "\"Files: \",2,\"\",\"\",\"1 + 1\"\r\n"
    "\"\",\"\",\"Nd:\",6500,\"a.apa + b.apa\"\r\n" +
    kHeadings9 +
    "1.001,12,34,25,4.8,13.6,75.91,25.54,13.14\r\n"
    "2.001,0,20,16.5,0,12.121,0,0,11.71\r\n";

// The model as closing leaves it, with the settings and constants the ages need.
std::unique_ptr<Adatok1> closedModel() {
    // The entries filled here, Glass_U[3] and Range_Ratio[1], match the Glass_Index 3 and
    // Mineral_Index 1 that the zeta sample's import ends with.
    auto a = std::make_unique<Adatok1>();
    Calibration_Record& c = a->calibration;
    c.Lambda_D = 1.55125e-10;
    c.U_Iso_Ratio = 0.0072527;
    c.U235_Sigma = 5.802e-22;
    c.Geom_Factor = 0.5;
    c.Lambda_F = 8.46;
    c.Lambda_F_Err = 0.06;
    a->settings.Glass_U[3] = 12.17;
    a->settings.Range_Ratio[1] = 0.98;
    a->settings.Acti_Const[2] = 5.0;
    return a;
}

// Imports the given bytes from a fresh temporary folder and keeps the model, the port and the
// result for inspection. Each instance has its own folder, model and port, so two imports in one
// test share nothing.
struct Imported {
    TempDir dir;
    std::string path;
    std::unique_ptr<Adatok1> a = closedModel();
    MainRecordingPort port;
    bool ok = false;

    explicit Imported(const std::string& bytes, const std::string& name = "in.gra") {
        path = dir.file(name);
        writeBytes(path, bytes);
        // Set to the same path the import receives, as the open dialog would leave it.
        a->files.Dlg_File_Name = path;
        ok = ADATOK1::ImportGrainAgeFile(*a, port, path);
    }
};

// state is the Data_State the import must set: 2 for either sample, 6 for the composite.
struct RoundTripCase {
    const char* name;
    std::string bytes;
    int state;
};

class GrainAgeRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// composeGrainAgeFile yields UTF-8 text, so it is converted to Windows-1252 before it is compared
// with the raw file bytes. value_or("") makes a refused compose fail the comparison instead of
// throwing. Reading the saved copy again shows the reader also accepts the writer's output.
TEST_P(GrainAgeRoundTrip, ImportThenSaveGivesTheSameBytes) {
    Imported in(GetParam().bytes);
    ASSERT_TRUE(in.ok);
    EXPECT_EQ(in.a->flags.Data_State, GetParam().state);
    EXPECT_EQ(in.port.messages.size(), 0u);
    const std::string out = in.dir.file("out.gra");
    in.a->files.Dlg_File_Name = out;
    ASSERT_TRUE(ADATOK1::SaveGrainAgeFile(*in.a, in.port, out));
    EXPECT_EQ(readBytes(out), GetParam().bytes);

    Imported again(readBytes(out));
    ASSERT_TRUE(again.ok);
    EXPECT_EQ(utf8ToWindows1252(composeGrainAgeFile(*again.a).value_or("")), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Files, GrainAgeRoundTrip,
                         ::testing::Values(RoundTripCase{"zeta", kZetaGra, 2},
                                           RoundTripCase{"activation", kActivationGra, 2},
                                           RoundTripCase{"composite", kCompositeGra, 6}),
                         [](const auto& c) { return std::string(c.param.name); });

// written is the text composed after an older file is read: the current layout, with the fields
// the older one lacked left empty.
struct OlderCase {
    const char* name;
    std::string bytes;
    std::string written;
};

class GrainAgeOlderLayout : public ::testing::TestWithParam<OlderCase> {};

// The older layout has no observer and no optional columns, so those come out empty. The composed
// text needs no encoding conversion because these fixtures are plain ASCII.
TEST_P(GrainAgeOlderLayout, ReadsAndIsWrittenInTheCurrentLayout) {
    Imported in(GetParam().bytes);
    ASSERT_TRUE(in.ok);
    EXPECT_EQ(in.a->header.Locality, "Loc");
    EXPECT_EQ(in.a->header.Sample_Code, "S-1");
    EXPECT_EQ(in.a->header.Stratigraphy, "Strat");
    EXPECT_EQ(in.a->header.Petrography, "Petro");
    EXPECT_EQ(in.a->header.Observer, "");
    EXPECT_TRUE(in.a->grains.Gr_Cl[1].isEmpty());
    EXPECT_EQ(composeGrainAgeFile(*in.a).value_or(""), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Files, GrainAgeOlderLayout,
    ::testing::Values(
        OlderCase{"sample", kOlderSampleGra,
                  "2,\"\",\"3.3 SV version\",\"Loc\",\"S-1\",\"Strat\",\"Petro\"\r\n"
                  "\"Zeta:\",350.5,\"Zeta err.:\",6.2,\"Apatite\",\"\",\"\",\"\"\r\n"
                  "\"Irrad.:\",\"IRR-2\",\"RhoD:\",12.345,\"CN_5\"\r\n"
                  "\"Grid Size:\",100,\"Nd:\",6500\r\n" +
                      kHeadings18 +
                      "1.001,12,34,25,4.8,13.6,75.91,25.54,13.14,,,,,,,,,\r\n"
                      "1.002,105,210,40.25,26.087,52.174,107.28,13.03,50.41,,,,,,,,,\r\n"},
        OlderCase{"composite", kOlderCompositeGra,
                  "2,\"\",\"3.3 SV version\",\"Loc\",\"S-1\",\"Strat\",\"Petro\"\r\n"
                  "\"Composite\",\"\",\"\",\"\",\"Apatite\",\"\",\"\",\"\"\r\n"
                  "\"Files: \",2,\"\",\"\",\"1 + 1\"\r\n"
                  "\"\",\"\",\"Nd:\",6500,\"a.apa + b.apa\"\r\n" +
                      kHeadings18 +
                      "1.001,12,34,25,4.8,13.6,75.91,25.54,13.14,,,,,,,,,\r\n"
                      "2.001,0,20,16.5,0,12.121,0,0,11.71,,,,,,,,,\r\n"}),
    [](const auto& c) { return std::string(c.param.name); });

// Only a composite leaves the zeta empty; a sample file's zeta is a number.
TEST(GrainAgeImport, CompositeLeavesTheZetaEmpty) {
    const struct {
        std::string bytes;
        bool empty;
    } cases[] = {{kCompositeGra, true}, {kOlderCompositeGra, true}, {kZetaGra, false}, {kOlderSampleGra, false}};
    for (const auto& c : cases) {
        Imported in(c.bytes);
        ASSERT_TRUE(in.ok);
        EXPECT_EQ(in.a->calibration.Zeta.isEmpty(), c.empty) << c.bytes.substr(0, 40);
    }
}

// With the byte order mark in front, the import must show no message and leave the model exactly
// as the unmarked copy does, checked through the composed text.
TEST(GrainAgeImport, ByteOrderMarkIsSkipped) {
    for (const std::string& bytes : {kZetaGra, kCompositeGra, kOlderSampleGra}) {
        Imported plain(bytes);
        Imported marked("\xEF\xBB\xBF" + bytes);
        ASSERT_TRUE(marked.ok);
        EXPECT_TRUE(marked.port.messages.empty());
        EXPECT_EQ(composeGrainAgeFile(*marked.a), composeGrainAgeFile(*plain.a));
    }
}

// Builds today's label from the local clock: the day without a leading zero, the short month with
// a dot, and a two-digit year. tm_year counts from 1900, so 105 gives 105 % 100 = 5, printed as
// "05".
std::string clockToday() {
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char year[8];
    std::snprintf(year, sizeof year, "%02d", t.tm_year % 100);
    return std::to_string(t.tm_mday) + " " + months[t.tm_mon] + ". " + year;
}

TEST(GrainAgeImport, CompositeKeepsItsAgesAndIsRedrawn) {
    Imported in(kCompositeGra, "composit.gra");
    ASSERT_TRUE(in.ok);
    const Adatok1& a = *in.a;
    EXPECT_EQ(a.flags.Data_State, 6);
    EXPECT_EQ(a.composite.Comp_File_Count, 2);
    EXPECT_EQ(a.composite.Comp_Cryst_List, "3 + 1");
    EXPECT_EQ(a.composite.Comp_File_List, "a.apa + b.gra");
    EXPECT_EQ(a.calibration.Nd, 6500);
    // Zeta equals 0 yet reports itself empty, so emptiness is kept apart from the number.
    EXPECT_EQ(a.calibration.Zeta, 0);
    EXPECT_TRUE(a.calibration.Zeta.isEmpty());  // the empty text after "Composite"
    EXPECT_EQ(a.calibration.Zeta_Err, 0.0f);
    EXPECT_EQ(a.calibration.Glass_Index, 0);  // as closing left it
    EXPECT_EQ(a.calibration.Mineral_Index, 1);
    // All four grains are accepted. The 1.002 row, with Ns 0, is the one zero-track grain.
    EXPECT_EQ(a.grains.N_Crystals, 4);
    EXPECT_EQ(a.grains.N_Accepted, 4);
    EXPECT_EQ(a.grains.N_Zero_Ns, 1);
    EXPECT_EQ(a.grains.Gr_Label[4], 2.001);
    // An Ns of 0 is held as 1E-07, and the writer prints it back as 0.
    EXPECT_EQ(a.grains.Gr_Ns[2], 1E-07);
    EXPECT_EQ(a.grains.Gr_Age[3], 107.28);
    EXPECT_EQ(a.grains.Gr_Comment[4], Value("late, grain"));
    // The spectrum takes each grain's stored age and error. The zero-age grain gets 1E-07 for
    // both, which then becomes Age_Min, while 107.28 is Age_Max.
    EXPECT_EQ(a.spectrum.Stat_Age[3], 107.28);
    EXPECT_EQ(a.spectrum.Stat_Age_Err[3], 13.03);
    EXPECT_EQ(a.spectrum.Stat_Age[2], 1E-07);
    EXPECT_EQ(a.spectrum.Stat_Age_Err[2], 1E-07);
    EXPECT_EQ(a.spectrum.Age_Max, 107.28);
    EXPECT_EQ(a.spectrum.Age_Min, 1E-07);
    // With a largest age of 107.28 the scale is 200, shown on lblSpe3 and kept in Spe_Max_Last.
    EXPECT_EQ(a.spectrum.Spe_Scale_Max, 200);
    EXPECT_EQ(a.speOptions.Spe_Max_Last, 200);
    // The central value is the plain mean of the stored ages, with the zero age counting as 0, not
    // 1E-07: (75.91 + 0 + 107.28 + 0.49) / 4 = 183.68 / 4 = 45.92.
    EXPECT_DOUBLE_EQ(a.radial.RAD_Central, (75.91 + 0 + 107.28 + 0.49) / 4);
    EXPECT_EQ(a.files.Data_File_Name, "composit.gra");
    EXPECT_TRUE(a.flags.Spe_Recalc);

    const MainRecordingPort& p = in.port;
    // Order matters: one repaint first, then the info update, and the spectrum, radial and XY
    // plots last.
    EXPECT_EQ(p.calls, (std::vector<std::string>{"repaint", "setINFO", "SPcalculatePlot", "RADIALplot", "XYplot"}));
    // lblWhat(3) shows the petrography and lblWhat(4) the stratigraphy, the reverse of the file's
    // order. lblWhat(5) shows today's date rather than the file's.
    const std::map<std::string, std::string> captions = {
        {"lblData(35)", "4"},          {"lblSpe3", "200"},     {"lblWhat(0)", "composit.gra"},
        {"lblWhat(1)", "Comp loc"},    {"lblWhat(2)", "C-1"},  {"lblWhat(3)", "Petro"},
        {"lblWhat(4)", "Strat"},       {"lblWhat(5)", clockToday()}, {"lblData(33)", "3 + 1"},
        {"lblData(34)", "a.apa + b.gra"}};
    EXPECT_EQ(p.captions, captions);
    // The maps must match exactly: the composite lists are shown, Frame1 and Frame2 are hidden,
    // and no other control's visibility is touched.
    const std::map<std::string, bool> visible = {
        {"lblDataName(25)", true}, {"lblDataName(26)", true}, {"lblDataName(27)", true},
        {"lblData(33)", true},     {"lblData(34)", true},     {"Frame1", false},
        {"Frame2", false},         {"pictHideXY", true}};
    EXPECT_EQ(p.visible, visible);
    // The import sets exactly these menu items and no others.
    const std::map<std::string, bool> menus = {
        {"mnuFileItem(0)", false},   {"mnuFileItem(1)", false},    {"mnuFileItem(3)", false},
        {"mnuFileItem(5)", false},   {"mnuFileItem(12)", false},   {"mnuFileItem(2)", true},
        {"mnuFileItem(6)", true},    {"mnuFileItem(8)", true},     {"mnuFileItem(10)", true},
        {"mnuCompareItem(0)", false}, {"mnuCompareItem(1)", false}, {"mnuCompareItem(4)", false},
        {"mnuCompareItem(3)", true}, {"mnuExportItem(4)", false},  {"mnuExportItem(5)", false},
        {"mnuPlotItem(0)", true},    {"mnuPlotItem(1)", true},     {"mnuPlotItem(2)", true},
        {"mnuInput", true},          {"mnuCalcItem(4)", true}};
    EXPECT_EQ(p.enabled, menus);
}

// The date label is built from the day ScopedToday sets, not from the date stored in the file.
TEST(GrainAgeImport, DateLabelShowsToday) {
    ScopedToday day({2024, 3, 5});
    Imported in(kCompositeGra, "composit.gra");
    ASSERT_TRUE(in.ok);
    EXPECT_EQ(in.port.captions.at("lblWhat(5)"), "5 Mar. 24");
}

// The first grain's stored age and error become 1 and 1. A sample recalculates each age from its
// counts and calibration, so the first age comes back near 75.9088.
TEST(GrainAgeImport, SampleIsRecalculatedFromItsCounts) {
    std::string bytes = kZetaGra;
    const std::string storedAge = "75.91,25.54";
    bytes.replace(bytes.find(storedAge), storedAge.size(), "1,1");
    Imported in(bytes);
    ASSERT_TRUE(in.ok);
    const Adatok1& a = *in.a;
    EXPECT_EQ(a.flags.Data_State, 2);
    EXPECT_EQ(a.composite.Comp_File_Count, 1);
    // With glass CN_5 and mineral Apatite, the import sets Glass_Index 3 and Mineral_Index 1.
    EXPECT_EQ(a.calibration.Glass_Index, 3);
    EXPECT_EQ(a.calibration.Mineral_Index, 1);
    EXPECT_EQ(a.calibration.Rho_D, 12.345);
    EXPECT_EQ(a.calibration.Grid_Area, 100);
    EXPECT_EQ(a.calibration.Zeta_Err, 6.2f);
    EXPECT_EQ(a.header.Sample_Irr_Code, "IRR-2");
    EXPECT_EQ(a.header.Observer, "J. Smith");
    EXPECT_EQ(a.header.Stratigraphy, "Miocene");
    EXPECT_EQ(a.header.Petrography, "granite");
    // Recomputed, not the 1 Ma of the file.
    EXPECT_NEAR(a.grains.Gr_Age[1], 75.9087703753, 1e-8);
    // A sample sets no composite list caption and leaves lblDataName(26) alone. Frame1 is still
    // hidden.
    EXPECT_EQ(in.port.captions.count("lblData(33)"), 0u);
    EXPECT_FALSE(in.port.visible.at("Frame1"));
    EXPECT_EQ(in.port.visible.count("lblDataName(26)"), 0u);
    EXPECT_EQ(in.port.caption("lblWhat(0)"), "in.gra");
    EXPECT_EQ(in.port.caption("frmMain"), "");  // the caption stays
}

// The calibration rows are read by position, not by label, so the activation values land in the
// zeta-named fields.
TEST(GrainAgeImport, ActivationFileTakesItsHeaderByPosition) {
    Imported in(kActivationGra);
    ASSERT_TRUE(in.ok);
    const Calibration_Record& c = in.a->calibration;
    // The glass Activation gives Glass_Index 7, and the fluence and its error are stored as both
    // zeta and fluence.
    EXPECT_EQ(c.Glass_Index, 7);
    EXPECT_EQ(c.Zeta, 0.85);
    EXPECT_EQ(c.Zeta_Err, 0.02f);
    EXPECT_EQ(c.Fluence, 0.85);
    EXPECT_EQ(c.Fluence_Err, 0.02);
    EXPECT_EQ(c.Rho_D, 8.46);  // the value after "Lambda F:"
    EXPECT_EQ(c.Nd, 0.06);     // the value after "Lambda err."
    EXPECT_EQ(c.Grid_Area, 121.5);
}

// Replacing the quoted "CN_5", six bytes with its quotes, by another name gives Glass_Index 4 and
// keeps that name as Special_Glass.
TEST(GrainAgeImport, OwnGlassBecomesTheSpecialGlass) {
    std::string bytes = kOlderSampleGra;
    bytes.replace(bytes.find("\"CN_5\""), 6, "\"MyGlass\"");
    Imported in(bytes);
    ASSERT_TRUE(in.ok);
    EXPECT_EQ(in.a->calibration.Glass_Index, 4);
    EXPECT_EQ(in.a->calibration.Special_Glass, "MyGlass");
}

// The zero-track count starts again instead of adding up: it is 4 before the import and 1 after
// reading a composite that holds one zero-Ns grain.
TEST(GrainAgeImport, ZeroTrackCountStartsAgain) {
    TempDir dir;
    auto a = closedModel();
    a->grains.N_Zero_Ns = 4;
    MainRecordingPort port;
    writeBytes(dir.file("c.gra"), kCompositeGra);
    ASSERT_TRUE(ADATOK1::ImportGrainAgeFile(*a, port, dir.file("c.gra")));
    EXPECT_EQ(a->grains.N_Zero_Ns, 1);
}

// Each parameter replaces every CR LF pair. Files with LF alone or CR alone must compose like the
// CR LF original.
class GrainAgeLineEnds : public ::testing::TestWithParam<const char*> {};

TEST_P(GrainAgeLineEnds, ReadTheSame) {
    for (const std::string& bytes : {kCompositeGra, kOlderCompositeGra}) {
        Imported crlf(bytes);
        Imported other(withLineEnds(bytes, GetParam()));
        ASSERT_TRUE(other.ok);
        EXPECT_EQ(composeGrainAgeFile(*other.a), composeGrainAgeFile(*crlf.a));
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, GrainAgeLineEnds, ::testing::Values("\n", "\r"));

struct BrokenCase {
    const char* name;
    std::string bytes;
};

// Replaces the text before the first comma, which is the crystal count. For example,
// withCount(kZetaGra, "301") turns the leading "3," into "301,", and an empty count leaves the row
// starting with a comma.
std::string withCount(const std::string& bytes, const std::string& count) {
    return count + bytes.substr(bytes.find(','));
}

std::string cutBefore(const std::string& bytes, const std::string& marker) {
    return bytes.substr(0, bytes.find(marker));
}

// Changes the first occurrence only. A marker that is absent records a failure and returns the
// text unchanged, so a mistyped case cannot pass as a broken file.
std::string replacedOnce(std::string s, const std::string& from, const std::string& to) {
    const auto at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
}

class GrainAgeBroken : public ::testing::TestWithParam<BrokenCase> {};

// The model is seeded with values an import would overwrite. After a rejected file those values
// must remain, along with Data_State 0, one load error box, and no caption, visibility or menu
// change.
TEST_P(GrainAgeBroken, ShowsTheLoadErrorAndChangesNothing) {
    TempDir dir;
    auto a = closedModel();
    a->grains.N_Crystals = 0;
    a->header.Locality = "before";
    a->grains.Gr_Age[1] = 5;
    MainRecordingPort port;
    const std::string path = dir.file("broken.gra");
    writeBytes(path, GetParam().bytes);
    a->files.Dlg_File_Name = path;
    EXPECT_FALSE(ADATOK1::ImportGrainAgeFile(*a, port, path));
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0], loadErrorBox(path));
    EXPECT_EQ(a->grains.N_Crystals, 0);
    EXPECT_EQ(a->header.Locality, "before");
    EXPECT_EQ(a->grains.Gr_Age[1], 5);
    EXPECT_EQ(a->flags.Data_State, 0);
    EXPECT_TRUE(port.enabled.empty());
    EXPECT_TRUE(port.captions.empty());
    EXPECT_TRUE(port.visible.empty());
}

// A count of 301 is just above the 300 crystals of the writer's label test, and too_few_rows
// declares 4 with three rows. The offsets 11 and 14 are the lengths of the replaced markers
// "Files: ",2 (with its quotes) and 1.001,12,34,25. 5E38 lies beyond the largest float, about
// 3.4E38.
INSTANTIATE_TEST_SUITE_P(
    Files, GrainAgeBroken,
    ::testing::Values(
        BrokenCase{"empty", ""}, BrokenCase{"four_items", "1,\"a\",\"b\",\"c\"\r\n"},
        BrokenCase{"count_301", withCount(kZetaGra, "301")},
        BrokenCase{"count_negative", withCount(kZetaGra, "-3")},
        BrokenCase{"count_not_whole", withCount(kCompositeGra, "3.5")},
        BrokenCase{"older_count_301", withCount(kOlderSampleGra, "301")},
        BrokenCase{"no_grains", withCount(cutBefore(kCompositeGra, "1.001,"), "0")},
        BrokenCase{"too_few_rows", withCount(kZetaGra, "4")},
        BrokenCase{"older_too_few_rows", withCount(kOlderCompositeGra, "3")},
        BrokenCase{"header_cut", cutBefore(kZetaGra, "\"Grid Size:\"")},
        BrokenCase{"older_header_cut", cutBefore(kOlderSampleGra, "\"Irrad.:\"")},
        BrokenCase{"file_count_301", cutBefore(kCompositeGra, "\"Files: \",2") + "\"Files: \",301" +
                                         kCompositeGra.substr(kCompositeGra.find("\"Files: \",2") + 11)},
        BrokenCase{"area_beyond_float", cutBefore(kZetaGra, "1.001,12,34,25") + "1.001,12,34,5E38" +
                                            kZetaGra.substr(kZetaGra.find("1.001,12,34,25") + 14)},
        // A count or value that is not a number would be taken as 0.
        BrokenCase{"count_text", withCount(kZetaGra, "abc")},
        BrokenCase{"count_digits_then_text", withCount(kCompositeGra, "4abc")},
        BrokenCase{"count_empty", withCount(kZetaGra, "")},
        BrokenCase{"count_nul", withCount(kZetaGra, std::string(1, '\0'))},
        BrokenCase{"older_count_text", withCount(kOlderSampleGra, "two")},
        BrokenCase{"no_grains_with_rows", withCount(kZetaGra, "0")},
        BrokenCase{"label_text", replacedOnce(kZetaGra, "1.002,0,20", "x,0,20")},
        BrokenCase{"ns_empty", replacedOnce(kZetaGra, "1.002,0,20", "1.002,,20")},
        BrokenCase{"age_digits_then_text", replacedOnce(kCompositeGra, "75.91,", "75.91Ma,")},
        BrokenCase{"u_text_in_older_layout", replacedOnce(kOlderSampleGra, ",13.14\r\n", ",\"n.a.\"\r\n")},
        BrokenCase{"zeta_text", replacedOnce(kZetaGra, "350.5,", "\"350.5a\",")},
        BrokenCase{"rhod_text", replacedOnce(kZetaGra, "12.345,", "RhoD,")},
        BrokenCase{"file_count_text", replacedOnce(kCompositeGra, "\"Files: \",2", "\"Files: \",two")},
        BrokenCase{"text_after_quote", replacedOnce(kZetaGra, "\"E\",", "\"E\"x,")},
        BrokenCase{"text_after_quote_in_the_header", replacedOnce(kCompositeGra, "\"Composite\",", "\"Composite\"1,")},
        // Counts, areas and calibration values are never negative.
        BrokenCase{"ni_negative", replacedOnce(kZetaGra, "1.002,0,20", "1.002,0,-20")},
        BrokenCase{"ns_negative", replacedOnce(kZetaGra, "1.003,105,", "1.003,-105,")},
        BrokenCase{"area_negative", replacedOnce(kZetaGra, "1.001,12,34,25", "1.001,12,34,-25")},
        BrokenCase{"zeta_negative", replacedOnce(kZetaGra, "350.5,", "-350.5,")},
        BrokenCase{"rhod_negative", replacedOnce(kZetaGra, "12.345,", "-12.345,")},
        BrokenCase{"grid_negative", replacedOnce(kZetaGra, "\"Grid Size:\",100", "\"Grid Size:\",-100")},
        BrokenCase{"nd_negative", replacedOnce(kZetaGra, "6500", "-6500")}),
    [](const auto& c) { return std::string(c.param.name); });

// A path that does not exist and a path that is a folder each give false and the single load error
// box.
TEST(GrainAgeImport, MissingFileAndFolderAreLoadErrors) {
    TempDir dir;
    for (const std::string& path : {dir.file("none.gra"), dir.path().string()}) {
        auto a = closedModel();
        MainRecordingPort port;
        EXPECT_FALSE(ADATOK1::ImportGrainAgeFile(*a, port, path));
        ASSERT_EQ(port.messages.size(), 1u);
        EXPECT_EQ(port.messages[0], loadErrorBox(path));
    }
}

}  // namespace
}  // namespace ft
