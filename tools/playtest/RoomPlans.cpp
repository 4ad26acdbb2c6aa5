/*
 * Lists the rooms that an area's generator templates can make, and builds any of them singly.
 * RoomPlansOf only reads the templates; a room comes into being in Build, which instantiates a new
 * generator on each call.
 */
#include "playtest/RoomPlans.h"

#include "engine/render/MeshRenderer.h"
#include "world/rooms/RoomGenerator.h"

namespace playtest {

EnvironmentDungeonRoom& RoomPlan::Build() const {
    RoomGenerator& generator = Generator.Instantiate();
    generator.RoomSize = Size;
    generator.IsLevelExit = IsExit;
    // Every list of centres gets just this one, so whichever the generator picks from, the plan's
    // centre comes out.
    generator.RoomCenterSmallPrefabs = generator.RoomCenterMediumPrefabs = {Center};
    generator.RoomCenterLevelExitPrefabs = {Center};
    // Bit 0 is north, then south, east and west: 0b0101 opens north and east.
    generator.HasNorthGate = Gates[0];
    generator.HasSouthGate = Gates[1];
    generator.HasEastGate = Gates[2];
    generator.HasWestGate = Gates[3];
    return generator.Generate();
}

std::vector<RoomPlan> RoomPlansOf(const std::string& area) {
    using enum GameGlobals::RoomSizes;
    const Template<RoomGenerator> usual("Levels/" + area + "/RoomGenerator");
    const Template<RoomGenerator> boss("Levels/" + area + "/BossRoomGenerator");
    std::vector<RoomPlan> plans;
    for (const Template<>& center : usual->RoomCenterSmallPrefabs)
        plans.push_back({usual, center, Small});
    for (const Template<>& center : usual->RoomCenterMediumPrefabs)
        plans.push_back({usual, center, Medium});
    // Exits are planned as small rooms.
    for (const Template<>& center : usual->RoomCenterLevelExitPrefabs)
        plans.push_back({usual, center, Small, true});
    for (const Template<>& center : boss->RoomCenterMediumPrefabs)
        plans.push_back({boss, center, Medium});
    return plans;
}

std::size_t TrianglesOf(const Node& room) {
    // Three indices make a triangle. A mesh shown by two renderers counts twice.
    std::size_t corners = 0;
    for (const MeshRenderer* renderer : room.GetComponentsInChildren<MeshRenderer>()) {
        for (const Mesh& mesh : renderer->Model->Meshes)
            corners += mesh.Indices.size();
    }
    return corners / 3;
}

} // namespace playtest
