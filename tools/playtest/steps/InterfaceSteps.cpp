/*
 * Adds the steps that work the interface by finger or pad cursor and those that check what it
 * shows. Keys and texts are found by name through Onlooker, so steps need no coordinates. A check
 * that fails throws a Failure, mostly with a description of the whole screen, so that the message
 * alone shows what was there instead.
 */
#include "playtest/steps/Steps.h"

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "playtest/Onlooker.h"
#include "ui/kit/UIGamepadScreen.h"
#include "ui/kit/UITouchKey.h"

namespace playtest {

namespace {

constexpr double DRAG_SECONDS = 0.3;
/// A little longer than the cursor takes to repeat a step.
constexpr double CURSOR_REST_SECONDS = 0.22;
/// In the order of UIGamepadAssistant::CursorDirections.
constexpr std::array PAD_CONTROLS{"", "Pad.Left", "Pad.Right", "Pad.Up", "Pad.Down"};

std::string DescribeScreen() {
    std::string lines = "scene " + Scene::Name();
    for (const Node* key : Onlooker::Keys())
        lines += fmt::format("\nkey {} \"{}\"", key->Path(), Onlooker::CaptionOf(*key));
    for (const Label* label : Onlooker::Labels())
        lines += fmt::format("\ntext \"{}\"", Onlooker::TextOf(*label));
    return lines;
}

// The description of the screen is put together only when the check fails.
void Expect(bool isTrue, const std::string& otherwise) {
    if (!isTrue)
        throw Failure(otherwise + "; the screen shows\n" + DescribeScreen());
}

Node& RequireKey(const std::string& name) {
    Node* key = Onlooker::FindKey(name);
    Expect(key != nullptr, fmt::format("there is no key \"{}\"", name));
    return *key;
}

// Fails both when the key is not there and when it is there but has no point that a finger could
// reach.
Vec2 PointOn(const std::string& name) {
    const std::optional<Vec2> point = Onlooker::ReachablePoint(RequireKey(name));
    Expect(point.has_value(), fmt::format("the key \"{}\" is covered", name));
    return *point;
}

// The rest comes before the press, so that steps in a row are far enough apart for the cursor to
// take each one.
void StepCursor(Driver& driver, const char* control) {
    driver.Wait(CURSOR_REST_SECONDS);
    driver.Press(control);
}

// Plans the whole way once, from the key under the cursor to the goal, and then presses it step by
// step without looking again. A route of right, right, down is pressed as Pad.Right, Pad.Right,
// Pad.Down.
void WalkCursorTo(Driver& driver, const std::string& name) {
    // A first press of a direction wakes the cursor when it is not running yet.
    if (!UIGamepadScreen::Instance->GamepadCursor->IsRunning())
        StepCursor(driver, PAD_CONTROLS.back());
    const auto& goal = RequireKey(name).Require<UITouchKey>();
    // A cursor whose key has gone first has to find another.
    for (std::size_t i = 1; i < PAD_CONTROLS.size() && !UIGamepadAssistant::Instance->GetTouchKeyUnderCursor(); ++i)
        StepCursor(driver, PAD_CONTROLS[i]);
    const UITouchKey* start = UIGamepadAssistant::Instance->GetTouchKeyUnderCursor();
    Expect(start != nullptr, "the cursor is on no key");

    const auto routes = Onlooker::CursorRoutes(*start);
    Expect(routes.contains(&goal), fmt::format("the cursor cannot reach \"{}\"", name));
    for (const auto direction : routes.at(&goal))
        StepCursor(driver, PAD_CONTROLS.at(static_cast<std::size_t>(direction)));
}

void AddFingerSteps(Steps& steps) {
    steps["tap"] = [](Driver& driver, const Arguments& with) { driver.Touch(PointOn(with.Text(0))); };
    steps["hold"] = [](Driver& driver, const Arguments& with) { driver.Touch(PointOn(with.Text(0)), with.Number(1)); };
    steps["drag"] = [](Driver& driver, const Arguments& with) {
        driver.Touch(PointOn(with.Text(0)), with.Number(3, DRAG_SECONDS), Vec2(with.Number(1), with.Number(2)));
    };
    // These two take effect together with the next step that lets the game run.
    steps["finger"] = [](Driver&, const Arguments& with) {
        // The finger goes down on the key, moves by the offset, which is 0, 0 if left out, and
        // stays there. A "lift" with the same number takes it up again, so several fingers can be
        // down at once.
        const int finger = RoundToInt(with.Number(0));
        const Vec2 point = PointOn(with.Text(1));
        Input::Send(FingerEvent{FingerEvent::Change::Down, finger, point});
        Input::Send(FingerEvent{FingerEvent::Change::Move, finger, point + Vec2(with.Number(2, 0), with.Number(3, 0))});
    };
    steps["lift"] = [](Driver&, const Arguments& with) {
        Input::Send(FingerEvent{FingerEvent::Change::Up, RoundToInt(with.Number(0))});
    };
}

void AddLookingSteps(Steps& steps) {
    steps["screen"] = [](Driver&, const Arguments&) { fmt::print("{}\n", DescribeScreen()); };
    steps["expect text"] = [](Driver&, const Arguments& with) {
        Expect(Onlooker::SeesText(with.Text(0)), fmt::format("there is no text \"{}\"", with.Text(0)));
    };
    steps["expect no text"] = [](Driver&, const Arguments& with) {
        Expect(!Onlooker::SeesText(with.Text(0)), fmt::format("the text \"{}\" shows", with.Text(0)));
    };
    // The point is not used; looking for it is the check. A key that is there but covered fails
    // this step and also "expect no key", which asks only whether the key can be found.
    steps["expect key"] = [](Driver&, const Arguments& with) { PointOn(with.Text(0)); };
    steps["expect no key"] = [](Driver&, const Arguments& with) {
        Expect(!Onlooker::FindKey(with.Text(0)), fmt::format("the key \"{}\" shows", with.Text(0)));
    };
    steps["until text"] = [](Driver& driver, const Arguments& with) {
        const auto isSeen = [&] { return Onlooker::SeesText(with.Text(0)); };
        driver.Until('"' + with.Text(0) + '"', isSeen, with.Number(1, Driver::USUAL_PATIENCE_SECONDS));
    };
    steps["audit"] = [](Driver&, const Arguments&) {
        if (const auto faults = Onlooker::Faults(); !faults.empty())
            throw Failure(fmt::format("the screen has faults:\n{}", fmt::join(faults, "\n")));
    };
}

} // namespace

void AddInterfaceSteps(Steps& steps) {
    AddFingerSteps(steps);
    AddLookingSteps(steps);
    // The pad's counterpart of "tap": it brings the cursor to the key and presses A there.
    steps["choose"] = [](Driver& driver, const Arguments& with) {
        WalkCursorTo(driver, with.Text(0));
        driver.Press("Pad.A");
    };
}

} // namespace playtest
