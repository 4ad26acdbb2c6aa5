/*
 * Switches the sprite of the Image on its own node between two assets; the node must carry both an
 * Image and a Button.
 */
#pragma once

#include "engine/scene/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

/// Gives the button on its node one of two faces.
class SelectionButton : public Component {
public:
    Asset<Sprite> NotSelectedImage;
    Asset<Sprite> SelectedImage;

    void Describe(Fields& fields) override {
        fields("NotSelectedImage", NotSelectedImage);
        fields("SelectedImage", SelectedImage);
    }

    Button& ButtonComponent() const { return GetNode().Require<Button>(); }
    // Changes only the picture; the choice itself is not stored here.
    void SetSelected(bool isSelected) {
        GetNode().Require<Image>().Sprite = isSelected ? SelectedImage : NotSelectedImage;
    }
};
