/*
 * Translates SDL's events, one at a time, into the finger, control, stick and text events that
 * Input takes. Translate picks a helper by event type; the mouse ones also need the window, to
 * scale positions by its size. Finger ids and stick positions are kept at file level between
 * events, because SDL reports one finger or one axis at a time. ReportOnPad stands apart and reads
 * the first gamepad's raw state directly.
 */
#include "engine/platform/Devices.h"

#include "engine/core/Log.h"
#include "engine/input/ControlNames.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"

#include <SDL.h>

#include <algorithm>

namespace {

// A trigger counts as pressed above this share of its travel: a raw 16384 of 32767 is 0.5 and
// presses, 13000 is 0.397 and does not.
constexpr float TRIGGER_THRESHOLD = 0.4f;

using Change = FingerEvent::Change;

/// SDL's ids of the fingers that are down; a finger's number is its place here, and a lifted one leaves a gap.
std::vector<std::optional<SDL_FingerID>> fingers;
// An axis event carries one coordinate, so the other is remembered here to send the whole stick.
std::array<Vec2, 2> sticks{};

/// `share` runs from the top left of the window.
void SendFinger(Change change, int finger, Vec2 share) {
    // SDL measures y downwards and Input upwards: a touch a quarter of the way down a screen 720
    // high lands at y 540.
    Input::Send(FingerEvent{change, finger, Vec2(share.x, 1 - share.y) * Vec2(Screen::Size())});
}

// Looks for the slot that holds this finger, then for the first gap, and adds a slot only when
// there is neither. With fingers 0, 1 and 2 down and 1 lifted, the next touch becomes 1 while 2
// keeps its number.
void TranslateTouch(Change change, const SDL_TouchFingerEvent& event) {
    // Trackpads send finger events too, but their positions are not places on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT)
        return;
    auto place = std::ranges::find(fingers, std::optional(event.fingerId));
    if (place == fingers.end())
        place = std::ranges::find(fingers, std::optional<SDL_FingerID>());
    if (place == fingers.end())
        place = fingers.emplace(fingers.end());
    *place = change == Change::Up ? std::nullopt : std::optional(event.fingerId);
    SendFinger(change, static_cast<int>(place - fingers.begin()), {event.x, event.y});
}

void SendMouse(Change change, glm::ivec2 position, SDL_Window& window) {
    // Mouse positions are in window units, which differ from pixels on a high-density display, so
    // they are divided by the window's size and not the Screen's.
    glm::ivec2 size;
    SDL_GetWindowSize(&window, &size.x, &size.y);
    SendFinger(change, FingerEvent::MOUSE, Vec2(position) / Vec2(size));
}

void TranslateMouseButton(const SDL_MouseButtonEvent& event, SDL_Window& window) {
    const bool isDown = event.state == SDL_PRESSED;
    // The left button acts as a finger with a number of its own, so pointing works alike for mouse
    // and touch; the other buttons are plain controls.
    if (event.button == SDL_BUTTON_LEFT)
        SendMouse(isDown ? Change::Down : Change::Up, {event.x, event.y}, window);
    else if (event.button == SDL_BUTTON_RIGHT)
        Input::Send(ControlEvent{std::string(ControlNames::MOUSE_RIGHT), isDown});
    else if (event.button == SDL_BUTTON_MIDDLE)
        Input::Send(ControlEvent{std::string(ControlNames::MOUSE_MIDDLE), isDown});
}

void TranslatePadButton(const SDL_ControllerButtonEvent& event) {
    if (event.button < ControlNames::PAD_BUTTONS.size())
        Input::Send(ControlEvent{std::string(ControlNames::PAD_BUTTONS[event.button]), event.state == SDL_PRESSED});
}

void TranslatePadAxis(const SDL_ControllerAxisEvent& event) {
    const float value = static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX;
    // SDL numbers the four stick axes 0 to 3 and the triggers 4 and 5, so the comparison below
    // gives index 0 for the left and 1 for the right.
    if (event.axis >= SDL_CONTROLLER_AXIS_TRIGGERLEFT) {
        const auto trigger = ControlNames::PAD_TRIGGERS[event.axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT];
        Input::Send(ControlEvent{std::string(trigger), value > TRIGGER_THRESHOLD});
        return;
    }
    // Axis 3 gives side 1 and vertical, the right stick's y. It is negated because SDL's y grows
    // downwards.
    const int side = event.axis / 2;
    const bool isVertical = event.axis % 2 == 1;
    sticks[side][isVertical] = isVertical ? -value : value;
    Input::Send(StickEvent{static_cast<StickEvent::Side>(side), sticks[side]});
}

// The removal event carries an instance id, while the one for adding carries a device index, so
// the two are not interchangeable. A pad that is gone sends no releases, hence the reset of sticks
// and held input.
void ClosePad(SDL_JoystickID pad) {
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(pad));
    sticks = {};
    Input::ReleaseAll();
}

// Both lists are searched for either type, since a mapping can bind a raw button to an axis or a
// raw axis to a button.
bool IsMapped(SDL_GameController* pad, SDL_GameControllerBindType type, int index) {
    std::vector<SDL_GameControllerButtonBind> binds;
    for (int axis = 0; axis < SDL_CONTROLLER_AXIS_MAX; ++axis)
        binds.push_back(SDL_GameControllerGetBindForAxis(pad, static_cast<SDL_GameControllerAxis>(axis)));
    for (int button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button)
        binds.push_back(SDL_GameControllerGetBindForButton(pad, static_cast<SDL_GameControllerButton>(button)));
    return std::ranges::any_of(binds, [&](const SDL_GameControllerButtonBind& bind) {
        const bool isAxis = type == SDL_CONTROLLER_BINDTYPE_AXIS;
        // The bind's value is a union, so its type is checked before the index is read.
        return bind.bindType == type && (isAxis ? bind.value.axis : bind.value.button) == index;
    });
}

} // namespace

Devices::PadReport Devices::ReportOnPad() {
    PadReport report{SDL_GetPlatform()};
    // Finds only a pad that has been opened; otherwise the report holds just the platform.
    SDL_GameController* pad = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(0));
    if (!pad)
        return report;
    if (const char* name = SDL_GameControllerName(pad))
        report.Name = name;

    SDL_Joystick* device = SDL_GameControllerGetJoystick(pad);
    for (int axis = 0; axis < SDL_JoystickNumAxes(device); ++axis) {
        // Any reading but 0 counts as in use, so an axis that rests off centre is listed as well.
        if (SDL_JoystickGetAxis(device, axis) != 0 && !IsMapped(pad, SDL_CONTROLLER_BINDTYPE_AXIS, axis))
            report.UnmappedAxes.push_back(axis);
    }
    for (int button = 0; button < SDL_JoystickNumButtons(device); ++button) {
        if (SDL_JoystickGetButton(device, button) && !IsMapped(pad, SDL_CONTROLLER_BINDTYPE_BUTTON, button))
            report.UnmappedButtons.push_back(button);
    }
    return report;
}

void Devices::Open() {
    // Without these hints SDL would also send touches as mouse events and the mouse as touches,
    // and one tap would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The game can be played without gamepads, so a failure is only logged.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warning("no gamepads: {}", SDL_GetError());
}

void Devices::Translate(const SDL_Event& event, SDL_Window& window) {
    switch (event.type) {
    case SDL_FINGERDOWN: TranslateTouch(Change::Down, event.tfinger); break;
    case SDL_FINGERMOTION: TranslateTouch(Change::Move, event.tfinger); break;
    case SDL_FINGERUP: TranslateTouch(Change::Up, event.tfinger); break;
    case SDL_MOUSEMOTION: SendMouse(Change::Move, {event.motion.x, event.motion.y}, window); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: TranslateMouseButton(event.button, window); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // Scancodes name a key by its place on the keyboard, whatever the layout; typed characters
        // arrive through SDL_TEXTINPUT instead.
        Input::Send(ControlEvent{SDL_GetScancodeName(event.key.keysym.scancode), event.key.state == SDL_PRESSED,
                                 event.key.repeat != 0});
        break;
    case SDL_TEXTINPUT: Input::Send(TextEvent{event.text.text}); break;
    case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: ClosePad(event.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: TranslatePadButton(event.cbutton); break;
    case SDL_CONTROLLERAXISMOTION: TranslatePadAxis(event.caxis); break;
    default: break;
    }
}
