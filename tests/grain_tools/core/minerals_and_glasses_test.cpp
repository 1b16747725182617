#include "grain_tools/core/minerals_and_glasses.h"

#include <gtest/gtest.h>

namespace ft {
namespace {

// Every code a file can name comes back from its name; the own glass and the other
// mineral have no name of their own, and names are matched exactly.
struct NameCase {
    const char* name;
    short mineral;
    short glass;
};

TEST(MineralsAndGlasses, NamesAndCodesAgree) {
    const NameCase minerals[] = {{"Apatite", 1, 0}, {"Zircon", 2, 0}, {"Sphene", 3, 0}};
    for (const NameCase& c : minerals) {
        EXPECT_EQ(mineralIndexFor(c.name), c.mineral) << c.name;
        EXPECT_EQ(mineralNameFor(c.mineral), c.name) << c.name;
    }
    const NameCase glasses[] = {{"CN_1", 0, 1}, {"CN_2", 0, 2}, {"CN_5", 0, 3},
                                {"NBS_962", 0, 5}, {"NBS_963", 0, 6}, {"Activation", 0, 7}};
    for (const NameCase& c : glasses) {
        EXPECT_EQ(glassIndexFor(c.name), c.glass) << c.name;
        EXPECT_EQ(glassNameFor(c.glass), c.name) << c.name;
    }
}

TEST(MineralsAndGlasses, OtherNamesAndCodes) {
    for (const char* other : {"", "apatite", "Apatite ", "Other", "Monazite"}) EXPECT_EQ(mineralIndexFor(other), 4) << other;
    for (const char* other : {"", "cn_1", "U3", "CN_4", " NBS_962"}) EXPECT_EQ(glassIndexFor(other), 4) << other;
    for (int code : {-1, 0, 4, 5}) EXPECT_EQ(mineralNameFor(code), "") << code;
    for (int code : {-1, 0, 4, 8}) EXPECT_EQ(glassNameFor(code), "") << code;
}

}  // namespace
}  // namespace ft
