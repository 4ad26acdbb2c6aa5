/*
 * Names the side a spawn point stands at, which decides where the hero arrives.
 */
#include "world/rooms/Markers.h"

#include "engine/scene/Fields.h"

void PlayerSpawnPoint::Describe(Fields& fields) {
    fields("SpawnPointDirection", SpawnPointDirection);
}
