#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

class EnvironmentDungeonRoom;

/// A flat piece of the minimap: a room's square, a corridor's strip or an exit's mark.
class MiniMapGizmo : public Component {};

/// The minimap's model of one dungeon room, laid out as the room is and hidden until the hero has been inside.
class MiniMapRoom : public Component {
public:
    /// Minimap units from one map cell to the next: the rooms of the lattice lie twice that apart.
    static constexpr float UNITS_PER_CELL = 16;

    Template<MiniMapGizmo> LevelExitGizmoPrefab;
    Template<MiniMapGizmo> AreaExitGizmoPrefab;
    Template<MiniMapGizmo> MiniMapGizmoPrefab;
    bool IsVisited = false;
    /// Holds every piece, so that hiding it hides the room.
    Ref<Node> MiniMapGizmoContainer;

    void Describe(Fields& fields) override;

    void Generate(const EnvironmentDungeonRoom& room);
    void GenerateMinimapGizmo(float tileSize, int sizeX, int sizeY, const Vec3& position, const Quat& rotation);
    void GeneratePortalGizmo(const EnvironmentDungeonRoom& room);

    void Show();
    void Hide();
};
