#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

class Image;

/// The key of the equipment panel that lights up while the hero wears a whole set.
class UISetButton : public Component {
public:
    Ref<Image> SetButtonImage;
    Asset<Sprite> SetButtonActiveSprite;
    Asset<Sprite> SetButtonInactiveSprite;

    void Describe(Fields& fields) override;

    /// The panel calls this at every redraw.
    void Refresh();
};
