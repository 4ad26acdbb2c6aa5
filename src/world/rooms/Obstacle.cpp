/*
 * Sets the collider's box from Bulk and Shift: a Bulk.y of 2 puts its centre 1 above the foot.
 */
#include "world/rooms/Obstacle.h"

#include "engine/scene/Fields.h"

void Obstacle::Describe(Fields& fields) {
    fields("Bulk", Bulk);
    fields("Shift", Shift);
}

void Obstacle::OnCreate() {
    Size = Bulk;
    Center = Shift + Axis::UP * Bulk.y / 2.0f;
}
