#pragma once

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

/// One face of the portrait picker. Its node also has a touch key.
class UIPortraitButton : public Component {
public:
    Ref<Image> PortraitImage;
    std::string PortraitSprite;

    void Describe(Fields& fields) override { fields("PortraitImage", PortraitImage); }
};
