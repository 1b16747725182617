// MacTrack text files through Qualto's import: counts, mineral, grid square, zeta with
// and without its error, RhoD; the data set handed to the sample editor without ages;
// and every refused file with its message and an unchanged state.
#include "qualto/data/core/mactrack_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/qualto/qto_test_support.h"

namespace ft::qto {
namespace {

using namespace testing;

// A MacTrack file as the fixtures are written: title, seven lines, the grain rows, the
// row that ends them, a dropped item, twelve lines, the zeta and RhoD items.
struct MacTrackText {
    // The default text imports successfully; each test or refused case changes one field. The
    // title decides the mineral.
    std::string title = "MacTrack Zircon";
    int rows = 3;
    std::string endFirst = "Totals";
    std::string endFourth = "";
    std::string gridItem = "Area of grid square:6.25E-07 cm^2";
    // A zeta value, the plus-minus byte, then the error.
    std::string zeta = "350.5 \xB1 12.3";
    bool withRhoD = true;
    // Written as the second item of every grain row.
    std::string ns = "12";

    // Builds CRLF lines. Grain rows carry ten items, starting with the row number. The ending row
    // puts endFirst first, endFourth fourth and gridItem eighth.
    std::string text() const {
        std::string s = title + "\r\n";
        for (int k = 1; k <= 7; ++k) s += "header\r\n";
        for (int k = 1; k <= rows; ++k) s += std::to_string(k) + "," + ns + ",34,20,,,,,,\r\n";
        s += endFirst + ",1,2," + endFourth + ",,,," + gridItem + ",,\r\n";
        s += "Summary\r\n";
        for (int k = 1; k <= 12; ++k) s += "tail\r\n";
        s += "Zeta calibration factor used:  " + zeta + "\r\n";
        if (withRhoD) s += "RhoD = 1.234E6\r\n";
        return s;
    }
};

// Keeps the data, the port's record and the result together, so a test can check all three after
// the import.
struct Imported {
    std::unique_ptr<QtoData> d;
    RecordingQtoPort port;
    bool ok = false;
};

// mineralBefore is written into the data before the import, to see whether the title replaces it.
// If startup fails, the result comes back with ok false and no import is done.
std::unique_ptr<Imported> importFile(const std::string& path, const std::string& mineralBefore = "") {
    auto r = std::make_unique<Imported>();
    r->d = startedWithSettings();
    if (!r->d) return r;
    r->d->calibration.Mineral_Name = mineralBefore;
    r->ok = Qto_DATA::ImportMacTrackFile(*r->d, r->port, path);
    return r;
}

// The temp directory lasts only for this call, so the file is imported before the directory goes
// away.
std::unique_ptr<Imported> importText(const std::string& text, const std::string& mineralBefore = "") {
    TempDir dir;
    const std::string path = dir.file("mactrack.txt");
    writeBytes(path, text);
    return importFile(path, mineralBefore);
}

TEST(QtoMacTrackImport, ZirconFileWithItsPlusMinusByte) {
    auto r = importFile(fixture("mactrack_zircon.txt"));
    ASSERT_TRUE(r->d);
    ASSERT_TRUE(r->ok);
    const QtoData& d = *r->d;
    const Calibration_Record& c = d.calibration;
    EXPECT_EQ(c.Mineral_Name, "Zircon");
    EXPECT_EQ(c.Mineral_Index, 2);
    // The grid item is read from the ending row's eighth item.
    EXPECT_DOUBLE_EQ(c.Grid_Area, 62.5);  // 6.25E-07 cm2
    EXPECT_EQ(c.Zeta, 350.5);
    EXPECT_EQ(c.Zeta_Err, 12.3F);
    EXPECT_DOUBLE_EQ(c.Rho_D, 12.34);  // 1.234E6 tracks/cm2
    const Grain_Age_Set& a = d.ages;
    EXPECT_EQ(a.N_Crystals, 3);
    EXPECT_EQ(a.N_Accepted, 3);
    EXPECT_EQ(a.N_Zero_Ns, 1);
    const Grain_Record& g = d.grains;
    EXPECT_EQ(g.Gr_Ns[1], 12);
    // The grain counted by N_Zero_Ns is stored with kZeroTrackNs, not with 0.
    EXPECT_EQ(g.Gr_Ns[2], kZeroTrackNs);
    EXPECT_EQ(g.Gr_Ni[3], 50);
    EXPECT_EQ(g.Gr_Area[3], 30.5F);
    EXPECT_EQ(a.Gr_Age[1], 0);  // the editor's OK computes the ages
    EXPECT_EQ(d.flags.Data_State, 2);
    EXPECT_TRUE(d.flags.Edit_Request);
    EXPECT_EQ(d.files.Dlg_File_Name, fixture("mactrack_zircon.txt"));
    EXPECT_EQ(d.files.Data_File_Name, "mactrack_zircon.txt");
    // The glass, Nd, the irradiation and the header are the editor's to complete.
    EXPECT_EQ(c.Glass_Index, 0);
    EXPECT_EQ(d.header.Sample_Irr_Code, "");

    // A successful import still posts one message, with an empty title. Refusals use "SARVEL".
    ASSERT_EQ(r->port.messages.size(), 1U);
    EXPECT_EQ(r->port.messages[0].text, macTrackImportMessage());
    EXPECT_EQ(r->port.messages[0].title, std::string());
    EXPECT_EQ(r->port.calls.front(), "message");
    // A loaded sample's menus; nothing drawn yet.
    EXPECT_TRUE(r->port.isEnabled("mnuFileItem(2)"));
    EXPECT_FALSE(r->port.isEnabled("mnuFileItem(1)"));
    EXPECT_TRUE(r->port.isEnabled("cmdSimplex"));
    EXPECT_TRUE(r->port.callsStartingWith("Plot_").empty());
    // The sample editor opens with the fields the file could not fill.
    EXPECT_TRUE(r->port.isVisible("frmDATA_IN"));
    // These editor fields stay open for what the file could not give. txtInp(4) and txtInp(8) are
    // closed.
    for (const char* field : {"comboIrr", "Frame1", "Frame2", "txtInp(0)", "txtInp(7)", "txtInp(12)", "optMineral(4)",
                              "optGlass(7)"})
        EXPECT_TRUE(r->port.isEnabled(std::string("frmDATA_IN.") + field)) << field;
    EXPECT_FALSE(r->port.isEnabled("frmDATA_IN.txtInp(4)"));
    EXPECT_FALSE(r->port.isEnabled("frmDATA_IN.txtInp(8)"));
}

// Without the plus-minus byte the zeta error is 0. The list stops at the row whose first item is
// 0, after 25 grains.
TEST(QtoMacTrackImport, NoPlusMinusGivesZeroZetaErrorAndTheTitleCommaStartsTheLines) {
    auto r = importFile(fixture("mactrack_apatite_no_pm.txt"));
    ASSERT_TRUE(r->ok);
    const QtoData& d = *r->d;
    EXPECT_EQ(d.calibration.Mineral_Name, "Apatite");
    EXPECT_EQ(d.calibration.Mineral_Index, 1);
    EXPECT_EQ(d.calibration.Zeta, 342);
    EXPECT_EQ(d.calibration.Zeta_Err, 0);  // the editor's OK asks for it
    EXPECT_EQ(d.calibration.Rho_D, 25);    // 2.5E6 tracks/cm2
    EXPECT_EQ(d.ages.N_Crystals, 25);       // the row whose first item is 0 ends the list
    EXPECT_EQ(d.grains.Gr_Ns[25], 35);
    EXPECT_EQ(d.ages.N_Zero_Ns, 0);
}

// before is the mineral name set before the import; mineral and index are what must remain after
// it.
struct TitleCase {
    const char* title;
    const char* before;
    const char* mineral;
    short index;
};

class QtoMacTrackTitle : public ::testing::TestWithParam<TitleCase> {};

TEST_P(QtoMacTrackTitle, NamesTheMineral) {
    MacTrackText t;
    t.title = GetParam().title;
    auto r = importText(t.text(), GetParam().before);
    ASSERT_TRUE(r->ok);
    EXPECT_EQ(r->d->calibration.Mineral_Name, GetParam().mineral);
    EXPECT_EQ(r->d->calibration.Mineral_Index, GetParam().index);
}

// A title naming both minerals gives Zircon. "Zirc" is enough for Zircon. "Apatite only" replaces
// an earlier Zircon. Titanite with Sphene set before ends as Sphene, 3. Lower-case "apatite"
// matches nothing and gives an empty name with index 4.
INSTANTIATE_TEST_SUITE_P(Titles, QtoMacTrackTitle,
                         ::testing::Values(TitleCase{"Apatite and Zircon", "", "Zircon", 2},
                                           TitleCase{"Apatite only", "Zircon", "Apatite", 1},
                                           TitleCase{"Zirc", "", "Zircon", 2},
                                           TitleCase{"Titanite", "Sphene", "Sphene", 3},
                                           TitleCase{"Unnamed", "", "", 4},
                                           TitleCase{"apatite in lower case", "", "", 4}));

// kMaxMacTrackGrains rows, asserted to be 299, are still taken. The refused case with 300 rows
// gives the too-many message.
TEST(QtoMacTrackImport, TwoHundredNinetyNineGrainRowsAreTaken) {
    MacTrackText t;
    t.rows = kMaxMacTrackGrains;
    auto r = importText(t.text());
    ASSERT_TRUE(r->ok);
    EXPECT_EQ(r->d->ages.N_Crystals, 299);
}

// A sign found beyond the twelfth character gives no error value. The zeta itself is still read.
TEST(QtoMacTrackImport, PlusMinusBeyondTwelveCharactersIsNoError) {
    MacTrackText t;
    t.zeta = "350.5        \xB1 12.3";  // the sign stands at the 14th character
    auto r = importText(t.text());
    ASSERT_TRUE(r->ok);
    EXPECT_EQ(r->d->calibration.Zeta, 350.5);
    EXPECT_EQ(r->d->calibration.Zeta_Err, 0);
}

struct RefusedCase {
    const char* name;
    MacTrackText text;
    enum { Load, TooMany, None } message;
};

// Starts from the default text and applies one change. A capture-less lambda converts to the
// function pointer.
MacTrackText with(void (*change)(MacTrackText&)) {
    MacTrackText t;
    change(t);
    return t;
}

class QtoMacTrackRefused : public ::testing::TestWithParam<RefusedCase> {};

// Each refusal leaves the data equal to its snapshot and makes one port call: a message titled
// "SARVEL".
TEST_P(QtoMacTrackRefused, MessageAndNothingChanges) {
    TempDir dir;
    const std::string path = dir.file("refused.txt");
    writeBytes(path, GetParam().text.text());
    auto d = startedWithSettings();
    ASSERT_TRUE(d);
    const auto before = copyOf(*d);
    RecordingQtoPort port;
    EXPECT_FALSE(Qto_DATA::ImportMacTrackFile(*d, port, path));
    EXPECT_TRUE(*d == *before);
    ASSERT_EQ(port.messages.size(), 1U);
    EXPECT_EQ(port.calls.size(), 1U);
    EXPECT_EQ(port.messages[0].title, std::string("SARVEL"));
    switch (GetParam().message) {
    case RefusedCase::Load: EXPECT_EQ(port.messages[0].text, loadErrorText(path)); break;
    case RefusedCase::TooMany: EXPECT_EQ(port.messages[0].text, macTrackTooManyGrainsText(path)); break;
    case RefusedCase::None: EXPECT_EQ(port.messages[0].text, noGrainText(path)); break;
    }
}

// Each case breaks one item of an otherwise good file: too many or no grain rows, a missing RhoD
// line, text where a number belongs, a grid item shorter than its unit, an error beyond a float,
// or a negative value.
INSTANTIATE_TEST_SUITE_P(
    Files, QtoMacTrackRefused,
    ::testing::Values(
        RefusedCase{"ThreeHundredGrainRows", with([](MacTrackText& m) { m.rows = 300; }), RefusedCase::TooMany},
        RefusedCase{"NoGrainRow", with([](MacTrackText& m) { m.rows = 0; }), RefusedCase::None},
        RefusedCase{"EndsBeforeRhoD", with([](MacTrackText& m) { m.withRhoD = false; }), RefusedCase::Load},
        RefusedCase{"NsNotANumber", with([](MacTrackText& m) { m.ns = "twelve"; }), RefusedCase::Load},
        RefusedCase{"EndRowFourthItemNotANumber", with([](MacTrackText& m) { m.endFourth = "n/a"; }),
                    RefusedCase::Load},
        RefusedCase{"GridItemShorterThanItsUnit", with([](MacTrackText& m) { m.gridItem = "cm2"; }),
                    RefusedCase::Load},
        RefusedCase{"ZetaErrorBeyondASingle", with([](MacTrackText& m) { m.zeta = "350 \xB1 1E+99"; }),
                    RefusedCase::Load},
        // Counts, areas and calibration values are never negative.
        RefusedCase{"NsNegative", with([](MacTrackText& m) { m.ns = "-12"; }), RefusedCase::Load},
        RefusedCase{"ZetaNegative", with([](MacTrackText& m) { m.zeta = "-350.5 \xB1 12.3"; }), RefusedCase::Load},
        RefusedCase{"ZetaErrorNegative", with([](MacTrackText& m) { m.zeta = "350.5 \xB1 -12.3"; }),
                    RefusedCase::Load},
        RefusedCase{"GridNegative", with([](MacTrackText& m) { m.gridItem = "Area of grid square:-6.25E-07 cm^2"; }),
                    RefusedCase::Load}),
    [](const auto& c) { return std::string(c.param.name); });

// A path that cannot be opened gives the same load-error text as a malformed file.
TEST(QtoMacTrackImport, MissingFileIsRefused) {
    auto d = startedWithSettings();
    const auto before = copyOf(*d);
    RecordingQtoPort port;
    EXPECT_FALSE(Qto_DATA::ImportMacTrackFile(*d, port, "/nonexistent/file.txt"));
    EXPECT_TRUE(*d == *before);
    ASSERT_EQ(port.messages.size(), 1U);
    EXPECT_EQ(port.messages[0].text, loadErrorText("/nonexistent/file.txt"));
}

}  // namespace
}  // namespace ft::qto
