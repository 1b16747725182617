/*
 * Checks the complete DXF export, DXF_export::DXF_Save, end to end against a three-grain sample.
 * SetUp fills the shared Adatok1 state and the recording port's captions and surfaces so that
 * every part of the drawing has data, and it switches on the radial, spectrum and X-Y boxes.
 * save() runs the export into a temporary folder and returns the bytes it wrote. The tests then
 * look at the order of the parts, the code page and the decimal point. Other tests spoil one input
 * and check the messages, the return value and what is left on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include <clocale>
#include <filesystem>
#include <fstream>

#include "dxf_fixture.h"
#include "platform/core/atomic_file.h"
#include "tests/support/temp_dir.h"

namespace ft::dxftest {
namespace {

using testing_support::TempDir;

// A sample every part of the drawing can be drawn from.
class DxfSave : public ::testing::Test {
protected:
    // The state sits behind a unique_ptr and `a` is a reference to it. The failure test can
    // therefore assign a fresh Adatok1 through `a` and run SetUp again on the same object.
    std::unique_ptr<Adatok1> state = std::make_unique<Adatok1>();
    Adatok1& a = *state;
    MainRecordingPort port;
    TempDir dir;

    void SetUp() override {
        a.files.Data_File_Name = "two.apa";
        a.header = {"Here", "H-1", "granite", "Miocene", "", "", "", ""};
        a.calibration.Mineral_Name = "Apatite";
        a.grains.N_Crystals = 3;
        a.grains.N_Accepted = 3;
        // Index 0 of each array is skipped because the grains are numbered from 1. Grain 3 gets
        // kZeroTrackNs tracks, which makes it the zero-track grain that the radial checks look at.
        const double ns[] = {0, 10, 20, kZeroTrackNs}, ni[] = {0, 20, 20, 30}, age[] = {0, 50, 100, 1};
        for (int i = 1; i <= 3; ++i) {
            a.grains.Gr_Ns[i] = ns[i];
            a.grains.Gr_Ni[i] = ni[i];
            a.grains.Gr_Age[i] = age[i];
            a.xyData.XY_Val_X[i] = double(i);
            a.xyData.XY_Val_Y[i] = double(i);
        }
        a.radial.RAD_X[3] = 7;  // a grain without tracks keeps its coordinates
        a.radial.RAD_Y[3] = -3;
        a.radial.RAD_Central_Calc = 70;
        a.radOptions.RAD_Point_Size = 2;
        a.exportOptions = Export_Options{};
        a.exportOptions.DXF_Put_Radial = 1;
        a.exportOptions.DXF_Put_Spectrum = 1;
        a.exportOptions.DXF_Put_XY = 1;
        a.settings.Bar_Width = 20;
        // Two filled bars and a maximum count of 1 give the histogram something to draw; the
        // NoBars failure case sets the maximum to 0.
        a.bars.Bar_Counts[3] = 1;
        a.bars.Bar_Counts[6] = 1;
        a.bars.Bar_Max_Count = 1;
        a.spectrum.Spe_Scale_Max = 200;
        // A nonzero running total lets the cumulative curve be drawn; the
        // CumulativeCurveWithoutTotal case clears it.
        for (int k = 0; k <= kSpectrumLast; ++k) a.spectrum.Spe_Cum[k] = k;
        // lblSpe3 holds the spectrum axis maximum (200), which two failure cases replace. lblX and
        // lblY match the 4 by 4 scale of pictXY that the next line sets.
        port.captions = {{"lblSpe1", "0"}, {"lblSpe3", "200"}, {"lblSpe10", "100"}, {"lblX", "4"}, {"lblY", "4"},
                         {"lblXrizsa", "RhoI"}, {"lblYrizsa", "RhoS"}};
        port.surfaces["pictXY"].setScale({0, 4, 4, -4});
        a.xyRule.XY_Distinction = 1;
        a.xyRule.XY_Distinct_Par = "Chlorine";
    }
    // The checks are EXPECT rather than ASSERT, so a failed export still returns whatever was
    // read. A copy of each drawing goes to FT_DXF_OUT_DIR under "save_" + name, outside the
    // temporary folder whose entries the failure test counts.
    std::string save(const std::string& name) {
        const std::string path = dir.file(name);
        EXPECT_TRUE(DXF_export::DXF_Save(a, port, path));
        std::string s;
        EXPECT_TRUE(readWholeFile(path, s));
        std::ofstream(std::string(FT_DXF_OUT_DIR) + "/save_" + name, std::ios::binary) << s;
        return s;
    }
    // If the text is missing, the failed expectation names it and npos is returned, so the
    // ordering checks that follow fail as well.
    std::size_t at(const std::string& text, const std::string& what) {
        const std::size_t p = text.find(what);
        EXPECT_NE(p, std::string::npos) << what;
        return p;
    }
};

// The drawing is Windows-1252 like every file of the program: "Bükk, ± quarry" is
// written with the bytes 0xFC and 0xB1, not its UTF-8.
TEST_F(DxfSave, HeadingTextsAreWrittenInTheCodePage) {
    a.header.Locality = "B\xC3\xBCkk, \xC2\xB1 quarry";
    a.header.Sample_Code = "\xC3\xA9-\xC2\xB5";
    const std::string s = save("code_page.dxf");
    // The CR and LF around each pattern show that the converted text makes up the whole value
    // line.
    at(s, "\nB\xfckk, \xb1 quarry\r");
    at(s, "\n\xe9-\xb5\r");
    EXPECT_EQ(s.find("\xC3\xBC"), std::string::npos);
}

TEST_F(DxfSave, PartsInTheirOrderAndTheRadialModelRecomputed) {
    const std::string s = save("all.dxf");
    // Radial plot, spectrum, chi-square group (not shown), histogram, X-Y plot, legend, heading.
    EXPECT_LT(at(s, "Rel. error [%]"), at(s, " 10\r\n 150 \r\n 20\r\n 86.9230769230769 \r\n"));
    // The first SOLID comes from the histogram bars, and RhoS is the X-Y plot's caption.
    EXPECT_LT(at(s, "\r\nSOLID\r\n"), at(s, "\r\nRhoS\r\n"));
    EXPECT_LT(at(s, "\r\nRhoS\r\n"), at(s, "Distinction according to value: Chlorine"));
    EXPECT_LT(at(s, "Distinction according to value: Chlorine"), at(s, "\r\ntwo.apa\r\n"));
    // The last 23 bytes are "  0", "ENDSEC", "  0" and "EOF", each ending in CR LF (5 + 8 + 5 +
    // 5).
    EXPECT_EQ(s.substr(s.size() - 23), "  0\r\nENDSEC\r\n  0\r\nEOF\r\n");
    // The export copies the computed central value, 70, into RAD_Central.
    EXPECT_EQ(a.radial.RAD_Central, 70);
    EXPECT_EQ(a.radial.RAD_X[3], 7);
    EXPECT_EQ(a.radial.RAD_Y[3], -3);
    EXPECT_TRUE(port.messages.empty());
}

TEST_F(DxfSave, AllBoxesClearedLeaveLegendAndHeading) {
    a.exportOptions = Export_Options{};
    a.exportOptions.DXF_Put_Radial = 0;
    a.exportOptions.DXF_Put_Spectrum = 0;
    a.exportOptions.DXF_Put_XY = 0;
    const std::string s = save("none.dxf");
    const Lines l = splitLines(s);
    const auto entitiesStart = std::find(l.begin(), l.end(), "ENTITIES");
    ASSERT_NE(entitiesStart, l.end());
    // With every box cleared, the drawing holds only the distinction legend (TEXT, TEXT, LINE,
    // LINE, SOLID) and then seven heading texts. kinds() also picks up the closing ENDSEC and EOF
    // because they follow a "  0" group code.
    EXPECT_EQ(kinds(Lines(entitiesStart + 1, l.end())),
              (Lines{"TEXT", "TEXT", "LINE", "LINE", "SOLID", "TEXT", "TEXT", "TEXT", "TEXT", "TEXT", "TEXT", "TEXT",
                     "ENDSEC", "EOF"}));
}

TEST_F(DxfSave, NoXYPlotOnTheScreenNoXYPlotInTheDrawing) {
    // The hidden X-Y plot drops the RhoS caption, but the distinction legend is still written.
    port.visible["pictHideXY"] = true;
    const std::string s = save("hidden_xy.dxf");
    EXPECT_EQ(s.find("\r\nRhoS\r\n"), std::string::npos);
    EXPECT_NE(s.find("Distinction according to value"), std::string::npos);
}

// A name the main window lacks is a fault of the program, not a drawing that cannot be
// made: it passes the export's own handler and leaves nothing on the disk.
TEST_F(DxfSave, ANameTheWindowLacksIsPassedOnAndWritesNothing) {
    // Every control name except the chi-square group label lblSP(3) is accepted. The out_of_range
    // thrown for that name leaves DXF_Save without any message being shown.
    port.knownControls = [](const std::string& name) { return name != "lblSP(3)" && mainWindowHas(name); };
    const std::string path = dir.file("refused.dxf");
    EXPECT_THROW(DXF_export::DXF_Save(a, port, path), std::out_of_range);
    EXPECT_TRUE(port.messages.empty());
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(DxfSave, OverwriteAnsweredNoWritesNothing) {
    const std::string path = dir.file("old.dxf");
    std::ofstream(path, std::ios::binary) << "old drawing";
    port.answers.push_back(MsgAnswer::No);
    EXPECT_FALSE(DXF_export::DXF_Save(a, port, path));
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0], overwriteQuestion());
    std::string s;
    ASSERT_TRUE(readWholeFile(path, s));
    EXPECT_EQ(s, "old drawing");
}

struct FailureCase {
    const char* name;
    void (*spoil)(Adatok1&, RecordingPort&);
};
class DxfSaveFailure : public DxfSave, public ::testing::WithParamInterface<FailureCase> {};

// The old file makes the export ask before overwriting. The Yes answer lets the export run into
// the spoiled input, so the two messages are the question and then the save error.
TEST_P(DxfSaveFailure, KeepsTheOldFileAndLeavesNoPartialFile) {
    const std::string path = dir.file("old.dxf");
    std::ofstream(path, std::ios::binary) << "old drawing";
    GetParam().spoil(a, port);
    port.answers.push_back(MsgAnswer::Yes);
    EXPECT_FALSE(DXF_export::DXF_Save(a, port, path));
    ASSERT_EQ(port.messages.size(), 2u);
    EXPECT_EQ(port.messages[1], exclamation(kDxfSaveError));
    std::string s;
    ASSERT_TRUE(readWholeFile(path, s));
    EXPECT_EQ(s, "old drawing");
    // Counting the folder entries shows that only old.dxf remains and that no partial output file
    // is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    // The next export works.
    a = Adatok1{};
    SetUp();
    port.messages.clear();
    port.answers = {MsgAnswer::Yes};
    EXPECT_TRUE(DXF_export::DXF_Save(a, port, path));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, DxfSaveFailure,
    ::testing::Values(FailureCase{"NoBars", [](Adatok1& s, RecordingPort&) { s.bars.Bar_Max_Count = 0; }},
                      FailureCase{"ZeroAxisMaximum", [](Adatok1&, RecordingPort& p) { p.captions["lblSpe3"] = "0"; }},
                      FailureCase{"AxisMaximumNotANumber",
                                  [](Adatok1&, RecordingPort& p) { p.captions["lblSpe3"] = "abc"; }},
                      FailureCase{"CumulativeCurveWithoutTotal",
                                  [](Adatok1& s, RecordingPort&) {
                                      s.settings.Spe_Mode = 1;
                                      s.spectrum.Spe_Cum = {};
                                  }}),
    [](const ::testing::TestParamInfo<FailureCase>& i) { return std::string(i.param.name); });

TEST_F(DxfSave, AFolderThatDoesNotExistGivesTheMessage) {
    EXPECT_FALSE(DXF_export::DXF_Save(a, port, dir.file("missing/drawing.dxf")));
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0], exclamation(kDxfSaveError));
}

TEST_F(DxfSave, ADecimalCommaLocaleStillWritesPoints) {
    // The current locale name is copied, because a later setlocale call may overwrite the string
    // it points to. Both common spellings of the German UTF-8 locale are tried before the test is
    // skipped.
    const char* old = std::setlocale(LC_ALL, nullptr);
    const std::string saved = old ? old : "C";
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "de_DE.utf8"))
        GTEST_SKIP() << "no German locale on this system";
    const std::string s = save("comma.dxf");
    // The locale is restored before the checks. save() uses only EXPECT, so this line is always
    // reached.
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_NE(s.find("\r\n 86.9230769230769 \r\n"), std::string::npos);
    EXPECT_EQ(s.find("86,92"), std::string::npos);
}

}  // namespace
}  // namespace ft::dxftest
