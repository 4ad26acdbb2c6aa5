/*
 * Started routines sit in a list, each with its owner and its current wait. Start runs a routine
 * at once up to its first wait, where await_suspend notes in the current entry which coroutine to
 * resume and when. ResumeDue continues those that are due, and DropOrphans removes the ended and
 * the ownerless.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Time.h"
#include "engine/scene/Component.h"

#include <list>

/// A started routine and what it waits for.
struct RunningRoutine {
    static inline RunningRoutine* Current = nullptr;

    Ref<Component> Owner;
    Routine Outermost;
    std::coroutine_handle<> Waiting = Outermost._handle;
    Wait::Clock Clock = Wait::Clock::Unscaled;
    double Until = 0;
    int SinceFrame = 0;

    double Now() const { return Clock == Wait::Clock::Game ? Time::Precise() : Time::Unscaled(); }
    bool IsOver() const { return !Owner || Outermost._handle.done(); }
    bool IsDue() const { return !IsOver() && Time::Frame() > SinceFrame && Now() >= Until; }

    void Resume() {
        // A routine may start another while it runs, so the interrupted entry is put back
        // afterwards.
        RunningRoutine* const interrupted = std::exchange(Current, this);
        // Taken before resuming, since the routine may destroy its owner and so empty the Ref.
        Component& owner = *Owner;
        Waiting.resume();
        Current = interrupted;
        owner.Guarded([this] { Outermost.await_resume(); });
    }
};

namespace {

// A list, because routines started during ResumeDue are appended without moving the entry that is
// running.
std::list<RunningRoutine> running;

} // namespace

void Wait::await_suspend(std::coroutine_handle<> routine) const {
    RunningRoutine& current = *RunningRoutine::Current;
    current.Waiting = routine;
    current.Clock = On;
    // Now() reads Clock, so Clock must be set first.
    current.Until = current.Now() + Duration;
    current.SinceFrame = Time::Frame();
}

void Routine::Start(Component& owner, Routine routine) {
    if (owner.IsDestroyed())
        return;
    running.push_back({owner, std::move(routine)});
    running.back().Resume();
}

void Routine::ResumeDue() {
    for (RunningRoutine& routine : running) {
        if (routine.IsDue())
            routine.Resume();
    }
}

void Routine::DropOrphans() {
    running.remove_if([](const RunningRoutine& routine) { return routine.IsOver(); });
}
