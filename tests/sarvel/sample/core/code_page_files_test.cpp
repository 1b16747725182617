// Texts in the sample, grain-age and settings files are Windows-1252: read, they hold
// their characters (UTF-8 inside the program, as the windows show them); saved
// unchanged, the file is byte-identical. The fixtures carry ü, é, ±, µ in every text.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "sarvel/sample/core/data_file.h"
#include "sarvel/sample/core/grain_age_file.h"
#include "sarvel/sample/core/settings_file.h"
#include "tests/sarvel/main_window/core/main_window_names.h"
#include "file_test_support.h"

namespace ft {
namespace {

using namespace testing_files;

// Each test writes a Windows-1252 fixture into a temporary folder, opens, imports or reads it into
// a fresh Adatok1, and compares the text fields with strings built from the UTF-8 constants below.
// It then saves to a second file and compares those bytes with the fixture. Opened does the setup
// shared by the sample and grain-age tests: it writes the fixture, sets Dlg_File_Name to that
// path, calls ImportGrainAgeFile or OpenDataFile, and keeps the result in ok. The settings test
// goes through readSettingsFile and WriteSettingFile directly.
std::string fixture(const std::string& name) {
    return readBytes((std::filesystem::path(FT_TEST_DATA_DIR) / "encoding" / name).string());
}

// The characters in UTF-8, written out from their code points.
const std::string u = "\xC3\xBC";   // ü U+00FC
const std::string e = "\xC3\xA9";   // é U+00E9
const std::string pm = "\xC2\xB1";  // ± U+00B1
const std::string mu = "\xC2\xB5";  // µ U+00B5
const std::string ae = "\xC3\xA4";  // ä U+00E4

// Members are built in declaration order, so dir exists before the constructor body asks it for a
// path, and a is a new Adatok1 for every Opened.
struct Opened {
    TempDir dir;
    std::string path;
    std::unique_ptr<Adatok1> a = std::make_unique<Adatok1>();
    MainRecordingPort port;
    bool ok = false;
    Opened(const std::string& bytes, const std::string& name, bool grainAge) {
        path = dir.file(name);
        writeBytes(path, bytes);
        // The dialog file name is set to the written path before either call, as the grain-age
        // test does again before saving.
        a->files.Dlg_File_Name = path;
        ok = grainAge ? ADATOK1::ImportGrainAgeFile(*a, port, path) : ADATOK1::OpenDataFile(*a, port, path);
    }
};

TEST(SampleFileCodePage, TextsHoldTheirCharactersAndSaveByteIdentical) {
    const std::string bytes = fixture("sample.apa");
    Opened o(bytes, "sample.apa", false);
    ASSERT_TRUE(o.ok);
    const Sample_Header& h = o.a->header;
    EXPECT_EQ(h.Locality, "B" + u + "kk, " + pm + " quarry");
    EXPECT_EQ(h.Sample_Code, "\xC3\x89-12 " + mu);  // É U+00C9
    EXPECT_EQ(h.Petrography, "gr" + e + "nite " + pm + " " + u);
    EXPECT_EQ(h.Stratigraphy, "Mioc\xC3\xA8ne " + mu + " " + e);  // è U+00E8
    EXPECT_EQ(h.Observer, "J. M" + u + "ller");
    EXPECT_EQ(h.Count_Date, "12 M" + ae + "r. 24");
    EXPECT_EQ(h.Microscope, "Zei\xC3\x9F " + pm + " " + mu);  // ß U+00DF
    const Grain_Record& g = o.a->grains;
    // Grain texts sit at the grain's number, starting at 1, so index 1 is the first grain and
    // index 3 the third.
    EXPECT_EQ(g.Gr_Colour[1].text(), "cl" + e + "ar " + pm + " " + mu);
    // € is 0x80; 0x81 is undefined in the code page and stands for U+0081.
    EXPECT_EQ(g.Gr_Comment[1].text(), "f" + u + "ne, " + mu + "m " + pm + " \xE2\x82\xAC \xC2\x81");
    EXPECT_EQ(g.Gr_Comment[3].text(), e + "t" + e);

    const std::string out = o.dir.file("copy.apa");
    ASSERT_TRUE(ADATOK1::SaveDataFile(*o.a, o.port, out));
    // Saving to a separate copy leaves the fixture untouched, and the byte comparison checks that
    // every character, 0x81 included, goes back to the single byte it came from.
    EXPECT_EQ(readBytes(out), bytes);
}

TEST(SampleFileCodePage, OlderLayoutTextsHoldTheirCharacters) {
    Opened o(fixture("older.apa"), "older.apa", false);
    ASSERT_TRUE(o.ok);
    EXPECT_EQ(o.a->header.Locality, "B" + u + "kk, " + pm + " quarry");
    EXPECT_EQ(o.a->header.Sample_Code, "S-" + mu);
    EXPECT_EQ(o.a->header.Petrography, "gr" + e + "nite");
    EXPECT_EQ(o.a->header.Stratigraphy, "Mioc\xC3\xA8ne " + u);
    // Saved in the current layout, the texts are the same bytes as read.
    const std::string out = o.dir.file("copy.apa");
    ASSERT_TRUE(ADATOK1::SaveDataFile(*o.a, o.port, out));
    const std::string saved = readBytes(out);
    // The expected bytes are the one-byte code-page forms: \xfc is ü, \xb1 is ±, \xb5 is µ, \xe9
    // is é and \xe8 is è. The four header texts are searched as one quoted, comma-separated run.
    EXPECT_NE(saved.find("\"B\xfckk, \xb1 quarry\",\"S-\xb5\",\"gr\xe9nite\",\"Mioc\xe8ne \xfc\""), std::string::npos);
}

// name becomes the test's suffix through the lambda in the instantiation, file is the fixture to
// load, and lastComment is the expected comment of the last grain.
struct GrainAgeCase {
    const char* name;
    const char* file;
    std::string locality;
    std::string lastComment;
};

class GrainAgeFileCodePage : public ::testing::TestWithParam<GrainAgeCase> {};

TEST_P(GrainAgeFileCodePage, TextsHoldTheirCharactersAndSaveByteIdentical) {
    const std::string bytes = fixture(GetParam().file);
    Opened o(bytes, GetParam().file, true);
    ASSERT_TRUE(o.ok);
    EXPECT_EQ(o.a->header.Locality, GetParam().locality);
    // Grains are numbered from 1, so N_Crystals is the index of the last grain's comment.
    const int n = o.a->grains.N_Crystals;
    EXPECT_EQ(o.a->grains.Gr_Comment[static_cast<std::size_t>(n)].text(), GetParam().lastComment);
    const std::string out = o.dir.file("out.gra");
    // The dialog name is pointed at the output before SaveGrainAgeFile, matching the path it is
    // given.
    o.a->files.Dlg_File_Name = out;
    ASSERT_TRUE(ADATOK1::SaveGrainAgeFile(*o.a, o.port, out));
    EXPECT_EQ(readBytes(out), bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Files, GrainAgeFileCodePage,
    ::testing::Values(GrainAgeCase{"sample", "sample.gra", "B" + u + "kk, " + pm + " quarry", e + "t" + e},
                      GrainAgeCase{"composite", "composite.gra", "B" + u + "kk, " + pm + " quarry",
                                   "l" + ae + "te, " + pm + " gr" + ae + "in"}),
    [](const auto& c) { return std::string(c.param.name); });

// Only composite.gra has a composite file list, so this check is kept outside the parameterized
// test.
TEST(GrainAgeFileCodePage, CompositeFileListHoldsItsCharacters) {
    Opened o(fixture("composite.gra"), "composite.gra", true);
    ASSERT_TRUE(o.ok);
    EXPECT_EQ(o.a->composite.Comp_File_List, ae + ".apa + " + mu + ".gra");
}

// No Opened here, because reading settings takes no port; a port is needed only for
// WriteSettingFile.
TEST(SettingsFileCodePage, TextsHoldTheirCharactersAndWriteByteIdentical) {
    const std::string bytes = fixture("settings.set");
    TempDir dir;
    const std::string in = dir.file("in.set");
    writeBytes(in, bytes);
    auto a = std::make_unique<Adatok1>();
    ASSERT_TRUE(readSettingsFile(*a, in));
    EXPECT_EQ(a->calibration.Special_Glass, "Gl" + ae + "s " + mu);
    EXPECT_EQ(a->settings.Settings_Comment, "L" + ae + "b " + e + ", " + pm + " room " + mu);
    EXPECT_EQ(a->settings.Irr_Code[0], "IRR-" + mu);
    EXPECT_EQ(a->settings.Irr_Code[1], "IRR-" + u);
    MainRecordingPort port;
    const std::string out = dir.file("out.set");
    ASSERT_TRUE(ADATOK1::WriteSettingFile(*a, port, out));
    EXPECT_EQ(readBytes(out), bytes);
}

}  // namespace
}  // namespace ft
