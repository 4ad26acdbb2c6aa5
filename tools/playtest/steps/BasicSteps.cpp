/*
 * Adds the basic steps to the table: starting the game, letting time pass, checking the scene,
 * taking pictures and sending keys, pad and sticks. Each entry gets the driver and the step's
 * arguments, which are read by position, with a fallback for some that may be left out. A check
 * that does not hold throws a Failure.
 */
#include "app/ScreenSize.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "playtest/Pictures.h"
#include "playtest/bench/Bench.h"
#include "playtest/steps/Steps.h"

namespace playtest {

namespace {

// The name alone is not enough, as the scene may still be loading under it. The last step then
// lets the game run once more after the wait.
void UntilScene(Driver& driver, const Arguments& arguments) {
    const std::string& name = arguments.Text(0);
    driver.Until(
        "the scene " + name, [&] { return Scene::Name() == name && !Scene::IsLoading(); },
        arguments.Number(1, Driver::USUAL_PATIENCE_SECONDS));
    driver.Step();
}

void ExpectScene(Driver&, const Arguments& arguments) {
    if (Scene::Name() != arguments.Text(0))
        throw Failure("the scene is " + Scene::Name());
}

void ExpectQuit(Driver&, const Arguments&) {
    if (!Application::IsQuitting())
        throw Failure("the game goes on");
}

void PushStick(StickEvent::Side side, Driver& driver, const Arguments& arguments) {
    driver.PushStick(side, {arguments.Number(0), arguments.Number(1)}, arguments.Number(2));
}

// Sends one half of a key press, so a control pressed here stays down through later steps until it
// is released. The step after it lets the game take the event in.
void SendControl(bool isDown, Driver& driver, const Arguments& arguments) {
    Input::Send(ControlEvent{arguments.Text(0), isDown});
    driver.Step();
}

} // namespace

void AddBasicSteps(Steps& steps) {
    steps["launch"] = [](Driver& driver, const Arguments& arguments) { driver.Launch(arguments.Text(0, "")); };
    steps["wait"] = [](Driver& driver, const Arguments& arguments) { driver.Wait(arguments.Number(0)); };
    steps["clock"] = [](Driver& driver, const Arguments& arguments) { driver.MoveClockOn(arguments.Number(0)); };
    steps["until scene"] = UntilScene;
    steps["expect scene"] = ExpectScene;
    steps["expect quit"] = ExpectQuit;
    steps["resize"] = [](Driver& driver, const Arguments& arguments) {
        driver.App().Resize(ParseScreenSize(arguments.Text(0)));
        driver.Step();
    };
    steps["draw"] = [](Driver& driver, const Arguments&) { PlayAndDraw(driver); };
    steps["shot"] = [](Driver& driver, const Arguments& arguments) {
        SavePicture(driver, arguments.Text(0), Capture(driver));
    };

    // The second argument is how long the key is held, 0 if left out. "key" takes the control's
    // full name, while "pad" puts "Pad." before it, so that A becomes Pad.A.
    steps["key"] = [](Driver& driver, const Arguments& arguments) {
        driver.Press(arguments.Text(0), arguments.Number(1, 0));
    };
    steps["pad"] = [](Driver& driver, const Arguments& arguments) {
        driver.Press("Pad." + arguments.Text(0), arguments.Number(1, 0));
    };
    steps["press"] = std::bind_front(SendControl, true);
    steps["release"] = std::bind_front(SendControl, false);
    steps["stick left"] = std::bind_front(PushStick, StickEvent::Side::Left);
    steps["stick right"] = std::bind_front(PushStick, StickEvent::Side::Right);
    steps["type"] = [](Driver& driver, const Arguments& arguments) { driver.Type(arguments.Text(0)); };
}

} // namespace playtest
