#pragma once

#include "engine/navigation/Path.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

#include <memory>
#include <optional>

class PathSearch;
class WalkGrid;

/// Where one can walk in the scene: a square of floor round the world's origin, read from the colliders shown.
class PathGrid : public Component {
public:
    float Size = 48;
    float CellSize = 0.25f;
    float WalkerRadius = 0.42f;
    float WalkerHeight = 1.8f;
    float MaxClimb = 0.3f;
    float HighestFloor = 2;

    LayerMask Floors;
    LayerMask Obstacles;

    /// The grid of this scene, if it has one.
    static inline Ref<PathGrid> Current;

    PathGrid();
    ~PathGrid() override;
    void Describe(Fields& fields) override;
    void OnCreate() override;

    /// Takes note that the scenery has changed. Costs nothing: the floor is probed as paths come to need it.
    void Scan();

    Path FindPath(const Vec3& from, const Vec3& to);
    bool IsOpen(const Vec3& point);

private:
    std::optional<float> Probe(const Vec3& point) const;

    std::unique_ptr<WalkGrid> _grid;
    std::unique_ptr<PathSearch> _search;
};
