// Reading sample data files: both layouts, the loaded-sample state, messages and
// every read error.
#include <algorithm>
#include "sarvel/sample/core/data_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sarvel/sample/core/data_file_format.h"
#include "platform/core/windows1252.h"
#include "tests/sarvel/main_window/core/main_window_names.h"
#include "file_test_support.h"

namespace ft {
namespace {

using namespace testing_files;

// First line of the current layout after the grain count. The version text is the third item and
// the second is empty; LayoutIsToldByItemsTwoAndThreeAlone shows that these two items alone decide
// which layout is read.
const std::string kLine1 = "\"\",\"3.3 SV version\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
// Heading line of the current layout, with twelve items, one per grain column in the order the
// grain rows use. Grain rows start on the line after it.
const std::string kHeadings =
    "\"Ns\",\"Ni\",\"Area\",\"Cl(wt%)\",\"F(wt%)\",\"Dpar\",\"Length\",\"Shape\",\"Colour\",\"Zoning\","
    "\"Goodness\",\"Comment\"\r\n";

// Zeta method: a zero-track grain, numbers, texts with commas, empty values and
// empty texts among the optional parameters, a Windows-1252 byte in a text.
const std::string kZetaFile =
    "3," + kLine1 +
    "\"B\xfckk, quarry 2\",\"AB-12\",\"granite\",\"Miocene\",\"IRR-2\",\"J. Smith\",\"12 Mar. 24\","
    "\"Zeiss\",\"\",\"\",\"\",\"\"\r\n"
    "350.5,6.2,100,12.345,\"CN_5\",\"Apatite\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n" +
    kHeadings +
    "12,34,25,0.45,1.2,1.85,14.2,\"E\",\"clear\",\"yes\",3,\"fine, euhedral\"\r\n"
    "0,20,16.5,,,,,\"\",\"\",\"\",\"\",\"\"\r\n"
    "105,210,40.25,\"n.a.\",0.5,\"\",\"\",\"A\",\"\",\"\",\"12a\",\"\"\r\n";

// Activation method: the first two calibration items are the fluence and its error.
const std::string kActivationFile =
    "1," + kLine1 +
    "\"Loc\",\"Z-7\",\"\",\"\",\"IRR-unknown\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
    "0.85,0.02,121.5,0,\"Activation\",\"Zircon\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n" +
    kHeadings + "88,41,9.75,,,,,,,,,\r\n";

// The exact bytes composeDataFile gives for a default-constructed Adatok1: count 0, empty header
// texts, zero calibration numbers and headings, with no grain rows. It is also the count_zero
// broken case.
const std::string kNoGrains =
    "0," + kLine1 + "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
    "0,0,0,0,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n" + kHeadings;

// Older layout: three items a line, counts only.
const std::string kOlderFile =
    "2,\"Locality A\",\"S-1\"\r\n"
    "\"granite\",\"Miocene\",\"IRR-1\"\r\n"
    "350,6,100\r\n"
    "12.5,\"CN_5\",\"Apatite\"\r\n"
    "10,20,30\r\n"
    "0,5,.5\r\n";

// Builds a model whose settings hold three irradiation entries at indices 0 to 2, with Irr_Last
// set to 2. IRR-2 is listed twice, so a lookup that keeps the last match gives Nd 6500, not 6000,
// as CurrentLayoutFillsTheModel expects.
std::unique_ptr<Adatok1> withSettings() {
    auto a = std::make_unique<Adatok1>();
    Settings_Record& s = a->settings;
    s.Irr_Code[0] = "IRR-1";
    s.Irr_Nd[0] = 5000;
    s.Irr_Code[1] = "IRR-2";
    s.Irr_Nd[1] = 6000;
    s.Irr_Code[2] = "IRR-2";  // the last match wins
    s.Irr_Nd[2] = 6500;
    s.Irr_Last = 2;
    return a;
}

// Opens the given bytes as a data file on a fresh model. The bytes are written to a temporary
// file, Dlg_File_Name is pointed at it and OpenDataFile is called. Its result is kept in ok, and
// port records every message, caption and control state the open produced.
struct Loaded {
    TempDir dir;
    std::string path;
    // Each Loaded starts from the same settings, so irradiation lookups give the same Nd in every
    // test.
    std::unique_ptr<Adatok1> a = withSettings();
    MainRecordingPort port;
    bool ok = false;

    // The default name is why CurrentLayoutFillsTheModel expects Data_File_Name to be just
    // "sample.apa".
    Loaded(const std::string& bytes, const std::string& name = "sample.apa") {
        path = dir.file(name);
        writeBytes(path, bytes);
        a->files.Dlg_File_Name = path;
        // Dlg_File_Name is set before the open, and the file name is given again as the third
        // argument.
        ok = ADATOK1::OpenDataFile(*a, port, path);
    }
};

struct RoundTripCase {
    const char* name;
    std::string bytes;
};

class DataFileRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// The model loaded from a file must give back its exact bytes three ways: composed and converted
// to Windows-1252, saved through SaveDataFile, and reopened from the saved copy and composed
// again.
TEST_P(DataFileRoundTrip, OpenThenSaveGivesTheSameBytes) {
    Loaded l(GetParam().bytes);
    ASSERT_TRUE(l.ok);
    // The composed text is the program's UTF-8; the file holds it in Windows-1252.
    EXPECT_EQ(utf8ToWindows1252(composeDataFile(*l.a, false)), GetParam().bytes);
    const std::string out = l.dir.file("copy.apa");
    ASSERT_TRUE(ADATOK1::SaveDataFile(*l.a, l.port, out));
    EXPECT_EQ(readBytes(out), GetParam().bytes);

    // Written, read and written again.
    DataFileContent f;
    // The saved copy must also pass readsAsDataFile before it is reopened through OpenDataFile.
    ASSERT_TRUE(readsAsDataFile(readBytes(out), f));
    Loaded again(readBytes(out));
    ASSERT_TRUE(again.ok);
    EXPECT_EQ(utf8ToWindows1252(composeDataFile(*again.a, false)), GetParam().bytes);
}

// The test names come from the case's name field, so a failure shows which file broke.
INSTANTIATE_TEST_SUITE_P(Files, DataFileRoundTrip,
                         ::testing::Values(RoundTripCase{"zeta", kZetaFile},
                                           RoundTripCase{"activation", kActivationFile}),
                         [](const auto& c) { return std::string(c.param.name); });

// A sample without grains is still written as such (a save of the selected grains
// when every grain is rejected), but it does not open: a sample needs grains.
TEST(DataFileWrite, SampleWithoutGrains) {
    // A default model has zero grains. Its composed text is plain ASCII, so no Windows-1252
    // conversion is needed before comparing.
    auto a = std::make_unique<Adatok1>();
    EXPECT_EQ(composeDataFile(*a, false), kNoGrains);
    DataFileContent f;
    // The same bytes are refused on reading, because a count of 0 is not a sample.
    EXPECT_FALSE(readsAsDataFile(kNoGrains, f));
}

// Each file is opened twice, once bare and once behind the UTF-8 byte order mark. Both opens must
// agree on the grain count and on the composed text, and the marked one must raise no message.
TEST(DataFileRead, ByteOrderMarkIsSkipped) {
    const std::string bom = "\xEF\xBB\xBF";
    // The older layout is checked too, so the mark is skipped before the layout is decided.
    for (const std::string& bytes : {kZetaFile, kOlderFile, kActivationFile}) {
        Loaded plain(bytes);
        Loaded marked(bom + bytes);
        ASSERT_TRUE(marked.ok);
        EXPECT_TRUE(marked.port.messages.empty());
        EXPECT_EQ(marked.a->grains.N_Crystals, plain.a->grains.N_Crystals);
        EXPECT_EQ(composeDataFile(*marked.a, false), composeDataFile(*plain.a, false));
    }
}

// Blanks and TABs after a closing quote belong to no item.
TEST(DataFileRead, BlanksAfterAClosingQuoteAreSkipped) {
    std::string bytes = kZetaFile;
    // "\"E\"," is four characters, replaced by the same item with a blank, a TAB and a blank
    // before the comma. Composing gives back kZetaFile unchanged, so the blanks were dropped and
    // no item shifted.
    bytes.replace(bytes.find("\"E\","), 4, "\"E\" \t ,");
    // "\"Apatite\"," is ten characters, replaced with a TAB before the comma.
    bytes.replace(bytes.find("\"Apatite\","), 10, "\"Apatite\"\t,");
    Loaded l(bytes);
    ASSERT_TRUE(l.ok);
    EXPECT_EQ(utf8ToWindows1252(composeDataFile(*l.a, false)), kZetaFile);
}

// A calibration value may be left empty: it reads as 0 and the zeta stays empty.
TEST(DataFileRead, EmptyCalibrationValuesReadAsZero) {
    std::string bytes = kZetaFile;
    // Twenty-one characters, the four numbers and their commas, become an empty item, an empty
    // text, and two more empty items. Zeta, Zeta_Err, Grid_Area and Rho_D are therefore read from
    // nothing or from "".
    bytes.replace(bytes.find("350.5,6.2,100,12.345,"), 21, ",\"\",,,");
    Loaded l(bytes);
    ASSERT_TRUE(l.ok);
    const Calibration_Record& c = l.a->calibration;
    // Zeta keeps the empty state, yet still compares equal to 0. The other three are plain numbers
    // that read as 0.
    EXPECT_TRUE(c.Zeta.isEmpty());
    EXPECT_EQ(c.Zeta, 0);
    EXPECT_EQ(c.Zeta_Err, 0.0f);
    EXPECT_EQ(c.Grid_Area, 0);
    EXPECT_EQ(c.Rho_D, 0);
    // The grain rows after the blanked calibration line are still all read.
    EXPECT_EQ(l.a->grains.N_Crystals, 3);
}

TEST(DataFileRead, CurrentLayoutFillsTheModel) {
    Loaded l(kZetaFile);
    ASSERT_TRUE(l.ok);
    const Adatok1& a = *l.a;
    // Texts are stored as UTF-8. The Windows-1252 byte becomes two bytes, and the comma inside the
    // quotes stays part of the locality.
    EXPECT_EQ(a.header.Locality, "B\xC3\xBCkk, quarry 2");  // ü decoded from the byte 0xFC
    EXPECT_EQ(a.header.Sample_Code, "AB-12");
    EXPECT_EQ(a.header.Petrography, "granite");
    EXPECT_EQ(a.header.Stratigraphy, "Miocene");
    EXPECT_EQ(a.header.Sample_Irr_Code, "IRR-2");
    EXPECT_EQ(a.header.Observer, "J. Smith");
    EXPECT_EQ(a.header.Count_Date, "12 Mar. 24");
    EXPECT_EQ(a.header.Microscope, "Zeiss");
    EXPECT_EQ(a.calibration.Zeta, 350.5);
    EXPECT_EQ(a.calibration.Zeta_Err, 6.2f);
    EXPECT_EQ(a.calibration.Grid_Area, 100);
    EXPECT_EQ(a.calibration.Rho_D, 12.345);
    EXPECT_EQ(a.calibration.Glass_Name, "CN_5");
    EXPECT_EQ(a.calibration.Mineral_Name, "Apatite");
    // The indices 1 and 3 are what the shown names Apatite and CN_5 give. The settings tests index
    // Zeta_Tab with the same two numbers.
    EXPECT_EQ(a.calibration.Mineral_Index, 1);
    EXPECT_EQ(a.calibration.Glass_Index, 3);
    // IRR-2 matches settings entries 1 and 2, and the later one gives 6500.
    EXPECT_EQ(a.calibration.Nd, 6500);

    const Grain_Record& g = a.grains;
    EXPECT_EQ(g.N_Crystals, 3);
    EXPECT_EQ(g.N_Accepted, 3);
    // Grains are numbered from 1. Index 1 is the first row after the headings.
    EXPECT_EQ(g.Gr_Ns[1], 12);
    EXPECT_EQ(g.Gr_Ni[1], 34);
    EXPECT_EQ(g.Gr_Area[1], 25.0f);
    // The optional columns hold Values, so a number stays a number and "n.a." or "12a" stays a
    // text.
    EXPECT_EQ(g.Gr_Cl[1], Value(0.45));
    EXPECT_EQ(g.Gr_Goodness[1], Value(3.0));
    EXPECT_EQ(g.Gr_Comment[1], Value("fine, euhedral"));
    // The zero-track grain's Ns is stored as 1E-07, not 0. Its empty Cl stays empty, while its
    // empty quoted Shape becomes an empty text.
    EXPECT_EQ(g.Gr_Ns[2], 1E-07);
    EXPECT_TRUE(g.Gr_Cl[2].isEmpty());
    EXPECT_EQ(g.Gr_Shape[2], Value(""));
    EXPECT_EQ(g.Gr_Cl[3], Value("n.a."));
    EXPECT_EQ(g.Gr_F[3], Value(0.5));
    EXPECT_EQ(g.Gr_Goodness[3], Value("12a"));
    // The expected labels follow 1 + grain/1000 while Comp_File_Count is 1. For example, grain 3
    // gives 1.003.
    EXPECT_EQ(g.Gr_Label[1], 1.001);
    EXPECT_EQ(g.Gr_Label[2], 1.002);
    EXPECT_EQ(g.Gr_Label[3], 1.003);
    EXPECT_EQ(a.composite.Comp_File_Count, 1);
    EXPECT_EQ(a.flags.Data_State, 2);
    EXPECT_EQ(a.files.Data_File_Name, "sample.apa");
    EXPECT_TRUE(l.port.messages.empty());
    // The main window caption is "SARVEL : " and the full path. FileAlreadyShownIsNotReadAgain
    // relies on this caption.
    EXPECT_EQ(l.port.caption("frmMain"), "SARVEL : " + l.path);
    EXPECT_TRUE(l.port.isEnabled("frmZeta.cmdActual"));
}

// N_Zero_Ns is preset to 5, and each open counts again from nothing. Both files hold one
// zero-track grain, so each read gives 1, not 6 or 2.
TEST(DataFileRead, ZeroTrackCountStartsAgainWithEachRead) {
    TempDir dir;
    auto a = withSettings();
    a->grains.N_Zero_Ns = 5;
    MainRecordingPort port;
    const std::string path = dir.file("z.apa");
    writeBytes(path, kZetaFile);
    ASSERT_TRUE(ADATOK1::OpenDataFile(*a, port, path));
    EXPECT_EQ(a->grains.N_Zero_Ns, 1);
    writeBytes(dir.file("o.apa"), kOlderFile);
    ASSERT_TRUE(ADATOK1::OpenDataFile(*a, port, dir.file("o.apa")));
    EXPECT_EQ(a->grains.N_Zero_Ns, 1);
}

// In this file the first two calibration items, 0.85 and 0.02, fill both Zeta/Zeta_Err and
// Fluence/Fluence_Err.
TEST(DataFileRead, ActivationFileFillsZetaAndFluence) {
    Loaded l(kActivationFile);
    ASSERT_TRUE(l.ok);
    const Calibration_Record& c = l.a->calibration;
    EXPECT_EQ(c.Zeta, 0.85);
    EXPECT_EQ(c.Zeta_Err, 0.02f);
    EXPECT_EQ(c.Fluence, 0.85);
    EXPECT_EQ(c.Fluence_Err, 0.02);
    EXPECT_EQ(c.Glass_Index, 7);
    EXPECT_EQ(c.Mineral_Index, 2);
    // No irradiation check for the activation method.
    EXPECT_TRUE(l.port.messages.empty());
    // Export item 4 is disabled for this file, while LoadedSampleMenus shows it enabled for the
    // zeta file.
    EXPECT_FALSE(l.port.isEnabled("mnuExportItem(4)"));
    EXPECT_TRUE(l.port.isEnabled("mnuExportItem(5)"));
}

// Fields the older layout has no place for are preset, and must survive the read untouched. Only
// the nine header and calibration items and the grain counts and areas are taken from the file.
TEST(DataFileRead, OlderLayoutLeavesTheCurrentLayoutsFieldsAlone) {
    TempDir dir;
    auto a = withSettings();
    a->header.Observer = "kept observer";
    a->header.Microscope = "kept microscope";
    a->grains.Gr_Cl[1] = Value("kept");
    a->grains.Gr_Comment[2] = Value(7.0);
    MainRecordingPort port;
    const std::string path = dir.file("old.apa");
    writeBytes(path, kOlderFile);
    a->files.Dlg_File_Name = path;
    ASSERT_TRUE(ADATOK1::OpenDataFile(*a, port, path));
    EXPECT_EQ(a->grains.N_Crystals, 2);
    EXPECT_EQ(a->header.Locality, "Locality A");
    EXPECT_EQ(a->header.Sample_Code, "S-1");
    EXPECT_EQ(a->header.Petrography, "granite");
    EXPECT_EQ(a->header.Stratigraphy, "Miocene");
    EXPECT_EQ(a->header.Sample_Irr_Code, "IRR-1");
    EXPECT_EQ(a->header.Observer, "kept observer");
    EXPECT_EQ(a->header.Microscope, "kept microscope");
    EXPECT_EQ(a->calibration.Zeta, 350);
    EXPECT_EQ(a->calibration.Zeta_Err, 6.0f);
    EXPECT_EQ(a->calibration.Grid_Area, 100);
    EXPECT_EQ(a->calibration.Rho_D, 12.5);
    // IRR-1 has only one settings entry, so Nd is 5000.
    EXPECT_EQ(a->calibration.Nd, 5000);
    // The zero Ns in the older layout is stored as 1E-07 too.
    EXPECT_EQ(a->grains.Gr_Ns[2], 1E-07);
    EXPECT_EQ(a->grains.Gr_Area[2], 0.5f);  // ".5" is a number
    EXPECT_EQ(a->grains.Gr_Cl[1], Value("kept"));
    EXPECT_EQ(a->grains.Gr_Comment[2], Value(7.0));
    EXPECT_TRUE(port.messages.empty());

    // Saved, it is in the current layout; the number below 1 gets its leading zero.
    const std::string expected =
        "2," + kLine1 +
        "\"Locality A\",\"S-1\",\"granite\",\"Miocene\",\"IRR-1\",\"kept observer\",\"\",\"kept microscope\","
        "\"\",\"\",\"\",\"\"\r\n"
        "350,6,100,12.5,\"CN_5\",\"Apatite\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n" +
        kHeadings +
        "10,20,30,\"kept\",,,,,,,,\r\n"
        "0,5,0.5,,,,,,,,,7\r\n";
    // The kept header texts and grain values come out in their columns. Count_Date was never set
    // and is written as an empty text. The kept 7.0 is written as 7.
    EXPECT_EQ(composeDataFile(*a, false), expected);
}

// Each parameter is a line end that replaces every CRLF in the files before the open.
class DataFileLineEnds : public ::testing::TestWithParam<const char*> {};

TEST_P(DataFileLineEnds, BothLayoutsReadTheSame) {
    for (const std::string& bytes : {kZetaFile, kOlderFile}) {
        Loaded crlf(bytes);
        // withLineEnds comes from the test support and builds the same file with the given line
        // end. The composed result must match the CRLF original's.
        Loaded other(withLineEnds(bytes, GetParam()));
        ASSERT_TRUE(crlf.ok);
        ASSERT_TRUE(other.ok);
        EXPECT_EQ(composeDataFile(*other.a, false), composeDataFile(*crlf.a, false));
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, DataFileLineEnds, ::testing::Values("\n", "\r"));

TEST(DataFileRead, LayoutIsToldByItemsTwoAndThreeAlone) {
    // A line end in place of a comma changes nothing: items run on across lines.
    std::string odd = kZetaFile;
    // Eight characters, the item and its comma, become the item and a CRLF. The header item after
    // it must still land in Petrography.
    odd.replace(odd.find("\"AB-12\","), 8, "\"AB-12\"\r\n");
    // Grain 1's first three items are now split by LF and CR. They must still read as Ns 12, Ni 34
    // and Area 25.
    odd.replace(odd.find("12,34,25,"), 9, "12\n34\r25,");
    Loaded l(odd);
    ASSERT_TRUE(l.ok);
    EXPECT_EQ(utf8ToWindows1252(composeDataFile(*l.a, false)), kZetaFile);

    // A version text in the wrong place is the older layout.
    Loaded older("1,\"3.3 SV version\",\"\"\r\n\"p\",\"s\",\"IRR-1\"\r\n1,2,3\r\n4,\"CN_1\",\"Zircon\"\r\n5,6,7\r\n");
    ASSERT_TRUE(older.ok);
    EXPECT_EQ(older.a->header.Locality, "3.3 SV version");
    EXPECT_EQ(older.a->grains.Gr_Area[1], 7.0f);
}

// The main caption already shows this path, so the open returns false without reading. The preset
// count of 9 stays, and no message or control change is recorded.
TEST(DataFileRead, FileAlreadyShownIsNotReadAgain) {
    TempDir dir;
    auto a = withSettings();
    MainRecordingPort port;
    const std::string path = dir.file("s.apa");
    writeBytes(path, kZetaFile);
    port.captions["frmMain"] = "SARVEL : " + path;
    a->grains.N_Crystals = 9;
    EXPECT_FALSE(ADATOK1::OpenDataFile(*a, port, path));
    EXPECT_EQ(a->grains.N_Crystals, 9);
    EXPECT_TRUE(port.messages.empty());
    EXPECT_TRUE(port.enabled.empty());
}

TEST(DataFileRead, LoadedSampleMenus) {
    Loaded l(kZetaFile);
    ASSERT_TRUE(l.ok);
    // There are 29 controls, each with the state a loaded zeta sample must leave. The size check
    // after the loop also forbids any other control being touched.
    const std::vector<std::pair<std::string, bool>> expected = {
        {"mnuFileItem(0)", false},   {"mnuFileItem(1)", false},   {"mnuFileItem(5)", false},
        {"mnuFileItem(12)", false},  {"mnuFileItem(2)", true},    {"mnuFileItem(3)", true},
        {"mnuFileItem(6)", true},    {"mnuFileItem(8)", true},    {"mnuFileItem(10)", true},
        {"mnuImportItem(0)", false}, {"mnuCompareItem(0)", true}, {"mnuCompareItem(3)", true},
        {"mnuCompareItem(1)", false}, {"mnuCompareItem(4)", false}, {"mnuInput", true},
        {"mnuCopyNum", true},        {"mnuCopyNumHEAD", true},    {"mnuCopySel", true},
        {"mnuCopySelHEAD", true},    {"mnuReject", true},         {"mnuPlotItem(0)", true},
        {"mnuPlotItem(1)", true},    {"mnuPlotItem(2)", true},    {"mnuPlotItem(5)", true},
        {"mnuPlotItem(6)", true},    {"mnuCalcItem(4)", true},    {"mnuExportItem(4)", true},
        {"mnuExportItem(5)", true},  {"frmZeta.cmdActual", true}};
    // count() is asserted first, because at() would throw for a control that was never set.
    for (const auto& [control, on] : expected) {
        ASSERT_EQ(l.port.enabled.count(control), 1u) << control;
        EXPECT_EQ(l.port.enabled.at(control), on) << control;
    }
    EXPECT_EQ(l.port.enabled.size(), expected.size());
    // The X-Y plot is offered the grain parameters the file holds.
    EXPECT_EQ(std::count(l.port.calls.begin(), l.port.calls.end(), "SetXYParamChoices"), 1);
}

TEST(DataFileRead, UnknownIrradiationIsReportedAndNdKept) {
    std::string bytes = kZetaFile;
    // The seven characters "\"IRR-2\"" are replaced by a code the settings do not hold. Nd keeps
    // the preset 123 instead of a looked-up value.
    bytes.replace(bytes.find("\"IRR-2\""), 7, "\"IRR-9\"");
    TempDir dir;
    auto a = withSettings();
    a->calibration.Nd = 123;
    MainRecordingPort port;
    const std::string path = dir.file("u.apa");
    writeBytes(path, bytes);
    ASSERT_TRUE(ADATOK1::OpenDataFile(*a, port, path));
    EXPECT_EQ(a->calibration.Nd, 123);
    ASSERT_EQ(port.messages.size(), 1u);
    // The message is compared whole: text with CR pairs, the title, the icon, the buttons and the
    // last field, 1.
    const MessageRequest expected{
        "The opened data file contains an irradiation code: IRR-9.\r\r"
        "This irradiation code does not exist in the list of the setting file.\r\r"
        "1) Close the data file (it is loaded, but 'invisible').\r\r"
        "2) Go to Settings menu 'ND values of Irradiations'.\r\r"
        "3) Type the irradiation code, ND and save the setting file.\r\r"
        "4) Open the data file again.\r\r",
        std::string("SARVEL"), MsgIcon::Exclamation, MsgButtons::OK, 1};
    EXPECT_EQ(port.messages[0], expected);
    // The warning does not stop the load, so the state and caption match a normal open.
    EXPECT_EQ(a->flags.Data_State, 2);  // loaded all the same
    EXPECT_EQ(port.caption("frmMain"), "SARVEL : " + path);
}

TEST(DataFileRead, OwnGlassNameBecomesTheSpecialGlass) {
    std::string bytes = kZetaFile;
    // A glass name other than those the reader knows gives Glass_Index 4, and the name itself is
    // kept in Special_Glass.
    bytes.replace(bytes.find("\"CN_5\""), 6, "\"IRMM_540R\"");
    Loaded l(bytes);
    ASSERT_TRUE(l.ok);
    EXPECT_EQ(l.a->calibration.Glass_Index, 4);
    EXPECT_EQ(l.a->calibration.Special_Glass, "IRMM_540R");
}

// One case per row: zetaFrom goes to Settings.Zeta_From, tableZeta is written into the settings
// table for the mineral and column 3, and the expected fields say which zeta and error the open
// keeps and whether a message is raised.
struct SettingsZetaCase {
    const char* name;
    int zetaFrom;
    const char* mineral;
    double tableZeta;
    double expectedZeta;
    float expectedErr;
    bool message;
};

class DataFileSettingsZeta : public ::testing::TestWithParam<SettingsZetaCase> {};

TEST_P(DataFileSettingsZeta, TakesTheTableOrSaysWhy) {
    const SettingsZetaCase& p = GetParam();
    std::string bytes = kZetaFile;
    // The nine characters "\"Apatite\"" are replaced with the case's mineral, so the table row
    // read is that mineral's.
    bytes.replace(bytes.find("\"Apatite\""), 9, "\"" + std::string(p.mineral) + "\"");
    TempDir dir;
    auto a = withSettings();
    a->settings.Zeta_From = p.zetaFrom;
    // mineralIndexFor gives the row that the reader uses for this mineral name. Column 3 is the
    // Glass_Index that CN_5 gets.
    const short mineral = mineralIndexFor(p.mineral);
    a->settings.Zeta_Tab[mineral][3] = p.tableZeta;
    // An error of 4.5 in the table tells a table zeta apart from the file's 6.2.
    a->settings.Zeta_Err_Tab[mineral][3] = 4.5;
    MainRecordingPort port;
    const std::string path = dir.file("z.apa");
    writeBytes(path, bytes);
    ASSERT_TRUE(ADATOK1::OpenDataFile(*a, port, path));
    EXPECT_EQ(a->calibration.Zeta, p.expectedZeta);
    EXPECT_EQ(a->calibration.Zeta_Err, p.expectedErr);
    if (p.message) {
        ASSERT_EQ(port.messages.size(), 1u);
        // This box has no title, shown by std::nullopt. The mineral name is put between the fixed
        // text and "    CN_5".
        const MessageRequest expected{
            "The actual default is to calculate the age with the zeta of the SETTING file. However, there is "
            "no zeta in the SETTING file for the mineral / glass pair of: \r\r" +
                std::string(p.mineral) + "    CN_5\r\rThe age will be calculated with the zeta of the DATA file.",
            std::nullopt, MsgIcon::Exclamation, MsgButtons::OK, 1};
        EXPECT_EQ(port.messages[0], expected);
        // When the table has no zeta, lblData(17) gets its font style reset to (false, false).
        // Without a message the label is never touched.
        EXPECT_EQ(port.fontStyles.at("lblData(17)"), std::make_pair(false, false));
    } else {
        EXPECT_TRUE(port.messages.empty());
        EXPECT_EQ(port.fontStyles.count("lblData(17)"), 0u);
    }
}

// The cases show that with Zeta_From 1 a table zeta of 340.5 is taken with error 4.5. A zeta of 0
// in the mineral's row falls back to the file's 350.5 and 6.2 with a message. A table zeta of -1
// falls back with no message. Zeta_From 0 keeps the file's zeta even when the table has one.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataFileSettingsZeta,
    ::testing::Values(SettingsZetaCase{"table_zeta_taken", 1, "Apatite", 340.5, 340.5, 4.5f, false},
                      SettingsZetaCase{"no_table_zeta", 1, "Apatite", 0, 350.5, 6.2f, true},
                      SettingsZetaCase{"other_mineral_has_none", 1, "Monazite", 0, 350.5, 6.2f, true},
                      SettingsZetaCase{"negative_table_zeta_ignored", 1, "Apatite", -1, 350.5, 6.2f, false},
                      SettingsZetaCase{"data_file_zeta_chosen", 0, "Apatite", 340.5, 350.5, 6.2f, false}),
    [](const auto& c) { return std::string(c.param.name); });

// An empty cell of the settings' zeta table counts as no zeta.
TEST(DataFileRead, EmptySettingsZetaCellIsNoZeta) {
    TempDir dir;
    auto a = withSettings();
    a->settings.Zeta_From = 1;
    // Row 1 and column 3 are the Apatite and CN_5 indices from CurrentLayoutFillsTheModel. The
    // cell holds the empty state rather than a number.
    a->settings.Zeta_Tab[1][3] = NumberOrEmpty{};
    a->settings.Zeta_Err_Tab[1][3] = 4.5;
    MainRecordingPort port;
    const std::string path = dir.file("z.apa");
    writeBytes(path, kZetaFile);
    ASSERT_TRUE(ADATOK1::OpenDataFile(*a, port, path));
    EXPECT_EQ(a->calibration.Zeta, 350.5);
    EXPECT_EQ(a->calibration.Zeta_Err, 6.2f);
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_NE(port.messages[0].text.find("no zeta in the SETTING file"), std::string::npos);
}

TEST(DataFileRead, ThreeHundredGrainsFillEverySlot) {
    // The count is 300, the largest that opens; count_301 is refused. Each grain row i has Ns i,
    // Ni 7 and area 2.
    std::string bytes = "300," + kLine1 + "\"\",\"\",\"\",\"\",\"IRR-1\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
                        "300,5,100,10,\"CN_5\",\"Apatite\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n" + kHeadings;
    for (int i = 1; i <= 300; ++i) bytes += std::to_string(i) + ",7,2,,,,,,,,,\r\n";
    Loaded l(bytes);
    ASSERT_TRUE(l.ok);
    EXPECT_EQ(l.a->grains.N_Crystals, 300);
    EXPECT_EQ(l.a->grains.Gr_Ns[300], 300);
    // From the label rule 1 + grain/1000, grain 300 gives 1 + 300/1000 = 1.3.
    EXPECT_EQ(l.a->grains.Gr_Label[300], 1.3);
    // Every row is ASCII and already in the composed form, so the text is compared without
    // conversion.
    EXPECT_EQ(composeDataFile(*l.a, false), bytes);
}

struct BrokenCase {
    const char* name;
    std::string bytes;
};

// Replaces only the leading "3" of kZetaFile, keeping the rest. withCount("4") asks for one more
// grain than the three rows hold.
std::string withCount(const std::string& count) { return count + kZetaFile.substr(1); }

class DataFileBroken : public ::testing::TestWithParam<BrokenCase> {};

// Preset values in the grains, header and zero-track count must all survive a failed open. Exactly
// the load error box for the path must be raised, Data_State must stay 0, and no control or
// caption may be set.
TEST_P(DataFileBroken, ShowsTheLoadErrorAndChangesNothing) {
    TempDir dir;
    auto a = withSettings();
    a->grains.N_Crystals = 7;
    a->grains.N_Zero_Ns = 2;
    a->header.Locality = "before";
    a->grains.Gr_Ns[1] = 99;
    MainRecordingPort port;
    const std::string path = dir.file("broken.apa");
    writeBytes(path, GetParam().bytes);
    a->files.Dlg_File_Name = path;
    EXPECT_FALSE(ADATOK1::OpenDataFile(*a, port, path));
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0], loadErrorBox(path));
    EXPECT_EQ(a->grains.N_Crystals, 7);
    EXPECT_EQ(a->grains.N_Zero_Ns, 2);
    EXPECT_EQ(a->header.Locality, "before");
    EXPECT_EQ(a->grains.Gr_Ns[1], 99);
    EXPECT_EQ(a->flags.Data_State, 0);
    EXPECT_TRUE(port.enabled.empty());
    EXPECT_TRUE(port.captions.empty());
}

// The same idea for kOlderFile, whose first character is its count of 2. A count of "3" leaves one
// grain row missing.
std::string olderWithCount(const std::string& count) { return count + kOlderFile.substr(1); }

// If the pattern is absent, a test failure is recorded and the string is returned unchanged.
std::string replacedOnce(std::string s, const std::string& from, const std::string& to) {
    const auto at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
}

// Each case breaks kZetaFile or kOlderFile in one place. The substr cuts replace an exact number
// of characters: "12,34,25" is 8, "350.5,6.2" is 9, "0.45,1.2" is 8, "euhedral\"" is 9 and
// "105,210" is 7.
INSTANTIATE_TEST_SUITE_P(
    Files, DataFileBroken,
    ::testing::Values(
        BrokenCase{"empty", ""}, BrokenCase{"two_items", "3,\"\"\r\n"},
        BrokenCase{"count_301", withCount("301")}, BrokenCase{"count_negative", withCount("-1")},
        BrokenCase{"count_not_whole", withCount("2.5")}, BrokenCase{"count_beyond_double", withCount("1E999")},
        BrokenCase{"older_count_301", olderWithCount("301")},
        BrokenCase{"older_count_negative", olderWithCount("-2")},
        BrokenCase{"too_few_grains", withCount("4")},
        BrokenCase{"header_only", kZetaFile.substr(0, kZetaFile.find("\"Ns\""))},
        BrokenCase{"older_header_cut", kOlderFile.substr(0, kOlderFile.find("12.5"))},
        BrokenCase{"older_too_few_grains", olderWithCount("3")},
        BrokenCase{"area_beyond_float",
                   kZetaFile.substr(0, kZetaFile.find("12,34,25")) + "12,34,1E39" +
                       kZetaFile.substr(kZetaFile.find("12,34,25") + 8)},
        BrokenCase{"zeta_error_beyond_float",
                   kZetaFile.substr(0, kZetaFile.find("350.5,6.2")) + "350.5,-4E38" +
                       kZetaFile.substr(kZetaFile.find("350.5,6.2") + 9)},
        BrokenCase{"optional_beyond_double",
                   kZetaFile.substr(0, kZetaFile.find("0.45,1.2")) + "1E999,1.2" +
                       kZetaFile.substr(kZetaFile.find("0.45,1.2") + 8)},
        BrokenCase{"unclosed_quote_takes_the_rest",
                   kZetaFile.substr(0, kZetaFile.find("euhedral\"")) + "euhedral" +
                       kZetaFile.substr(kZetaFile.find("euhedral\"") + 9)},
        BrokenCase{"ns_beyond_double",
                   kZetaFile.substr(0, kZetaFile.find("105,210")) + "1E400,210" +
                       kZetaFile.substr(kZetaFile.find("105,210") + 7)},
        // A count that is not a number would open as an empty sample.
        BrokenCase{"count_text", withCount("abc")}, BrokenCase{"count_digits_then_text", withCount("6abc")},
        BrokenCase{"count_empty", withCount("")}, BrokenCase{"count_empty_text", withCount("\"\"")},
        BrokenCase{"count_nul", withCount(std::string(1, '\0'))},
        BrokenCase{"count_after_nul", std::string(1, '\0') + kZetaFile},
        BrokenCase{"count_zero", kNoGrains},
        BrokenCase{"count_zero_with_grains", withCount("0")},
        BrokenCase{"older_count_text", olderWithCount("abc")},
        BrokenCase{"older_count_zero", olderWithCount("0")},
        BrokenCase{"ns_text", replacedOnce(kZetaFile, "105,210", "abc,210")},
        BrokenCase{"ni_digits_then_text", replacedOnce(kZetaFile, "12,34,25", "12,34x,25")},
        BrokenCase{"area_empty", replacedOnce(kZetaFile, "12,34,25", "12,34,")},
        BrokenCase{"ns_empty_text", replacedOnce(kZetaFile, "105,210", "\"\",210")},
        BrokenCase{"older_ni_text", replacedOnce(kOlderFile, "10,20,30", "10,x,30")},
        BrokenCase{"zeta_text", replacedOnce(kZetaFile, "350.5,6.2", "\"n.a.\",6.2")},
        BrokenCase{"rhod_digits_then_text", replacedOnce(kZetaFile, "12.345,", "12.345a,")},
        BrokenCase{"older_zeta_text", replacedOnce(kOlderFile, "350,6", "zeta,6")},
        // A character after a closing quote would shift every later value.
        BrokenCase{"text_after_quote_in_a_grain", replacedOnce(kZetaFile, "\"E\",", "\"E\"x,")},
        BrokenCase{"text_after_quote_in_the_header", replacedOnce(kZetaFile, "\"AB-12\",", "\"AB-12\" 7,")},
        BrokenCase{"text_after_quote_at_a_line_end",
                   replacedOnce(kZetaFile, "\"Zeiss\",\"\",\"\",\"\",\"\"\r\n", "\"Zeiss\",\"\",\"\",\"\",\"\"x\r\n")},
        BrokenCase{"older_text_after_quote", replacedOnce(kOlderFile, "\"Miocene\",", "\"Miocene\"\",")},
        // Counts, areas and calibration values are never negative.
        BrokenCase{"ns_negative", replacedOnce(kZetaFile, "105,210", "-105,210")},
        BrokenCase{"ni_negative", replacedOnce(kZetaFile, "12,34,25", "12,-34,25")},
        BrokenCase{"area_negative", replacedOnce(kZetaFile, "0,20,16.5", "0,20,-16.5")},
        BrokenCase{"zeta_negative", replacedOnce(kZetaFile, "350.5,6.2", "-350.5,6.2")},
        BrokenCase{"zeta_error_negative", replacedOnce(kZetaFile, "350.5,6.2", "350.5,-6.2")},
        BrokenCase{"grid_area_negative", replacedOnce(kZetaFile, "6.2,100,", "6.2,-100,")},
        BrokenCase{"rhod_negative", replacedOnce(kZetaFile, "12.345,", "-12.345,")},
        BrokenCase{"older_ni_negative", replacedOnce(kOlderFile, "10,20,30", "10,-20,30")},
        BrokenCase{"older_area_negative", replacedOnce(kOlderFile, "0,5,.5", "0,5,-.5")},
        BrokenCase{"older_rhod_negative", replacedOnce(kOlderFile, "12.5,", "-12.5,")}),
    [](const auto& c) { return std::string(c.param.name); });

// The open is tried on a path where no file exists and on the temporary folder itself. Each must
// give the same load error box as a broken file and leave Data_State at 0.
TEST(DataFileRead, MissingFileAndFolderAreLoadErrors) {
    TempDir dir;
    for (const std::string& path : {dir.file("none.apa"), dir.path().string()}) {
        auto a = withSettings();
        MainRecordingPort port;
        EXPECT_FALSE(ADATOK1::OpenDataFile(*a, port, path));
        ASSERT_EQ(port.messages.size(), 1u);
        EXPECT_EQ(port.messages[0], loadErrorBox(path));
        EXPECT_EQ(a->flags.Data_State, 0);
    }
}

}  // namespace
}  // namespace ft
