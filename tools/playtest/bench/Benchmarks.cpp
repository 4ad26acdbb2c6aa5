#include "playtest/bench/Benchmarks.h"

namespace playtest {

std::vector<Benchmark> AllBenchmarks() {
    std::vector<Benchmark> benchmarks;
    return benchmarks;
}

} // namespace playtest
