/*
 * Turns a recipe's tree of layers into a finished sound. Play adjusts the performance for a layer
 * and hands it to PlayRepeated, which mixes one PlayOnce per note; PlayOnce takes its sound from
 * PlaySource or, for a group, from PlayGroup, which calls Play for each child. Pitch, Size and
 * Stretch therefore multiply down the tree, while each layer's changes stay in its own copy of the
 * performance. Synthesize starts at the root and then filters, trims, loops and levels the result.
 */
#include "bake/sound/Synthesizer.h"

#include "bake/sound/Filter.h"
#include "bake/sound/Reverb.h"
#include "bake/sound/Sources.h"

#include <stdexcept>

namespace bake {
namespace {

constexpr float LAYER_WINDOW_SECONDS = 0.03f;
constexpr float SOUND_WINDOW_SECONDS = 0.12f;
constexpr float DECAY_RATE = 5;
constexpr float MOST_PEAK_BEFORE_LIMITING = 1.1f;
constexpr float SEMITONES_PER_OCTAVE = 12;
constexpr float RUMBLE_HZ = 35;

Signal Play(const Layer& layer, Performance performance);

/// Replaces each sample with `change(sample, progress, seconds)`.
void Transform(Signal& signal, auto change) {
    for (size_t i = 0; i < signal.size(); ++i) {
        const auto place = static_cast<float>(i);
        signal[i] = change(signal[i], place / static_cast<float>(signal.size()), place / SAMPLE_RATE);
    }
}

/// Every layer comes out equally loud, so that the gains of a recipe mean what they say.
void Level(Signal& signal) {
    if (const float loudness = Loudness(signal, LAYER_WINDOW_SECONDS); loudness > 0)
        Amplify(signal, 1 / loudness);
}

// A contour that is not set leaves the signal as it is. Frequencies are divided by the size, so a
// larger body sounds darker. The filter is fresh for each sweep and relies on Transform going
// through the samples in order.
void Sweep(Signal& signal, const Contour& hz, float Filter::Bands::*band, float resonance, float size) {
    if (!hz.IsSet())
        return;
    Filter filter;
    Transform(signal, [&](float sample, float progress, float) {
        filter.Tune(hz.FrequencyAt(progress) / size, resonance);
        return filter.Split(sample).*band;
    });
}

void Overdrive(Signal& signal, float drive) {
    // The peak is taken before any sample changes, so `drive` means the same at every input level.
    // The new peak is tanh(drive), not the old one.
    const float peak = Peak(signal);
    if (drive > 0 && peak > 0)
        Transform(signal, [&](float sample, float, float) { return std::tanh(sample / peak * drive); });
}

float Envelope(const Layer& layer, float progress) {
    if (layer.Shape.IsSet())
        return layer.Shape.LevelAt(progress);
    if (layer.Source == Layer::Sources::Group)
        return 1;
    const float attack = layer.Attack / layer.Length;
    // An attack of zero never enters this branch, which would divide by it.
    if (progress < attack)
        return progress / attack;
    // The exponential alone would end at exp(-5), about 0.7%, and could click; the second factor
    // takes it to zero. With an attack of 0.2, progress 0.6 gives a `decayed` of 0.5 and a level
    // of 0.082 * 0.75, about 0.06.
    const float decayed = (progress - attack) / (1 - attack);
    return std::exp(-DECAY_RATE * decayed) * (1 - decayed * decayed);
}

Signal PlayGroup(const Layer& group, const Performance& performance) {
    Signal mix;
    for (const Layer& layer : group.Layers)
        MixInto(mix, Play(layer, performance), SampleCount(layer.At * performance.Stretch),
                GainOfDecibels(layer.Decibels));
    return mix;
}

Signal PlayOnce(const Layer& layer, const Performance& performance) {
    Signal signal =
        layer.Source == Layer::Sources::Group ? PlayGroup(layer, performance) : PlaySource(layer, performance);
    // Overdrive comes before the filters so that they also shape the overtones it adds. The
    // envelope comes last, so the drive and the filters work on the sound at its full level.
    Overdrive(signal, layer.Drive);
    Sweep(signal, layer.Lowpass, &Filter::Bands::Low, layer.Resonance, performance.Size);
    Sweep(signal, layer.Highpass, &Filter::Bands::High, layer.Resonance, performance.Size);
    Sweep(signal, layer.Bandpass, &Filter::Bands::Band, layer.Resonance, performance.Size);
    Transform(signal, [&](float sample, float progress, float seconds) {
        const float dip = layer.Tremolo.Depth * (1 - std::cos(FULL_TURN * layer.Tremolo.Hz * seconds)) / 2;
        return sample * Envelope(layer, progress) * (1 - dip);
    });
    return signal;
}

Signal PlayRepeated(const Layer& layer, const Performance& performance) {
    const Repetition& repeat = layer.Repeat;
    // At least 1, so that a single note does not divide by zero. With three notes and a Fade of
    // 12, they play at 0, -6 and -12 dB.
    const auto last = static_cast<float>(std::max<size_t>(repeat.Semitones.size() - 1, 1));
    Signal mix;
    float turn = 0;
    for (const float semitones : repeat.Semitones) {
        const float shift = std::exp2((semitones + repeat.Detune * performance.Chance()) / SEMITONES_PER_OCTAVE);
        Performance shifted = performance;
        // Twelve semitones double the pitch and, except for a voice, halve the size, so that the
        // filters move along with the note.
        shifted.Pitch *= shift;
        shifted.Size /= layer.Source == Layer::Sources::Voice ? 1 : shift; // A singer keeps one throat for all notes.
        const float start = (turn + repeat.Scatter * performance.Chance()) * repeat.Every * performance.Stretch;
        // A start that the scatter pushes below zero becomes zero in SampleCount.
        MixInto(mix, PlayOnce(layer, shifted), SampleCount(start), GainOfDecibels(-repeat.Fade * turn / last));
        ++turn;
    }
    return mix;
}

Signal Play(const Layer& layer, Performance performance) {
    // Each call draws anew, so pitch, size and length stray independently. Groups do not stray
    // themselves, or their shift would add to that of the sources inside.
    const auto stray = [&] { return 1 + performance.Variety * performance.Chance(); };
    const bool isSource = layer.Source != Layer::Sources::Group;
    performance.Pitch *= layer.Pitch / layer.Size * (isSource ? stray() : 1);
    performance.Size *= layer.Size * (isSource ? stray() : 1);
    performance.Stretch *= layer.Stretch * (isSource ? stray() : 1);

    Signal signal = PlayRepeated(layer, performance);
    Level(signal);
    if (layer.ReverbSeconds > 0) {
        Signal wet = Reverberation(signal, layer.ReverbSeconds);
        // Levelling the echo by itself makes ReverbMix a ratio of loudness, whatever the length of
        // the echo.
        Level(wet);
        MixInto(signal, wet, 0, layer.ReverbMix);
    }
    if (layer.IsReversed) {
        // Without the trim, the inaudible end would become a silent delay at the start once
        // reversed.
        TrimTail(signal);
        std::ranges::reverse(signal);
    }
    return signal;
}

} // namespace

Signal Synthesize(const Recipe& recipe, std::uint64_t seed) {
    RandomGenerator dice(seed);
    // A recipe with a single variant gets no variety and so does not stray in pitch, size or
    // length.
    Signal signal = Play(recipe.Root, {.Dice = dice, .Variety = recipe.Variants > 1 ? recipe.Variety : 0});
    Sweep(signal, {{RUMBLE_HZ}}, &Filter::Bands::High, 1, 1);
    // This must come before the divisions by loudness and peak below.
    if (Peak(signal) == 0)
        throw std::runtime_error("the recipe makes no sound");
    TrimTail(signal);
    if (recipe.LoopSeconds > 0)
        WrapIntoLoop(signal, SampleCount(recipe.LoopSeconds));
    // The cap wins for spiky sounds, which then stay quieter than asked. At -18 dB the target is
    // 0.126; with a loudness of 0.05 and a peak of 0.8, `wanted` is 2.52 but the cap allows 1.375.
    const float wanted = GainOfDecibels(recipe.Decibels) / Loudness(signal, SOUND_WINDOW_SECONDS);
    Amplify(signal, std::min(wanted, MOST_PEAK_BEFORE_LIMITING / Peak(signal)));
    LimitPeaks(signal);
    return signal;
}

} // namespace bake
