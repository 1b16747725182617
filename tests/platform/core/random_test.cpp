/*
 * Checks Rnd, a pseudo-random generator. Every fresh instance starts the same fixed sequence,
 * instances do not share state, and values stay in [0, 1) with a mean near one half.
 */
#include "platform/core/random.h"

#include <gtest/gtest.h>

namespace ft {
namespace {

// x = (x * 0x43FD43FD + 0xC39EC3) mod 2^24 from 0x50000, computed independently.
TEST(Rnd, StartsTheKnownSequence) {
    Rnd r;
    const double expected[] = {0.7055475115776062, 0.5334240198135376, 0.5795186161994934,
                               0.289562463760376, 0.30194801092147827};
    for (double e : expected) EXPECT_DOUBLE_EQ(r.next(), e);
}

TEST(Rnd, EveryInstanceRepeatsTheSequence) {
    Rnd a;
    // Advancing a by a thousand steps must not move b or c, so each instance keeps its own state.
    for (int i = 0; i < 1000; ++i) a.next();
    Rnd b;
    Rnd c;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(b.next(), c.next());
}

TEST(Rnd, ValuesLieInTheUnitInterval) {
    Rnd r;
    double sum = 0;
    const int n = 100000;
    for (int i = 0; i < n; ++i) {
        const double v = r.next();
        ASSERT_GE(v, 0.0);
        ASSERT_LT(v, 1.0);
        sum += v;
    }
    EXPECT_NEAR(sum / n, 0.5, 0.01);
}

}  // namespace
}  // namespace ft
