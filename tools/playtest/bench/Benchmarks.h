#pragma once

#include "playtest/bench/Bench.h"

namespace playtest {

struct Benchmark {
    std::string Name;
    /// Starts with an empty scene and empty saves, and reports its figures.
    void (*Run)(Driver& driver);
};

/// The benchmark that the others are judged against, and that therefore always runs.
inline constexpr const char* YARDSTICK = "plain_pass";

std::vector<Benchmark> AllBenchmarks();

} // namespace playtest
