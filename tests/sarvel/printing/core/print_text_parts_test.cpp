// The headings and the statistics blocks: golden recordings of their variants and the
// places of a few items worked out by hand from the page's percentages (Letter sheet:
// 1 % = 122.4 by 158.4 twips).
#include "platform/core/today.h"
#include "tests/sarvel/printing/core/print_fixture.h"

namespace ft::printtest {
namespace {

using testing_support::expectGolden;

class PrintTextTest : public PrintFixture {
protected:
    ScopedToday day{CalendarDate{2024, 3, 5}};
};

TEST_F(PrintTextTest, PageHeading) {
    w().PrnOriginY = 4 * uy;  // 633.6
    frmPrint::A0_Print_Heading(w());
    expectGolden(rec.text(), "printing/heading.txt");
    // Frame from 1.5 twips below the origin to 2.5 % below it; the rule at 6 %.
    EXPECT_TRUE(hasLine(612, 635.1, 11260.8, 1029.6, "box"));
    EXPECT_TRUE(hasLine(2448, 1584, 11260.8, 1584, "line"));
    EXPECT_TRUE(near(placesOf("mk7.apa").at(0), 856.8, 712.8));
    // The dates end at 91 % (11138.4); the recording's text is 10 twips a point and
    // character wide.
    EXPECT_TRUE(near(placesOf("counted: 12.05.2003   printed: 5 Mar. 24").at(0), 11138.4 - 4000, 712.8));
    EXPECT_TRUE(near(placesOf(" ---  SARVEL 4.2.g  --- ").at(0), 4590, 712.8));
    EXPECT_TRUE(near(placesOf("Micro").at(0), 9180, 633.6 + 4.3 * 158.4));

    a().header.Count_Date.clear();
    rec.clearRecording();
    frmPrint::A0_Print_Heading(w());
    EXPECT_TRUE(near(placesOf("printed: 5 Mar. 24").at(0), 11138.4 - 1800, 712.8));
}

TEST_F(PrintTextTest, SecondHeading) {
    a().files.Second_File_Name = "second.apa";
    a().second.Locality_2 = "Villany";
    a().second.Microscope_2 = "Zeiss";
    w().PrnOriginY = 8.5 * uy;  // 1346.4
    frmPrint::A1_Print_Heading_SEC(w());
    expectGolden(rec.text(), "printing/heading_second.txt");
    EXPECT_TRUE(near(placesOf("(second file)").at(0), 856.8, 1900.8));
    EXPECT_TRUE(near(placesOf("second.apa").at(0), 856.8, 1615.68));
    EXPECT_TRUE(near(placesOf("Zeiss").at(0), 9180, 2059.2));
    EXPECT_TRUE(hasLine(2448, 2296.8, 11260.8, 2296.8, "line"));
}

struct StatVariant {
    const char* golden;
    int agePrompt, weightPrompt, zetaFrom;
    short glass;
    double geometry;
};

class StatisticsBlockTest : public PrintTextTest, public ::testing::WithParamInterface<StatVariant> {};

TEST_P(StatisticsBlockTest, Variants) {
    const StatVariant& v = GetParam();
    Adatok1& s = a();
    s.settings.Age_Prompt = v.agePrompt;
    s.settings.Weight_Prompt = v.weightPrompt;
    s.settings.Zeta_From = v.zetaFrom;
    s.calibration.Glass_Index = v.glass;
    s.calibration.Geom_Factor = v.geometry;
    port.visible["lblVan_e(4)"] = true;
    frmPrint::B0_Print_STATdata(w());
    expectGolden(rec.text(), std::string("printing/") + v.golden + ".txt");
    // The labels are the main window's captions as they stand.
    EXPECT_TRUE(near(placesOf("Cryst.:").at(0), 612, 1504.8));
    EXPECT_TRUE(near(placesOf(port.caption("lblData(0)")).at(0), 795.6, 712.8 + 6.55 * 158.4));
    EXPECT_TRUE(near(placesOf("Shape").at(0), 10526.4, 712.8 + 29.5 * 158.4));
    // The age box from 19.6 % to 34.6 % of the width, 14.35 % to 22.3 % (19.2 % without the
    // weighted rows) of the height below the origin.
    const bool box = v.agePrompt == 1 && (v.weightPrompt == 0 || v.weightPrompt == 1);
    EXPECT_EQ(hasLine(2399.04, 2985.84, 4235.04, v.weightPrompt == 1 ? 4245.12 : 3754.08, "box"), box);
    EXPECT_EQ(printed("skew.: " + port.caption("lblData(32)")), v.weightPrompt == 1);
    if (v.weightPrompt == 1) {
        EXPECT_TRUE(near(placesOf("kurt.: " + port.caption("lblData(27)")).at(0), 7099.2, 6003.36));
        EXPECT_TRUE(near(placesOf("skew.: " + port.caption("lblData(32)")).at(0), 8568, 6003.36));
    }
    EXPECT_EQ(printed("Fluence:"), v.glass == 7);
    EXPECT_EQ(printed(" 0.4 "), v.geometry == 0.4);
}

INSTANTIATE_TEST_SUITE_P(Print, StatisticsBlockTest,
                         ::testing::Values(StatVariant{"stat_weighted", 1, 1, 0, 3, 0.5},
                                           StatVariant{"stat_unweighted_zeta_from_settings", 1, 0, 1, 3, 0.5},
                                           StatVariant{"stat_no_ages_activation", 0, 1, 0, 7, 0.4}),
                         [](const ::testing::TestParamInfo<StatVariant>& i) { return std::string(i.param.golden); });

TEST_F(PrintTextTest, GrainAgeBlockOfACompositeFile) {
    a().flags.Data_State = dataState::kComposite;
    port.captions["lblData(33)"] = "12 + 30 + 7";
    // 50 characters up to and with the blank after "b.gra"; then a name of 70 characters.
    const std::string first = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa + b.gra ";
    const std::string hard(70, 'c');
    ASSERT_EQ(first.size(), 50u);
    port.captions["lblData(34)"] = first + hard;
    frmPrint::B1_Print_STAT_age_file(w());
    expectGolden(rec.text(), "printing/stat_composite.txt");
    // The origin moves 3 % down (to 1188) and stays there.
    EXPECT_DOUBLE_EQ(w().PrnOriginY, 1188);
    EXPECT_TRUE(near(placesOf("Crystals:").at(0), 612, 1980));
    EXPECT_TRUE(near(placesOf(" 8 ").at(0), 2019.6, 1980));
    EXPECT_TRUE(near(placesOf(first).at(0), 795.6, 1188 + 11.5 * 158.4));
    EXPECT_TRUE(near(placesOf(hard.substr(0, 60)).at(0), 795.6, 1188 + 13 * 158.4));
    EXPECT_TRUE(near(placesOf(hard.substr(60)).at(0), 795.6, 1188 + 14.5 * 158.4));
    EXPECT_EQ(placesOf("").size(), 8u) << "eleven passes: three lines and eight empty ones";
}

TEST_F(PrintTextTest, GrainAgeBlockOfPlainGrainAges) {
    a().flags.Data_State = dataState::kSample;
    frmPrint::B1_Print_STAT_age_file(w());
    EXPECT_FALSE(printed("Composite file"));
    EXPECT_TRUE(near(placesOf(" 8 ").at(0), 2019.6, 1980));
}

}  // namespace
}  // namespace ft::printtest
