#include "playtest/bench/Benchmarks.h"

namespace playtest {

std::vector<Benchmark> AllBenchmarks() {
    std::vector<Benchmark> benchmarks;
    benchmarks.push_back({"full_load", BenchFullLoad});
    return benchmarks;
}

} // namespace playtest
