#include "engine/render/PointLight.h"

#include "engine/core/Time.h"
#include "engine/render/Palette.h"
#include "engine/render/Roster.h"
#include "engine/scene/Fields.h"

namespace {

constexpr float LIGHT_PER_INTENSITY = 0.9f;
constexpr float FOLLOW_RATE = 14;

} // namespace

void PointLight::Describe(Fields& fields) {
    fields("Color", Color);
    fields("Intensity", Intensity);
    fields("Range", Range);
    fields("Offset", Offset);
    fields("CastsShadows", CastsShadows);
    fields("UsesPalette", UsesPalette);
    fields("Envelope", Envelope);
}

void PointLight::OnEnable() {
    Roster<PointLight>::Add(*this);
    _shownAt = Time::Now();
    _shownIntensity = Intensity;
    if (UsesPalette)
        Color = Palette::Above(GetNode()).At(Palette::MAIN);
}

void PointLight::OnDisable() {
    Roster<PointLight>::Remove(*this);
}

Lighting::Lamp PointLight::Shine() {
    _shownIntensity = Lerp(_shownIntensity, Intensity, FOLLOW_RATE * Time::UnscaledDelta());
    const float envelope = Envelope.IsEmpty() ? 1 : Envelope.Evaluate(Time::Now() - _shownAt);
    return {GetNode().WorldMatrix() * Vec4(Offset, 1), Range,
            ToLinear(Color) * (_shownIntensity * envelope * LIGHT_PER_INTENSITY), CastsShadows};
}
