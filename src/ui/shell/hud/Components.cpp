/*
 * Adds the HUD's component types to the registry it is given: the manager, hero links and skill
 * controls, then the bars and quest displays, then the popups. A new HUD component needs its
 * header included here and its type in one of these lists.
 */
#include "ui/shell/hud/Components.h"

#include "engine/scene/ComponentRegistry.h"
#include "ui/shell/hud/UIActiveSkillEffectBar.h"
#include "ui/shell/hud/UICharacterDamageDisplay.h"
#include "ui/shell/hud/UIDiedPopup.h"
#include "ui/shell/hud/UIEnemyInfoBar.h"
#include "ui/shell/hud/UIHeroLinks.h"
#include "ui/shell/hud/UIManager.h"
#include "ui/shell/hud/UIMapPopup.h"
#include "ui/shell/hud/UIQuestHUD.h"
#include "ui/shell/hud/UIQuestTimer.h"
#include "ui/shell/hud/UISkillBar.h"
#include "ui/shell/hud/UISkillButton.h"
#include "ui/shell/hud/UITouchTutorial.h"

void RegisterHudComponents(ComponentRegistry& registry) {
    registry.Add<UIManager, UIHeroLinks, UISkillBar, UISkillButton, UITouchTutorial>();
    registry.Add<UIActiveSkillEffectBar, UICharacterDamageDisplay, UIEnemyInfoBar, UIQuestHUD, UIQuestTimer>();
    registry.Add<UIDiedPopup, UIMapPopup>();
}
