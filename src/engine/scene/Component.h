#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

#include <array>
#include <string>
#include <variant>

class Collider;
class Fields;
class Node;
struct ComponentType;
struct PointerEvent;

/// What content or an event passes to a handler bound by name.
using HandlerArgument = std::variant<std::monostate, bool, int, float, std::string>;

/// The callbacks that the frame loop makes over and over, in its order.
enum class Phase { PhysicsStep, Frame, Animate, AfterFrame };
inline constexpr std::size_t PHASE_COUNT = 4;

/// A piece of behaviour or data on a Node. Overrides of the callbacks must be public: that is how the engine sees which
/// ones a type uses. Templates hold components too, which get no callbacks, so leave real work to OnCreate.
class Component : public Object {
public:
    /// Names the fields and handlers that content may use. An override calls its base's first.
    virtual void Describe(Fields&) {}

    /// Once, shown or hidden, with every field and reference of the new tree filled.
    virtual void OnCreate() {}
    /// Each time it becomes both enabled and shown, and each time it stops being so (also before OnDestroy).
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, when shown, after the callback that made or showed it has ended and before any of the four below.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    /// Between the frame's game logic and OnAfterFrame: for the engine's animators and movers.
    virtual void OnAnimate() {}
    virtual void OnAfterFrame() {}
    virtual void OnDestroy() {}

    /// The node has moved in the world, or an ancestor has. Not called again until its world transform has been read.
    /// Only take note here.
    virtual void OnMoved() {}

    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerStay(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerDrag(const PointerEvent&) {}

    Node& GetNode() const { return *_node; }
    const ComponentType& Type() const { return *_type; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool isEnabled);
    /// Enabled, on a node that is shown.
    bool IsRunning() const { return _isRunning; }

    /// Runs the routine up to its first wait. It goes on while this component exists, shown or hidden.
    void StartRoutine(Routine routine) { Routine::Start(*this, std::move(routine)); }

    /// Calls the handler that Describe gives that name. False when there is none.
    bool Invoke(std::string_view handler, const HandlerArgument& argument = {});
    bool HasHandler(std::string_view handler);

    /// Runs `call` as a callback of this component: an exception ends it and is logged with the node's path.
    template <class Call>
    void Guarded(Call&& call) {
        try {
            call();
        } catch (const FatalError&) {
            throw;
        } catch (const std::exception& error) {
            LogFailure(error);
        }
    }

private:
    friend class FrameLoop;
    friend class Node;
    friend class TreeCopy;

    void Create();
    void UpdateRunning();
    void Destroy();
    void LogFailure(const std::exception& error) const;

    Node* _node = nullptr;
    const ComponentType* _type = nullptr;
    std::array<std::uint32_t, PHASE_COUNT> _placeInPhase{};
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _hadFirstFrame = false;
};
