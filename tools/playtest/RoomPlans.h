#pragma once

#include "engine/scene/Template.h"
#include "state/GameGlobals.h"

#include <bitset>

class EnvironmentDungeonRoom;
class Node;
class RoomGenerator;

namespace playtest {

/// One room to build outside any level.
struct RoomPlan {
    Template<RoomGenerator> Generator;
    Template<> Center;
    GameGlobals::RoomSizes Size = GameGlobals::RoomSizes::Small;
    bool IsExit = false;
    /// By World::Directions.
    std::bitset<4> Gates;

    EnvironmentDungeonRoom& Build() const;
};

/// A plan for each centre of the area with that letter, its exits and its boss room included.
std::vector<RoomPlan> RoomPlansOf(const std::string& area);

/// The triangles that the meshes under `room` draw.
std::size_t TrianglesOf(const Node& room);

} // namespace playtest
