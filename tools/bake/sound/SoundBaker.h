#pragma once

namespace bake {

class Job;

/// Bakes each recipe of "sounds/ui.sounds.yaml" into "sounds/ui/<name>.ogg"; variants are numbered from 1.
void BakeSounds(Job& job);

} // namespace bake
