#include "engine/Components.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"

void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Add<AudioListener, AudioSource>();
#include "engine/render/Components.h"

void RegisterEngineComponents(ComponentRegistry& registry) {
    RegisterRenderComponents(registry);
}
