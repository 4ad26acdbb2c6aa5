/*
 * Builds 25 rooms from the plans of one area in each run and reports the median time of a run;
 * clearing them away stays outside the timing.
 */
#include "playtest/RoomPlans.h"
#include "playtest/SaveSetup.h"
#include "playtest/bench/Benchmarks.h"
#include "world/rooms/EnvironmentDungeonRoom.h"

namespace playtest {

void BenchLevelBuild(Driver& driver) {
    constexpr int RUNS = 5;
    constexpr std::size_t ROOMS = 25;
    constexpr unsigned NORTH_AND_EAST = 0b0101;
    // Rooms fill their chests from the catalog.
    SaveSetup::LoadGameData();
    Timings timings;
    for (int run = 0; run < RUNS; ++run) {
        std::vector<RoomPlan> plans = RoomPlansOf("A");
        std::vector<Node*> rooms;
        timings.Measure([&] {
            for (std::size_t i = 0; i < ROOMS; ++i) {
                // Fewer plans than rooms are used again in turn: with 10 plans, room 12 takes plan
                // 2.
                RoomPlan& plan = plans[i % plans.size()];
                plan.Gates = NORTH_AND_EAST;
                rooms.emplace_back(&plan.Build().GetNode())->SetActive(false);
            }
        });
        for (Node* room : rooms)
            room->Destroy();
        driver.Step();
    }
    Report("level_build_ms", timings.Median());
}

} // namespace playtest
