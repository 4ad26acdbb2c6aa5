/*
 * Puts the component on the roster while it is enabled, and takes it off when disabled.
 */
#include "engine/render/SceneQuads.h"

#include "engine/render/Roster.h"

void SceneQuads::OnEnable() {
    Roster<SceneQuads>::Add(*this);
}

void SceneQuads::OnDisable() {
    Roster<SceneQuads>::Remove(*this);
}
