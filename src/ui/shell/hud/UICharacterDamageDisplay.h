#pragma once

#include "engine/scene/Component.h"

#include <vector>

class Image;
class Label;
class UIFader;

/// Flashes the damage that the hero has taken, between two splashes of blood. Its node also has a UIFader.
class UICharacterDamageDisplay : public Component {
public:
    Ref<Label> DamageText;
    std::vector<Ref<Image>> BloodStainImages;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override { HideAll(); }

    void ShowDamage(int damage);

private:
    void HideAll();

    Ref<UIFader> _fader;
};
