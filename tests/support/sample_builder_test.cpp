// The sample builder sets what it is asked for, counts the grain table as a reader
// would, and applies its parts in a fixed order.
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/sample_presets.h"

namespace ft::testing_support {
namespace {

TEST(SampleBuilder, GrainsWithTheirCountsLabelsAndTableCounts) {
    auto a = SampleBuilder()
                 .grain(12, 25, 20)
                 .grain(kZeroTrackNs, 9, 15)
                 .grain({7, 16, 8.5f, 1, Value(3.0)})
                 .grain(30, 40, 10)
                 .rejected({4})
                 .build();
    const Grain_Record& g = a->grains;
    EXPECT_EQ(g.N_Crystals, 4);
    EXPECT_EQ(g.N_Accepted, 2);  // grain 3 by its row, grain 4 by number
    EXPECT_EQ(g.N_Zero_Ns, 1);
    EXPECT_EQ(g.Gr_Label[1], 1.001);
    EXPECT_EQ(g.Gr_Label[4], 1.004);
    EXPECT_EQ(g.Gr_Ns[3], 7);
    EXPECT_EQ(g.Gr_Ni[3], 16);
    EXPECT_EQ(g.Gr_Area[3], 8.5f);
    EXPECT_EQ(g.Reject_Flag[3], 1.0f);
    EXPECT_EQ(g.Reject_Flag[4], 1.0f);
    EXPECT_EQ(g.Reject_Flag[2], 0.0f);
    EXPECT_EQ(g.Gr_Goodness[3], Value(3.0));
    EXPECT_TRUE(g.Gr_Goodness[1].isEmpty());
    EXPECT_EQ(a->flags.Data_State, dataState::kNothing);  // only when asked for
}

TEST(SampleBuilder, CalibrationNamesGetTheirIndexes) {
    const Calibration_Record c = SampleBuilder().mineral("Zircon").glass("NBS_962").calibrationRecord();
    EXPECT_EQ(c.Mineral_Name, "Zircon");
    EXPECT_EQ(c.Mineral_Index, kZircon);
    EXPECT_EQ(c.Glass_Name, "NBS_962");
    EXPECT_EQ(c.Glass_Index, 5);
}

TEST(SampleBuilder, ActivationKeepsTheFluenceInTheZetaField) {
    const Calibration_Record c = activationReference().calibrationRecord();
    EXPECT_EQ(c.Glass_Name, "Activation");
    EXPECT_EQ(c.Glass_Index, kActivationGlass);
    EXPECT_EQ(c.Mineral_Index, kOtherMineral);
    EXPECT_EQ(c.Zeta, 1.2);
    EXPECT_EQ(c.Fluence, 1.2);
    EXPECT_EQ(c.Fluence_Err, 0.03);
    EXPECT_EQ(c.Lambda_F, 0.846);
    EXPECT_EQ(c.Grid_Area, 50);
    EXPECT_EQ(c.Nd, 0);
    EXPECT_EQ(c.Rho_D, 12.345);  // the rest as the zeta sample
}

TEST(SampleBuilder, StartUpFirstThenCalibrationThenGrainsThenOverrides) {
    auto a = SampleBuilder()
                 .with([](Adatok1& s) { s.grains.N_Accepted = 7; })
                 .grain(1, 2, 3)
                 .grainValue(&Grain_Record::Gr_Age, 44.0)
                 .zeta(300, 5)
                 .startUp("/prog")
                 .build();
    EXPECT_EQ(a->files.App_Path, "/prog");
    EXPECT_EQ(a->calibration.Lambda_D, kLambdaD);  // start-up's constant, not overwritten
    EXPECT_EQ(a->calibration.Zeta, 300);
    EXPECT_EQ(a->grains.Gr_Age[1], 44.0);
    EXPECT_EQ(a->grains.N_Accepted, 7);
    // Start-up's empty texts stay where no goodness is given.
    EXPECT_TRUE(a->grains.Gr_Goodness[1].isText());
}

TEST(SampleBuilder, ApplyToKeepsWhatItIsNotAskedFor) {
    Adatok1 a;
    a.header.Locality = "kept";
    a.calibration.Nd = 4321;
    a.grains.Gr_Ns[5] = 99;
    SampleBuilder().zeta(350, 10).grain(1, 2, 3).applyTo(a);
    EXPECT_EQ(a.header.Locality, "kept");
    EXPECT_EQ(a.calibration.Nd, 4321);
    EXPECT_EQ(a.grains.Gr_Ns[5], 99);  // behind the count
    EXPECT_EQ(a.grains.N_Crystals, 1);
}

TEST(SampleBuilder, OptionalParamsInFileOrder) {
    OptionalParams p;
    for (int k = 0; k < kOptionalParams; ++k) p[static_cast<std::size_t>(k)] = Value(static_cast<double>(k));
    auto a = SampleBuilder().grain(1, 1, 1).grain(2, 2, 2).optionalParams(p).build();
    const Grain_Record& g = a->grains;
    EXPECT_EQ(g.Gr_Cl[2], Value(0.0));
    EXPECT_EQ(g.Gr_Dpar[2], Value(2.0));
    EXPECT_EQ(g.Gr_Comment[2], Value(8.0));
    EXPECT_TRUE(g.Gr_Cl[1].isEmpty());
}

TEST(Grains300, ThreeRejectedAndTheFirstDraws) {
    const std::vector<GrainRow> rows = grains300();
    ASSERT_EQ(rows.size(), 300u);
    int rejected = 0;
    for (const GrainRow& r : rows) rejected += r.reject > 0;
    EXPECT_EQ(rejected, 3);
    // Worked out from the generator: its first states 1406932606, 654583775 and
    // 1449466924 give Ns 10 + 21468 mod 40, Ni 38 * 8 div 5 + 9988 mod 35 - 17 and
    // area 5 + 22117 mod 40 + 0.25 (an odd grain).
    EXPECT_EQ(rows[0].ns, 38);
    EXPECT_EQ(rows[0].ni, 56);
    EXPECT_EQ(rows[0].area, 42.25f);
}

}  // namespace
}  // namespace ft::testing_support
