#pragma once

#include "engine/scene/Component.h"

class AudioSource;
class EnvironmentTownManager;

/// The portal of the town, where the hero chooses a dungeon. Stepping into it opens the choice, once each time.
class LevelPicker : public Component {
public:
    /// Where the hero is put back, outside the portal, when he closes the choice.
    Ref<Node> DefaultPlayerPosition;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnTriggerEnter(Collider& body) override;
    void OnTriggerStay(Collider& body) override { PickLevelCheck(body); }

    void PauseSound();
    void ResumeSound();
    void PickLevelCheck(Collider& body);

private:
    Ref<EnvironmentTownManager> _townManager;
    Ref<AudioSource> _sound;
    bool _isPicking = false;
};
