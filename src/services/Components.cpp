/*
 * Registers the shared services, from assets and sounds to the hero check, as scene components.
 */
#include "services/Components.h"

#include "services/AssetManager.h"
#include "services/MusicPlayer.h"
#include "services/PlayingHeroCheck.h"
#include "services/UISFXPlayer.h"

void RegisterServiceComponents(ComponentRegistry& registry) {
    registry.Add<AssetManager, MusicPlayer, PlayingHeroCheck, UISFXPlayer>();
}
