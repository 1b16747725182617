// today(): the local date, unless a ScopedToday fixes it for as long as it lives.
#include <gtest/gtest.h>

#include <ctime>

#include "platform/core/today.h"

namespace ft {
namespace {

CalendarDate clockDate() {
    const std::time_t now = std::time(nullptr);
    std::tm t{};
    localtime_r(&now, &t);
    return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday};
}

TEST(Today, FollowsTheClock) {
    // Read twice around the clock, in case midnight passes in between.
    const CalendarDate before = clockDate();
    const CalendarDate d = today();
    const CalendarDate after = clockDate();
    EXPECT_TRUE(d == before || d == after);
}

TEST(Today, FixedWhileTheOverrideLives) {
    const CalendarDate real = today();
    {
        ScopedToday fixed({2024, 3, 5});
        EXPECT_EQ(today(), (CalendarDate{2024, 3, 5}));
        EXPECT_EQ(todayText(), "5 Mar. 24");
        {
            ScopedToday inner({1999, 12, 31});
            EXPECT_EQ(todayText(), "31 Dec. 99");
        }
        EXPECT_EQ(todayText(), "5 Mar. 24");  // the outer one again
    }
    const CalendarDate again = today();
    EXPECT_TRUE(again == real || again == clockDate());  // nothing stays fixed
}

TEST(Today, TextOfATwoDigitYear) {
    ScopedToday fixed({2007, 1, 9});
    EXPECT_EQ(todayText(), "9 Jan. 07");
}

}  // namespace
}  // namespace ft
