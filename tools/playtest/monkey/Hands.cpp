/*
 * Plays the game with random gestures, sent as finger, control, stick and text events. Gesture
 * draws one kind by chance, and that method sends its events and lets frames pass through
 * `_advance`, which is the only way time moves here. The callback can relaunch the game or throw
 * in the middle of a gesture, so nodes are looked up again, or held by Ref, after it has run.
 * Random choices all come from `_random`, so a seed repeats its gestures as long as the game
 * answers alike. Gestures release what they press before they return, or it would leak into the
 * next one.
 */
#include "playtest/monkey/Hands.h"

#include "combat/enemy/EnemyAI.h"
#include "combat/hero/Player.h"
#include "engine/assets/Assets.h"
#include "engine/core/DataNode.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "playtest/Onlooker.h"
#include "props/Interactable.h"
#include "props/LootContainer.h"
#include "services/SceneFlow.h"
#include "ui/kit/UIGlobalContext.h"

#include <fmt/format.h>

namespace playtest {

namespace {

using Change = FingerEvent::Change;

/// Besides those that the game binds: what a text field or a stray hand presses.
constexpr std::array EXTRA_CONTROLS{"Escape", "Return", "Backspace", "Delete", "Left",      "Right",     "Home",
                                    "End",    "Tab",    "Space",     "F1",     "Pad.Guide", "Pad.Start", "Pad.Back"};

/// What a player might type or paste: long, marked up, from other scripts, or nothing.
const std::array ODD_TEXTS{
    std::string(300, 'W'),
    std::string("<b><color=#ff0000>Red</color></b><size=300>Big</size><sprite name=x>"),
    std::string("</color></size></b><i>"),
    std::string("\xF0\x9F\x90\x89\xF0\x9F\x94\xA5 \xE2\x9D\xA4\xEF\xB8\x8F"), // A dragon, a flame, a heart.
    std::string("\xD8\xA7\xD9\x84\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85 \xE4\xBD\xA0\xE5\xA5\xBD"),
    std::string(),
    std::string("\n\t\r"),
    std::string("'; Drop Table Item; --"),
    std::string("{} {0} %s %n \\"),
    std::string("\xC3\x28 \xFF\xFE"), // Not UTF-8.
};

/// Screens a window can be resized to, odd ones among them.
constexpr std::array<glm::ivec2, 7> SIZES{
    {{1280, 720}, {1920, 1080}, {1024, 768}, {2520, 1080}, {720, 1280}, {320, 180}, {1366, 700}}};

// Added to the controls without a check for duplicates, so a name should not stand in
// EXTRA_CONTROLS as well: PressControl would then draw it twice as often.
constexpr std::array PAD_BUTTONS{"Pad.A",
                                 "Pad.B",
                                 "Pad.X",
                                 "Pad.Y",
                                 "Pad.Up",
                                 "Pad.Down",
                                 "Pad.Left",
                                 "Pad.Right",
                                 "Pad.LeftShoulder",
                                 "Pad.RightShoulder",
                                 "Pad.LeftTrigger",
                                 "Pad.RightTrigger"};

/// Fingers count from 0; the mouse is one more.
constexpr int MOST_FINGERS = 5;

std::vector<std::string> BoundControls() {
    std::vector<std::string> controls(EXTRA_CONTROLS.begin(), EXTRA_CONTROLS.end());
    controls.insert(controls.end(), PAD_BUTTONS.begin(), PAD_BUTTONS.end());
    const DataNode bindings = Assets::ReadData("config/input.yaml");
    for (const DataNode& button : bindings["buttons"]) {
        for (const DataNode& control : button.OneOrMany()) {
            // A control bound to several buttons is listed once, which keeps the odds in
            // PressControl even.
            if (std::ranges::find(controls, control.Text()) == controls.end())
                controls.push_back(control.Text());
        }
    }
    return controls;
}

/// The cells of a grid or list count as one key, so that a bag of a hundred items does not hold the monkey forever.
std::string FamilyOf(const Node& key) {
    std::string family = key.Path();
    // Cell7 and Cell12 both become Cell, so their presses are counted together. The cast matters
    // because std::isdigit is undefined for negative values, which the bytes of non-ASCII names
    // can be.
    std::erase_if(family, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    return family;
}

// A caption has to equal one of the words, but a name only has to contain one, so a node named
// CloseButton counts whatever its caption says. Case matters in both.
bool IsCloseLike(const Node& key) {
    static const std::array WORDS{"Close", "Back", "Cancel", "No", "Exit", "Leave", "X"};
    const std::string caption = Onlooker::CaptionOf(key);
    return std::ranges::any_of(
        WORDS, [&](const char* word) { return caption == word || key.Name().find(word) != std::string::npos; });
}

/// Something near that a player would walk up to: a container with something in it, a service, or an enemy.
struct Goal {
    // Seek keeps the goal across many frames and tests this reference each round, as the node may
    // be gone by then.
    Ref<Node> Place;
    bool IsEnemy = false;
};

std::vector<Goal> GoalsAround(const Player& hero) {
    constexpr float SEEING_DISTANCE = 30;
    std::vector<Goal> goals;
    // Hidden places and those 30 or more away are dropped here, for all three sorts of goal.
    const auto add = [&](Node& place, bool isEnemy) {
        if (place.IsShown() && glm::distance(place.Position(), hero.GetNode().Position()) < SEEING_DISTANCE)
            goals.push_back({place, isEnemy});
    };
    for (LootContainer* loot : Scene::FindAll<LootContainer>()) {
        if (loot->CurrentCapacity() > 0)
            add(loot->GetNode(), false);
    }
    for (Interactable* service : Scene::FindAll<Interactable>())
        add(service->GetNode(), false);
    for (EnemyAI* enemy : Scene::FindAll<EnemyAI>()) {
        if (!enemy->IsDead)
            add(enemy->GetNode(), true);
    }
    return goals;
}

} // namespace

Hands::Hands(Driver& driver, std::uint64_t seed, std::function<void(int)> advance)
    : _driver(driver), _random(seed), _advance(std::move(advance)), _controls(BoundControls()) {}

// Both ends are included, so an index into a list runs to its size minus one. `low` must not
// exceed `high`: callers check first that a list which can be empty is not.
int Hands::Between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(_random);
}

bool Hands::Chance(double share) {
    return std::bernoulli_distribution(share)(_random);
}

Vec2 Hands::AnyPoint() {
    const glm::ivec2 size = Screen::Size();
    return {Between(0, size.x - 1), Between(0, size.y - 1)};
}

// Draws among the reachable keys, each weighted by 1 / (1 + presses of its family). A key of a
// family pressed three times weighs 1/4 against 1 for an untried one. The weight goes to each key,
// so ten cells of a family pressed nine times weigh 10 * 1/10 = 1 together, as much as a single
// new key.
Vec2 Hands::SomeKeyPoint() {
    std::vector<std::pair<Node*, Vec2>> reachable;
    std::vector<double> weights;
    for (Node* key : Onlooker::Keys()) {
        if (const std::optional<Vec2> point = Onlooker::ReachablePoint(*key)) {
            reachable.emplace_back(key, *point);
            weights.push_back(1.0 / (1 + _pressesOfKey[FamilyOf(*key)]));
        }
    }
    // With no weights the distribution would still return index 0, which does not exist in an
    // empty list.
    if (reachable.empty())
        return AnyPoint();
    const auto& [key, point] =
        reachable[std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(_random)];
    // Counted when the point is chosen, so drags, holds and extra fingers that start on a key wear
    // down its weight as taps do.
    ++_pressesOfKey[FamilyOf(*key)];
    return point;
}

void Hands::Gesture() {
    // In play with nothing open, walking and fighting is most of what a player does.
    constexpr double ROAM_SHARE_IN_PLAY = 0.4;
    constexpr double SEEK_SHARE_IN_PLAY = 0.15;
    // What the arena holds is enemies, round after round.
    constexpr double SEEK_SHARE_IN_ARENA = 0.6;
    // The two chances are drawn one after the other. Outside the arena 15% of gestures seek, 0.85
    // * 0.4 = 34% roam and the other 51% go to the table below; in the arena it is 60%, 16% and
    // 24%. With a popup open, only the table applies.
    if (Scene::FindWithTag("UIManager") && UIGlobalContext::ActivePopups() == 0) {
        if (Chance(Scene::Name() == SceneFlow::ARENA ? SEEK_SHARE_IN_ARENA : SEEK_SHARE_IN_PLAY))
            return Seek();
        if (Chance(ROAM_SHARE_IN_PLAY))
            return Roam();
    }
    using Kind = void (Hands::*)();
    // The weights are relative and need not add up to 100. They sum to 97.5 now, so TapKey gets 40
    // / 97.5, about 41%. A new kind needs the array's size raised too.
    static constexpr std::array<std::pair<Kind, double>, 11> KINDS{{
        {&Hands::Roam, 6},
        {&Hands::TapKey, 40},
        {&Hands::TapAnywhere, 6},
        {&Hands::ManyFingers, 5},
        {&Hands::Drag, 7},
        {&Hands::Hold, 4},
        {&Hands::PressControl, 12},
        {&Hands::PushStick, 8},
        {&Hands::Resize, 0.5},
        {&Hands::Type, 3},
        {&Hands::Rest, 6},
    }};
    std::array<double, KINDS.size()> weights{};
    std::ranges::transform(KINDS, weights.begin(), [](const auto& kind) { return kind.second; });
    const auto chosen = std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(_random);
    (this->*KINDS[chosen].first)();
}

// Presses a reachable key that looks like a way out in 70% of the cases where there is one;
// otherwise, or when there is none, it presses Escape or the pad's B. The second way also serves
// windows whose closing key is not recognised.
void Hands::GoBack() {
    std::vector<Node*> keys = Onlooker::Keys();
    // Only reachable keys are kept, and no frame passes before the point is asked for again, so
    // the optional below holds a value.
    std::erase_if(keys, [](const Node* key) { return !IsCloseLike(*key) || !Onlooker::ReachablePoint(*key); });
    if (!keys.empty() && Chance(0.7)) {
        const Vec2 point = *Onlooker::ReachablePoint(*keys[Between(0, static_cast<int>(keys.size()) - 1)]);
        Input::Send(FingerEvent{Change::Down, 0, point});
        _advance(1);
        Input::Send(FingerEvent{Change::Up, 0, point});
    } else {
        const char* control = Chance(0.5) ? "Escape" : "Pad.B";
        Input::Send(ControlEvent{control, true});
        _advance(1);
        Input::Send(ControlEvent{control, false});
    }
    _advance(3);
}

void Hands::Leave() {
    constexpr int FRAMES_TO_ASK = 10;
    // Lets go of whatever keys Seek was steering with, so that the hero does not walk on while the
    // question is open.
    _held.Hold({});
    Input::Send(ControlEvent{"Escape", true});
    _advance(1);
    Input::Send(ControlEvent{"Escape", false});
    // The question gets ten frames to appear. If no reachable Yes is found after that, nothing is
    // pressed and the scene goes on.
    _advance(FRAMES_TO_ASK);
    if (const Node* yes = Onlooker::FindKey("Yes")) {
        if (const std::optional<Vec2> point = Onlooker::ReachablePoint(*yes)) {
            Input::Send(FingerEvent{Change::Down, 0, *point});
            _advance(1);
            Input::Send(FingerEvent{Change::Up, 0, *point});
        }
    }
    _advance(3);
}

// The point is chosen once, before the press. If the key moves while the finger is down, the
// finger still lifts at the old place.
void Hands::TapKey() {
    const Vec2 point = SomeKeyPoint();
    Input::Send(FingerEvent{Change::Down, 0, point});
    _advance(Between(1, 3));
    Input::Send(FingerEvent{Change::Up, 0, point});
    _advance(Between(1, 4));
}

void Hands::TapAnywhere() {
    const Vec2 point = AnyPoint();
    const int finger = Chance(0.3) ? FingerEvent::MOUSE : 0;
    Input::Send(FingerEvent{Change::Down, finger, point});
    _advance(1);
    Input::Send(FingerEvent{Change::Up, finger, point});
    _advance(2);
}

/// Several fingers land in one frame, some move, and they lift together or one by one.
void Hands::ManyFingers() {
    // At most five fingers, numbered 0 to 4. No frame passes between their landings, so the game
    // sees them all at once.
    const int count = Between(2, MOST_FINGERS);
    std::vector<Vec2> points;
    for (int finger = 0; finger < count; ++finger) {
        points.push_back(Chance(0.7) ? SomeKeyPoint() : AnyPoint());
        Input::Send(FingerEvent{Change::Down, finger, points.back()});
    }
    _advance(Between(1, 20));
    for (int finger = 0; finger < count; ++finger) {
        if (Chance(0.5)) {
            // The moved point is stored because the lift below must happen where the finger now
            // is. It is not clamped, so a finger may slide past the edge of the screen.
            points[finger] += Vec2(Between(-200, 200), Between(-200, 200));
            Input::Send(FingerEvent{Change::Move, finger, points[finger]});
        }
    }
    const bool isTogether = Chance(0.5);
    for (int finger = 0; finger < count; ++finger) {
        Input::Send(FingerEvent{Change::Up, finger, points[finger]});
        if (!isTogether)
            _advance(Between(1, 5));
    }
    _advance(2);
}

void Hands::Drag() {
    const Vec2 from = Chance(0.7) ? SomeKeyPoint() : AnyPoint();
    const Vec2 by(Between(-700, 700), Between(-500, 500));
    const int frames = Between(2, 40);
    Input::Send(FingerEvent{Change::Down, 0, from});
    for (int frame = 1; frame <= frames; ++frame) {
        _advance(1);
        // Moves in equal steps: 300 across in 3 frames goes to 100, 200 and 300. Without the cast,
        // the integer division would give 0 until the last frame. That last step is exactly the
        // point where the finger lifts.
        Input::Send(FingerEvent{Change::Move, 0, from + by * (static_cast<float>(frame) / frames)});
    }
    _advance(1);
    Input::Send(FingerEvent{Change::Up, 0, from + by});
    _advance(2);
}

void Hands::Hold() {
    const Vec2 point = SomeKeyPoint();
    Input::Send(FingerEvent{Change::Down, 0, point});
    _advance(Between(20, 150));
    Input::Send(FingerEvent{Change::Up, 0, point});
    _advance(2);
}

/// A key or button, sometimes held long, as when walking or blocking; now and then two at once.
void Hands::PressControl() {
    // Two draws may give the same control, which is then pressed twice and released twice.
    const auto pick = [&] { return _controls[Between(0, static_cast<int>(_controls.size()) - 1)]; };
    std::vector<std::string> pressed{pick()};
    if (Chance(0.2))
        pressed.push_back(pick());
    for (const std::string& control : pressed)
        Input::Send(ControlEvent{control, true});
    // In 70% of the cases a short press of 1 to 3 frames, otherwise 10 to 180. Two controls stay
    // down together for the whole time.
    _advance(Chance(0.7) ? Between(1, 3) : Between(10, 180));
    for (const std::string& control : pressed)
        Input::Send(ControlEvent{control, false});
    _advance(2);
}

void Hands::PushStick() {
    const auto side = Chance(0.6) ? StickEvent::Side::Left : StickEvent::Side::Right;
    // A random angle with a length of up to 1 stays within the stick's circle and includes slight
    // pushes as well as full ones.
    const float angle = std::uniform_real_distribution<float>(0, 2 * glm::pi<float>())(_random);
    const float length = std::uniform_real_distribution<float>(0, 1)(_random);
    Input::Send(StickEvent{side, Vec2(std::cos(angle), std::sin(angle)) * length});
    _advance(Between(5, 200));
    // An event without a direction lets the stick go; otherwise its push would last into the
    // following gestures.
    Input::Send(StickEvent{side});
    _advance(1);
}

/// Walks on, mostly ahead, striking now and then and trying whatever it faces, as a player exploring does.
void Hands::Roam() {
    constexpr int STRIKE_EVERY = 15;
    // Sideways at most 0.6 for 1 ahead, which is about 31 degrees to either side. Normalizing
    // makes it a full push whatever the angle.
    const Vec2 heading(std::uniform_real_distribution<float>(-0.6f, 0.6f)(_random), 1);
    Input::Send(StickEvent{StickEvent::Side::Left, glm::normalize(heading)});
    const int frames = Between(30, 240);
    // Each pass takes 1 + 14 = 15 frames, so the walk is rounded up to whole passes: 100 frames
    // become 7 passes, or 105 frames.
    for (int frame = 0; frame < frames; frame += STRIKE_EVERY) {
        const char* control = Chance(0.8) ? "Space" : "F";
        Input::Send(ControlEvent{control, true});
        _advance(1);
        Input::Send(ControlEvent{control, false});
        _advance(STRIKE_EVERY - 1);
    }
    Input::Send(StickEvent{StickEvent::Side::Left});
    _advance(1);
}

/// Walks up to something near by the turning and walking keys, round what stands in the way, then opens or uses
/// it, or fights it, as a player who has seen it would.
void Hands::Seek() {
    constexpr int THINKING_FRAMES = 6;
    constexpr int LONGEST_FRAMES = 900;
    constexpr float STRIKING_DISTANCE = 2;
    constexpr float REACHING_DISTANCE = 1.4f;
    const Player* hero = Player::Find();
    const std::vector<Goal> goals = hero ? GoalsAround(*hero) : std::vector<Goal>{};
    if (goals.empty())
        return Roam();
    const Goal goal = goals[Between(0, static_cast<int>(goals.size()) - 1)];
    // Decides anew every 6 frames, for at most 900 / 6 = 150 rounds, so a goal that cannot be
    // reached does not hold the monkey for good.
    for (int frames = 0; frames < LONGEST_FRAMES; frames += THINKING_FRAMES) {
        // Found again each round, because the frames in between may have replaced or removed the
        // hero.
        hero = Player::Find();
        if (!hero || !goal.Place || !goal.Place->IsShown() || UIGlobalContext::ActivePopups() > 0)
            break;
        const Node* inFront = hero->CurrentLootContainer()  ? &hero->CurrentLootContainer()->GetNode()
                              : hero->CurrentInteractable() ? &hero->CurrentInteractable()->GetNode()
                                                            : nullptr;
        // The game itself tells what the hero faces, so F is pressed only when that is the chosen
        // goal and not something beside it. The steering keys are let go first, and one press ends
        // the search.
        if (inFront == goal.Place.Get()) {
            _held.Hold({});
            Input::Send(ControlEvent{"F", true});
            _advance(1);
            Input::Send(ControlEvent{"F", false});
            break;
        }
        const Vec3 at = goal.Place->Position();
        const float distance = glm::distance(Flat(at), Flat(hero->GetNode().Position()));
        const bool isNear = distance < STRIKING_DISTANCE;
        std::set<std::string> keys;
        // The third argument says whether he still has to walk: an enemy is near enough at 2,
        // while a container or service needs 1.4. Steer adds its keys to the set, and the lines
        // below add to the same set.
        Steering::Steer(*hero, at, distance > (goal.IsEnemy ? STRIKING_DISTANCE : REACHING_DISTANCE), keys);
        if (goal.IsEnemy && isNear)
            keys.insert("Space");
        // Up close, what stands low is found by looking down at it.
        if (!goal.IsEnemy && distance <= REACHING_DISTANCE && !keys.contains("Left") && !keys.contains("Right"))
            keys.insert(_random() % 4 == 0 ? "Up" : "Down");
        // The new set takes the place of the last round's, so a turning key that is no longer
        // wanted does not stay down.
        _held.Hold(std::move(keys));
        _advance(THINKING_FRAMES);
        // The reference is tested again before use, since the enemy may have vanished during the
        // frames just played.
        if (goal.IsEnemy && goal.Place && goal.Place->Require<EnemyAI>().IsDead)
            break;
    }
    // Reached from every way out of the loop, so no steering key outlives the gesture.
    _held.Hold({});
    _advance(2);
}

// The new size stays for the gestures that follow; AnyPoint asks for the current size each time
// and so keeps within it.
void Hands::Resize() {
    _driver.App().Resize(SIZES[Between(0, SIZES.size() - 1)]);
    _advance(2);
}

void Hands::Type() {
    if (Chance(0.5))
        TapKey(); // A text field takes typing only once it has the focus.
    Input::Send(TextEvent{ODD_TEXTS[Between(0, ODD_TEXTS.size() - 1)]});
    _advance(2);
    if (Chance(0.3)) {
        Input::Send(ControlEvent{"Return", true});
        _advance(1);
        Input::Send(ControlEvent{"Return", false});
        _advance(1);
    }
}

// Four times in five a pause of 5 to 60 frames, otherwise up to 600, which gives slow things time
// to play out with no input.
void Hands::Rest() {
    _advance(Chance(0.8) ? Between(5, 60) : Between(60, 600));
}

} // namespace playtest
