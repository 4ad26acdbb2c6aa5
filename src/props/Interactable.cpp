/*
 * Turns a townsperson smoothly towards the player during an interaction and back to the starting
 * rotation afterwards. StartInteraction sets the flag that OnFrame reads, and OnFirstFrame must
 * have stored the player and the rest rotation before that.
 */
#include "props/Interactable.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"

namespace {

constexpr float TURN_RATE = 5;

} // namespace

void Interactable::Describe(Fields& fields) {
    fields("InteractableType", InteractableType);
    fields("InteractionMessage", InteractionMessage);
    fields("RotateTowardsPlayer", RotateTowardsPlayer);
    fields("IntearactionClips", IntearactionClips);
}

void Interactable::OnFirstFrame() {
    _player = Scene::FindWithTag("Player");
    _restRotation = GetNode().Rotation();
}

void Interactable::OnFrame() {
    if (!RotateTowardsPlayer)
        return;
    Node& node = GetNode();
    const Quat wanted = _isInteracting ? LookRotation(Flat(_player->Position() - node.Position())) : _restRotation;
    // Each frame covers a share of the remaining angle, about 5/60 or 8% at 60 frames a second.
    // Keeping only the yaw stops the figure from tilting.
    node.SetRotation(AngleAxis(ToEuler(Slerp(node.Rotation(), wanted, TURN_RATE * Time::Delta())).y, Axis::UP));
}

void Interactable::StartInteraction() {
    // The old flag decides, so repeated calls play one greeting until StoptInteraction clears it.
    if (!std::exchange(_isInteracting, true))
        PlayRandomClip(IntearactionClips);
}

void Interactable::PlayRandomClip(const SoundList& clips) const {
    if (!clips.IsEmpty())
        GetNode().Require<AudioSource>().PlayRandom(clips);
}
