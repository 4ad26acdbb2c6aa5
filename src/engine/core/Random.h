#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <string>

/// A small, quick generator that gives the same numbers from the same seed on every machine. Whatever only shows or
/// sounds (sparks, flicker, baked noise) keeps one of its own, so that a game plays the same with and without a screen.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : _state(seed) {}

    std::uint64_t Bits();

    /// From `min` up to but not including `max`; `min` when that range is empty.
    int Range(int min, int max);

    /// From `min` to `max`, both included.
    float Range(float min, float max);

    /// From 0 to 1, both included.
    float Value();

    Vec3 InsideUnitSphere();
    Vec2 InsideUnitCircle();

private:
    std::uint64_t _state;
};

/// The one source of chance of the game's rules.
class Random {
public:
    static void Seed(std::uint64_t seed) { _generator = RandomGenerator(seed); }

    static int Range(int min, int max) { return _generator.Range(min, max); }
    static float Range(float min, float max) { return _generator.Range(min, max); }
    static float Value() { return _generator.Value(); }
    static Vec3 InsideUnitSphere() { return _generator.InsideUnitSphere(); }
    static Vec2 InsideUnitCircle() { return _generator.InsideUnitCircle(); }

    /// A random GUID as lower-case hyphenated text.
    static std::string NewGuid();

private:
    static inline RandomGenerator _generator;
};
