#include "bake/sound/Reverb.h"

#include <array>

namespace bake {
namespace {

// Delays in samples; primes, so that no two echoes keep falling together.
constexpr std::array<size_t, 8> WALL_DELAYS{1117, 1277, 1429, 1613, 1783, 1993, 2213, 2459};
constexpr std::array<size_t, 4> SCATTER_DELAYS{149, 227, 347, 557};
constexpr float SCATTER_FEEDBACK = 0.6f;
constexpr float WALL_BRIGHTNESS = 0.6f;
constexpr float DIED_AWAY_DECIBELS = -60;

/// The sound bouncing between two walls, duller each time.
Signal Bounce(const Signal& dry, size_t delay, float seconds) {
    const float feedback = GainOfDecibels(DIED_AWAY_DECIBELS * static_cast<float>(delay) / (seconds * SAMPLE_RATE));
    Signal echo(dry.size());
    float dulled = 0;
    for (size_t i = delay; i < echo.size(); ++i) {
        dulled += WALL_BRIGHTNESS * (dry[i - delay] + echo[i - delay] * feedback - dulled);
        echo[i] = dulled;
    }
    return echo;
}

/// Smears each echo into many without colouring it.
void Scatter(Signal& signal, size_t delay) {
    Signal line(delay);
    for (size_t i = 0; i < signal.size(); ++i) {
        float& held = line[i % delay];
        const float fed = signal[i] + held * SCATTER_FEEDBACK;
        signal[i] = held - fed * SCATTER_FEEDBACK;
        held = fed;
    }
}

} // namespace

Signal Reverberation(const Signal& dry, float seconds) {
    Signal padded = dry;
    padded.resize(dry.size() + SampleCount(seconds));
    Signal wet;
    for (const size_t delay : WALL_DELAYS)
        MixInto(wet, Bounce(padded, delay, seconds), 0, delay % 4 == 1 ? 1 : -1);
    for (const size_t delay : SCATTER_DELAYS)
        Scatter(wet, delay);
    return wet;
}

} // namespace bake
