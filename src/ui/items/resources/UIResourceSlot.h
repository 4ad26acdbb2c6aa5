#pragma once

#include "data/records/ResourceRecords.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

class Image;
class Label;
class UITouchKey;

/// A cell that shows an amount of a resource.
class UIResourceSlot : public Component {
public:
    /// None while the cell is empty.
    std::shared_ptr<AccountResourceCompleteDTO> ResourceInSlot;
    Ref<Image> ResourceImage;
    /// May be empty.
    Ref<Image> BackgroundImage;
    Ref<UITouchKey> ResourceSlotButton;
    Ref<Node> ResourceAmountContainer;
    Ref<Label> ResourceAmountText;

    void Describe(Fields& fields) override;
    void OnCreate() override;

    void Show(std::shared_ptr<AccountResourceCompleteDTO> resource, const Color& amountColor);
    void Reset();

private:
    Asset<Sprite> _defaultBackgroundSprite;
};
