/*
 * Moves a cursor over a list of keys that are added and removed from outside. In each frame with
 * keys listed, the pad is read before the action button, so a press looks for its key after that
 * frame's steps. A step first looks along a ray and, if that meets no key, takes the key with the
 * nearest facing side. After the frame the cursor is laid over its current key again. Without a
 * UIGamepadScreen and its cursor image, nothing is moved or pressed.
 */
#include "ui/kit/UIGamepadAssistant.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Element.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interface.h"
#include "ui/kit/UIGamepadScreen.h"
#include "ui/kit/UITouchKey.h"

namespace {

using Directions = UIGamepadAssistant::CursorDirections;

constexpr float CURSOR_PRESS_DELAY = 0.2f;
/// Edges that line up in the layout may differ by this many pixels after scaling.
constexpr float SAME_EDGE = 0.01f;

struct PadDirection {
    Directions Direction;
    std::string_view Control;
    Vec2 Vector;
};

/// In the order in which a diagonal takes its steps.
constexpr std::array<PadDirection, 4> PAD_DIRECTIONS{{{Directions::Righ, "Pad.Right", {1, 0}},
                                                      {Directions::Left, "Pad.Left", {-1, 0}},
                                                      {Directions::Up, "Pad.Up", {0, 1}},
                                                      {Directions::Down, "Pad.Down", {0, -1}}}};

// May be null. CursorPoint and RevealCursor use the result untested, so their callers check it
// first.
Image* Cursor() {
    return UIGamepadScreen::Instance ? UIGamepadScreen::Instance->GamepadCursor.Get() : nullptr;
}

Vec2 CursorPoint() {
    return Cursor()->GetNode().Require<Element>().ScreenPosition();
}

// Nodes without a running key are passed over and do not end the search, so a plain picture listed
// before a key does not block it.
UITouchKey* FirstKeyAmong(const std::vector<Node*>& nodes, const UITouchKey* except = nullptr) {
    for (const Node* node : nodes) {
        if (auto* key = node->GetComponent<UITouchKey>(); key && key != except && key->IsRunning())
            return key;
    }
    return nullptr;
}

// Default keys come first, then the smaller left edge, then the higher top. With left edges at 100
// and 100.005 the gap is within SAME_EDGE, so the tops decide: 300 comes before 200.
bool ComesBefore(const UITouchKey* a, const UITouchKey* b) {
    if (a->IsDefault != b->IsDefault)
        return a->IsDefault;
    const float lead = b->LeftSideCenterPoint().x - a->LeftSideCenterPoint().x;
    if (std::abs(lead) > SAME_EDGE)
        return lead > 0;
    return a->TopSideCenterPoint().y > b->TopSideCenterPoint().y + SAME_EDGE;
}

} // namespace

void UIGamepadAssistant::OnFrame() {
    if (_touchKeys.empty())
        return;
    FollowDirectionPad();
    FollowActionButtons();
}

// The cursor stays on its key when that moves, as all do when the screen changes shape.
void UIGamepadAssistant::OnAfterFrame() {
    if (_currentTouchKey && _currentTouchKey->IsRunning())
        SetCursorToTargetTouchKey(*_currentTouchKey);
}

// A key and a UICanvas above it may both add the same key; it is listed once.
void UIGamepadAssistant::AddTouchKey(UITouchKey& key) {
    if (std::ranges::find(_touchKeys, &key, &Ref<UITouchKey>::Get) == _touchKeys.end())
        _touchKeys.emplace_back(key);
}

// The current key is not cleared here. OnAfterFrame leaves the cursor where it is once that key no
// longer runs.
void UIGamepadAssistant::RemoveTouchKey(UITouchKey& key) {
    std::erase_if(_touchKeys, [&](const UITouchKey* listed) { return listed == &key; });
}

void UIGamepadAssistant::DebugUIElements() const {
    Log::Info("Available touch keys:");
    for (const UITouchKey* key : _touchKeys)
        Log::Info("{}", key->GetNode().Name());
    Log::Info("     ***     ");
}

UITouchKey* UIGamepadAssistant::GetTouchKeyUnderCursor() const {
    return Cursor() ? FirstKeyAmong(Interface::TargetsAt(CursorPoint())) : nullptr;
}

void UIGamepadAssistant::SetCursorToFirstTouchKey() {
    if (UITouchKey* key = FirstTouchKey())
        SetCursorToTargetTouchKey(*key);
}

void UIGamepadAssistant::SetCursorToTargetTouchKey(UITouchKey& key) {
    if (!Cursor())
        return;
    _currentTouchKey = key;
    const Area rect = key.WorldRect();
    auto& cursor = Cursor()->GetNode().Require<Element>();
    // Pixels become canvas units, and the margin counts once for each side: a key 200 pixels wide
    // at 2 pixels per unit, with a margin of 5, gives 100 + 10 = 110.
    cursor.Size = rect.Size() / Canvas::PixelsPerUnit() + 2 * UIGamepadScreen::Instance->CursorMargin;
    cursor.SetScreenPosition(rect.Center());
}

void UIGamepadAssistant::SetCursorPosition(CursorDirections direction) {
    // The order of the tests matters: RevealCursor needs a cursor and also shows it, so a step of
    // None has to drop out before it.
    if (direction == Directions::None || !Cursor() || RevealCursor())
        return;
    if (UITouchKey* target = NextTouchKey(GetTouchKeyUnderCursor(), CursorPoint(), direction))
        SetCursorToTargetTouchKey(*target);
}

UITouchKey* UIGamepadAssistant::FirstTouchKey() const {
    // Of equal keys min_element returns the first, so the order of adding settles a tie.
    return _touchKeys.empty() ? nullptr : std::ranges::min_element(_touchKeys, ComesBefore)->Get();
}

UITouchKey* UIGamepadAssistant::NextTouchKey(const UITouchKey* origin, const Vec2& point,
                                             CursorDirections direction) const {
    const auto step = std::ranges::find(PAD_DIRECTIONS, direction, &PadDirection::Direction);
    if (step == PAD_DIRECTIONS.end())
        return nullptr;
    // A key on the ray decides the step even if it has a named button. The cursor then stays put,
    // and the search by sides is not tried.
    if (UITouchKey* hit = RaycastTouchKey(origin, point, step->Vector))
        return hit->IsCursorKey() ? hit : nullptr;
    return NearestBySides(origin, point, step->Vector);
}

UITouchKey* UIGamepadAssistant::RaycastTouchKey(const UITouchKey* origin, const Vec2& point, const Vec2& direction) {
    // The ray starts at the centre of the origin, so the origin has to be excepted or it could be
    // its own target.
    return FirstKeyAmong(Interface::TargetsAlong(origin ? origin->WorldRectCenter() : point, direction), origin);
}

void UIGamepadAssistant::FollowDirectionPad() {
    // Unscaled time keeps the pad working while a window holds game time at 0. The delay is tested
    // once before the loop, so right and up held together both step in the same frame, and a held
    // direction repeats after 0.2 s.
    if (Time::Unscaled() <= _lastCursorPress + CURSOR_PRESS_DELAY)
        return;
    for (const PadDirection& step : PAD_DIRECTIONS) {
        if (Input::IsHeld(step.Control)) {
            _lastCursorPress = Time::Unscaled();
            SetCursorPosition(step.Direction);
        }
    }
}

void UIGamepadAssistant::FollowActionButtons() {
    const bool isPressed =
        Input::WasButtonPressed(ACTION_BUTTON) || (!IsMainGameScreen && Input::WasButtonPressed(ATTACK_BUTTON));
    // A press that brings up a hidden cursor is spent on that and reaches no key.
    if (!isPressed || !Cursor() || RevealCursor())
        return;
    if (UITouchKey* key = GetTouchKeyUnderCursor())
        key->GamepadActionButtonPress();
}

bool UIGamepadAssistant::RevealCursor() {
    if (Cursor()->IsRunning())
        return false;
    _gamepadUsed = true;
    Cursor()->GetNode().SetActive(true);
    return true;
}

// Measures from the origin's side in the direction of the step to the opposite side of each listed
// key. For a step right from (100, 50), a key whose left side is at (150, 50) is 50 away and beats
// one at (130, 120), which is about 76 away.
UITouchKey* UIGamepadAssistant::NearestBySides(const UITouchKey* origin, const Vec2& point,
                                               const Vec2& direction) const {
    const Vec2 side = origin ? origin->SideCenterPoint(direction) : point;
    UITouchKey* nearest = nullptr;
    float leastDistance = std::numeric_limits<float>::max();
    for (UITouchKey* key : _touchKeys) {
        const Vec2 way = key->SideCenterPoint(-direction) - side;
        // Keys that touch the origin's edge still count as ahead. A later key must be nearer by
        // more than SAME_EDGE to win, so rounding does not upset a tie.
        if (key != origin && glm::dot(way, direction) >= -SAME_EDGE && glm::length(way) < leastDistance - SAME_EDGE) {
            nearest = key;
            leastDistance = glm::length(way);
        }
    }
    return nearest;
}
