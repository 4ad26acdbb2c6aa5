#pragma once

#include "bake/sound/Contour.h"

#include <string>
#include <vector>

namespace bake {

/// A regular swing of pitch or level.
struct Wobble {
    float Hz = 0;
    float Depth = 0;
};

/// Plays a layer several times: a rattle, a run of notes, a shower of debris.
struct Repetition {
    std::vector<float> Semitones{0}; ///< One entry for each playing.
    float Every = 0;                 ///< Seconds from one playing to the next.
    float Scatter = 0;               ///< How far chance moves a playing in time, as a share of `Every`.
    float Detune = 0;                ///< How many semitones chance moves it in pitch.
    float Fade = 0;                  ///< Decibels lost from the first playing to the last.
};

/// One node of a sound recipe: a source or a group of layers, and what is done to it. See docs/content/sounds.md.
struct Layer {
    enum class Sources { Group, White, Pink, Brown, Crackle, Sine, Saw, Square, Strike, Voice };

    Sources Source = Sources::Group;
    std::vector<Layer> Layers;

    float Length = 0.3f;
    Contour Hz{{440}};
    std::vector<float> Partials{1}; ///< Frequency ratios: the notes of a chord, or the modes of a struck body.
    Wobble Vibrato;
    std::string Vowels;
    float Breath = 0.1f;
    float Rough = 0;

    float Attack = 0.002f; ///< A source rises for this long and then dies away, unless it has a `Shape`.
    Contour Shape;
    Contour Lowpass, Highpass, Bandpass;
    float Resonance = 0.8f;
    float Drive = 0;
    Wobble Tremolo;
    Repetition Repeat;
    float ReverbSeconds = 0;
    float ReverbMix = 0;
    bool IsReversed = false;

    float At = 0;
    float Decibels = 0;
    float Pitch = 1;   ///< Scales the frequencies of tones, strikes and voices.
    float Size = 1;    ///< Lowers all frequencies, also of filters and formants, as a larger body would.
    float Stretch = 1; ///< Scales all times.
};

} // namespace bake
