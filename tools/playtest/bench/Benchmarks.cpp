#include "playtest/bench/Benchmarks.h"

namespace playtest {

std::vector<Benchmark> AllBenchmarks() {
    std::vector<Benchmark> benchmarks;
    // First, while the process has held nothing else: its peak and its growth are the levels' own.
    benchmarks.push_back({"memory", MeasureMemory});
    benchmarks.push_back({"arena", MeasureArena});
    benchmarks.push_back({"fight", MeasureFight});
    benchmarks.push_back({"fight_caves", MeasureCavesFight});
    benchmarks.push_back({"full_load", BenchFullLoad});
    benchmarks.push_back({"launch", MeasureLaunch});
    benchmarks.push_back({"level_build", BenchLevelBuild});
    benchmarks.push_back({"logic_frame", MeasureLogicFrame});
    benchmarks.push_back({YARDSTICK, MeasurePlainPass});
    benchmarks.push_back({"room_change", MeasureRoomChange});
    benchmarks.push_back({"title", MeasureTitle});
    benchmarks.push_back({"town", MeasureTown});
    benchmarks.push_back({"window_open", MeasureWindowOpen});
    return benchmarks;
}

} // namespace playtest
