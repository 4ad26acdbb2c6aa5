#pragma once

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

/// One cell of the character sheet: a skill's picture, or an empty frame, beside a number.
class UISkillImageText : public Component {
public:
    Color TextHiglightColor{1};
    Ref<Label> SkillText;
    Ref<Image> SkillImage;
    /// Shown while the cell has no skill.
    Ref<Image> EmptyImage;

    void Describe(Fields& fields) override {
        fields("TextHiglightColor", TextHiglightColor);
        fields("SkillText", SkillText);
        fields("SkillImage", SkillImage);
        fields("EmptyImage", EmptyImage);
    }
};
