/*
 * Collects device events as they are sent and applies them together at the start of a frame to one
 * shared state, which the queries read. BeginFrame drops the last frame's presses, finger events
 * and typing, then passes what waits to the Take for its kind. Reset has to come before any
 * question about a named button, since it loads the bindings. Within a frame the answers change
 * just through UseUp, SetTextFocus and Reset.
 */
#include "engine/input/Input.h"

#include "engine/assets/Assets.h"
#include "engine/input/ControlNames.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

/// How far up or down a key pushes the right stick.
constexpr float KEYBOARD_PITCH = 0.5f;

using Controls = std::set<std::string, std::less<>>;

struct State {
    std::map<std::string, std::vector<std::string>, std::less<>> Buttons;
    float DeadZone = 0;

    std::vector<InputEvent> Waiting;
    // Held controls, kept from frame to frame until their release arrives.
    Controls Down;
    // Controls that went down this frame. Kept apart from Down so that a press and release between
    // two frames still shows.
    Controls Pressed;
    std::array<Vec2, 2> Sticks{};
    std::map<int, Vec2> Fingers;
    std::vector<FingerEvent> FingerEvents;
    std::vector<InputEvent> Typing;
    bool HasTextFocus = false;
};

State state;

void Take(const FingerEvent& event) {
    // A finger that is not down can neither move nor lift. This drops mouse moves without the
    // button, and moves of a finger that ReleaseAll has lifted until it goes down again.
    if (event.What != FingerEvent::Change::Down && !state.Fingers.contains(event.Finger))
        return;
    if (event.What == FingerEvent::Change::Up)
        state.Fingers.erase(event.Finger);
    else
        state.Fingers[event.Finger] = event.Position;
    state.FingerEvents.push_back(event);
}

void Take(const ControlEvent& event) {
    if (!event.IsDown) {
        state.Down.erase(event.Name);
        return;
    }
    if (ControlNames::IsOfKeyboard(event.Name)) {
        state.Typing.emplace_back(event);
        if (state.HasTextFocus) // Never held, so the key that ends the typing does nothing else either.
            return;
    }
    // A repeat must not press again, or a key taken away by UseUp would come back while the player
    // still holds it.
    if (!event.IsRepeat && state.Down.insert(event.Name).second)
        state.Pressed.insert(event.Name);
}

void Take(const StickEvent& event) {
    // Rescales what lies beyond the dead zone, so that the push grows from 0 without a jump. With
    // a zone of 0.2, a length of 0.6 gives 0.4 / 0.8 = 0.5, and 0.2 or less gives 0.
    const float push = Clamp01((glm::length(event.Position) - state.DeadZone) / (1 - state.DeadZone));
    state.Sticks.at(static_cast<std::size_t>(event.Which)) = Normalized(event.Position) * push;
}

void Take(const TextEvent& event) {
    state.Typing.emplace_back(event);
}

const std::vector<std::string>& ControlsOf(std::string_view button) {
    const auto bound = state.Buttons.find(button);
    if (bound == state.Buttons.end())
        throw std::runtime_error(fmt::format("config/input.yaml has no button \"{}\"", button));
    return bound->second;
}

} // namespace

bool Input::IsButtonHeld(std::string_view button) {
    return std::ranges::any_of(ControlsOf(button), IsHeld);
}

bool Input::WasButtonPressed(std::string_view button) {
    return std::ranges::any_of(ControlsOf(button), WasPressed);
}

void Input::UseUp(std::string_view button) {
    // Other buttons bound to the same controls lose them as well.
    for (const std::string& control : ControlsOf(button)) {
        state.Down.erase(control);
        state.Pressed.erase(control);
    }
}

bool Input::IsHeld(std::string_view control) {
    return state.Down.contains(control) || WasPressed(control);
}

bool Input::WasPressed(std::string_view control) {
    return state.Pressed.contains(control);
}

Vec2 Input::LeftStick() {
    return state.Sticks[0];
}

Vec2 Input::RightStick() {
    // Opposite keys cancel out to 0, and the stick counts again. Otherwise the keys override it on
    // both axes.
    const Vec2 keys(IsButtonHeld("TurnRightButton") - IsButtonHeld("TurnLeftButton"),
                    (IsButtonHeld("LookUpButton") - IsButtonHeld("LookDownButton")) * KEYBOARD_PITCH);
    return keys != Vec2(0) ? keys : state.Sticks[1];
}

const std::vector<FingerEvent>& Input::FingerEvents() {
    return state.FingerEvents;
}

const std::vector<InputEvent>& Input::Typing() {
    return state.Typing;
}

void Input::SetTextFocus(bool hasFocus) {
    state.HasTextFocus = hasFocus;
    if (hasFocus) {
        // Keys already held are dropped too. Their repeats do not count, so they have to be
        // pressed anew once the focus is gone.
        std::erase_if(state.Down, ControlNames::IsOfKeyboard);
        std::erase_if(state.Pressed, ControlNames::IsOfKeyboard);
    }
}

bool Input::HasTextFocus() {
    return state.HasTextFocus;
}

bool Input::IsKnownControl(std::string_view control) {
    return ControlNames::IsKnown(control);
}

void Input::Send(InputEvent event) {
    state.Waiting.push_back(std::move(event));
}

void Input::ReleaseAll() {
    // Send just queues, so Down and Fingers do not change while these loops walk them. The
    // releases show after the next BeginFrame.
    for (const std::string& control : state.Down)
        Send(ControlEvent{control, false});
    for (const auto& [finger, position] : state.Fingers)
        Send(FingerEvent{FingerEvent::Change::Up, finger, position});
    Send(StickEvent{StickEvent::Side::Left});
    Send(StickEvent{StickEvent::Side::Right});
}

void Input::Reset() {
    // Events still waiting and the text focus go as well, not just the bindings.
    state = {};
    const DataNode file = Assets::ReadData("config/input.yaml");
    file.AllowKeys({"stickDeadZone", "buttons"});
    file["stickDeadZone"].Read(state.DeadZone);
    for (const DataNode& button : file["buttons"]) {
        button.Read(state.Buttons[button.Key()]);
        for (const DataNode& control : button.OneOrMany()) {
            // Checked on loading, so that a misspelt control raises an error here and not a button
            // that never reacts.
            if (!IsKnownControl(control.Text()))
                control.Fail(fmt::format("unknown control \"{}\"", control.Text()));
        }
    }
}

void Input::BeginFrame() {
    // The vectors behind FingerEvents and Typing are emptied and refilled here, so do not keep
    // their contents by reference past the frame.
    state.Pressed.clear();
    state.FingerEvents.clear();
    state.Typing.clear();
    for (const InputEvent& event : state.Waiting)
        std::visit([](const auto& kind) { Take(kind); }, event);
    state.Waiting.clear();
}
