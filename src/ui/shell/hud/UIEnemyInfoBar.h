#pragma once

#include "engine/scene/Component.h"

class EnemyAI;
class Label;
class UIActiveSkillEffectBar;
class UIFillImage;

/// The name, health and effects of the enemy under the crosshair.
class UIEnemyInfoBar : public Component {
public:
    Ref<Label> EnemyNameTextMesh;
    Ref<UIFillImage> EnemyHealthBar;
    Ref<UIActiveSkillEffectBar> EnemyActiveSkillEffectBar;

    void Describe(Fields& fields) override;

    /// Follows that enemy alone from now on. With none, the bar hides.
    void ShowEnemy(EnemyAI* enemy);

private:
    void ManageEnemyHealthBar();
    void ManageEnemySkillEffectsBar();

    Ref<EnemyAI> _enemy;
};
