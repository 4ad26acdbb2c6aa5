/*
 * Watches the portal's trigger and asks the town manager to open the choice of dungeon, which in
 * turn calls back to pause and resume the portal's sound.
 */
#include "world/town/LevelPicker.h"

#include "combat/hero/Player.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "world/town/EnvironmentTownManager.h"

namespace {

bool IsHero(const Collider& body) {
    return body.GetNode().GetComponent<Player>() != nullptr;
}

} // namespace

void LevelPicker::Describe(Fields& fields) {
    fields("DefaultPlayerPosition", DefaultPlayerPosition);
}

void LevelPicker::OnCreate() {
    _townManager = EnvironmentTownManager::Find();
}

void LevelPicker::OnFirstFrame() {
    _sound = GetNode().GetComponent<AudioSource>();
}

void LevelPicker::OnTriggerEnter(Collider& body) {
    if (!IsHero(body))
        return;
    // Only a new entry clears the flag. While the hero stays inside, OnTriggerStay keeps calling
    // PickLevelCheck, which then returns at once.
    _isPicking = false;
    PickLevelCheck(body);
}

void LevelPicker::PickLevelCheck(Collider& body) {
    if (_isPicking || !IsHero(body))
        return;
    _isPicking = true;
    _townManager->PickLevel(*this);
}

void LevelPicker::PauseSound() {
    if (_sound)
        _sound->Pause();
}

void LevelPicker::ResumeSound() {
    if (_sound)
        _sound->Resume();
}
