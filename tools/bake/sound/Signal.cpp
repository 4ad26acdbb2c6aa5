/*
 * The basic arithmetic on sample buffers that the synthesizer builds on: unit conversion, mixing,
 * measuring and finishing. The functions share no state, and the ones that change a signal do so
 * in place. Levels are linear amplitudes, so decibels pass through GainOfDecibels before they
 * reach Amplify or MixInto.
 */
#include "bake/sound/Signal.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr float EAR_BASS_CUTOFF_HZ = 150;
constexpr float LIMITER_KNEE = 0.5f;
constexpr float LIMITER_CEILING = 0.8f; // Lossy encoding overshoots a little.
constexpr float INAUDIBLE_SHARE_OF_PEAK = 0.002f;
constexpr float TAIL_FADE_SECONDS = 0.01f;

// A one-pole low-pass follows the bass and is subtracted before squaring, so what lies well below
// the cutoff adds little.
Signal PowerAsHeard(const Signal& signal) {
    const float follow = FULL_TURN * EAR_BASS_CUTOFF_HZ / SAMPLE_RATE;
    Signal power(signal.size());
    float bass = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        bass += follow * (signal[i] - bass);
        power[i] = (signal[i] - bass) * (signal[i] - bass);
    }
    return power;
}

} // namespace

size_t SampleCount(float seconds) {
    // Negative times become zero first, because a negative number has no meaning as a size_t. 0.03
    // seconds gives 1323 samples.
    return static_cast<size_t>(std::lround(std::max(seconds, 0.f) * SAMPLE_RATE));
}

float GainOfDecibels(float decibels) {
    return std::pow(10.f, decibels / 20);
}

void Amplify(Signal& signal, float gain) {
    for (float& sample : signal)
        sample *= gain;
}

void MixInto(Signal& mix, const Signal& part, size_t start, float gain) {
    mix.resize(std::max(mix.size(), start + part.size()));
    for (size_t i = 0; i < part.size(); ++i)
        mix[start + i] += part[i] * gain;
}

float Peak(const Signal& signal) {
    float peak = 0;
    for (float sample : signal)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

// A running sum gains the newest sample's power and drops the one that leaves the window. The
// window must be at least one sample long, as it is the divisor. A signal shorter than the window
// is still divided by the whole window, so it measures quieter.
float Loudness(const Signal& signal, float windowSeconds) {
    const Signal power = PowerAsHeard(signal);
    const size_t window = SampleCount(windowSeconds);
    double energy = 0;
    double highest = 0;
    for (size_t i = 0; i < power.size(); ++i) {
        energy += power[i] - (i >= window ? power[i - window] : 0);
        highest = std::max(highest, energy);
    }
    return static_cast<float>(std::sqrt(highest / static_cast<double>(window)));
}

void LimitPeaks(Signal& signal) {
    constexpr float ROOM = LIMITER_CEILING - LIMITER_KNEE;
    for (float& sample : signal) {
        // The curve meets the straight part at the knee with the same slope and nears the ceiling
        // without passing it. A sample of 1.1 has an excess of 0.6 and comes out at 0.5 + 0.3 *
        // tanh(2), about 0.79.
        if (const float excess = std::abs(sample) - LIMITER_KNEE; excess > 0)
            sample = std::copysign(LIMITER_KNEE + ROOM * std::tanh(excess / ROOM), sample);
    }
}

void TrimTail(Signal& signal) {
    const float audible = Peak(signal) * INAUDIBLE_SHARE_OF_PEAK;
    // The strict comparison keeps an all-zero signal at its full length, since its threshold is
    // zero too.
    while (!signal.empty() && std::abs(signal.back()) < audible)
        signal.pop_back();
    const size_t fade = std::min(signal.size(), SampleCount(TAIL_FADE_SECONDS));
    for (size_t i = 0; i < fade; ++i)
        signal[signal.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void WrapIntoLoop(Signal& signal, size_t length) {
    // With a length of 100, sample 250 lands on 50. The length must not be zero while there are
    // samples to fold. A shorter signal is padded with silence by the resize.
    for (size_t i = length; i < signal.size(); ++i)
        signal[i % length] += signal[i];
    signal.resize(length);
}

} // namespace bake
