#pragma once

#include "engine/core/Math.h"

class MeshRenderer;
class QuadBatch;
struct Lighting;

/// Adds the shadow of something that moves: a pool of shade under it, and each of its limbs thrown on the floor by the
/// lamps. The batch's texture is to be a soft disc.
void AddActorShadow(QuadBatch& batch, MeshRenderer& renderer, const Lighting& lighting);
