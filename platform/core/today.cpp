/*
 * today() returns a date fixed in a function-local static if one is set, otherwise the local date
 * from the clock. ScopedToday saves the previously fixed date and puts it back when it ends.
 */
#include "platform/core/today.h"

#include <ctime>

#include "platform/core/number_format.h"

namespace ft {

namespace {

std::optional<CalendarDate>& fixedDate() {
    static std::optional<CalendarDate> fixed;
    return fixed;
}

}  // namespace

CalendarDate today() {
    if (const auto& fixed = fixedDate()) return *fixed;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts years from 1900 and tm_mon runs from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string todayText() {
    const CalendarDate d = today();
    return formatDate(d.year, d.month, d.day);
}

// previous_ is copied before it is overwritten, which lets nested scopes restore in order.
ScopedToday::ScopedToday(CalendarDate fixed) : previous_(fixedDate()) { fixedDate() = fixed; }

ScopedToday::~ScopedToday() { fixedDate() = previous_; }

}  // namespace ft
