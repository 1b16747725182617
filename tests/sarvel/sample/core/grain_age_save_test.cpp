// Writing grain-age files: number forms, labels, the forms by data state, the refusal
// before the composite exists, the overwrite question and failed saves.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "sarvel/sample/core/grain_age_file.h"
#include "sarvel/sample/core/grain_age_format.h"
#include "tests/sarvel/main_window/core/main_window_names.h"
#include "file_test_support.h"
#include "tests/support/sample_builder.h"

namespace ft {
namespace {

using namespace testing_files;

const std::string kHeadings18 =
    "\"Cryst\",\"Ns\",\"Ni\",\"Area\",\"RhoS (e5)\",\"RhoI (e5)\",\"Age (Ma)\",\"+- 1s\",\"U (ppm)\",\"Cl(wt%)\","
    "\"F(wt%)\",\"Dpar\",\"Length\",\"Shape\",\"Colour\",\"Zoning\",\"Goodness\",\"Comment\"\r\n";

// Builds a sample with a single grain whose Ns, Ni and area are 10, 20 and 4, as the expected rows
// below show. The ages stay 0 unless a test sets them.
std::unique_ptr<Adatok1> oneGrain() {
    return testing_support::SampleBuilder()
        .header({"Loc", "S-1", "Petro", "Strat", "IRR-1", "Obs", "Date", "Mic"})
        .mineral("Apatite")
        .glass("CN_5")
        .zeta(350, 6.5f)
        .rhoD(10, 5000)
        .gridArea(100)
        .grain(10, 20, 4)
        .dataState(dataState::kSample)
        .build();
}

// Returns grain row number row, counting from 1. The loop skips the four header rows and the
// heading row, so row 1 passes 5 line ends and starts at the sixth line.
std::string rowOf(const std::string& bytes, int row) {
    std::size_t at = 0;
    for (int i = 0; i < 4 + row; ++i) at = bytes.find("\r\n", at) + 2;
    return bytes.substr(at, bytes.find("\r\n", at) - at);
}

struct NumberCase {
    const char* name;
    double ns, ni;
    float area;
    double rhoS, rhoI, age, ageErr, u;
    const char* row;
};

class GrainAgeNumbers : public ::testing::TestWithParam<NumberCase> {};

// Each grain row is the computed label 1.001, then the eight numbers in their forms, then nine
// empty optional fields.
TEST_P(GrainAgeNumbers, CountsTruncatedDensitiesThreeDecimalsAgesTwo) {
    const NumberCase& p = GetParam();
    auto a = oneGrain();
    Grain_Record& g = a->grains;
    g.Gr_Ns[1] = p.ns;
    g.Gr_Ni[1] = p.ni;
    g.Gr_Area[1] = p.area;
    g.Gr_RhoS[1] = p.rhoS;
    g.Gr_RhoI[1] = p.rhoI;
    g.Gr_Age[1] = p.age;
    g.Gr_Age_Err[1] = p.ageErr;
    g.Gr_U[1] = p.u;
    EXPECT_EQ(rowOf(composeGrainAgeFile(*a).value(), 1), std::string("1.001,") + p.row + ",,,,,,,,,");
}

// Ns and Ni are cut, not rounded, so 12.7 gives 12. Densities keep three decimals, and ages,
// errors and U keep two. Halves go away from zero on either sign, even 2.675, whose double lies
// just below the half. A negative value that rounds to zero prints as 0, and 1E-07 prints as 0.
INSTANTIATE_TEST_SUITE_P(
    Rows, GrainAgeNumbers,
    ::testing::Values(
        NumberCase{"plain", 10, 20, 4, 2.5, 5, 85.4, 12.25, 30.5, "10,20,4,2.5,5,85.4,12.25,30.5"},
        NumberCase{"trailing_zeros_vanish", 10, 20, 4, 2.5004, 5.0001, 85.40001, 12.2549, 30.499,
                   "10,20,4,2.5,5,85.4,12.25,30.5"},
        NumberCase{"halves_away_from_zero", 10, 20, 4, 1.2345, 0.0005, 2.675, 0.125, 0.005,
                   "10,20,4,1.235,0.001,2.68,0.13,0.01"},
        NumberCase{"negative_halves", 10, 20, 4, -1.2345, -0.0004, -2.675, -0.125, -0.004,
                   "10,20,4,-1.235,0,-2.68,-0.13,0"},
        NumberCase{"zero_track_grain", 1E-07, 33.5, 2.5f, 4E-08, 13.4, 3.14159, 0.001, 1234.5678,
                   "0,33.5,2.5,0,13.4,3.14,0,1234.57"},
        NumberCase{"ns_truncated", 12.7, 20, 0.1f, 0.0, 0, 0, 0, 0, "12,20,0.1,0,0,0,0,0"},
        NumberCase{"large_values", 5000, 12000, 250.75f, 1999.9996, 123456.7894, 4567.894, 99.995, 100000,
                   "5000,12000,250.75,2000,123456.789,4567.89,100,100000"}),
    [](const auto& c) { return std::string(c.param.name); });

// A double quote in a text becomes a single quote, and a line break in a comment becomes a space.
// An optional value set to an empty text is written as two quotes, while unset ones stay bare. A
// number such as Cl 0.5 goes unquoted.
TEST(GrainAgeSave, ZetaSampleHeaderAndOptionalParameters) {
    auto a = oneGrain();
    a->header.Locality = "Loc, with \"quotes\"";
    a->grains.Gr_Cl[1] = Value(0.5);
    a->grains.Gr_Shape[1] = Value("E");
    a->grains.Gr_Comment[1] = Value("two\r\nlines");
    a->grains.Gr_Goodness[1] = Value("");
    a->grains.Gr_RhoS[1] = 2.5;
    a->grains.Gr_RhoI[1] = 5;
    EXPECT_EQ(composeGrainAgeFile(*a).value(),
              "1,\"\",\"3.3 SV version\",\"Loc, with 'quotes'\",\"S-1\",\"Strat\",\"Petro\"\r\n"
              "\"Zeta:\",350,\"Zeta err.:\",6.5,\"Apatite\",\"Obs\",\"Date\",\"Mic\"\r\n"
              "\"Irrad.:\",\"IRR-1\",\"RhoD:\",10,\"CN_5\"\r\n"
              "\"Grid Size:\",100,\"Nd:\",5000\r\n" +
                  kHeadings18 + "1.001,10,20,4,2.5,5,0,0,0,0.5,,,,\"E\",,,\"\",\"two lines\"\r\n");
}

// Glass_Index 7 with the glass named Activation switches the three calibration rows to fluence,
// Lambda F and its error. Only the text between the first row and the headings is compared.
TEST(GrainAgeSave, ActivationSampleWritesFluenceAndLambda) {
    auto a = oneGrain();
    Calibration_Record& c = a->calibration;
    c.Glass_Name = "Activation";
    c.Glass_Index = 7;
    c.Fluence = 0.85;
    c.Fluence_Err = 0.013;
    c.Lambda_F = 8.46;
    c.Lambda_F_Err = 0.06;
    const std::string bytes = composeGrainAgeFile(*a).value();
    EXPECT_EQ(bytes.substr(bytes.find("\r\n") + 2, bytes.find(kHeadings18) - bytes.find("\r\n") - 2),
              "\"Fluence:\",0.85,\"Fluence err.:\",0.013,\"Apatite\",\"Obs\",\"Date\",\"Mic\"\r\n"
              "\"Irrad.:\",\"IRR-1\",\"Lambda F:\",8.46,\"Activation\"\r\n"
              "\"Grid Size:\",100,\"Lambda err.\",0.06\r\n");
}

// For a sample the label is computed from the grain's position, with trailing zeros dropped: grain
// 10 gives 1.01, grain 100 gives 1.1 and grain 300 gives 1.3. The stored labels of 7 never show,
// the first field is the count 300, and Data_State 3 is written as a sample.
TEST(GrainAgeSave, SampleLabelsRunOverAllGrains) {
    auto a = oneGrain();
    a->flags.Data_State = 3;  // two data files combined: one sample
    a->grains.N_Crystals = 300;
    for (int i = 1; i <= 300; ++i) a->grains.Gr_Label[i] = 7;  // stored labels are not used
    const std::string bytes = composeGrainAgeFile(*a).value();
    EXPECT_EQ(rowOf(bytes, 1).substr(0, 6), "1.001,");
    EXPECT_EQ(rowOf(bytes, 10).substr(0, 5), "1.01,");
    EXPECT_EQ(rowOf(bytes, 100).substr(0, 4), "1.1,");
    EXPECT_EQ(rowOf(bytes, 123).substr(0, 6), "1.123,");
    EXPECT_EQ(rowOf(bytes, 300).substr(0, 4), "1.3,");
    EXPECT_EQ(bytes.substr(0, 4), "300,");
}

// A composite writes its stored labels (here 3.004), its file count and both lists. The Nd moves
// to the fourth row, and the 1E-07 Ns is written as 0.
TEST(GrainAgeSave, CompositeWritesItsListsAndStoredLabels) {
    auto a = oneGrain();
    a->flags.Data_State = 6;
    a->composite.Comp_File_Count = 3;
    a->composite.Comp_Cryst_List = "1 + 0 + 0";
    a->composite.Comp_File_List = "x.apa + y.gra + z.gra";
    a->grains.Gr_Label[1] = 3.004;
    a->grains.Gr_Ns[1] = 1E-07;
    const std::string bytes = composeGrainAgeFile(*a).value();
    EXPECT_EQ(bytes,
              "1,\"\",\"3.3 SV version\",\"Loc\",\"S-1\",\"Strat\",\"Petro\"\r\n"
              "\"Composite\",\"\",\"\",\"\",\"Apatite\",\"Obs\",\"Date\",\"Mic\"\r\n"
              "\"Files: \",3,\"\",\"\",\"1 + 0 + 0\"\r\n"
              "\"\",\"\",\"Nd:\",5000,\"x.apa + y.gra + z.gra\"\r\n" +
                  kHeadings18 + "3.004,0,20,4,0,0,0,0,0,,,,,,,,,\r\n");
}

// Saving a composite also records the bare file name, without its folder, in Data_File_Name and on
// lblWhat(0), and leaves the state at 6.
TEST(GrainAgeSave, CompositeSaveNamesTheFile) {
    TempDir dir;
    auto a = oneGrain();
    a->flags.Data_State = 6;
    MainRecordingPort port;
    const std::string path = dir.file("composit.gra");
    a->files.Dlg_File_Name = "C:\\data\\composit.gra";
    ASSERT_TRUE(ADATOK1::SaveGrainAgeFile(*a, port, path));
    EXPECT_EQ(readBytes(path), composeGrainAgeFile(*a).value());
    EXPECT_EQ(a->files.Data_File_Name, "composit.gra");
    EXPECT_EQ(port.caption("lblWhat(0)"), "composit.gra");
    EXPECT_EQ(a->flags.Data_State, 6);
}

// Saving a sample writes the file and otherwise only repaints: no caption, menu, message or
// file-name change.
TEST(GrainAgeSave, SampleSaveChangesNothingElse) {
    TempDir dir;
    auto a = oneGrain();
    a->files.Data_File_Name = "kept.apa";
    a->files.Dlg_File_Name = dir.file("export.gra");
    MainRecordingPort port;
    ASSERT_TRUE(ADATOK1::SaveGrainAgeFile(*a, port, dir.file("export.gra")));
    EXPECT_EQ(a->files.Data_File_Name, "kept.apa");
    EXPECT_EQ(a->flags.Data_State, 2);
    EXPECT_TRUE(port.captions.empty());
    EXPECT_TRUE(port.enabled.empty());
    EXPECT_TRUE(port.messages.empty());
    EXPECT_EQ(port.calls, std::vector<std::string>{"repaint"});
}

class GrainAgeBeforeComposite : public ::testing::TestWithParam<int> {};

// States 5, 7, 8 and 9 are refused before any file access. There is one message and no overwrite
// question, even for the existing file; the old bytes are kept, no new file appears and the state
// is unchanged.
TEST_P(GrainAgeBeforeComposite, WritesNothingAndSaysSo) {
    TempDir dir;
    auto a = oneGrain();
    a->flags.Data_State = GetParam();
    const std::string existing = dir.file("composit.gra");
    writeBytes(existing, "old bytes");
    const std::string fresh = dir.file("new.gra");
    for (const std::string& path : {existing, fresh}) {
        MainRecordingPort port;
        EXPECT_FALSE(ADATOK1::SaveGrainAgeFile(*a, port, path));
        ASSERT_EQ(port.messages.size(), 1u);  // no overwrite question first
        const MessageRequest expected{
            "Create the composite file first (Combine Files > Create Composite File from the Two Files).",
            std::nullopt, MsgIcon::Exclamation, MsgButtons::OK, 1};
        EXPECT_EQ(port.messages[0], expected);
    }
    EXPECT_EQ(readBytes(existing), "old bytes");
    EXPECT_FALSE(std::filesystem::exists(fresh));
    EXPECT_EQ(a->flags.Data_State, GetParam());
}

INSTANTIATE_TEST_SUITE_P(States, GrainAgeBeforeComposite, ::testing::Values(5, 7, 8, 9));

// States 4, 10 and -1 have no file form and write nothing, while 0, 1, 2, 3 and 6 each compose a
// text.
TEST(GrainAgeSave, StatesWithoutAFormWriteNothing) {
    TempDir dir;
    for (int state : {4, 10, -1}) {
        auto a = oneGrain();
        a->flags.Data_State = state;
        MainRecordingPort port;
        EXPECT_FALSE(ADATOK1::SaveGrainAgeFile(*a, port, dir.file("x.gra")));
        EXPECT_FALSE(std::filesystem::exists(dir.file("x.gra")));
    }
    for (int state : {0, 1, 2, 3, 6}) {
        auto a = oneGrain();
        a->flags.Data_State = state;
        EXPECT_TRUE(composeGrainAgeFile(*a).has_value()) << state;
    }
}

struct OverwriteCase {
    MsgAnswer answer;
    bool written;
};

class GrainAgeOverwrite : public ::testing::TestWithParam<OverwriteCase> {};

// The queued answer settles the overwrite question: No returns false and keeps the old bytes, and
// Yes writes the composed text.
TEST_P(GrainAgeOverwrite, AsksBeforeReplacing) {
    TempDir dir;
    auto a = oneGrain();
    const std::string path = dir.file("old.gra");
    writeBytes(path, "old bytes");
    MainRecordingPort port;
    port.answers.push_back(GetParam().answer);
    EXPECT_EQ(ADATOK1::SaveGrainAgeFile(*a, port, path), GetParam().written);
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0], overwriteBox());
    EXPECT_EQ(readBytes(path), GetParam().written ? composeGrainAgeFile(*a).value() : "old bytes");
}

INSTANTIATE_TEST_SUITE_P(Answers, GrainAgeOverwrite,
                         ::testing::Values(OverwriteCase{MsgAnswer::No, false}, OverwriteCase{MsgAnswer::Yes, true}));

// Three failed saves each show the save error box: a folder that does not exist, a path that is a
// folder, and a write stopped by a size limit after the overwrite question was answered Yes. In
// the last case the old file keeps its bytes, no other file is left in the folder, and
// Data_File_Name stays unchanged although a successful composite save would rename it.
TEST(GrainAgeSave, FailedSaveReportsAndKeepsTheOldFile) {
    TempDir dir;
    auto a = oneGrain();
    a->flags.Data_State = 6;
    a->files.Data_File_Name = "kept.gra";
    // Thirty crystals make the file longer than the 300-byte limit set below.
    a->grains.N_Crystals = 30;
    {
        MainRecordingPort port;
        EXPECT_FALSE(ADATOK1::SaveGrainAgeFile(*a, port, dir.file("none/x.gra")));
        ASSERT_EQ(port.messages.size(), 1u);
        EXPECT_EQ(port.messages[0], saveErrorBox());
    }
    {
        MainRecordingPort port;
        EXPECT_FALSE(ADATOK1::SaveGrainAgeFile(*a, port, dir.path().string()));
        ASSERT_EQ(port.messages.size(), 1u);
        EXPECT_EQ(port.messages[0], saveErrorBox());
    }
    {
        const std::string path = dir.file("kept.gra");
        writeBytes(path, "precious");
        MainRecordingPort port;
        port.answers.push_back(MsgAnswer::Yes);
        bool ok = true;
        {
            // The limit is lifted when this block ends, before the file is read back.
            FileSizeLimit limit(300);
            ok = ADATOK1::SaveGrainAgeFile(*a, port, path);
        }
        EXPECT_FALSE(ok);
        ASSERT_EQ(port.messages.size(), 2u);
        EXPECT_EQ(port.messages[1], saveErrorBox());
        EXPECT_EQ(readBytes(path), "precious");
        EXPECT_TRUE(port.captions.empty());
        int files = 0;
        for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
        EXPECT_EQ(files, 1);
    }
    EXPECT_EQ(a->files.Data_File_Name, "kept.gra");
}

}  // namespace
}  // namespace ft
