#pragma once

#include <cstddef>
#include <numbers>
#include <vector>

namespace bake {

constexpr int SAMPLE_RATE = 44100;
constexpr float FULL_TURN = 2 * std::numbers::pi_v<float>;

/// One channel of sound; full scale is 1.
using Signal = std::vector<float>;

size_t SampleCount(float seconds);
float GainOfDecibels(float decibels);

void Amplify(Signal& signal, float gain);
/// Adds `part` from the sample `start` on, lengthening `mix` as needed.
void MixInto(Signal& mix, const Signal& part, size_t start = 0, float gain = 1);

float Peak(const Signal& signal);
/// The level of the loudest stretch of that duration, weighted as the ear hears it: the deep bass counts less.
float Loudness(const Signal& signal, float windowSeconds);

/// Rounds off the peaks that would clip once encoded, and leaves everything below them alone.
void LimitPeaks(Signal& signal);
/// Cuts the inaudible end off and fades what is left to zero.
void TrimTail(Signal& signal);
/// Folds what rings on past `length` back onto the start, so that the signal repeats without a seam.
void WrapIntoLoop(Signal& signal, size_t length);

} // namespace bake
