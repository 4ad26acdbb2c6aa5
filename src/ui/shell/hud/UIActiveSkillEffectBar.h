#pragma once

#include "engine/scene/Component.h"

#include <vector>

class Image;
struct PlayerSkillEffect;

/// The icons of the effects that run on the target, as many as it has room for.
class UIActiveSkillEffectBar : public Component {
public:
    std::vector<Ref<Image>> SkillEffectImages;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    void Refresh(const std::vector<PlayerSkillEffect>& effects);
};
