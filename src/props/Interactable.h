#pragma once

#include "engine/audio/SoundList.h"
#include "engine/scene/Component.h"
#include "state/GameGlobals.h"

/// A service of the town. It greets the hero who looks at it, and may turn to face him.
class Interactable : public Component {
public:
    GameGlobals::InteractableTypes InteractableType{};
    std::string InteractionMessage;
    bool RotateTowardsPlayer = false;
    SoundList IntearactionClips;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnFrame() override;

    void StartInteraction();
    void StoptInteraction() { _isInteracting = false; }
    void PlayRandomClip(const SoundList& clips) const;

private:
    Ref<Node> _player;
    Quat _restRotation{1, 0, 0, 0};
    bool _isInteracting = false;
};
