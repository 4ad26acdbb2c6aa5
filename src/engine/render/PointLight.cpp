/*
 * Works out what a light gives in the current frame. Enabling puts it in the roster that
 * SceneDrawer walks once a frame, and Shine then lays smoothing, envelope and flicker over
 * Intensity.
 */
#include "engine/render/PointLight.h"

#include "engine/core/Time.h"
#include "engine/render/Palette.h"
#include "engine/render/Roster.h"
#include "engine/scene/Fields.h"

namespace {

constexpr float LIGHT_PER_INTENSITY = 0.9f;
constexpr Vec3 FLICKER_RATES{5.3f, 12.7f, 21.1f};
constexpr float FOLLOW_RATE = 14;

} // namespace

void PointLight::Describe(Fields& fields) {
    fields("Color", Color);
    fields("Intensity", Intensity);
    fields("Range", Range);
    fields("Offset", Offset);
    fields("Flicker", Flicker);
    fields("CastsShadows", CastsShadows);
    fields("UsesPalette", UsesPalette);
    fields("Envelope", Envelope);
}

void PointLight::OnEnable() {
    Roster<PointLight>::Add(*this);
    _shownAt = Time::Now();
    // Starts at the full value, so that a light does not fade in when shown.
    _shownIntensity = Intensity;
    if (UsesPalette)
        Color = Palette::Above(GetNode()).At(Palette::MAIN);
}

void PointLight::OnDisable() {
    Roster<PointLight>::Remove(*this);
}

Lighting::Lamp PointLight::Shine() {
    // Moves a share of the gap at each call, 14/60 or about 23% at 60 frames a second, so a second
    // call in a frame would hasten it.
    _shownIntensity = Lerp(_shownIntensity, Intensity, FOLLOW_RATE * Time::UnscaledDelta());
    const float envelope = Envelope.IsEmpty() ? 1 : Envelope.Evaluate(Time::Now() - _shownAt);
    const Vec3 place = GetNode().ToWorld(Offset);
    // The place shifts the phase, so that lamps standing apart do not waver in step.
    const Vec3 waves = glm::sin(FLICKER_RATES * (Time::Now() + place.x + place.z * PI));
    const float wavering = 1 + Flicker * (waves.x + waves.y + waves.z) / 3;
    return {place, Range, ToLinear(Color) * (_shownIntensity * envelope * wavering * LIGHT_PER_INTENSITY),
            CastsShadows};
}
