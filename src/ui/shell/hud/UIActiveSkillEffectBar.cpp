#include "ui/shell/hud/UIActiveSkillEffectBar.h"

#include "combat/skills/PlayerSkillEffect.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"

void UIActiveSkillEffectBar::Describe(Fields& fields) {
    fields("SkillEffectImages", SkillEffectImages);
}

// Not at the first frame, which comes only after the first target's effects have been put up.
void UIActiveSkillEffectBar::OnCreate() {
    Refresh({});
}

void UIActiveSkillEffectBar::Refresh(const std::vector<PlayerSkillEffect>& effects) {
    for (std::size_t i = 0; i < SkillEffectImages.size(); ++i) {
        SkillEffectImages[i]->Sprite = i < effects.size() ? effects[i].Icon : Asset<Sprite>();
        SkillEffectImages[i]->GetNode().SetActive(i < effects.size());
    }
}
