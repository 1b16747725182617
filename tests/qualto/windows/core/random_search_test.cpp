// The random search with the never-seeded generator: the records of a run on the
// 300-grain fixture as tests/tools/qto_fit_reference.py lists them, and the list rules.
#include "qualto/windows/core/random_search.h"

#include <gtest/gtest.h>

#include "tests/support/qualto/fit_fixture.h"
#include "tests/support/qualto/qto_recording_port.h"

namespace ft::qto {
namespace {

TEST(RandomSearch, RecordsOfTheFirstRunOnTheFixture) {
    RecordingQtoPort port;
    port.setCaption("lblMax", "200");
    Rnd rnd;
    X__Random(fitFixtureAges(), port, rnd);
    EXPECT_EQ(port.caption("lblnRND"), "n=500");
    const char* expected[3][3] = {{"6.438", "70.1", "14.6"}, {"7.719", "72.7", "13.1"}, {"9.357", "74.7", "14.4"}};
    for (int i = 0; i < 3; ++i) {
        const std::string k = "(" + std::to_string(i) + ")";
        EXPECT_EQ(port.caption("lblRNDsq" + k), expected[i][0]) << i;
        EXPECT_EQ(port.caption("lblRNDm" + k), expected[i][1]) << i;
        EXPECT_EQ(port.caption("lblRNDsd" + k), expected[i][2]) << i;
    }
}

// A sample the first trial fits better than any later one: element 0 takes the first
// trial, the older elements keep what an earlier run left. Mean draws are r * lblMax:
// with a single grain at 0 and lblMax 0 every mean is 0 and the spread alone decides.
TEST(RandomSearch, StartsFromOneHundredAndPushesRecordsDown) {
    RecordingQtoPort port;
    port.setCaption("lblMax", "0");
    port.setCaption("lblRNDsq(0)", "0.001");
    port.setCaption("lblRNDsq(1)", "old1");
    port.setCaption("lblRNDsq(2)", "old2");
    Grain_Age_Set one;
    one.N_Crystals = 1;
    one.Age_Sorted[1] = 0;
    Rnd rnd;
    X__Random(one, port, rnd);
    // At x = m the approximation gives Q(0) = 0.398942... * 1.2537984 = 0.5000..., so
    // every trial misfits (1 - F)^2 ~ 0.25: only the first beats the shown 100.
    EXPECT_EQ(port.caption("lblRNDsq(0)"), ".25");
    EXPECT_EQ(port.caption("lblRNDm(0)"), ".");
    EXPECT_EQ(port.caption("lblRNDsq(1)"), "100");
    EXPECT_EQ(port.caption("lblRNDsq(2)"), "old1");
}

// Two presses continue one sequence: the second run's first draws are the 1001st and
// 1002nd numbers of the generator.
TEST(RandomSearch, EachPressContinuesTheGenerator) {
    RecordingQtoPort port;
    port.setCaption("lblMax", "100");
    Rnd rnd;
    const Grain_Age_Set ages = fitFixtureAges();
    X__Random(ages, port, rnd);
    Rnd reference;
    for (int i = 0; i < 2 * kRandomTrials; ++i) reference.next();
    EXPECT_EQ(rnd.next(), reference.next());
}

}  // namespace
}  // namespace ft::qto
