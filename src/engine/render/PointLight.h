#pragma once

#include "engine/core/Curve.h"
#include "engine/render/Lighting.h"

#include "engine/scene/Component.h"

/// Light from a point. A torch has an Intensity of about 8.
class PointLight : public Component {
public:
    ::Color Color{1};
    float Intensity = 1;
    float Range = 8;
    Vec3 Offset{0};
    float Flicker = 0;         ///< The share by which it wavers of itself.
    bool CastsShadows = false; ///< Only for lights that stand still: the room's shadows are worked out when one moves.
    bool UsesPalette = false;  ///< Takes the main colour of the Palette on or above its node.
    Curve Envelope;            ///< Scales the light over the seconds since it was shown.

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// The lamp as it shines in this frame. It follows jumps of Intensity softly, as a flame would.
    Lighting::Lamp Shine();

private:
    float _shownAt = 0;
    float _shownIntensity = 0;
};
