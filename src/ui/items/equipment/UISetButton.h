#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

class Image;

/// The equipment panel's set key, lit while the hero wears a whole set.
class UISetButton : public Component {
public:
    Ref<Image> SetButtonImage;
    Asset<Sprite> SetButtonActiveSprite;
    Asset<Sprite> SetButtonInactiveSprite;

    void Describe(Fields& fields) override;

    void Refresh();
};
