/*
 * Enters the rendering component types in the registry through one call. Add takes the types
 * themselves, hence the header of each; PaintedQuads, the base that Bolt and ParticleSystem share,
 * is not entered.
 */
#include "engine/render/Components.h"

#include "engine/render/Atmosphere.h"
#include "engine/render/Bolt.h"
#include "engine/render/BoneAttachment.h"
#include "engine/render/Camera.h"
#include "engine/render/CombinedScenery.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Palette.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PointLight.h"
#include "engine/render/Trail.h"
#include "engine/scene/ComponentRegistry.h"

void RegisterRenderComponents(ComponentRegistry& registry) {
    registry.Add<Atmosphere, Bolt, BoneAttachment, Camera, CombinedScenery, MeshRenderer, Palette, ParticleSystem,
                 PointLight, Trail>();
}
