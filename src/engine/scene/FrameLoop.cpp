/*
 * Holds one list of components per phase and a queue for first frames, shared by the whole
 * program. Run empties the queue, closes the gaps in one list and walks it. Each component
 * remembers its place in each list, which lets Remove work without a search.
 */
#include "engine/scene/FrameLoop.h"

#include "engine/scene/ComponentRegistry.h"

#include <deque>
#include <vector>

namespace {

// Indexed by the value of Phase, so the order must match that enum.
constexpr std::array CALLBACKS{&Component::OnPhysicsStep, &Component::OnFrame, &Component::OnAnimate,
                               &Component::OnAfterFrame};

/// A component that stops leaves a null behind, so that the list can change while it is walked.
std::array<std::vector<Component*>, PHASE_COUNT> phases;
std::deque<Ref<Component>> awaitingFirstFrame;

} // namespace

void FrameLoop::Run(Phase phase) {
    RunFirstFrames();
    const auto index = static_cast<std::size_t>(phase);
    CloseGaps(index);
    // The count is taken beforehand, so a component added by a callback waits for the next run.
    // Indexing also survives a reallocation of the list.
    for (std::size_t i = 0, count = phases[index].size(); i < count; ++i) {
        if (Component* component = phases[index][i])
            component->Guarded([=] { (component->*CALLBACKS[index])(); });
    }
}

void FrameLoop::RunFirstFrames() {
    while (!awaitingFirstFrame.empty()) {
        Component* component = awaitingFirstFrame.front();
        awaitingFirstFrame.pop_front();
        // The flag is set before the call, so a component queued twice gets one first frame. One
        // that is not running keeps its flag unset, and Add queues it again.
        if (component && component->_isRunning && !std::exchange(component->_hadFirstFrame, true))
            component->Guarded([=] { component->OnFirstFrame(); });
    }
}

void FrameLoop::Add(Component& component) {
    if (component.Type().UsesFirstFrame && !component._hadFirstFrame)
        awaitingFirstFrame.emplace_back(component);
    for (std::size_t phase = 0; phase < PHASE_COUNT; ++phase) {
        if (component.Type().UsesPhase[phase]) {
            component._placeInPhase[phase] = phases[phase].size();
            phases[phase].push_back(&component);
        }
    }
}

void FrameLoop::Remove(Component& component) {
    for (std::size_t phase = 0; phase < PHASE_COUNT; ++phase) {
        if (component.Type().UsesPhase[phase])
            phases[phase][component._placeInPhase[phase]] = nullptr;
    }
}

void FrameLoop::CloseGaps(std::size_t phase) {
    if (std::erase(phases[phase], nullptr) == 0)
        return;
    // After [A, null, C] closes up, C moves from 2 to 1; a stale place would make Remove clear the
    // wrong entry.
    for (std::size_t i = 0; i < phases[phase].size(); ++i)
        phases[phase][i]->_placeInPhase[phase] = i;
}
