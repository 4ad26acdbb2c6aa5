/*
 * Tells local time from the system clock, or from a simulated start that moves on with
 * Time::Real(). Simulate stores the wanted time less the real time already passed: 500 ticks asked
 * for after 200 stores 300, which reads as 600 once 300 have passed.
 */
#include "engine/core/LocalClock.h"

#include "engine/core/Time.h"

#include <chrono>
#include <ctime>

namespace {

constexpr std::int64_t SECONDS_FROM_YEAR_1_TO_1970 = 62'135'596'800;

std::optional<std::int64_t> simulatedTicksAtLaunch;

std::int64_t TicksSinceLaunch() {
    return TimeSpan::FromSeconds(Time::Real()).Ticks;
}

std::int64_t DeviceTicks() {
    using Tick = std::chrono::duration<std::int64_t, std::ratio<1, LocalClock::TICKS_PER_SECOND>>;
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // `tm_gmtoff` is the offset from UTC in seconds, summer time included.
    return std::chrono::duration_cast<Tick>(now.time_since_epoch()).count() +
           (SECONDS_FROM_YEAR_1_TO_1970 + local.tm_gmtoff) * LocalClock::TICKS_PER_SECOND;
}

} // namespace

std::int64_t LocalClock::Ticks() {
    return simulatedTicksAtLaunch ? *simulatedTicksAtLaunch + TicksSinceLaunch() : DeviceTicks();
}

void LocalClock::Simulate(std::optional<std::int64_t> ticks) {
    simulatedTicksAtLaunch = ticks ? std::optional(*ticks - TicksSinceLaunch()) : std::nullopt;
}
