#pragma once

#include <cstdint>
#include <optional>

/// The device's local date and time, in ticks of 100 nanoseconds since the start of year 1.
class LocalClock {
public:
    static constexpr std::int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr std::int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr std::int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;

    static std::int64_t Ticks();

    /// From now on the clock reads `ticks` plus the frame loop's real time; with nothing, the device's time again.
    static void Simulate(std::optional<std::int64_t> ticks);
};

/// A length of time, and its hours, minutes and seconds as a clock would show them.
struct TimeSpan {
    std::int64_t Ticks = 0;

    static TimeSpan FromSeconds(double seconds) {
        return {static_cast<std::int64_t>(seconds * LocalClock::TICKS_PER_SECOND)};
    }

    double TotalSeconds() const { return static_cast<double>(Ticks) / LocalClock::TICKS_PER_SECOND; }
    int Hours() const { return static_cast<int>(Ticks / LocalClock::TICKS_PER_HOUR % 24); }
    int Minutes() const { return static_cast<int>(Ticks / LocalClock::TICKS_PER_MINUTE % 60); }
    int Seconds() const { return static_cast<int>(Ticks / LocalClock::TICKS_PER_SECOND % 60); }
};
