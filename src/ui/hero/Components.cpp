/*
 * Registers the hero window, its pages, skill slots and popups with the registry that the caller
 * passes in. A component type left out of these lists is not registered here.
 */
#include "ui/hero/Components.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/hero/UICharacterDetails.h"
#include "ui/hero/UICharacterQuest.h"
#include "ui/hero/UICharacterSkill.h"
#include "ui/hero/UICharacterWindow.h"
#include "ui/hero/UILevelUpPopup.h"
#include "ui/hero/UIRebirthPopup.h"
#include "ui/hero/UIRenamePopup.h"
#include "ui/hero/UISkillDetails.h"
#include "ui/hero/UISkillEquipPopup.h"
#include "ui/hero/UISkillImageText.h"

void RegisterHeroComponents(ComponentRegistry& registry) {
    registry.Add<UICharacterWindow, UICharacterDetails, UISkillImageText, UISkillDetails, UICharacterQuest>();
    // UISkillDetailsSkillSlot has no header of its own name above; it comes in with one of the
    // others.
    registry.Add<UICharacterSkill, UISkillDetailsSkillSlot, UISkillEquipPopup>();
    registry.Add<UILevelUpPopup, UIRebirthPopup, UIRenamePopup>();
}
