/*
 * Makes a point light flicker: it draws an intensity from 7 to 10, holds it for 0.1 to 0.2
 * seconds, then draws both anew.
 */
#include "world/lights/Torch.h"

#include "engine/core/Time.h"
#include "engine/render/PointLight.h"
#include "engine/scene/Node.h"

namespace {

constexpr float DIMMEST = 7;
constexpr float BRIGHTEST = 10;
constexpr float SHORTEST_HOLD = 0.1f;
constexpr float LONGEST_HOLD = 0.2f;

} // namespace

void Torch::OnCreate() {
    // Seeded by a random draw, so that torches do not flicker in step.
    _flicker = RandomGenerator(static_cast<std::uint64_t>(Random::Range(0, INT32_MAX)));
    _holdTime = _flicker.Range(SHORTEST_HOLD, LONGEST_HOLD);
    _light = GetNode().Require<PointLight>();
}

void Torch::OnFrame() {
    if (Time::Now() - _lastChange <= _holdTime)
        return;
    _light->Intensity = _flicker.Range(DIMMEST, BRIGHTEST);
    _lastChange = Time::Now();
    _holdTime = _flicker.Range(SHORTEST_HOLD, LONGEST_HOLD);
}
