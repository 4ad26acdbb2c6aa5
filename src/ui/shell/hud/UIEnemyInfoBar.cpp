/*
 * Follows one enemy at a time by listening to its hit and effect events, and redraws the health or
 * the effect icons as they fire. The followed enemy changes in ShowEnemy alone, which drops the
 * old one's listeners before it subscribes to the new one.
 */
#include "ui/shell/hud/UIEnemyInfoBar.h"

#include "combat/enemy/EnemyAI.h"
#include "combat/enemy/EnemyBase.h"
#include "engine/core/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "ui/kit/UIFillImage.h"
#include "ui/shell/hud/UIActiveSkillEffectBar.h"

namespace {

std::string TitleOf(const EnemyAI& enemy) {
    using enum EnemyAI::DifficultyGroup;
    const std::string& name = enemy.EnemyBase().EnemyName;
    const EnemyAI::DifficultyGroup group = enemy.EnemyDifficultyGroup();
    // An enemy of another group gets its bare name, while a boss named Ogre gets a second line
    // that reads Boss.
    if (group != Elite && group != Boss)
        return name;
    return name + fmt::format("\n<size=28><color=#{0}>{1}</color></size>", HexColor(GameGlobals::COLOR_MAIN_TEXT),
                              group == Boss ? "Boss" : "Elite");
}

} // namespace

void UIEnemyInfoBar::Describe(Fields& fields) {
    fields("EnemyNameTextMesh", EnemyNameTextMesh);
    fields("EnemyHealthBar", EnemyHealthBar);
    fields("EnemyActiveSkillEffectBar", EnemyActiveSkillEffectBar);
}

void UIEnemyInfoBar::ShowEnemy(EnemyAI* enemy) {
    // Stores the new enemy and yields the old one. Showing the same enemy twice unsubscribes
    // first, so its listeners are not doubled.
    if (EnemyAI* before = std::exchange(_enemy, enemy)) {
        before->onGetHit.RemoveListeners(this);
        before->onSkillEffectChanged.RemoveListeners(this);
    }
    GetNode().SetActive(enemy != nullptr);
    EnemyNameTextMesh->Text = enemy ? TitleOf(*enemy) : "";
    if (!enemy)
        return;

    // A newly followed enemy resets the bar; later hits on it go through Refresh instead.
    EnemyHealthBar->Reset(enemy->CurrentHealth(), enemy->MaxHealth());
    ManageEnemySkillEffectsBar();
    enemy->onGetHit.AddListener(this, &UIEnemyInfoBar::ManageEnemyHealthBar);
    enemy->onSkillEffectChanged.AddListener(this, &UIEnemyInfoBar::ManageEnemySkillEffectsBar);
}

void UIEnemyInfoBar::ManageEnemyHealthBar() {
    EnemyHealthBar->Refresh(_enemy->CurrentHealth(), _enemy->MaxHealth());
}

void UIEnemyInfoBar::ManageEnemySkillEffectsBar() {
    EnemyActiveSkillEffectBar->Refresh(_enemy->ActiveSkillEffects());
}
