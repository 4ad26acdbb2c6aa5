#include "playtest/campaign/Arena.h"

#include "combat/enemy/EnemyAI.h"
#include "combat/hero/Player.h"
#include "combat/hero/SkillCasterPlayer.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "playtest/Onlooker.h"
#include "playtest/campaign/Fingers.h"
#include "services/SceneFlow.h"
#include "state/GameGlobalData.h"
#include "ui/kit/UITouchAction.h"
#include "ui/shell/hud/UIManager.h"
#include "ui/shell/hud/UISkillBar.h"

#include <fmt/format.h>

#include <map>
#include <set>

namespace playtest {

namespace {

using Fingers::Tap;

constexpr int THINKING_FRAMES = 6;
constexpr double TIER_PATIENCE_SECONDS = 2400;
constexpr double LOADING_PATIENCE_SECONDS = 30;
constexpr float STRIKING_DISTANCE = 2;
constexpr float AIMED_DEGREES = 10;
constexpr float DRINKING_SHARE = 0.5f;
/// A bow or a staff shoots from within this share of its reach.
constexpr float SHOOTING_SHARE = 0.8f;
/// How far beyond an enemy's reach the hero backs away.
constexpr float REACH_MARGIN = 1.5f;
constexpr int ROUNDS_IN_A_TIER = 25;
const std::string WON_TEXT = "Tier 2, Round 1";

/// The enemies still standing, by name, for the record of a fall.
std::string LivingFoes() {
    std::map<std::string, int> count;
    for (const EnemyAI* enemy : Scene::FindAll<EnemyAI>()) {
        if (!enemy->IsDead && enemy->GetNode().IsShown())
            ++count[enemy->GetNode().Name()];
    }
    std::vector<std::string> names;
    for (const auto& [name, number] : count)
        names.push_back(fmt::format("{} {}", number, name));
    return names.empty() ? std::string("none") : fmt::format("{}", fmt::join(names, ", "));
}

/// The round shown on the screen, from the arena's own heading.
int RoundShown() {
    for (int round = ROUNDS_IN_A_TIER; round > 0; --round) {
        if (Onlooker::SeesText(fmt::format("Tier 1, Round {}", round)))
            return round;
    }
    return 0;
}

/// The key of the strongest skill on the HUD's bar that the mana pays for, unless it is the one chosen already.
std::optional<std::string> BestSkillKey(const Player& hero) {
    const std::vector<UISkillBar*> bars = Scene::FindAll<UISkillBar>();
    if (bars.empty())
        return std::nullopt;
    const std::vector<UISkillButton*> buttons = bars.front()->AllButtons();
    const int mana = GameGlobalData::CurrentCharacter.CurrentMana();
    std::size_t best = 0;
    float bestMultiplier = 0;
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        const UISkillButton& button = *buttons[index];
        if (!button.Skill || !button.SkillTemplate || !button.IsSelectable)
            continue;
        const bool canPay = index == 0 || button.Skill->CalculateManaCost() <= mana;
        if (canPay && button.Skill->CalculateDamageMultiplier() > bestMultiplier) {
            best = index;
            bestMultiplier = button.Skill->CalculateDamageMultiplier();
        }
    }
    if (hero.SkillCaster().CurrentSkillTemplate == buttons[best]->SkillTemplate)
        return std::nullopt;
    return std::to_string(best + 1);
}

/// The keys for the next moment of the fight: drink when hurt, choose the strongest skill, lock on, turn, close in,
/// raise the guard against a blow on its way, and strike.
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
        // Each round makes the hero whole, so a potion drunk between rounds is lost and cools through the next.
        if (LivingFoes() == "none")
            keys.erase("Q");
        keys.insert("Tab");
        return keys;
    }
    if (const std::optional<std::string> skill = BestSkillKey(*hero))
        keys.insert(*skill);
    const Vec3 way = Flat(foe->GetNode().Position() - hero->GetNode().Position());
    const Vec3 facing = Flat(hero->GetNode().Forward());
    const float degrees = glm::degrees(std::atan2(glm::cross(facing, way).y, glm::dot(facing, way)));
    if (std::abs(degrees) > AIMED_DEGREES)
        keys.insert(degrees > 0 ? "Right" : "Left");
    const bool isRanged = hero->AttackRange() > STRIKING_DISTANCE * 2;
    const float distance = glm::length(way);
    // Hurt while the potion cools, the hero backs away from a close enemy, facing it with his guard up.
    const auto* hud = Scene::FindWithTag<UIManager>("UIManager");
    const bool isPotionCooling = hud && hud->HealthPotionActionButton->CooldownProgress() < 1;
    const bool isHurt = record.CurrentHealth() < DRINKING_SHARE * static_cast<float>(record.MaxHealth());
    if (isHurt && isPotionCooling && !foe->IsRanged && distance < foe->AttackRange + REACH_MARGIN) {
        keys.insert("S");
        keys.insert(isRanged ? "Space" : "Left Shift");
    } else if (isHurt && isPotionCooling && foe->IsRanged && !isRanged) {
        keys.insert("Left Shift"); // Shots are met with the guard until the potion is ready again.
    } else if (isRanged && !foe->IsRanged && distance < foe->AttackRange + REACH_MARGIN) {
        keys.insert("S"); // A bow or a wand shoots as it steps back from a blade.
        keys.insert("Space");
    } else if (distance > (isRanged ? hero->AttackRange() * SHOOTING_SHARE : STRIKING_DISTANCE)) {
        keys.insert("W");
    } else if (!isRanged && foe->IsAttacking() && !hero->IsAttacking()) {
        keys.insert("Left Shift");
    } else {
        keys.insert("Space");
    }
    return keys;
}

/// A fallen hero and a winner alike come back to the arena's pay on the start screen, and collect it.
void CollectPay(Driver& driver) {
    constexpr double PAY_PATIENCE_SECONDS = 2;
    driver.Until("the start screen", [] { return Scene::Name() == SceneFlow::START_SCREEN; });
    try {
        driver.Until(
            "the arena's pay", [] { return Onlooker::FindKey("Collect") != nullptr; }, PAY_PATIENCE_SECONDS);
        Tap(driver, "Collect");
    } catch (const Failure&) {
        // Nothing was won.
    }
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
        "the arena", [] { return Scene::Name() == SceneFlow::ARENA && Player::Find(); }, LOADING_PATIENCE_SECONDS);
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
            outcome = {false,
                       fmt::format("fell in round {} of tier 1 after {:.0f} s, among {}, with {} health potions "
                                   "left",
                                   round, Time::Now() - start, LivingFoes(),
                                   GameGlobalData::GetResourceAmount(GameGlobals::ResourceDictionary::HealthPotion))};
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
        CollectPay(driver);
        return outcome;
    }
    // The next tier's hall fades in from black; the hero leaves once it is in sight.
    constexpr double FADE_IN_SECONDS = 2;
    driver.Wait(FADE_IN_SECONDS);
    driver.Press("Escape");
    Tap(driver, "Yes");
    CollectPay(driver);
    Tap(driver, "Hero1");
    return outcome;
}

} // namespace playtest
