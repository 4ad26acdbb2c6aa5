/*
 * Registers the engine's component types in one call, leaving the render and interface types to
 * functions of their own.
 */
#include "engine/Components.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/navigation/PathGrid.h"
#include "engine/navigation/PathMover.h"
#include "engine/physics/CharacterMover.h"
#include "engine/render/Components.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/storage/SqlManager.h"
#include "engine/ui/Components.h"

// A new engine component belongs in one of these lists or in one of the two functions called here.
void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Add<AudioListener, AudioSource>();
    RegisterRenderComponents(registry);
    RegisterInterfaceComponents(registry);
    registry.Add<SqlManager>();
    registry.Add<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, CharacterMover>();
    registry.Add<PathGrid, PathMover, Animator>();
}
