#pragma once
// The current date. Whatever shows or writes today's date asks today(); a test fixes
// the date with a ScopedToday for as long as that lives.
#include <optional>
#include <string>

namespace ft {

struct CalendarDate {
    int year = 0, month = 0, day = 0;
    bool operator==(const CalendarDate&) const = default;
};

// The local date, or the one a living ScopedToday fixes.
CalendarDate today();
// Today as the panels and files write it ("5 Mar. 24").
std::string todayText();

// Fixes today() while it lives; the date fixed before it comes back when it ends, so
// they nest and nothing stays behind for the next test.
class ScopedToday {
public:
    explicit ScopedToday(CalendarDate fixed);
    ~ScopedToday();
    ScopedToday(const ScopedToday&) = delete;
    ScopedToday& operator=(const ScopedToday&) = delete;

private:
    std::optional<CalendarDate> previous_;
};

}  // namespace ft
