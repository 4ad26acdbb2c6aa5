#include "playtest/campaign/Arena.h"

#include "combat/enemy/EnemyAI.h"
#include "combat/hero/Player.h"
#include "combat/skills/Projectile.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/navigation/PathGrid.h"
#include "engine/scene/Scene.h"
#include "playtest/Onlooker.h"
#include "playtest/campaign/Fingers.h"
#include "playtest/campaign/Foes.h"
#include "services/SceneFlow.h"
#include "state/AdventureProgressManager.h"
#include "state/GameGlobalData.h"
#include "ui/kit/UITouchAction.h"
#include "ui/shell/hud/UIManager.h"

#include <fmt/format.h>

#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <utility>

namespace playtest {

namespace {

using Fingers::Tap;

constexpr int THINKING_FRAMES = 6;
constexpr double TIER_PATIENCE_SECONDS = 2400;
constexpr double LOADING_PATIENCE_SECONDS = 30;
constexpr float AIMED_DEGREES = 10;
/// A bow or a staff shoots from within this share of its reach.
constexpr float SHOOTING_SHARE = 0.8f;
/// How far beyond an enemy's reach the hero backs away.
constexpr float REACH_MARGIN = 1.5f;
/// How near to the locked enemy another stands to be caught by the same area skill.
constexpr float AREA_REACH = 3;
/// How far ahead the hero looks for open sand as he gets out of reach.
constexpr float STEP_AHEAD = 2.5f;
constexpr int HEADINGS = 16;
/// Beyond this from the hall's centre along either axis a wall is close, and a hero backing away would soon stand
/// against it; he goes along it instead, round the hall.
constexpr float OPEN_SAND_HALF_WIDTH = 10.5f;
/// How much a metre nearer the wall weighs against a metre further from the enemies.
constexpr float WALL_WEIGHT = 3;
constexpr int ROUNDS_IN_A_TIER = 25;
/// A hero who goes less than this in a moment while he walks to his enemy is held where he stands.
constexpr float HELD_DISTANCE = 0.05f;
/// Moments held on the way to the enemy locked before he gives up the lock: a second.
constexpr int HELD_MOMENTS = 10;

/// The enemies of the round still standing.
std::vector<const EnemyAI*> Standing() {
    std::vector<const EnemyAI*> standing;
    for (const EnemyAI* enemy : Scene::FindAll<EnemyAI>()) {
        if (!enemy->IsDead && enemy->GetNode().IsShown())
            standing.push_back(enemy);
    }
    return standing;
}

/// The enemies still standing, by name, for the record of a fall.
std::string LivingFoes() {
    std::map<std::string, int> count;
    for (const EnemyAI* enemy : Standing())
        ++count[enemy->GetNode().Name()];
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

/// The enemies standing close enough to the one to be caught with it by an area skill, itself included.
int CrowdAround(const EnemyAI& foe) {
    const Vec3 at = Flat(foe.GetNode().Position());
    return static_cast<int>(std::ranges::count_if(Standing(), [&](const EnemyAI* enemy) {
        return glm::distance(Flat(enemy->GetNode().Position()), at) < AREA_REACH;
    }));
}

/// The enemies standing close enough to the hero to reach him soon, of those whose reach falls short of `outreach`.
std::vector<const EnemyAI*> ReachingFoes(const Player& hero, float outreach) {
    const Vec3 at = Flat(hero.GetNode().Position());
    std::vector<const EnemyAI*> reaching;
    for (const EnemyAI* enemy : Standing()) {
        const float reach = enemy->AttackRange + REACH_MARGIN;
        if (reach < outreach && glm::distance(Flat(enemy->GetNode().Position()), at) < reach)
            reaching.push_back(enemy);
    }
    return reaching;
}

/// Adds the walking keys that take the hero that way across the sand, whichever way he faces.
void Walk(const Player& hero, const Vec3& way, std::set<std::string>& keys) {
    constexpr float KEY_SHARE = 0.38f; // Of a step: sin 22.5 degrees, so that eight ways are walked.
    const Vec3 facing = glm::normalize(Flat(hero.GetNode().Forward()));
    const Vec3 right(facing.z, 0, -facing.x);
    const float ahead = glm::dot(way, facing);
    const float aside = glm::dot(way, right);
    if (ahead > KEY_SHARE)
        keys.insert("W");
    else if (ahead < -KEY_SHARE)
        keys.insert("S");
    if (aside > KEY_SHARE)
        keys.insert("D");
    else if (aside < -KEY_SHARE)
        keys.insert("A");
}

/// Adds the walking keys that take the hero onto the open sand furthest from the enemies: not straight back, which in
/// a hall ends at a wall with the enemies still at his heels, but round them.
void WalkAwayFrom(const Player& hero, const std::vector<const EnemyAI*>& foes, std::set<std::string>& keys) {
    const Vec3 at = Flat(hero.GetNode().Position());
    Vec3 best(0);
    float bestRoom = -std::numeric_limits<float>::max();
    for (int heading = 0; heading < HEADINGS; ++heading) {
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(heading) / HEADINGS;
        const Vec3 way(std::sin(angle), 0, std::cos(angle));
        const Vec3 point = at + way * STEP_AHEAD;
        // Open sand all the way, not a brazier on the way to it.
        if (PathGrid::Current &&
            (!PathGrid::Current->IsOpen(point) || !PathGrid::Current->IsOpen(at + way * (STEP_AHEAD / 2))))
            continue;
        float room = std::numeric_limits<float>::max();
        for (const EnemyAI* foe : foes)
            room = std::min(room, glm::distance(Flat(foe->GetNode().Position()), point));
        room -= WALL_WEIGHT * std::max(0.0f, std::max(std::abs(point.x), std::abs(point.z)) - OPEN_SAND_HALF_WIDTH);
        if (room > bestRoom) {
            bestRoom = room;
            best = way;
        }
    }
    Walk(hero, best, keys);
}

/// Whether a shot is about to strike the hero: in flight, close, and coming his way.
bool IsShotComing(const Player& hero) {
    constexpr float LANDING_DISTANCE = 3;
    const Vec3 at = hero.GetNode().Position();
    return std::ranges::any_of(Scene::FindAll<Projectile>(), [&](const Projectile* shot) {
        const Node& flying = shot->GetNode();
        const Vec3 way = Flat(at - flying.Position());
        return flying.IsShown() && glm::length(way) < LANDING_DISTANCE && glm::dot(way, Flat(flying.Forward())) > 0;
    });
}

/// What the bot remembers from one moment of the fight to the next.
struct FightMemory {
    std::set<const EnemyAI*> Loosing;
    bool DodgesLeft = false;
    /// Where a melee hero stood, whether he then walked on to the enemy locked, and for how many moments he has got
    /// nowhere doing so.
    Vec3 LastPlace{0};
    bool WasWalkingOn = false;
    int HeldMoments = 0;
};

/// A bolt flies straight at where the hero stood when it was loosed, so at each shot, from whichever enemy, the hero
/// steps to one side, each time to the other.
void DodgeBolts(FightMemory& memory, std::set<std::string>& keys) {
    std::set<const EnemyAI*> loosing;
    for (const EnemyAI* enemy : Standing()) {
        if (enemy->IsAttacking() && IsStraightShot(*enemy))
            loosing.insert(enemy);
    }
    if (std::ranges::any_of(loosing, [&](const EnemyAI* enemy) { return !memory.Loosing.contains(enemy); }))
        memory.DodgesLeft = !memory.DodgesLeft;
    if (!loosing.empty()) {
        keys.erase("A");
        keys.erase("D");
        keys.insert(memory.DodgesLeft ? "A" : "D");
    }
    memory.Loosing = std::move(loosing);
}

/// The keys for the next moment of the fight: drink when hurt, choose the skill that deals most, lock on, turn, close
/// in, raise the guard against a blow on its way, strike, and step aside from shots.
std::set<std::string> FightingKeys(FightMemory& memory) {
    std::set<std::string> keys;
    AddDrinkingKeys(keys);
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
    if (const std::optional<std::string> skill = BestSkillKey(*hero, CrowdAround(*foe)))
        keys.insert(*skill);
    const Vec3 way = Flat(foe->GetNode().Position() - hero->GetNode().Position());
    const Vec3 facing = Flat(hero->GetNode().Forward());
    const float degrees = glm::degrees(std::atan2(glm::cross(facing, way).y, glm::dot(facing, way)));
    if (std::abs(degrees) > AIMED_DEGREES)
        keys.insert(degrees > 0 ? "Right" : "Left");
    const bool isRanged = hero->AttackRange() > STRIKING_DISTANCE * 2;
    const float distance = glm::length(way);
    // Walking on to the one locked, a hero may be caught between another and a brazier, neither striking nor getting
    // past. Held there, he lets the lock go and takes it again on the nearest, whom he can strike.
    const Vec3 at = Flat(hero->GetNode().Position());
    const bool isHeld = glm::distance(at, memory.LastPlace) < HELD_DISTANCE;
    memory.LastPlace = at;
    memory.HeldMoments = isHeld && std::exchange(memory.WasWalkingOn, false) ? memory.HeldMoments + 1 : 0;
    if (memory.HeldMoments > HELD_MOMENTS) {
        memory.HeldMoments = 0;
        keys.insert("Tab");
        return keys;
    }
    // Hurt while the potion cools, the hero gets out of every enemy's reach, facing the one locked with his guard up:
    // he outpaces them all, and the shots of those left behind fall short.
    const auto* hud = Scene::FindWithTag<UIManager>("UIManager");
    const bool isPotionCooling = hud && hud->HealthPotionActionButton->CooldownProgress() < 1 &&
                                 GameGlobalData::GetResourceAmount(GameGlobals::ResourceDictionary::HealthPotion) > 0;
    const bool isHurt = IsHurt();
    const std::vector<const EnemyAI*> dangers = ReachingFoes(*hero, std::numeric_limits<float>::max());
    // The hero outpaces the enemies, so a bow or a wand shoots as it keeps out of the reach of each that it outreaches.
    const float shootingDistance = hero->AttackRange() * SHOOTING_SHARE;
    const std::vector<const EnemyAI*> reaching = ReachingFoes(*hero, shootingDistance);
    if (isRanged && !reaching.empty()) {
        WalkAwayFrom(*hero, reaching, keys);
        keys.insert("Space");
    } else if (isHurt && isPotionCooling && !dangers.empty()) {
        WalkAwayFrom(*hero, dangers, keys);
        keys.insert("Left Shift");
    } else if (isHurt && isPotionCooling && foe->IsRanged && !isRanged) {
        keys.insert("Left Shift"); // Shots are met with the guard until the potion is ready again.
    } else if (distance > (isRanged ? shootingDistance : STRIKING_DISTANCE)) {
        keys.insert("W");
        memory.WasWalkingOn = !isRanged;
        if (!isRanged && IsShotComing(*hero))
            keys.insert("Left Shift");
    } else if (!isRanged && (foe->IsAttacking() || IsShotComing(*hero)) && !hero->IsAttacking()) {
        keys.insert("Left Shift");
    } else {
        keys.insert("Space");
    }
    DodgeBolts(memory, keys);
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
    const Ref<Player> fighter(Player::Find());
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
    FightMemory memory;
    const auto healthPotions = [] {
        return GameGlobalData::GetResourceAmount(GameGlobals::ResourceDictionary::HealthPotion);
    };
    const int potionsBefore = healthPotions();
    const CurrentCharacterData& record = GameGlobalData::CurrentCharacter;
    const std::string hero =
        fmt::format("a hero of level {}, {} health, {} defence and {} damage", record.BaseData->Level,
                    record.MaxHealth(), record.Defense(), record.DamageItems());
    // As they stood while the hero did, since a fall sets the hall going again.
    std::string foes;
    while (true) {
        round = std::max(round, RoundShown());
        // The tier goes up as its last round is won, before the next one's hall loads.
        if (AdventureProgressManager::CurrentArenaTier > 1) {
            outcome = {true, fmt::format("won tier 1 in {:.0f} s, drinking {} health potions; {}", Time::Now() - start,
                                         potionsBefore - healthPotions(), hero)};
            break;
        }
        if (GameGlobalData::CurrentCharacter.BaseData->IsDead) {
            outcome = {false, fmt::format("fell in round {} of tier 1 after {:.0f} s, among {}, having drunk {} health "
                                          "potions, with {} left; {}",
                                          round, Time::Now() - start, foes, potionsBefore - healthPotions(),
                                          healthPotions(), hero)};
            break;
        }
        foes = LivingFoes();
        if (Time::Now() - start > TIER_PATIENCE_SECONDS) {
            outcome = {false, fmt::format("still in round {} of tier 1 after {:.0f} s, among {}; {}", round,
                                          Time::Now() - start, foes, hero)};
            break;
        }
        std::set<std::string> keys = FightingKeys(memory);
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
    // The next tier's hall, with a hero of its own, fades in from black; the hero leaves once it is in sight. A round
    // that he can neither win nor lose is given up the same way.
    if (outcome.IsWon) {
        constexpr double FADE_IN_SECONDS = 2;
        driver.Until(
            "the next tier's hall", [&] { return !fighter && Scene::Name() == SceneFlow::ARENA && Player::Find(); },
            LOADING_PATIENCE_SECONDS);
        driver.Wait(FADE_IN_SECONDS);
    }
    driver.Press("Escape");
    Tap(driver, "Yes");
    CollectPay(driver);
    Tap(driver, "Hero1");
    return outcome;
}

} // namespace playtest
