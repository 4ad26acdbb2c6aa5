#pragma once

#include "playtest/Driver.h"

#include <functional>
#include <string>
#include <vector>

namespace playtest {

/// Times of repeated runs, in milliseconds.
class Timings {
public:
    /// Runs `work` and notes how long it took.
    void Measure(const std::function<void()>& work);

    /// The time that this share of the runs stayed within.
    double Percentile(double share) const;
    double Median() const { return Percentile(0.5); }
    double Slowest() const { return Percentile(1); }

private:
    std::vector<double> _milliseconds;
};

/// Prints a "name value" line.
void Report(std::string_view name, double value);

/// One whole frame: the game's step, and its picture drawn to the last pixel.
void PlayAndDraw(Driver& driver);
/// With a picture folder, leaves the game's picture as it stands there as `name`.png, to compare looks by.
void ShowFrame(Driver& driver, const std::string& name);
/// The yardstick: a clear, one textured full-screen pass, and a finish.
void DrawPlainPass();

/// Runs the benchmarks whose names hold `only`, each on a new game.
void RunBenchmarks(const Settings& settings, const std::string& only);

} // namespace playtest
