/*
 * Links the events in animation clips to code, and shows or hides the ammunition on the weapon in
 * hand. The arrow and the bolt are looked up once per refresh and kept, so a change of weapon must
 * be followed by another refresh.
 */
#include "combat/skills/AnimationEvents.h"

#include "engine/scene/Fields.h"

void HideableObject::Describe(Fields& fields) {
    fields("HideableObjectType", HideableObjectType);
}

void HideableObject::Hide() {
    GetNode().SetActive(false);
}

void HideableObject::Show() {
    GetNode().SetActive(true);
}

// The clips call these handlers by name, so renaming one here means changing the clips too.
void AnimationEvents::Describe(Fields& fields) {
    fields.Handler("AttackBegin", &AnimationEvents::AttackBegin);
    fields.Handler("AttackTrigger", &AnimationEvents::AttackTrigger);
    fields.Handler("AttackEnd", &AnimationEvents::AttackEnd);
    fields.Handler("Step", &AnimationEvents::Step);
    fields.Handler("ShowArrow", &AnimationEvents::ShowArrow);
    fields.Handler("HideArrow", &AnimationEvents::HideArrow);
    fields.Handler("ShowBolt", &AnimationEvents::ShowBolt);
    fields.Handler("HideBolt", &AnimationEvents::HideBolt);
}

void AnimationEvents::Refresh() {
    using enum HideableObject::HideableObjectTypes;
    // Cleared first, because the loop takes an object only while its slot is empty and would
    // otherwise hold on to the old weapon's.
    _hideableObjectArrow = nullptr;
    _hideableObjectBolt = nullptr;
    for (HideableObject* object : GetNode().GetComponentsInChildren<HideableObject>(Search::All)) {
        if (object->HideableObjectType == ArrowModel && !_hideableObjectArrow)
            _hideableObjectArrow = object;
        // Unlike an arrow, a bolt is taken only while it is running.
        if (object->HideableObjectType == BoltModel && !_hideableObjectBolt && object->IsRunning())
            _hideableObjectBolt = object;
    }
    HideArrow();
    ShowBolt();
}

// Null is normal here: a sword has neither arrow nor bolt, and its events then do nothing.
void AnimationEvents::SetShown(HideableObject* object, bool isShown) {
    if (object)
        isShown ? object->Show() : object->Hide();
}
