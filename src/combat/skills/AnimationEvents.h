#pragma once

#include "engine/scene/Event.h"

/// A part of a model that clips show and hide: a bow's arrow, a crossbow's bolt.
class HideableObject : public Component {
public:
    enum class HideableObjectTypes { Default, ArrowModel, BoltModel };

    HideableObjectTypes HideableObjectType{};

    void Describe(Fields& fields) override;
    void Hide();
    void Show();
};

/// Stands beside an actor's animator and passes the events of its clips on.
class AnimationEvents : public Component {
public:
    Event<> onAttackBegin;
    Event<> onAttackTrigger;
    Event<> onAttackEnd;
    Event<> onStep;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override { Refresh(); }

    /// Finds the arrow and the bolt anew. A bow starts empty and a crossbow loaded.
    void Refresh();

    void AttackBegin() { onAttackBegin.Raise(); }
    void AttackTrigger() { onAttackTrigger.Raise(); }
    void AttackEnd() { onAttackEnd.Raise(); }
    void Step() { onStep.Raise(); }
    void ShowArrow() { SetShown(_hideableObjectArrow, true); }
    void HideArrow() { SetShown(_hideableObjectArrow, false); }
    void ShowBolt() { SetShown(_hideableObjectBolt, true); }
    void HideBolt() { SetShown(_hideableObjectBolt, false); }

private:
    static void SetShown(HideableObject* object, bool isShown);

    Ref<HideableObject> _hideableObjectArrow;
    Ref<HideableObject> _hideableObjectBolt;
};
