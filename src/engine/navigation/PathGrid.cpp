/*
 * Links path search to the physics world. OnCreate builds a WalkGrid that asks Probe for the floor
 * at a point, and a PathSearch over that grid; FindPath, IsOpen and Scan use them and so need
 * OnCreate first. The grid created last is Current.
 */
#include "engine/navigation/PathGrid.h"

#include "engine/navigation/PathSearch.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Fields.h"

namespace {

/// A little more than a mover keeps, so that a step of exactly MaxClimb is not taken for a wall.
constexpr float CLEARANCE = 0.02f;

} // namespace

PathGrid::PathGrid()
    : Floors(LayerMask::Of({"Walkable"})),
      Obstacles(LayerMask::Of({"Default", "Walkable", "TerrainObstacle", "Loot", "Interactable"})) {}

// Defined here because destroying the unique_ptr members needs the full types, which the header
// just declares.
PathGrid::~PathGrid() = default;

void PathGrid::Describe(Fields& fields) {
    fields("Size", Size);
    fields("CellSize", CellSize);
    fields("WalkerRadius", WalkerRadius);
    fields("WalkerHeight", WalkerHeight);
    fields("MaxClimb", MaxClimb);
    fields("HighestFloor", HighestFloor);
    fields("Floors", Floors);
    fields("Obstacles", Obstacles);
}

void PathGrid::OnCreate() {
    _grid = std::make_unique<WalkGrid>(Size, CellSize, MaxClimb, [this](const Vec3& point) { return Probe(point); });
    _search = std::make_unique<PathSearch>(*_grid);
    Current = this;
}

void PathGrid::Scan() {
    _grid->Forget();
}

Path PathGrid::FindPath(const Vec3& from, const Vec3& to) {
    return _search->Find(from, to);
}

bool PathGrid::IsOpen(const Vec3& point) {
    return _grid->IsOpen(_grid->CellAt(point));
}

std::optional<float> PathGrid::Probe(const Vec3& point) const {
    const auto floor = Physics::Raycast(point + Axis::UP * HighestFloor, -Axis::UP, 2 * HighestFloor, Floors);
    if (!floor)
        return std::nullopt;
    // The capsule leaves out the lowest MaxClimb, which a walker can step over. By default its
    // center is 1.07 above the floor and its height 1.5, so it spans 0.32 to 1.82.
    const Vec3 center = floor->Point + Axis::UP * (CLEARANCE + (WalkerHeight + MaxClimb) / 2);
    if (Physics::IsCapsuleBlocked(center, WalkerRadius, WalkerHeight - MaxClimb, Obstacles))
        return std::nullopt;
    return floor->Point.y;
}
