// Appending a second data file or a grain-age / composite file behind the loaded
// sample.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "sarvel/sample/core/menu_profiles.h"
#include "tests/sarvel/main_window/core/main_window_names.h"
#include "sarvel/sample/core/second_file.h"
#include "sarvel/sample/core/startup.h"
#include "file_test_support.h"
#include "tests/support/sample_presets.h"

namespace ft {
namespace {

namespace fs = std::filesystem;

// Fixture files live in the "second" folder under the test data directory.
std::string fixture(const std::string& name) { return std::string(FT_TEST_DATA_DIR) + "/second/" + name; }

// The full refusal text; the path in it is the one passed to the loader, so tests build it from
// the same string.
std::string loadError(const std::string& path) {
    return "Error occurred while trying to load file: " + path + " , please retry or check the file.";
}

// A loaded zeta-method sample of n grains (grain 2 rejected), with marks in the slots
// behind it so that what an append writes or leaves shows.
std::unique_ptr<Adatok1> loadedSample(int n = 2, int state = 2) {
    // A sample carrying the first file's calibration (zeta 300, RhoD 1.0) and settings, as the
    // appended ages below rely on.
    auto a = testing_support::SampleBuilder()
                 .startUp("/prog")
                 .apply(testing_support::firstFileCalibration)
                 .apply(testing_support::firstFileSettings)
                 .build();
    Grain_Record& g = a->grains;
    // Slots are 1-based up to kMaxGrains; every one gets a marker (label 9.999, Ns 30, Ni 60, area
    // 20, text "mark", rejected), so any slot an append does not write still shows these.
    for (int i = 1; i <= kMaxGrains; ++i) {
        g.Gr_Label[i] = 9.999;
        g.Gr_Ns[i] = 30;
        g.Gr_Ni[i] = 60;
        g.Gr_Area[i] = 20;
        g.Gr_Cl[i] = "mark";
        g.Gr_Comment[i] = "mark";
        g.Reject_Flag[i] = 1;
    }
    // The loaded grains get labels 1.001, 1.002, ..., age 77, and grain 2 is the rejected one.
    for (int i = 1; i <= n; ++i) {
        g.Gr_Label[i] = 1 + i / 1000.0;
        g.Reject_Flag[i] = i == 2 ? 1.0f : 0.0f;
        g.Gr_Age[i] = 77;
    }
    g.N_Crystals = n;
    // Grain 2 is rejected, so two or more grains leave n - 1 accepted; with 0 or 1 grain all
    // count.
    g.N_Accepted = n >= 2 ? n - 1 : n;
    // One zero-track grain is taken as already loaded, so an append bringing one more must read 2.
    g.N_Zero_Ns = 1;
    a->flags.Data_State = state;
    // A composite (state 6) already counts two files, every other state one.
    a->composite.Comp_File_Count = state == 6 ? 2 : 1;
    // Observer_2 starts as "earlier" so that a layout without an observer shows it untouched.
    a->second.Observer_2 = "earlier";
    a->files.Data_File_Name = "first.apa";
    return a;
}

// ---- Second data file ------------------------------------------------------------------

TEST(LoadSecondDataFile, HeaderOnlyFillsTheComparisonColumn) {
    // Header-only: the second file's header fills the comparison window and nothing is appended.
    auto a = loadedSample();
    MainRecordingPort port;
    const std::string path = fixture("second_current.apa");
    // The stored and shown name is only the last part of the path, without its folders.
    a->files.Dlg_File_Name = "C:\\samples\\second_current.apa";
    a->second.Second_Header_Only = true;
    ASSERT_TRUE(ADATOK1::LoadSecondDataFile(*a, port, path));
    const Second_File_Info& f = a->second;
    EXPECT_EQ(f.N_Crystals_2, 3);
    EXPECT_EQ(f.Locality_2, "Loc B");
    EXPECT_EQ(f.Sample_Code_2, "B-2");
    EXPECT_EQ(f.Petrography_2, "granite");
    EXPECT_EQ(f.Stratigraphy_2, "Miocene");
    EXPECT_EQ(f.Sample_Irr_Code_2, "IRR7");
    EXPECT_EQ(f.Observer_2, "Obs B");
    EXPECT_EQ(f.Count_Date_2, "5 Mar. 07");
    EXPECT_EQ(f.Microscope_2, "Zeiss");
    EXPECT_EQ(f.Zeta_2, 316);
    EXPECT_EQ(f.Rho_D_2, 1.05f);
    EXPECT_EQ(f.Glass_Name_2, "CN_2");
    EXPECT_EQ(f.Mineral_Name_2, "Apatite");
    EXPECT_EQ(a->files.Second_File_Name, "second_current.apa");
    // The eight comparison captions: name, locality, code, stratigraphy, petrography, crystal
    // count, RhoD as read, irradiation code.
    const char* column[] = {"second_current.apa", "Loc B", "B-2", "Miocene", "granite", "3", "1.05", "IRR7"};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(port.captions.at("frmSecond.lblSEC2(" + std::to_string(k) + ")"), column[k]) << k;
    // Nothing appended, nothing else changed.
    EXPECT_EQ(a->grains.N_Crystals, 2);
    EXPECT_EQ(a->grains.N_Accepted, 1);
    EXPECT_EQ(a->second.N_Crystals_First, 0);
    EXPECT_EQ(a->flags.Data_State, 2);
    // Slot 3 still holds its marker, so no grain row was written.
    EXPECT_EQ(a->grains.Gr_Ns[3], 30);
    EXPECT_TRUE(port.enabled.empty());
    EXPECT_TRUE(port.messages.empty());
    EXPECT_EQ(std::count(port.calls.begin(), port.calls.end(), "SPcalculatePlot"), 0);
}

// The older layout has no observer field; Observer_2 keeps "earlier" while the other header fields
// are read.
TEST(LoadSecondDataFile, HeaderOnlyOlderLayoutLeavesObserverAlone) {
    auto a = loadedSample();
    MainRecordingPort port;
    a->files.Dlg_File_Name = fixture("second_older.zir");
    a->second.Second_Header_Only = true;
    ASSERT_TRUE(ADATOK1::LoadSecondDataFile(*a, port, fixture("second_older.zir")));
    EXPECT_EQ(a->second.N_Crystals_2, 2);
    EXPECT_EQ(a->second.Locality_2, "Loc C");
    EXPECT_EQ(a->second.Petrography_2, "Petro C");
    EXPECT_EQ(a->second.Stratigraphy_2, "Strat C");
    EXPECT_EQ(a->second.Sample_Irr_Code_2, "IRR9");
    EXPECT_EQ(a->second.Zeta_2, 120);
    EXPECT_EQ(a->second.Rho_D_2, 0.95f);
    EXPECT_EQ(a->second.Glass_Name_2, "CN_5");
    EXPECT_EQ(a->second.Mineral_Name_2, "Zircon");
    EXPECT_EQ(a->second.Observer_2, "earlier");
    EXPECT_EQ(port.caption("frmSecond.lblSEC2(0)"), "second_older.zir");
}

// A full append of the file's three grains, with ages worked from the loaded calibration.
TEST(LoadSecondDataFile, AppendsWithTheLoadedCalibration) {
    auto a = loadedSample();
    MainRecordingPort port;
    const std::string path = fixture("second_current.apa");
    a->files.Dlg_File_Name = path;
    a->second.Second_Header_Only = false;
    a->flags.Spe_Recalc = false;
    ASSERT_TRUE(ADATOK1::LoadSecondDataFile(*a, port, path));
    const Grain_Record& g = a->grains;
    // The loaded count 2 is kept as N_Crystals_First; 2 + 3 = 5 grains, 1 + 3 = 4 accepted, and
    // data state 2 becomes 3.
    EXPECT_EQ(a->second.N_Crystals_First, 2);
    EXPECT_EQ(g.N_Crystals, 5);
    EXPECT_EQ(g.N_Accepted, 4);  // one of the loaded grains stays rejected
    EXPECT_EQ(a->flags.Data_State, 3);
    // The spectrum was either recomputed at once or is marked for recalculation.
    EXPECT_TRUE(a->flags.Spe_Recalc || std::count(port.calls.begin(), port.calls.end(), "SPcalculatePlot") > 0);
    // Counts and optional parameters of the appended slots.
    EXPECT_EQ(g.Gr_Ns[3], 20);
    EXPECT_EQ(g.Gr_Ni[3], 40);
    EXPECT_EQ(g.Gr_Area[3], 30.0f);
    EXPECT_EQ(g.Gr_Cl[3], Value(0.01));
    EXPECT_EQ(g.Gr_Shape[3], Value("E"));
    EXPECT_EQ(g.Gr_Goodness[3], Value("5"));
    EXPECT_EQ(g.Gr_Comment[5], Value("a, b"));
    EXPECT_EQ(g.Gr_Dpar[5], Value(2.1));
    EXPECT_EQ(g.Gr_Ns[4], 1E-07);  // zero-track grain
    EXPECT_EQ(a->grains.N_Zero_Ns, 2);
    for (int i = 3; i <= 5; ++i) EXPECT_EQ(g.Reject_Flag[i], 0.0f) << i;
    EXPECT_EQ(g.Gr_Label[3], 9.999);  // labels of appended slots are not set
    EXPECT_EQ(g.Gr_Ns[6], 30);        // nothing behind the appended grains
    // Ages of the appended grains from the loaded zeta 300 and RhoD 1.0, not the second
    // file's 316 and 1.05: ln(1 + 0.5 * 1.55125e-10 * 300 * 1e5 * R) / 1.55125e-10 / 1e6.
    EXPECT_NEAR(g.Gr_Age[3], 7.495640490392209, 1e-9);
    EXPECT_NEAR(g.Gr_Age[5], 10.491458008651358, 1e-9);
    // Menus, info panel, recalculation chain.
    const MenuProfile expected = menus::secondDataFileAppended();
    // Every control of the profile must have been set to the profile's state.
    for (const auto& [control, enabled] : expected.states()) EXPECT_EQ(port.enabled.at(control), enabled) << control;
    // The radial plot has to come after the info panel is set.
    const auto info = std::find(port.calls.begin(), port.calls.end(), "setINFO");
    ASSERT_NE(info, port.calls.end());
    EXPECT_NE(std::find(info, port.calls.end(), "RADIALplot"), port.calls.end());
    EXPECT_TRUE(port.messages.empty()) << port.messages[0].text;
}

// The older layout has no optional columns: Cl and comment of the appended slots keep "mark", and
// the zero-track grain is stored as 1e-7.
TEST(LoadSecondDataFile, OlderLayoutAppendsWithoutOptionalParameters) {
    auto a = loadedSample();
    MainRecordingPort port;
    const std::string path = fixture("second_older.zir");
    ASSERT_TRUE(ADATOK1::LoadSecondDataFile(*a, port, path));
    EXPECT_EQ(a->grains.N_Crystals, 4);
    EXPECT_EQ(a->grains.Gr_Ni[3], 20);
    EXPECT_EQ(a->grains.Gr_Area[4], 10.0f);
    EXPECT_EQ(a->grains.Gr_Ns[4], 1E-07);
    EXPECT_EQ(a->grains.Gr_Cl[3], Value("mark"));
    EXPECT_EQ(a->grains.Gr_Comment[4], Value("mark"));
}

// When the main window's caption names the same path, the load is refused without a message and
// nothing is read.
TEST(LoadSecondDataFile, TheLoadedFileItselfIsNotRead) {
    auto a = loadedSample();
    MainRecordingPort port;
    const std::string path = fixture("second_current.apa");
    port.setCaption("frmMain", "SARVEL : " + path);
    EXPECT_FALSE(ADATOK1::LoadSecondDataFile(*a, port, path));
    EXPECT_EQ(a->grains.N_Crystals, 2);
    EXPECT_EQ(a->second.N_Crystals_2, 0);
    EXPECT_EQ(a->second.Locality_2, "");
    EXPECT_TRUE(port.messages.empty());
}

// A fixture that must be refused, and the mode it is tried in.
struct BadFile {
    const char* name;
    bool headerOnly;
};

class LoadSecondDataFileError : public ::testing::TestWithParam<BadFile> {};

// Missing or cut-short files in header-only and full mode; age_short.gra is refused as a data file
// too.
TEST_P(LoadSecondDataFileError, ShowsTheLoadErrorAndChangesNothing) {
    auto a = loadedSample();
    MainRecordingPort port;
    const std::string path = fixture(GetParam().name);
    a->second.Second_Header_Only = GetParam().headerOnly;
    EXPECT_FALSE(ADATOK1::LoadSecondDataFile(*a, port, path));
    // Exactly one exclamation, titled SARVEL, with the load error.
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0], exclamation(loadError(path), std::string("SARVEL")));
    EXPECT_EQ(a->grains.N_Crystals, 2);
    EXPECT_EQ(a->grains.Gr_Ns[3], 30);
    EXPECT_EQ(a->second.Locality_2, "");
    EXPECT_EQ(a->flags.Data_State, 2);
    EXPECT_TRUE(port.enabled.empty());
}

INSTANTIATE_TEST_SUITE_P(Files, LoadSecondDataFileError,
                         ::testing::Values(BadFile{"missing.apa", true}, BadFile{"missing.apa", false},
                                           BadFile{"second_short.apa", false}, BadFile{"age_short.gra", true}));

// ---- The 300-grain limit ----------------------------------------------------------------

class GrainLimit : public ::testing::TestWithParam<std::pair<int, bool>> {};

// second_current.apa brings 3 grains: 297 + 3 = 300 fits, while 298 + 3 = 301 and 300 + 3 are
// refused whole rather than cut at 300.
TEST_P(GrainLimit, DataFileAppendStopsBeforeSlot301) {
    const int loaded = GetParam().first;
    auto a = loadedSample(loaded);
    MainRecordingPort port;
    const std::string path = fixture("second_current.apa");  // 3 grains
    const bool fits = GetParam().second;
    EXPECT_EQ(ADATOK1::LoadSecondDataFile(*a, port, path), fits);
    if (fits) {
        EXPECT_EQ(a->grains.N_Crystals, loaded + 3);
        EXPECT_EQ(a->grains.Gr_Ns[loaded + 3], 35);
        EXPECT_EQ(a->flags.Data_State, 3);
    } else {
        ASSERT_FALSE(port.messages.empty());
        EXPECT_EQ(port.messages[0], exclamation(loadError(path), std::string("SARVEL")));
        EXPECT_EQ(a->grains.N_Crystals, loaded);
        EXPECT_EQ(a->second.N_Crystals_2, 0);
        // With 300 loaded there is no slot behind them to check.
        if (loaded < kMaxGrains) {
            EXPECT_EQ(a->grains.Gr_Ns[loaded + 1], 30);
        }
        EXPECT_EQ(a->flags.Data_State, 2);
    }
    EXPECT_LE(a->grains.N_Crystals, kMaxGrains);
}

TEST_P(GrainLimit, GrainAgeAppendStopsBeforeSlot301) {
    const int loaded = GetParam().first;
    auto a = loadedSample(loaded);
    MainRecordingPort port;
    const std::string path = fixture("age_composite.gra");  // 3 grains
    const bool fits = GetParam().second;
    EXPECT_EQ(ADATOK1::LoadSecondGrainAgeFile(*a, port, path), fits);
    EXPECT_EQ(a->grains.N_Crystals, fits ? loaded + 3 : loaded);
    // A composite grain-age file moves state 2 to 8, and only when it fits.
    EXPECT_EQ(a->flags.Data_State, fits ? 8 : 2);
    if (!fits) {
        ASSERT_EQ(port.messages.size(), 1u);
        EXPECT_EQ(port.messages[0].text, loadError(path));
        if (loaded < kMaxGrains) {
            EXPECT_EQ(a->grains.Gr_Label[loaded + 1], 9.999);
        }
        // A refused composite adds no file to the count.
        EXPECT_EQ(a->composite.Comp_File_Count, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Counts, GrainLimit,
                         ::testing::Values(std::pair{297, true}, std::pair{298, false}, std::pair{300, false}));

// A count of 301 is refused even in header-only mode, where nothing would be appended.
TEST(GrainLimit, AFileOfMoreThan300GrainsIsAReadError) {
    const fs::path path = fs::temp_directory_path() / "ft_second_301.apa";
    {
        std::ofstream out(path, std::ios::binary);
        // The first item of the first line is the grain count, here 301.
        out << "301,\"\",\"3.3 SV version\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
        out << "\"L\",\"S\",\"P\",\"St\",\"I\",\"O\",\"D\",\"M\",\"\",\"\",\"\",\"\"\r\n";
        out << "300,10,64,1,\"CN_2\",\"Apatite\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
        out << "\"Ns\",\"Ni\",\"Area\",\"Cl(wt%)\",\"F(wt%)\",\"Dpar\",\"Length\",\"Shape\",\"Colour\",\"Zoning\","
               "\"Goodness\",\"Comment\"\r\n";
        for (int i = 0; i < 301; ++i) out << "5,10,20,\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
    }
    // With nothing loaded, the refusal comes from the file's own count, not from slots already in
    // use.
    auto a = loadedSample(0);
    MainRecordingPort port;
    a->second.Second_Header_Only = true;
    EXPECT_FALSE(ADATOK1::LoadSecondDataFile(*a, port, path.string()));
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0].text, loadError(path.string()));
    EXPECT_EQ(a->second.N_Crystals_2, 0);
    fs::remove(path);
}

// ---- Grain-age and composite files ---------------------------------------------------------

struct AgeCase {
    const char* file;
    int stateBefore;
    int stateAfter;
    int filesAfter;      // Comp_File_Count
    double firstLabel;   // label of the first appended grain
    double lastLabel;
};

class LoadSecondGrainAgeFile : public ::testing::TestWithParam<AgeCase> {};

// Appended grains are relabelled as component.grain: after a single sample (state 2) numbering
// starts at 2, giving 2.001, and a composite of two files adds 2.001 to 3.001; after a composite
// of two files (state 6) numbering starts at 3.
TEST_P(LoadSecondGrainAgeFile, NumbersTheComponentsAndMovesTheState) {
    const AgeCase& c = GetParam();
    auto a = loadedSample(2, c.stateBefore);
    MainRecordingPort port;
    const std::string path = fixture(c.file);
    a->files.Dlg_File_Name = "C:\\ages\\" + std::string(c.file);
    ASSERT_TRUE(ADATOK1::LoadSecondGrainAgeFile(*a, port, path));
    EXPECT_EQ(a->flags.Data_State, c.stateAfter);
    EXPECT_EQ(a->composite.Comp_File_Count, c.filesAfter);
    EXPECT_DOUBLE_EQ(a->grains.Gr_Label[3], c.firstLabel);
    EXPECT_DOUBLE_EQ(a->grains.Gr_Label[a->grains.N_Crystals], c.lastLabel);
    EXPECT_EQ(a->second.N_Crystals_First, 2);
    // Every appended grain is accepted, beside the one accepted loaded grain.
    EXPECT_EQ(a->grains.N_Accepted, 1 + a->second.N_Crystals_2);
    EXPECT_EQ(a->files.Second_File_Name, c.file);
    EXPECT_TRUE(port.messages.empty());
}

// A sample file moves state 2 to 5 and 6 to 7, a composite file 2 to 8 and 6 to 9; states 3 and 5
// stay as they are.
INSTANTIATE_TEST_SUITE_P(
    States, LoadSecondGrainAgeFile,
    ::testing::Values(AgeCase{"age_sample.gra", 2, 5, 2, 2.001, 2.002},
                      AgeCase{"age_composite.gra", 2, 8, 3, 2.001, 3.001},
                      AgeCase{"age_sample.gra", 6, 7, 3, 3.001, 3.002},
                      AgeCase{"age_composite.gra", 6, 9, 4, 3.001, 4.001},
                      AgeCase{"age_older.gra", 2, 5, 2, 2.001, 2.002},
                      AgeCase{"age_sample.gra", 3, 3, 2, 2.001, 2.002},
                      AgeCase{"age_sample.gra", 5, 5, 2, 2.001, 2.002}));

// A grain-age file brings its own ages, which are stored and redrawn, not recomputed from the
// counts.
TEST(LoadSecondGrainAgeFileDetails, KeepsStoredAgesAndRedrawsWithoutRecalculating) {
    auto a = loadedSample();
    MainRecordingPort port;
    // XY_Plot_Count starts at 3 so that its reset to 0 shows.
    a->xyOptions.XY_Plot_Count = 3;
    a->flags.Spe_Recalc = false;
    ASSERT_TRUE(ADATOK1::LoadSecondGrainAgeFile(*a, port, fixture("age_sample.gra")));
    const Grain_Record& g = a->grains;
    EXPECT_EQ(g.N_Crystals, 4);
    EXPECT_EQ(g.Gr_Ns[3], 10);
    EXPECT_EQ(g.Gr_Ni[3], 20);
    EXPECT_EQ(g.Gr_Area[3], 30.0f);
    EXPECT_EQ(g.Gr_RhoS[3], 5.208);
    EXPECT_EQ(g.Gr_RhoI[3], 10.417);
    EXPECT_EQ(g.Gr_Age[3], 85.4);
    EXPECT_EQ(g.Gr_Age_Err[3], 12.3);
    EXPECT_EQ(g.Gr_U[3], 20.5);
    EXPECT_EQ(g.Gr_Shape[3], Value("E"));
    EXPECT_EQ(g.Gr_Cl[3], Value(std::string()));
    EXPECT_EQ(g.Gr_Length[4], Value(14.2));
    EXPECT_EQ(g.Gr_Comment[4], Value("flat"));
    EXPECT_EQ(a->spectrum.Stat_Age[3], 85.4);
    EXPECT_EQ(a->spectrum.Stat_Age_Err[3], 12.3);
    // The zero-track grain.
    EXPECT_EQ(g.Gr_Ns[4], 1E-07);
    // The zero-track grain gets Gr_Age 0.01 while its spectrum age and error are 1e-7.
    EXPECT_EQ(g.Gr_Age[4], 0.01);
    EXPECT_EQ(a->spectrum.Stat_Age[4], 1E-07);
    EXPECT_EQ(a->spectrum.Stat_Age_Err[4], 1E-07);
    EXPECT_EQ(g.N_Zero_Ns, 2);
    // The loaded part keeps its values.
    EXPECT_EQ(g.Gr_Age[1], 77);
    // Header of the second file.
    const Second_File_Info& f = a->second;
    EXPECT_EQ(f.N_Crystals_2, 2);
    EXPECT_EQ(f.Locality_2, "Loc G");
    EXPECT_EQ(f.Sample_Code_2, "G-1");
    EXPECT_EQ(f.Stratigraphy_2, "Strat G");
    EXPECT_EQ(f.Petrography_2, "Petro G");
    EXPECT_EQ(f.Zeta_2, 350);
    EXPECT_EQ(f.Mineral_Name_2, "Apatite");
    EXPECT_EQ(f.Observer_2, "Obs G");
    EXPECT_EQ(f.Count_Date_2, "1 Jan. 10");
    EXPECT_EQ(f.Microscope_2, "Leitz");
    EXPECT_EQ(f.Sample_Irr_Code_2, "IRR3");
    EXPECT_EQ(f.Rho_D_2, 1.2f);
    EXPECT_EQ(f.Glass_Name_2, "CN_1");
    EXPECT_EQ(f.Nd_2, 4500);
    EXPECT_EQ(a->composite.Comp_File_Count_2, 1);
    // Window.
    EXPECT_TRUE(port.visible.at("lblDataName(25)"));
    EXPECT_EQ(port.caption("lblData(35)"), "2");  // the loaded part only
    EXPECT_FALSE(port.visible.at("Frame1"));
    EXPECT_FALSE(port.visible.at("Frame2"));
    EXPECT_TRUE(port.visible.at("pictHideXY"));
    const MenuProfile expected = menus::secondGrainAgeFileAppended();
    for (const auto& [control, enabled] : expected.states()) EXPECT_EQ(port.enabled.at(control), enabled) << control;
    EXPECT_EQ(a->xyOptions.XY_Plot_Count, 0);
    EXPECT_TRUE(a->flags.Spe_Recalc);
    // The drawing order after the append, leaving out repaints, which may come anywhere.
    const std::vector<std::string> chain = {"setINFO", "SPcalculatePlot", "RADIALplot", "XYplot"};
    std::vector<std::string> drawn;
    for (const std::string& c : port.calls)
        if (c != "repaint") drawn.push_back(c);
    EXPECT_EQ(drawn, chain);
}

// A composite file's header carries the component crystal and file lists, an empty zeta, no
// irradiation code and RhoD 0.
TEST(LoadSecondGrainAgeFileDetails, CompositeBookkeeping) {
    auto a = loadedSample();
    MainRecordingPort port;
    ASSERT_TRUE(ADATOK1::LoadSecondGrainAgeFile(*a, port, fixture("age_composite.gra")));
    EXPECT_EQ(a->composite.Comp_File_Count_2, 2);
    EXPECT_EQ(a->composite.Comp_Cryst_List_2, "2 + 1");
    EXPECT_EQ(a->composite.Comp_File_List_2, "k1.apa + k2.apa");
    EXPECT_EQ(a->second.Nd_2, 4800);
    EXPECT_TRUE(a->second.Zeta_2.isEmpty());  // the empty text after "Composite"
    EXPECT_EQ(a->second.Sample_Irr_Code_2, "");
    EXPECT_EQ(a->second.Rho_D_2, 0.0f);
    EXPECT_EQ(a->spectrum.Stat_Age[5], 93.3);
}

TEST(LoadSecondGrainAgeFileDetails, OlderLayoutLeavesOptionalParametersAndObserver) {
    auto a = loadedSample();
    MainRecordingPort port;
    ASSERT_TRUE(ADATOK1::LoadSecondGrainAgeFile(*a, port, fixture("age_older.gra")));
    EXPECT_EQ(a->grains.Gr_Cl[3], Value("mark"));
    EXPECT_EQ(a->second.Observer_2, "earlier");
    EXPECT_EQ(a->second.Zeta_2, 340);
    EXPECT_EQ(a->second.Mineral_Name_2, "Apatite");
    EXPECT_EQ(a->grains.Gr_Age[4], 55.2);
}

// Both the missing and the cut-short grain-age file leave the sample as it was and draw nothing
// beyond a possible repaint.
TEST(LoadSecondGrainAgeFileDetails, UnreadableFileShowsTheLoadError) {
    for (const char* name : {"missing.gra", "age_short.gra"}) {
        auto a = loadedSample();
        MainRecordingPort port;
        const std::string path = fixture(name);
        EXPECT_FALSE(ADATOK1::LoadSecondGrainAgeFile(*a, port, path));
        ASSERT_EQ(port.messages.size(), 1u);
        EXPECT_EQ(port.messages[0], exclamation(loadError(path), std::string("SARVEL")));
        EXPECT_EQ(a->grains.N_Crystals, 2);
        EXPECT_EQ(a->flags.Data_State, 2);
        EXPECT_EQ(a->second.Locality_2, "");
        EXPECT_TRUE(port.calls.empty() || port.calls == std::vector<std::string>{"repaint"});
    }
}

// ---- Files that hold no sample ------------------------------------------------------------

std::string fixtureBytes(const std::string& name) { return testing_files::readBytes(fixture(name)); }

// Replaces the first item, the text before the first comma, which is the grain count in these
// files; bytes must hold a comma, or substr throws std::out_of_range.
std::string withFirstItem(const std::string& bytes, const std::string& item) {
    return item + bytes.substr(bytes.find(','));
}

// Only the first occurrence is replaced; a missing pattern fails the test and returns the text
// unchanged.
std::string replacedOnce(std::string s, const std::string& from, const std::string& to) {
    const auto at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) s.replace(at, from.size(), to);
    return s;
}

struct NoSampleCase {
    const char* name;
    std::string bytes;
    // Ignored by the grain-age test, which has no header-only mode.
    bool inHeader = true;  // false: only the grain rows are broken, which a header read does not reach
};

std::string nameOf(const ::testing::TestParamInfo<NoSampleCase>& c) { return c.param.name; }

// The model as loadedSample() leaves it: nothing appended, nothing shown.
void expectUnchanged(const Adatok1& a, const MainRecordingPort& port, const std::string& path, int state = 2) {
    // Stricter than the other refusal tests: not one caption may have been written.
    ASSERT_EQ(port.messages.size(), 1u);
    EXPECT_EQ(port.messages[0], exclamation(loadError(path), std::string("SARVEL")));
    EXPECT_EQ(a.grains.N_Crystals, 2);
    EXPECT_EQ(a.grains.N_Accepted, 1);
    EXPECT_EQ(a.grains.Gr_Ns[3], 30);
    EXPECT_EQ(a.grains.Gr_Label[3], 9.999);
    EXPECT_EQ(a.second.N_Crystals_2, 0);
    EXPECT_EQ(a.second.N_Crystals_First, 0);
    EXPECT_EQ(a.second.Locality_2, "");
    EXPECT_EQ(a.composite.Comp_File_Count, state == 6 ? 2 : 1);
    EXPECT_EQ(a.flags.Data_State, state);
    EXPECT_TRUE(port.enabled.empty());
    EXPECT_TRUE(port.captions.empty());
}

class SecondDataFileNoSample : public ::testing::TestWithParam<NoSampleCase> {};

// Each file is tried header-only and in full; cases broken only in the grain rows skip the
// header-only try.
TEST_P(SecondDataFileNoSample, IsALoadError) {
    testing_files::TempDir dir;
    const std::string path = dir.file("second.apa");
    testing_files::writeBytes(path, GetParam().bytes);
    for (const bool headerOnly : {true, false}) {
        if (headerOnly && !GetParam().inHeader) continue;
        auto a = loadedSample();
        MainRecordingPort port;
        a->second.Second_Header_Only = headerOnly;
        EXPECT_FALSE(ADATOK1::LoadSecondDataFile(*a, port, path));
        expectUnchanged(*a, port, path);
    }
}

// Read once at start-up as the base bytes that the cases edit.
const std::string kSecondCurrent = fixtureBytes("second_current.apa");
const std::string kSecondOlder = fixtureBytes("second_older.zir");

// A count of "3abc" is refused, not read as 3; an empty count, a NUL, zero and text where RhoD
// stands are refused too, as is any text after a closing quote.
INSTANTIATE_TEST_SUITE_P(
    Files, SecondDataFileNoSample,
    ::testing::Values(NoSampleCase{"count_text", withFirstItem(kSecondCurrent, "abc")},
                      NoSampleCase{"count_digits_then_text", withFirstItem(kSecondCurrent, "3abc")},
                      NoSampleCase{"count_empty", withFirstItem(kSecondCurrent, "")},
                      NoSampleCase{"count_nul", withFirstItem(kSecondCurrent, std::string(1, '\0'))},
                      NoSampleCase{"count_zero", withFirstItem(kSecondCurrent, "0")},
                      NoSampleCase{"older_count_text", withFirstItem(kSecondOlder, "two")},
                      NoSampleCase{"older_count_zero", withFirstItem(kSecondOlder, "0")},
                      NoSampleCase{"rhod_text", replacedOnce(kSecondCurrent, "1.05,", "RhoD,")},
                      NoSampleCase{"text_after_quote_in_the_header",
                                   replacedOnce(kSecondCurrent, "\"B-2\",", "\"B-2\"x,")},
                      NoSampleCase{"ns_text", replacedOnce(kSecondCurrent, "35,50,40", "x,50,40"), false},
                      NoSampleCase{"text_after_quote", replacedOnce(kSecondCurrent, "\"E\",", "\"E\"x,"), false}),
    nameOf);

class SecondGrainAgeFileNoSample : public ::testing::TestWithParam<NoSampleCase> {};

// Tried after a single sample and after a composite, so a refusal must leave either state and its
// file count.
TEST_P(SecondGrainAgeFileNoSample, IsALoadError) {
    testing_files::TempDir dir;
    const std::string path = dir.file("second.gra");
    testing_files::writeBytes(path, GetParam().bytes);
    for (const int state : {2, 6}) {
        auto a = loadedSample(2, state);
        MainRecordingPort port;
        EXPECT_FALSE(ADATOK1::LoadSecondGrainAgeFile(*a, port, path));
        expectUnchanged(*a, port, path, state);
    }
}

const std::string kAgeSample = fixtureBytes("age_sample.gra");
const std::string kAgeComposite = fixtureBytes("age_composite.gra");

// The no-grains cases cut the file at the first "1.001," and set the count to 0; a zero count with
// the rows still behind it is refused as well.
INSTANTIATE_TEST_SUITE_P(
    Files, SecondGrainAgeFileNoSample,
    ::testing::Values(
        NoSampleCase{"count_text", withFirstItem(kAgeSample, "abc")},
        NoSampleCase{"count_digits_then_text", withFirstItem(kAgeComposite, "3abc")},
        NoSampleCase{"count_empty", withFirstItem(kAgeSample, "")},
        NoSampleCase{"count_nul", withFirstItem(kAgeSample, std::string(1, '\0'))},
        // Without grains, as Import refuses it.
        NoSampleCase{"no_grains", withFirstItem(kAgeSample.substr(0, kAgeSample.find("1.001,")), "0")},
        NoSampleCase{"composite_without_grains",
                     withFirstItem(kAgeComposite.substr(0, kAgeComposite.find("1.001,")), "0")},
        NoSampleCase{"count_zero_with_rows", withFirstItem(kAgeSample, "0")},
        NoSampleCase{"older_count_text", withFirstItem(fixtureBytes("age_older.gra"), "x")},
        NoSampleCase{"age_text", replacedOnce(kAgeSample, "85.4,", "old,")},
        NoSampleCase{"file_count_text", replacedOnce(kAgeComposite, "\"Files: \",2", "\"Files: \",\"two\"")},
        NoSampleCase{"text_after_quote", replacedOnce(kAgeSample, "\"E\",", "\"E\"x,")}),
    nameOf);

// The three-byte UTF-8 byte-order mark before either file does not change what is read.
TEST(SecondFiles, ByteOrderMarkIsSkipped) {
    testing_files::TempDir dir;
    const std::string bom = "\xEF\xBB\xBF";
    {
        const std::string path = dir.file("second.apa");
        testing_files::writeBytes(path, bom + kSecondCurrent);
        auto a = loadedSample();
        MainRecordingPort port;
        ASSERT_TRUE(ADATOK1::LoadSecondDataFile(*a, port, path));
        EXPECT_EQ(a->grains.N_Crystals, 5);
        EXPECT_EQ(a->grains.Gr_Ns[5], 35);
        EXPECT_EQ(a->second.Zeta_2, 316);
    }
    {
        const std::string path = dir.file("second.gra");
        testing_files::writeBytes(path, bom + kAgeSample);
        auto a = loadedSample();
        MainRecordingPort port;
        ASSERT_TRUE(ADATOK1::LoadSecondGrainAgeFile(*a, port, path));
        EXPECT_EQ(a->grains.N_Crystals, 4);
        EXPECT_EQ(a->grains.Gr_Age[3], 85.4);
        EXPECT_EQ(a->flags.Data_State, 5);
        EXPECT_TRUE(port.messages.empty());
    }
}

}  // namespace
}  // namespace ft
