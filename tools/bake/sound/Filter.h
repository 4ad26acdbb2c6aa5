/*
 * Splits a stream of samples into low, band and high parts. Tune sets the coefficients, and Split
 * then takes the samples in order, as each result depends on the state left by the one before.
 */
#pragma once

#include "bake/sound/Signal.h"

#include <algorithm>
#include <cmath>

namespace bake {

/// A two-pole state-variable filter, which stays stable while its frequency sweeps.
class Filter {
public:
    struct Bands {
        float Low, Band, High;
    };

    void Tune(float hz, float resonance) {
        constexpr float HIGHEST_HZ = SAMPLE_RATE * 0.45f;
        // The tangent grows without bound towards half the sample rate, hence the cap.
        _step = std::tan(FULL_TURN / 2 * std::min(hz, HIGHEST_HZ) / SAMPLE_RATE);
        _damping = 1 / resonance;
    }

    Bands Split(float sample) {
        const float band = (_bandState + _step * (sample - _lowState)) / (1 + _step * (_step + _damping));
        const float low = _lowState + _step * band;
        _bandState = 2 * band - _bandState;
        _lowState = 2 * low - _lowState;
        // The three parts add up to the sample.
        return {low, band * _damping, sample - band * _damping - low};
    }

private:
    float _step = 0;
    float _damping = 1;
    float _bandState = 0;
    float _lowState = 0;
};

} // namespace bake
