/*
 * Produces the raw samples of a single layer, from noise, oscillators or a modelled voice.
 * PlaySource picks the method, and the methods build on Generate, which sets the length and calls
 * a function once per sample in order of time. Those functions keep phases, filter states and
 * levels between calls, so they depend on that order. Randomness comes from the performance's
 * Chance, so adding, removing or reordering draws changes the samples that a seed yields.
 */
#include "bake/sound/Sources.h"

#include "bake/sound/Filter.h"

#include <array>
#include <map>

namespace bake {
namespace {

constexpr float SAMPLE_SECONDS = 1.f / SAMPLE_RATE;
constexpr float HIGHEST_PARTIAL_HZ = 16000;

/// A resonance of the throat and mouth.
struct Formant {
    float Gain, Resonance;
};
// The signs alternate, so neighbouring resonances are mixed in with opposite polarity.
constexpr std::array<Formant, 4> FORMANTS{{{1, 5}, {-0.9f, 8}, {0.6f, 11}, {-0.35f, 12}}};
// Each row gives the frequencies in the order of FORMANTS, as Voice pairs the two by index. The
// keys are also the letters that IsVowel accepts.
const std::map<char, std::array<float, FORMANTS.size()>> VOWEL_HZ{
    {'a', {730, 1150, 2500, 3500}}, {'e', {530, 1800, 2500, 3500}}, {'i', {290, 2250, 2950, 3600}},
    {'o', {480, 820, 2450, 3400}},  {'u', {320, 760, 2250, 3300}},  {'r', {470, 1300, 1650, 3200}},
    {'m', {240, 1000, 2200, 3200}},
};

/// Fills the layer's length with `sample(progress, seconds)`.
Signal Generate(const Layer& layer, const Performance& performance, auto sample) {
    // Progress runs from 0 to just below 1. A length of zero samples makes no call and so no
    // division by zero.
    Signal signal(SampleCount(layer.Length * performance.Stretch));
    for (size_t i = 0; i < signal.size(); ++i)
        signal[i] =
            sample(static_cast<float>(i) / static_cast<float>(signal.size()), static_cast<float>(i) * SAMPLE_SECONDS);
    return signal;
}

float PitchAt(const Layer& layer, const Performance& performance, float progress, float seconds) {
    const float vibrato = 1 + layer.Vibrato.Depth * std::sin(FULL_TURN * layer.Vibrato.Hz * seconds);
    return layer.Hz.FrequencyAt(progress) * performance.Pitch * vibrato;
}

/// A sawtooth whose edge is rounded over one sample, so that it does not alias.
float Saw(float phase, float step) {
    // Phase must lie in 0 to 1, and step is the phase covered by one sample. With a step of 0.1,
    // phase 0.95 gives 0.9 - 0.25 = 0.65 and phase 0.05 gives -0.65, so the jump passes through 0
    // at phase 0.
    const float edge = phase < step ? 1 - phase / step : phase > 1 - step ? (1 - phase) / step - 1 : 0;
    return 2 * phase - 1 + edge * std::abs(edge);
}

float Wrap(float phase) {
    return phase - std::floor(phase);
}

float Waveform(Layer::Sources source, float phase, float step) {
    switch (source) {
    case Layer::Sources::Saw: return Saw(phase, step);
    // Two saws half a turn apart cancel each other's slope and leave the steps: phase 0.25 gives
    // -0.5 - 0.5 = -1, phase 0.75 gives 1. Both edges keep the rounding of Saw.
    case Layer::Sources::Square: return Saw(phase, step) - Saw(Wrap(phase + 0.5f), step);
    default: return std::sin(FULL_TURN * phase);
    }
}

/// Noise made of white noise smoothed at each of those frequencies.
Signal SmoothedNoise(const Layer& layer, const Performance& performance, const std::vector<float>& cornersHz) {
    std::vector<float> states(cornersHz.size());
    return Generate(layer, performance, [&](float, float) {
        const float white = performance.Chance();
        float sum = 0;
        for (size_t i = 0; i < states.size(); ++i) {
            // This must stay below 2, or the smoothing would diverge; 7000 Hz gives nearly 1.
            const float follow = FULL_TURN * cornersHz[i] * SAMPLE_SECONDS;
            states[i] += follow * (white - states[i]);
            // Smoothing shrinks noise roughly by the square root of `follow`, so dividing by it
            // brings low and high corners to similar strength.
            sum += states[i] / std::sqrt(follow);
        }
        return sum;
    });
}

/// Tiny bursts of noise at random, `Hz` of them a second.
Signal Crackle(const Layer& layer, const Performance& performance) {
    constexpr float BURST_DECAY = 0.985f;
    float burst = 0;
    return Generate(layer, performance, [&](float progress, float) {
        // At 2000 Hz the threshold is about 0.045 per sample. A new burst replaces what is left of
        // the last one instead of adding to it.
        if (std::abs(performance.Chance()) < layer.Hz.FrequencyAt(progress) * SAMPLE_SECONDS)
            burst = std::abs(performance.Chance());
        // The burst halves in about 46 samples, roughly a millisecond.
        burst *= BURST_DECAY;
        return burst * performance.Chance();
    });
}

/// Waves at each partial. The modes of a struck body are weaker, and die sooner, the higher they are.
Signal Tones(const Layer& layer, const Performance& performance) {
    constexpr float STRIKE_DAMPING = 1.6f;
    const bool isStruck = layer.Source == Layer::Sources::Strike;
    Signal mix;
    for (const float ratio : layer.Partials) {
        // The height is in octaves above the base pitch, and ratios below 1 count as 0. A struck
        // partial at ratio 4 has height 2: half the gain before the random part, and a decay to
        // exp(-3.2), about 4%, by its end.
        const float height = isStruck ? std::max(std::log2(ratio), 0.f) : 0;
        const float gain = isStruck ? (1 + 0.3f * performance.Chance()) / (1 + height / 2) : 1;
        float phase = 0;
        const auto partial = [&](float progress, float seconds) {
            const float hz = PitchAt(layer, performance, progress, seconds) * ratio;
            // Adding up steps instead of computing the phase from the time keeps the wave
            // continuous while the pitch glides or wavers.
            phase = Wrap(phase + hz * SAMPLE_SECONDS);
            // Muting partials that are too high keeps them clear of half the sample rate, where
            // they would fold back as false tones. The phase runs on, so a falling partial comes
            // back in smoothly.
            const float level = hz > HIGHEST_PARTIAL_HZ ? 0 : std::exp(-STRIKE_DAMPING * height * progress);
            return Waveform(layer.Source, phase, hz * SAMPLE_SECONDS) * level;
        };
        MixInto(mix, Generate(layer, performance, partial), 0, gain);
    }
    return mix;
}

/// The buzz of vocal folds. No two pulses are alike, and in a rough voice every second one fails: a growl.
Signal VocalFolds(const Layer& layer, const Performance& performance) {
    const float jitter = 0.015f + 0.2f * layer.Rough;
    float phase = 0, pulsePitch = 1, pulseLevel = 1, level = 1;
    bool isWeakPulse = false;
    return Generate(layer, performance, [&](float progress, float seconds) {
        const float step = PitchAt(layer, performance, progress, seconds) * pulsePitch * SAMPLE_SECONDS;
        // Pitch and level are redrawn only when a new pulse begins. At a Rough of 1, every second
        // pulse falls to 0.3 before its jitter; at 0, only a slight jitter remains.
        if ((phase += step) >= 1) {
            phase = Wrap(phase);
            isWeakPulse = !isWeakPulse;
            pulsePitch = 1 + jitter * performance.Chance();
            pulseLevel = (isWeakPulse ? 1 - 0.7f * layer.Rough : 1) * (1 + 3 * jitter * performance.Chance());
        }
        // The level glides to its new value by 5% a sample, as a sudden step would click.
        level += (pulseLevel - level) * 0.05f;
        // The breath noise is strongest as a pulse starts and fades along it; at a Breath of 1 it
        // is steady.
        const float air = performance.Chance() * (1 - phase * (1 - layer.Breath));
        return std::lerp(Saw(phase, step) * level, air, layer.Breath);
    });
}

Signal Voice(const Layer& layer, const Performance& performance) {
    // The folds are generated once, so that all resonances shape the same pulses.
    const Signal folds = VocalFolds(layer, performance);
    Signal mix(folds.size());
    for (size_t formant = 0; formant < FORMANTS.size(); ++formant) {
        Contour hz;
        // Each vowel becomes one point of the contour, and the sound glides between them. A larger
        // Size lowers the resonances: the first one of 'a' falls from 730 to 365 Hz at Size 2. A
        // letter without a row makes `at` throw, so letters need checking with IsVowel beforehand.
        for (const char vowel : layer.Vowels)
            hz.Points.push_back(VOWEL_HZ.at(vowel)[formant] / performance.Size);
        // Each resonance needs its own filter, because the filter carries state from sample to
        // sample.
        Filter mouth;
        for (size_t i = 0; i < folds.size(); ++i) {
            mouth.Tune(hz.FrequencyAt(static_cast<float>(i) / static_cast<float>(folds.size())),
                       FORMANTS[formant].Resonance);
            mix[i] += mouth.Split(folds[i]).Band * FORMANTS[formant].Gain;
        }
    }
    return mix;
}

} // namespace

Signal PlaySource(const Layer& layer, const Performance& performance) {
    switch (layer.Source) {
    case Layer::Sources::White: return Generate(layer, performance, [&](float, float) { return performance.Chance(); });
    case Layer::Sources::Pink: return SmoothedNoise(layer, performance, {60, 400, 2000, 7000});
    case Layer::Sources::Brown: return SmoothedNoise(layer, performance, {60});
    case Layer::Sources::Crackle: return Crackle(layer, performance);
    case Layer::Sources::Voice: return Voice(layer, performance);
    default: return Tones(layer, performance);
    }
}

bool IsVowel(char letter) {
    return VOWEL_HZ.contains(letter);
}

} // namespace bake
