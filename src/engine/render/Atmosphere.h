#pragma once

#include "engine/render/Lighting.h"
#include "engine/scene/Component.h"

/// Sets the ambient light, the fog and the sky while it is shown. Of several, the one shown last holds.
class Atmosphere : public Component, public Ambience {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    static Ambience Current();
};
