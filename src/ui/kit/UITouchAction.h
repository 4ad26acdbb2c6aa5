#pragma once

#include "engine/ui/Sprite.h"
#include "ui/kit/UIKey.h"

class Image;

/// A key of the HUD with a cooldown: a mask covers it, and slides off upwards in game time.
class UITouchAction : public UIKey {
public:
    Ref<Image> ActionImage;
    Asset<Sprite> ActionImageDefaultSprite;
    Ref<Image> CooldownMask;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override { Reset(); }
    void OnFrame() override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent&) override { Release(); }

    void Reset();
    /// Does nothing while the key is hidden.
    void StartCooldown(float cooldownTime);
    /// 1 is ready.
    float CooldownProgress() const { return _cooldownTime > 0 ? _timer / _cooldownTime : 1; }

    void SetActionImageSprite(const Asset<Sprite>& sprite);

private:
    void PlaceMask();

    float _cooldownTime = 1;
    float _timer = 1;
};
