/*
 * Reads the wall clock into local calendar fields through each platform's reentrant localtime
 * call.
 */
#include "platform/Clock.h"

#include <ctime>

namespace orvek {

LocalTime localTimeNow() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
#ifdef _WIN32
    localtime_s(&tm, &t);
#else
    localtime_r(&t, &tm);
#endif
    // tm counts years from 1900 and months from 0.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min};
}

CivilDate SystemClock::today() const {
    LocalTime now = localTimeNow();
    return {now.year, now.month, now.day};
}

} // namespace orvek
