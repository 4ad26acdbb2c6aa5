#include "playtest/campaign/Arena.h"

#include "combat/enemy/EnemyAI.h"
#include "combat/hero/Player.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "playtest/Onlooker.h"
#include "playtest/campaign/Fingers.h"
#include "services/SceneFlow.h"
#include "state/GameGlobalData.h"

#include <fmt/format.h>

#include <set>

namespace playtest {

namespace {

using Fingers::Tap;

constexpr int THINKING_FRAMES = 6;
constexpr double TIER_PATIENCE_SECONDS = 2400;
constexpr float STRIKING_DISTANCE = 2;
constexpr float AIMED_DEGREES = 10;
constexpr float DRINKING_SHARE = 0.5f;
constexpr int ROUNDS_IN_A_TIER = 25;
const std::string WON_TEXT = "Tier 2, Round 1";

/// The round shown on the screen, from the arena's own heading.
int RoundShown() {
    for (int round = ROUNDS_IN_A_TIER; round > 0; --round) {
        if (Onlooker::SeesText(fmt::format("Tier 1, Round {}", round)))
            return round;
    }
    return 0;
}

/// The keys for the next moment of the fight.
std::set<std::string> FightingKeys() {
    std::set<std::string> keys;
    const CurrentCharacterData& record = GameGlobalData::CurrentCharacter;
    if (record.CurrentHealth() < DRINKING_SHARE * static_cast<float>(record.MaxHealth()))
        keys.insert("Q");
    if (record.CurrentMana() < DRINKING_SHARE * static_cast<float>(record.MaxMana()))
        keys.insert("E");
    const Player* hero = Player::Find();
    const EnemyAI* foe = hero ? hero->LockTargetEnemy() : nullptr;
    if (!hero)
        return keys;
    if (!foe || foe->IsDead) {
        keys.insert("Tab");
        return keys;
    }
    const Vec3 way = Flat(foe->GetNode().Position() - hero->GetNode().Position());
    const Vec3 facing = Flat(hero->GetNode().Forward());
    const float degrees = glm::degrees(std::atan2(glm::cross(facing, way).y, glm::dot(facing, way)));
    if (std::abs(degrees) > AIMED_DEGREES)
        keys.insert(degrees > 0 ? "Right" : "Left");
    const bool isRanged = hero->AttackRange() > STRIKING_DISTANCE * 2;
    keys.insert(glm::length(way) > (isRanged ? hero->AttackRange() * 0.8f : STRIKING_DISTANCE) ? "W" : "Space");
    return keys;
}

} // namespace

ArenaOutcome FightArenaTier(Driver& driver) {
    Tap(driver, "Arena");
    // The picker offers the best tier reached, and goes no lower than the first.
    constexpr int MOST_TIERS_DOWN = 10;
    driver.Until("the arena's picker", [] { return Onlooker::FindKey("Fight") != nullptr; });
    for (int down = 0; down < MOST_TIERS_DOWN; ++down)
        Fingers::TapIfShown(driver, "Lower");
    Tap(driver, "Fight");
    driver.Until(
        "the arena", [] { return Scene::Name() == SceneFlow::ARENA && Player::Find(); }, 30);
    const double start = Time::Now();
    int round = 1;
    std::set<std::string> held;
    const auto hold = [&](std::set<std::string> wanted) {
        for (const std::string& key : held)
            if (!wanted.contains(key))
                Input::Send(ControlEvent{key, false});
        for (const std::string& key : wanted)
            if (!held.contains(key))
                Input::Send(ControlEvent{key, true});
        held = std::move(wanted);
    };
    ArenaOutcome outcome;
    while (true) {
        round = std::max(round, RoundShown());
        if (Onlooker::SeesText(WON_TEXT)) {
            outcome = {true, fmt::format("won tier 1 in {:.0f} s", Time::Now() - start)};
            break;
        }
        if (GameGlobalData::CurrentCharacter.BaseData->IsDead) {
            outcome = {false, fmt::format("fell in round {} of tier 1 after {:.0f} s", round, Time::Now() - start)};
            break;
        }
        if (Time::Now() - start > TIER_PATIENCE_SECONDS) {
            outcome = {false, fmt::format("still in round {} of tier 1 after {:.0f} s", round, Time::Now() - start)};
            break;
        }
        std::set<std::string> keys = FightingKeys();
        // Tab toggles the lock: it is pressed for one moment, never held.
        if (held.contains("Tab"))
            keys.erase("Tab");
        hold(std::move(keys));
        driver.Step(THINKING_FRAMES);
    }
    hold({});
    if (GameGlobalData::CurrentCharacter.BaseData->IsDead) {
        Tap(driver, "Exit");
        driver.Until("the start screen", [] { return Scene::Name() == SceneFlow::START_SCREEN; });
        return outcome;
    }
    driver.Press("Escape");
    Tap(driver, "Yes");
    driver.Until("the start screen", [] { return Scene::Name() == SceneFlow::START_SCREEN; });
    if (Onlooker::FindKey("Collect"))
        Tap(driver, "Collect");
    Tap(driver, "Hero1");
    return outcome;
}

} // namespace playtest
