/*
 * Hands the component types of the world to the given registry, grouped by theme from rooms and
 * lights to minimap, town and arena. The types are passed as template arguments, so each must be
 * declared by one of the includes, and a new entry may need a new include.
 */
#include "world/Components.h"

#include "engine/scene/ComponentRegistry.h"
#include "world/SceneFade.h"
#include "world/arena/EnvironmentArenaManager.h"
#include "world/decor/MotionDecor.h"
#include "world/decor/ViewDecor.h"
#include "world/dungeon/EnvironmentDungeonLevelGenerator.h"
#include "world/dungeon/EnvironmentDungeonMovementManager.h"
#include "world/dungeon/LevelExit.h"
#include "world/dungeon/RoomExit.h"
#include "world/lights/LightMarkers.h"
#include "world/lights/Torch.h"
#include "world/minimap/MiniMapCamera.h"
#include "world/minimap/MiniMapRoom.h"
#include "world/rooms/ArenaGenerator.h"
#include "world/rooms/EnvironmentDungeonRoom.h"
#include "world/rooms/GeneratorSectionManager.h"
#include "world/rooms/Markers.h"
#include "world/rooms/Obstacle.h"
#include "world/rooms/RandomizableContainer.h"
#include "world/rooms/RandomizablePrefab.h"
#include "world/rooms/RoomGenerator.h"
#include "world/rooms/RoomTheme.h"
#include "world/rooms/SimpleGenerator.h"
#include "world/rooms/SimpleMeshCombine.h"
#include "world/town/EnvironmentTownManager.h"
#include "world/town/LevelPicker.h"
#include "world/town/NonPlayerCharacter.h"
#include "world/town/TownDoor.h"
#include "world/town/TownRoom.h"
#include "world/traps/Trap.h"
#include "world/traps/TrapElementAnimationEvents.h"

void RegisterWorldComponents(ComponentRegistry& registry) {
    // GeneratorSection has no include that bears its name, as some headers here serve several
    // types.
    registry.Add<RoomGenerator, RoomTheme, GeneratorSectionManager, GeneratorSection, SimpleMeshCombine, Obstacle>();
    registry.Add<RandomizableContainer, RandomizablePrefab, PropPlaceholder, WallDecor>();
    registry.Add<EnvironmentDungeonRoom, SimpleGenerator, ArenaGenerator>();
    registry.Add<EnemySpawnPoint, PlayerSpawnPoint, EnvironmentEffect>();
    registry.Add<TorchLight, CandleLight, CandleFlame, EnvironmentLight, Torch>();
    registry.Add<Trap, TrapElementAnimationEvents>();
    // None of these types has an include that bears its name, so a search by file name will miss
    // them.
    registry.Add<FaceCamera, AlwaysFacePlayer, FireAndSmoke, TransformAnimator, RandomRotator, SinkIn, Woven>();
    // SceneFade serves the scene as a whole, but stands with the exits here.
    registry.Add<RoomExit, LevelExit, SceneFade>();
    registry.Add<EnvironmentDungeonLevelGenerator, EnvironmentEnemyGenerator, EnvironmentDungeonMovementManager>();
    registry.Add<MiniMapRoom, MiniMapGizmo, MiniMapCamera, MiniMapGizmoScaler>();
    registry.Add<TownRoom, TownDoor, LevelPicker, NonPlayerCharacter, EnvironmentTownManager>();
    // A line with a single type has the same form, so a further arena component can join this
    // list.
    registry.Add<EnvironmentArenaManager>();
}
