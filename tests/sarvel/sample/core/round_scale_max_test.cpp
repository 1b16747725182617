// The scale rounding on the sample's statistics record, as the grain values, the
// grain-age reader and the X-Y plot call it; the rounding itself is tested with the
// shared scale rounding.
#include <gtest/gtest.h>

#include <memory>

#include "sarvel/sample/core/adatok1.h"
#include "tests/sarvel/main_window/core/main_window_names.h"
#include "sarvel/sample/core/round_scale.h"

namespace ft {
namespace {

TEST(RoundScaleMax, RoundsTheStatisticsLimitsAndKeepsTheMinimumsWorkValues) {
    auto d = std::make_unique<Adatok1>();
    MainRecordingPort port;
    d->stats.Round_Max = 137;
    d->stats.Round_Min = 12;
    d->stats.Sum_Ns = 42;  // not the rounding's
    ADATOK1::RoundScaleMax(*d, port);
    EXPECT_EQ(d->stats.Round_Max, 200);
    EXPECT_EQ(d->stats.Round_Min, 5);     // 9.6 -> 5
    EXPECT_EQ(d->stats.Round_Work_1, 0);  // 9.6 lies in 1..10
    EXPECT_EQ(d->stats.Round_Work_2, 5);
    EXPECT_NEAR(d->stats.Round_Work_3, 9.6, 1e-12);
    EXPECT_EQ(d->stats.Sum_Ns, 42);
    EXPECT_TRUE(port.calls.empty());
    EXPECT_TRUE(port.messages.empty());
}

}  // namespace
}  // namespace ft
