/*
 * Takes a component through its life: created once, put on and taken off the frame loop as it is
 * enabled and shown, then destroyed. The lifecycle callbacks run through Guarded, so an ordinary
 * exception is logged and the state change still stands. Invoke does not guard its handler, so
 * there an exception reaches the caller.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/FrameLoop.h"

void Component::SetEnabled(bool isEnabled) {
    _isEnabled = isEnabled;
    UpdateRunning();
}

bool Component::Invoke(std::string_view handler, const HandlerArgument& argument) {
    const auto call = Fields::FindHandler(*this, handler);
    if (call)
        call(argument);
    return call != nullptr;
}

bool Component::HasHandler(std::string_view handler) {
    return Fields::FindHandler(*this, handler) != nullptr;
}

void Component::Create() {
    // The flag is set before the callback, so OnCreate runs once even if it throws or leads back
    // here.
    if (!IsDestroyed() && !std::exchange(_isCreated, true))
        Guarded([this] { OnCreate(); });
}

void Component::UpdateRunning() {
    const auto shouldRun = [this] { return _isEnabled && _node->IsShown() && !IsDestroyed(); };
    if (shouldRun())
        Create(); // Another's OnCreate may show this one before its turn.
    // Asked afresh, because OnCreate may have disabled the component or hidden its node.
    if (shouldRun() == _isRunning)
        return;

    // Flipped before the callbacks, so that a SetEnabled inside them compares with the new state.
    _isRunning = !_isRunning;
    if (_isRunning) {
        FrameLoop::Add(*this);
        Guarded([this] { OnEnable(); });
    } else {
        FrameLoop::Remove(*this);
        Guarded([this] { OnDisable(); });
    }
}

void Component::Destroy() {
    // One that was never created gets no OnDestroy, but is marked all the same.
    if (std::exchange(_isCreated, false))
        Guarded([this] { OnDestroy(); });
    MarkDestroyed();
}

void Component::LogFailure(const std::exception& error) const {
    Log::Error("{} ({}): {}", _node->Path(), _type->Name, error.what());
}
