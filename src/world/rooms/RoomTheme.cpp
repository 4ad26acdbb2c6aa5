/*
 * Describes the lists by which a room centre can override the area's doorways and walls.
 */
#include "world/rooms/RoomTheme.h"

#include "engine/scene/Fields.h"

void RoomTheme::Describe(Fields& fields) {
    fields("RoomExits", RoomExits);
    fields("GeneratorSectionWalls_No_Exit", GeneratorSectionWalls_No_Exit);
    fields("GeneratorSectionWalls_Exit", GeneratorSectionWalls_Exit);
}
