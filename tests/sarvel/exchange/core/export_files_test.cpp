// The export writers: each file of the fixture sample byte for byte against a
// hand-checked expected file, the overwrite question, atomic failures, the data name
// afterwards, the dialogs' completeness rules and proposed names.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "sarvel/exchange/core/age_spectrum_file.h"
#include "sarvel/exchange/core/binomfit_export.h"
#include "sarvel/exchange/core/binomfit_import.h"
#include "sarvel/exchange/core/thermal_exports.h"
#include "exchange_test_support.h"
#include "export_fixture.h"
#include "tests/sarvel/main_window/core/main_window_names.h"
#include "tests/support/temp_dir.h"

namespace ft {
namespace {

using namespace exchange_testing;

// Reads the hand-checked file from the exchange/expected folder of the test data, byte for byte.
std::string expected(const std::string& name) { return readBytes(dataFile("expected/" + name)); }

using Writer = bool (*)(Adatok1&, MainWindowPort&, const std::string&);

// prepare sets the options a writer reads before the file is written. renames is true when the
// writer replaces Data_File_Name with the exported file's name.
struct ExportCase {
    const char* name;
    const char* expectedFile;
    Writer write;
    void (*prepare)(Adatok1&);
    bool renames;  // the data name becomes the exported file's afterwards
};

// AFTSolve_KinPar picks the kinetic parameter column: 0 here, 1 in aftSolveDpar, matching the two
// expected .age files.
void aftSolveCl(Adatok1& a) { a.exportOptions.AFTSolve_KinPar = 0; }
void aftSolveDpar(Adatok1& a) { a.exportOptions.AFTSolve_KinPar = 1; }
// Scratch_Var gets the completeness verdict for the same kinetic parameter as AFTInv_KinPar. The
// expected L1 file is the complete Dpar case, and L2 below is the incomplete Cl case.
void aftInvL1Dpar(Adatok1& a) {
    a.exportOptions.AFTInv_Type = 0;
    a.exportOptions.AFTInv_KinPar = 1;
    a.exportOptions.Scratch_Var = aftInvCompleteness(a, 1);
}
void aftInvL2Cl(Adatok1& a) {
    a.exportOptions.AFTInv_Type = 1;
    a.exportOptions.AFTInv_KinPar = 0;
    a.exportOptions.Scratch_Var = aftInvCompleteness(a, 0);
}
void heftyDpar(Adatok1& a) { a.exportOptions.HeFTy_KinPar = 1; }
void nothing(Adatok1&) {}
// Fills indices 0 to 600 with straight ramps so every value in the file can be predicted. For
// example, at k = 600 the raw curve is 300, the curve is 600 and the cumulative is 3600.
void spectrum(Adatok1& a) {
    Spectrum_Model& m = a.spectrum;
    m.Spe_Scale_Max = 400;
    for (int k = 0; k <= 600; ++k) {
        m.Spe_Curve_Raw[k] = k * 0.5;
        m.Spe_Curve[k] = k;
        m.Spe_Cum[k] = 6.0 * k;
    }
    a.speOptions.Spe_StDev = 1.5;
}
// Builds on the plain spectrum, then sets glass index 0, weighting, the percent flag and 2 points
// outside. All of these show up in the composite, weighted expected file.
void compositeSpectrum(Adatok1& a) {
    spectrum(a);
    a.calibration.Glass_Index = 0;
    a.speOptions.Spe_Weighted = 1;
    a.spectrum.Spe_Pct_False = true;
    a.spectrum.Spe_N_Outside = 2;
}

class ExportFiles : public ::testing::TestWithParam<ExportCase> {};

TEST_P(ExportFiles, WritesTheExpectedBytes) {
    const ExportCase e = GetParam();
    testing_support::TempDir dir;
    const std::string path = dir.file("out.file");
    auto a = exportSample();
    e.prepare(*a);
    // The dialog path is set because the writers take the new data name from Dlg_File_Name, as the
    // HeFTy test below shows.
    a->files.Dlg_File_Name = path;
    MainRecordingPort port;
    port.captions["lblSpe3"] = "500";
    // A copy taken before writing, to prove that the writer leaves the grain arrays unchanged.
    const Grain_Record grainsBefore = a->grains;
    ASSERT_TRUE(e.write(*a, port, path));
    EXPECT_EQ(readBytes(path), expected(e.expectedFile));
    EXPECT_TRUE(port.messages.empty());
    EXPECT_EQ(a->grains.Gr_Ns, grainsBefore.Gr_Ns);  // the zero count is replaced in the file only
    EXPECT_EQ(a->grains.Gr_Dpar, grainsBefore.Gr_Dpar);
    EXPECT_EQ(a->grains.Gr_Cl, grainsBefore.Gr_Cl);
    // Renaming writers store only the file name and show it in lblWhat(0). The spectrum writer
    // keeps the fixture's SAMPLE1.apa.
    if (e.renames) {
        EXPECT_EQ(a->files.Data_File_Name, "out.file");
        EXPECT_EQ(port.captions["lblWhat(0)"], "out.file");
    } else {
        EXPECT_EQ(a->files.Data_File_Name, "SAMPLE1.apa");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Writers, ExportFiles,
    ::testing::Values(ExportCase{"aftsolve_cl", "aftsolve_cl.age", ADATOK1::SaveAFTSolveFile, aftSolveCl, true},
                      ExportCase{"aftsolve_dpar", "aftsolve_dpar.age", ADATOK1::SaveAFTSolveFile, aftSolveDpar, true},
                      ExportCase{"aftinv_l1", "aftinv_dpar_complete.L1", ADATOK1::SaveAFTInvFile, aftInvL1Dpar, true},
                      ExportCase{"aftinv_l2", "aftinv_cl_incomplete.L2", ADATOK1::SaveAFTInvFile, aftInvL2Cl, true},
                      ExportCase{"hefty", "hefty_dpar.txt", ADATOK1::SaveHeFTyFile, heftyDpar, true},
                      ExportCase{"binomfit", "binomfit.ftz", ADATOK1::SaveBinomfitFile, nothing, true},
                      ExportCase{"spectrum", "spectrum_zeta.spe", ADATOK1::SaveAgeSpectrumFile, spectrum, false},
                      ExportCase{"spectrum_composite", "spectrum_composite_weighted.spe",
                                 ADATOK1::SaveAgeSpectrumFile, compositeSpectrum, false}),
    [](const auto& c) { return std::string(c.param.name); });

// A failed write (the folder is missing) or a value that cannot be computed shows
// the writer's own message and leaves an existing file byte-identical.
struct FailureCase {
    // message is the text of the writer's own error. In ExportFailure it comes second, after the
    // overwrite question.
    const char* name;
    Writer write;
    void (*prepare)(Adatok1&);
    const char* message;
};

// Nd 0 alone makes the BINOMFIT writer fail; compare the activation-sample test below, where it
// does not.
void ndZero(Adatok1& a) { a.calibration.Nd = 0; }
// A NaN age on grain 2 stands for an age that was never computed.
void ageNotComputed(Adatok1& a) { a.grains.Gr_Age[2] = std::nan(""); }
void cumulativeZero(Adatok1& a) {
    spectrum(a);
    a.spectrum.Spe_Cum.fill(0);
}

class ExportFailure : public ::testing::TestWithParam<FailureCase> {};

// An existing file is confirmed for overwrite, then the writer fails. The old bytes must survive,
// and the folder must hold only that one file.
TEST_P(ExportFailure, KeepsTheOldFileAndShowsTheMessage) {
    const FailureCase f = GetParam();
    testing_support::TempDir dir;
    const std::string path = dir.file("old.file");
    putFile(path, "old content\r\n");
    auto a = exportSample();
    f.prepare(*a);
    a->files.Dlg_File_Name = path;
    MainRecordingPort port;
    port.captions["lblSpe3"] = "500";
    // The Yes answer lets the writer get past the overwrite question, so the failure comes from
    // composing or writing the file.
    port.answers = {MsgAnswer::Yes};
    EXPECT_FALSE(f.write(*a, port, path));
    EXPECT_EQ(readBytes(path), "old content\r\n");
    ASSERT_EQ(port.messages.size(), 2U);
    EXPECT_EQ(port.messages[0].text, "Overwrite existing file?");
    EXPECT_EQ(port.messages[1].text, f.message);
    EXPECT_EQ(port.messages[1].icon, MsgIcon::Exclamation);
    EXPECT_EQ(a->files.Data_File_Name, "SAMPLE1.apa");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);  // no stray file
}

INSTANTIATE_TEST_SUITE_P(
    Writers, ExportFailure,
    ::testing::Values(FailureCase{"binomfit_nd_zero", ADATOK1::SaveBinomfitFile, ndZero,
                                  "Error occurred while trying to save file, please retry."},
                      FailureCase{"aftsolve_age_not_computed", ADATOK1::SaveAFTSolveFile, ageNotComputed,
                                  "Error occurred while trying to close file, please retry."},
                      FailureCase{"aftinv_l2_age_not_computed", ADATOK1::SaveAFTInvFile,
                                  [](Adatok1& a) {
                                      ageNotComputed(a);
                                      // AFTInv_Type 1 selects the L2 form, whose own message
                                      // differs from the AFTSolve and HeFTy ones.
                                      a.exportOptions.AFTInv_Type = 1;
                                  },
                                  "Error occurred while trying to save AFTInv file, please retry."},
                      FailureCase{"hefty_rhod_not_finite", ADATOK1::SaveHeFTyFile,
                                  [](Adatok1& a) { a.calibration.Rho_D = HUGE_VAL; },
                                  "Error occurred while trying to close file, please retry."},
                      FailureCase{"spectrum_cumulative_zero", ADATOK1::SaveAgeSpectrumFile, cumulativeZero,
                                  "Error occurred while trying to save age-spectrum file, please retry."}),
    [](const auto& c) { return std::string(c.param.name); });

class ExportUnwritable : public ::testing::TestWithParam<FailureCase> {};

// The folder is missing, so no file exists and no overwrite question is asked. The only message is
// the error, with no title given, and the data name stays as it was.
TEST_P(ExportUnwritable, ShowsTheMessageAndLeavesNoFile) {
    const FailureCase f = GetParam();
    testing_support::TempDir dir;
    const std::string path = dir.file("missing-folder/out.file");
    auto a = exportSample();
    f.prepare(*a);
    a->files.Dlg_File_Name = path;
    MainRecordingPort port;
    port.captions["lblSpe3"] = "500";
    EXPECT_FALSE(f.write(*a, port, path));
    ASSERT_EQ(port.messages.size(), 1U);
    EXPECT_EQ(port.messages[0].text, f.message);
    EXPECT_EQ(port.messages[0].title, std::nullopt);  // the program's name
    EXPECT_EQ(a->files.Data_File_Name, "SAMPLE1.apa");
}

INSTANTIATE_TEST_SUITE_P(
    Writers, ExportUnwritable,
    ::testing::Values(
        FailureCase{"aftsolve", ADATOK1::SaveAFTSolveFile, nothing, "Error occurred while trying to close file, please retry."},
        FailureCase{"aftinv", ADATOK1::SaveAFTInvFile, nothing, "Error occurred while trying to save AFTInv file, please retry."},
        FailureCase{"hefty", ADATOK1::SaveHeFTyFile, nothing, "Error occurred while trying to close file, please retry."},
        FailureCase{"binomfit", ADATOK1::SaveBinomfitFile, nothing, "Error occurred while trying to save file, please retry."},
        FailureCase{"spectrum", ADATOK1::SaveAgeSpectrumFile, spectrum,
                    "Error occurred while trying to save age-spectrum file, please retry."}),
    [](const auto& c) { return std::string(c.param.name); });

// Answering No returns false before anything is written. The question has Yes and No buttons, with
// the second one as default.
TEST(ExportFiles, AnsweringNoWritesNothing) {
    testing_support::TempDir dir;
    const std::string path = dir.file("old.age");
    putFile(path, "old");
    auto a = exportSample();
    a->files.Dlg_File_Name = path;
    MainRecordingPort port;
    port.answers = {MsgAnswer::No};
    EXPECT_FALSE(ADATOK1::SaveAFTSolveFile(*a, port, path));
    EXPECT_EQ(readBytes(path), "old");
    ASSERT_EQ(port.messages.size(), 1U);
    EXPECT_EQ(port.messages[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(port.messages[0].defaultButton, 2);
    EXPECT_EQ(a->files.Data_File_Name, "SAMPLE1.apa");
}

// The data name is cut from the Windows-style dialog path at its last backslash. The written
// file's own name is kept separately in HeFTy_File_Name.
TEST(ExportFiles, HeFTyTakesTheDataNameFromTheDialogPathNotItsOwnFile) {
    testing_support::TempDir dir;
    auto a = exportSample();
    a->files.Dlg_File_Name = "C:\\DATA\\SAMPLE2.apa";
    MainRecordingPort port;
    ASSERT_TRUE(ADATOK1::SaveHeFTyFile(*a, port, dir.file("x-for-HeFTy.txt")));
    EXPECT_EQ(a->files.Data_File_Name, "SAMPLE2.apa");
    EXPECT_EQ(a->exportOptions.HeFTy_File_Name, dir.file("x-for-HeFTy.txt"));
}

// After the write, the empty angle of track 2 becomes "0", while track 1 keeps its "35".
TEST(ExportFiles, AFTInvSetsEmptyAnglesToZeroAfterWriting) {
    testing_support::TempDir dir;
    auto a = exportSample();
    a->files.Dlg_File_Name = dir.file("s.L1");
    MainRecordingPort port;
    ASSERT_TRUE(ADATOK1::SaveAFTInvFile(*a, port, a->files.Dlg_File_Name));
    EXPECT_EQ(a->lengths.Len_Angle[2], "0");
    EXPECT_EQ(a->lengths.Len_Angle[1], "35");
}

// aftInv and hefty are the expected verdicts: an empty string means complete, and the other text
// means something is missing.
struct CompletenessCase {
    const char* name;
    void (*change)(Adatok1&);
    int kinPar;
    const char* aftInv;
    const char* hefty;
};

class Completeness : public ::testing::TestWithParam<CompletenessCase> {};

// In the fixture, grain 2 lacks a Cl value and every Dpar value is present. Clearing one track's
// kinetic value fails AFTInv only, while HeFTy still reports complete for it.
TEST_P(Completeness, GrainsAndTracks) {
    const CompletenessCase c = GetParam();
    auto a = exportSample();
    c.change(*a);
    EXPECT_EQ(aftInvCompleteness(*a, c.kinPar), c.aftInv);
    EXPECT_EQ(heftyCompleteness(*a, c.kinPar), c.hefty);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, Completeness,
    ::testing::Values(CompletenessCase{"dpar_all", nothing, 1, "", ""},
                      CompletenessCase{"cl_grain_missing", nothing, 0, "nem koser", "nem koser"},
                      CompletenessCase{"dpar_track_missing", [](Adatok1& a) { a.lengths.Len_KinPar[2].clear(); }, 1,
                                       "nem koser", ""},
                      CompletenessCase{"cl_all", [](Adatok1& a) { a.grains.Gr_Cl[2] = 0.1; }, 0, "", ""},
                      CompletenessCase{"empty_text_is_missing",
                                       [](Adatok1& a) {
                                           // Filling grain 2 closes the gap of cl_grain_missing.
                                           // Blanking grain 3 then proves that empty text alone
                                           // counts as missing.
                                           a.grains.Gr_Cl[2] = 0.1;
                                           a.grains.Gr_Cl[3] = "";
                                       },
                                       0, "nem koser", "nem koser"}),
    [](const auto& c) { return std::string(c.param.name); });

// The type picks L1 (0) or L2 (1), and an old L1 or L2 ending, in either case, is replaced. A
// short name without a dot, like "ab", gives the bare "L1".
TEST(ProposedNames, AFTInvDropsTheExtension) {
    EXPECT_EQ(aftInvProposedName("SAMPLE1.apa", 0), "SAMPLE1.L1");
    EXPECT_EQ(aftInvProposedName("X.L2", 0), "X.L1");
    EXPECT_EQ(aftInvProposedName("X.l1", 1), "X.L2");
    EXPECT_EQ(aftInvProposedName("X.L1", 1), "X.L2");
    EXPECT_EQ(aftInvProposedName("ab", 0), "L1");
}

// Names of four characters or more lose their last four, so "abcd" leaves nothing before the
// suffix. Shorter names, and the empty one, keep every character.
TEST(ProposedNames, HeFTyDropsFourCharactersOrAppendsToShortNames) {
    EXPECT_EQ(heftyProposedName("SAMPLE1.apa"), "SAMPLE1-for-HeFTy.txt");
    EXPECT_EQ(heftyProposedName("abcd"), "-for-HeFTy.txt");
    EXPECT_EQ(heftyProposedName("abc"), "abc-for-HeFTy.txt");
    EXPECT_EQ(heftyProposedName(""), "-for-HeFTy.txt");
}

// With glass index 7, composeBinomfitFile succeeds even with Nd 0, unlike the binomfit_nd_zero
// failure, and writes the fixed -500,100,10 line.
TEST(ExportFiles, AnActivationSampleGivesTheFixedBinomfitLine) {
    auto a = exportSample();
    a->calibration.Glass_Index = 7;
    a->calibration.Nd = 0;
    const auto text = composeBinomfitFile(*a);
    ASSERT_TRUE(text.has_value());
    EXPECT_NE(text->find("\r\n-500,100,10\r\n"), std::string::npos);
}

// Export, import: the same grains and calibration come back.
TEST(BinomfitRoundTrip, GrainsAndCalibrationComeBack) {
    testing_support::TempDir dir;
    const std::string path = dir.file("round.ftz");
    auto a = exportSample();
    a->files.Dlg_File_Name = path;
    MainRecordingPort port;
    ASSERT_TRUE(ADATOK1::SaveBinomfitFile(*a, port, path));
    auto b = closedState();
    MainRecordingPort port2;
    ASSERT_TRUE(ADATOK1::ImportBinomfitFile(*b, port2, path));
    EXPECT_EQ(b->grains.N_Crystals, 3);
    EXPECT_EQ(b->grains.Gr_Ns, a->grains.Gr_Ns);
    EXPECT_EQ(b->grains.Gr_Ni, a->grains.Gr_Ni);
    EXPECT_EQ(b->grains.Gr_Area, a->grains.Gr_Area);
    EXPECT_EQ(b->grains.N_Zero_Ns, 1);
    EXPECT_DOUBLE_EQ(b->calibration.Rho_D, 0.005);
    EXPECT_EQ(b->calibration.Nd, 500);
    EXPECT_DOUBLE_EQ(static_cast<double>(b->calibration.Zeta), 350);
    EXPECT_EQ(b->calibration.Zeta_Err, 12.5F);
    EXPECT_DOUBLE_EQ(b->calibration.Grid_Area, 100);
    EXPECT_EQ(b->settings.Glass_U[4], 39.5);
    EXPECT_EQ(b->header.Locality, "\"Quarry  Q-1  granite   Miocene\"");
    EXPECT_EQ(b->header.Sample_Code, "");
}

}  // namespace
}  // namespace ft
