/*
 * Supplies the run's device facts and its wall clock, which is either the system's local time or a
 * set start time advanced by Time::RealNow.
 */
#include "engine/platform/Device.h"

#include <ctime>

#include "engine/base/PerRun.h"
#include "engine/time/Time.h"

namespace tiptoe {
namespace {

constexpr float kDpiOfDensityOne = 160;
constexpr int kFirstYear = 1900;

std::time_t SecondsOf(const DateTime& time) {
    std::tm parts{.tm_sec = time.second,
                  .tm_min = time.minute,
                  .tm_hour = time.hour,
                  .tm_mday = time.day,
                  .tm_mon = time.month - 1,
                  .tm_year = time.year - kFirstYear};
    // Fields out of range are carried over, which SetLocalTime needs: a second of -90 at 12:00
    // gives 11:58:30.
    return timegm(&parts);
}

}  // namespace

Device& Device::Current() { return PerRun<Device>(); }

float Device::Density() const { return dpi / kDpiOfDensityOne; }

DateTime Device::LocalTime() const {
    std::tm parts{};
    if (clockAtStart) {
        // A set clock knows no time zone, so that it reads the same everywhere.
        const std::time_t now = SecondsOf(*clockAtStart) + static_cast<std::time_t>(Time::RealNow());
        gmtime_r(&now, &parts);
    } else {
        const std::time_t now = std::time(nullptr);
        localtime_r(&now, &parts);
    }
    return {parts.tm_year + kFirstYear, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

void Device::SetLocalTime(const DateTime& now) {
    clockAtStart = now;
    // LocalTime adds the elapsed time back: set to 12:00:00 after 90 seconds, the clock stores -90
    // and reads 12:00:00 now.
    clockAtStart->second -= static_cast<int>(Time::RealNow());
}

}  // namespace tiptoe
