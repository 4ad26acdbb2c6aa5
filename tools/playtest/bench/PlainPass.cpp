/*
 * Reports the median of 300 bare passes, timed after one whole frame drawn untimed.
 */
#include "playtest/bench/Benchmarks.h"

namespace playtest {

void MeasurePlainPass(Driver& driver) {
    constexpr int PASSES = 300;
    PlayAndDraw(driver);
    Timings timings;
    for (int i = 0; i < PASSES; ++i) {
        timings.Measure(DrawPlainPass);
    }
    Report("plain_pass_ms", timings.Median());
}

} // namespace playtest
