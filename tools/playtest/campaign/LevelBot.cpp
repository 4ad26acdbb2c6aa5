#include "playtest/campaign/LevelBot.h"

#include "combat/enemy/EnemyAI.h"
#include "combat/enemy/SkillCasterEnemy.h"
#include "combat/hero/Player.h"
#include "combat/hero/PlayerController.h"
#include "combat/hero/SkillCasterPlayer.h"
#include "combat/skills/Projectile.h"
#include "combat/skills/TargetableObject.h"
#include "engine/core/Time.h"
#include "engine/navigation/PathGrid.h"
#include "engine/scene/Scene.h"
#include "playtest/Onlooker.h"
#include "playtest/campaign/Fingers.h"
#include "playtest/campaign/Foes.h"
#include "playtest/campaign/HeroWindow.h"
#include "props/LootContainer.h"
#include "services/SceneFlow.h"
#include "state/GameGlobalData.h"
#include "ui/kit/UITouchAction.h"
#include "ui/shell/hud/UIManager.h"
#include "world/dungeon/EnvironmentDungeonLevelGenerator.h"
#include "world/dungeon/EnvironmentDungeonMovementManager.h"
#include "world/dungeon/LevelExit.h"
#include "world/dungeon/RoomExit.h"
#include "world/rooms/EnvironmentDungeonRoom.h"

#include <fmt/format.h>

#include <cmath>
#include <deque>
#include <map>
#include <set>

namespace playtest {

namespace {

using Fingers::Tap;
using Steering::DegreesTo;
using Steering::Steer;
using World::Directions;

/// How often the bot looks and decides, in frames.
constexpr int THINKING_FRAMES = 6;
constexpr double THINKING_SECONDS = THINKING_FRAMES * Driver::FRAME_SECONDS;
constexpr double LEVEL_PATIENCE_SECONDS = 600;
/// With no new room, kill or level in this long, the bot gives up.
constexpr double PROGRESS_PATIENCE_SECONDS = 60;
constexpr float SHOOTING_DISTANCE = 9;
constexpr float GUARDING_DISTANCE = 3;
constexpr float FIRING_DEGREES = 45;
/// Below this share of health, with the potion not yet ready, the hero steps out of reach.
constexpr float FALLING_BACK_SHARE = 0.5f;
constexpr float LOOTING_DISTANCE = 1.4f;
/// The hero's eyes above the floor, less a little: where he looks when walking.
constexpr float EYE_HEIGHT = 1.4f;
constexpr double LOOT_PATIENCE_SECONDS = 12;

Vec2 Step(Directions way) {
    switch (way) {
    case Directions::North: return {0, -2};
    case Directions::South: return {0, 2};
    case Directions::East: return {2, 0};
    case Directions::West: return {-2, 0};
    }
    return {0, 0};
}

/// The first doorway on the shortest way through the map to the room with that code.
std::optional<Directions> WayTo(const DungeonMap& map, DungeonMap::MapPosition from, char goal) {
    std::map<std::pair<int, int>, Directions> firstStep;
    std::deque<DungeonMap::MapPosition> open{from};
    std::set<std::pair<int, int>> seen{{from.X, from.Y}};
    while (!open.empty()) {
        const DungeonMap::MapPosition cell = open.front();
        open.pop_front();
        if (map.At(cell.X, cell.Y) == goal && !(cell == from))
            return firstStep.at({cell.X, cell.Y});
        for (const Directions way : {Directions::North, Directions::South, Directions::East, Directions::West}) {
            const Vec2 step = Step(way);
            const int x = cell.X + static_cast<int>(step.x);
            const int y = cell.Y + static_cast<int>(step.y);
            if (map.At((cell.X + x) / 2, (cell.Y + y) / 2) != DungeonMap::PASSAGE || !seen.insert({x, y}).second)
                continue;
            firstStep[{x, y}] = cell == from ? way : firstStep.at({cell.X, cell.Y});
            open.push_back({x, y});
        }
    }
    return std::nullopt;
}

/// Plays one level, from its first frame to the scene that follows it.
class LevelBot {
public:
    /// With `isTending`, a hero who gains a level on the way puts on what now fits, and spends his points, once the
    /// room is clear.
    LevelBot(Driver& driver, Hands& hands, bool isTending = false)
        : _driver(driver), _hands(hands), _dungeon(EnvironmentDungeonMovementManager::Find()),
          _tendedLevel(isTending ? GameGlobalData::CurrentCharacter.BaseData->Level : -1) {}

    LevelOutcome Play() {
        double sinceProgress = 0;
        for (double time = 0; time < LEVEL_PATIENCE_SECONDS; time += THINKING_SECONDS) {
            // The loading scene lasts a frame, so a new level shows as a new manager.
            if (Scene::Name() != SceneFlow::DUNGEON || EnvironmentDungeonMovementManager::Find() != _dungeon)
                return Finished(true);
            if (GameGlobalData::CurrentCharacter.BaseData->IsDead)
                return Finished(false);
            sinceProgress = Think() ? 0 : sinceProgress + THINKING_SECONDS;

            if (_lastLiving > 0)
                _outcome.FightingSeconds += THINKING_SECONDS;
            if (sinceProgress > PROGRESS_PATIENCE_SECONDS)
                throw Stuck(fmt::format("no way on after {:.0f} s: {}", time, _doing));
            _driver.Step(THINKING_FRAMES);
        }
        throw Stuck("the level takes too long: " + _doing);
    }

private:
    LevelOutcome Finished(bool isThrough) {
        _outcome.IsThrough = isThrough;
        _outcome.Doing = _doing;
        return _outcome;
    }

    /// Decides what to hold for the next moment. True when something has moved the game on since last time.
    bool Think() {
        EnvironmentDungeonMovementManager& dungeon = *EnvironmentDungeonMovementManager::Find();
        Player& hero = *Player::Find();
        const bool isNewRoom = !(dungeon.PlayerMapPosition == _lastCell);
        _lastCell = dungeon.PlayerMapPosition;
        if (dungeon.IsChangingRoom() || !dungeon.CurrentRoom()) {
            _hands.Hold({});
            return isNewRoom;
        }
        CountPotions();
        std::set<std::string> keys;
        AddDrinkingKeys(keys);
        const CurrentCharacterData& record = GameGlobalData::CurrentCharacter;

        const int living = LivingEnemies(*dungeon.CurrentRoom());
        const bool hasKilled = living < _lastLiving && !isNewRoom;
        if (hasKilled)
            _outcome.Kills += _lastLiving - living;
        _lastLiving = living;
        bool isMovingOn = isNewRoom || hasKilled;
        if (_bossSince >= 0 && _outcome.BossSeconds < 0 && (!_boss || _boss->IsDead)) {
            _outcome.BossSeconds = Time::Now() - _bossSince;
            _outcome.BossPotions = _outcome.HealthPotionsDrunk - _potionsBeforeBoss;
            _outcome.BossManaPotions = _manaPotionsDrunk - _manaPotionsBeforeBoss;
        }
        // A locked enemy holds the hero's eyes, so it is the one to fight, even with another one nearer.
        EnemyAI* locked = hero.LockTargetEnemy();
        if (EnemyAI* foe = locked && !locked->IsDead ? locked : NearestFoe(*dungeon.CurrentRoom(), hero)) {
            const Vec3 at = foe->GetNode().Position();
            const float distance = glm::distance(Flat(at), Flat(hero.GetNode().Position()));
            const bool isReachable =
                PathGrid::Current && PathGrid::Current->FindPath(hero.GetNode().Position(), at).IsComplete;
            _doing =
                fmt::format("fighting {} of {} health, {:.1f} m away, {:.1f} m higher, {}{}{}; its blow {} against "
                            "the hero's defence {} and health {}, {} alive in the room",
                            foe->GetNode().Name(), foe->CurrentHealth(), distance, at.y - hero.GetNode().Position().y,
                            isReachable ? "reachable" : "out of reach", foe->IsPlayerVisible() ? ", sees the hero" : "",
                            foe->IsInPatrolMode() ? ", patrolling" : "", foe->Damage(), record.Defense(),
                            record.MaxHealth(), LivingEnemies(*dungeon.CurrentRoom()));
            // A lock turns the hero to the enemy by itself, a rat at his feet too; but it also keeps him from
            // turning, so it is let go while something stands between them, and the bot walks round.
            const bool isInLine = IsInLine(hero, at);
            const bool isTabWanted = hero.LockTargetEnemy() ? !isInLine : isInLine && !hero.CurrentFightEnemy();
            _isPressingTab = isTabWanted && !_isPressingTab;
            if (_isPressingTab)
                keys.insert("Tab");
            if (foe->IsBoss && !_boss) {
                _boss = *foe;
                _bossSince = Time::Now();
                _potionsBeforeBoss = _outcome.HealthPotionsDrunk;
                _manaPotionsBeforeBoss = _manaPotionsDrunk;
            }
            // A long fight goes on while the enemy's health goes down.
            const bool hasHurtFoe = foe == _foe && foe->CurrentHealth() < _foeHealth;
            _unhurtSeconds = hasHurtFoe || foe != _foe || !hero.IsAttacking() ? 0 : _unhurtSeconds + THINKING_SECONDS;
            _foe = foe;
            _foeHealth = foe->CurrentHealth();
            isMovingOn = isMovingOn || hasHurtFoe;
            if (const std::optional<std::string> skill = BestSkillKey(hero))
                keys.insert(*skill);
            const bool isFallingBack = IsFallingBack(*foe, distance);
            // A bow is drawn while the key is held, so the key stays down while the enemy is roughly ahead.
            Steer(hero, at, distance > STRIKING_DISTANCE && !isFallingBack, keys);
            // Unlocked, the hero's blows go where he looks: down at a beetle at his feet.
            if (!hero.LockTargetEnemy())
                LookAt(hero, foe->TargetableObject().AttackTargetPoint->Position(), keys);
            if (isFallingBack) {
                // Backwards, still facing the enemy: out of its reach, and a bow still shoots. With a doorway behind,
                // a step to the side first.
                keys.insert(IsDoorwayBehind(hero) ? "D" : "S");
                _doing += ", falling back";
            }
            const bool isShooting = IsRanged(hero) && distance < SHOOTING_DISTANCE;
            // An enemy close by in the middle of a blow is met with the guard up rather than with a blow of one's
            // own; once it has struck, the hero strikes back. Hurt and falling back, a fighter keeps it up.
            // Against one that mends its wounds, every moment behind the guard is health that it wins back.
            const bool isGuarding =
                (distance < GUARDING_DISTANCE && ((foe->IsAttacking() && !IsHealer(*foe)) || isFallingBack)) ||
                (distance > STRIKING_DISTANCE && IsBoltComing(hero));
            if (isGuarding && !hero.IsAttacking() && !isShooting)
                keys.insert("Left Shift");
            else if (distance < SHOOTING_DISTANCE && std::abs(DegreesTo(hero, at)) < FIRING_DEGREES &&
                     (!isFallingBack || isShooting))
                keys.insert("Space");
            WalkRoundWhenBlowsMiss(keys);
            DodgeBolts(*foe, keys);
        } else if (IsDueForTending()) {
            _hands.Hold({});
            _tendedLevel = GameGlobalData::CurrentCharacter.BaseData->Level;
            SpendPoints(_driver);
            EquipBetterItems(_driver, _refusedItems);
            SetSkills(_driver);
            return true;
        } else if (LootContainer* loot = NextLoot(hero)) {
            if (hero.CurrentLootContainer() == loot) {
                TakeLoot(*loot);
                return true;
            }
            const float distance = glm::distance(Flat(loot->GetNode().Position()), Flat(hero.GetNode().Position()));
            _doing = fmt::format("going to loot {:.1f} m away", distance);
            Steer(hero, loot->GetNode().Position(), distance > LOOTING_DISTANCE, keys);
            LookAt(hero, loot->GetNode().Position(), keys);
            if ((_lootSeconds += THINKING_FRAMES * Driver::FRAME_SECONDS) > LOOT_PATIENCE_SECONDS)
                PassOver(*loot);
        } else {
            const Vec3 goal = Goal(dungeon);
            _doing = fmt::format("going to a doorway {:.1f} m away",
                                 glm::distance(Flat(goal), Flat(hero.GetNode().Position())));
            Steer(hero, goal, true, keys);
            LookAt(hero, goal + Vec3(0, EYE_HEIGHT, 0), keys);
        }
        SidestepWhenCaught(hero, keys);
        _hands.Hold(std::move(keys));
        return isMovingOn;
    }

    bool IsDueForTending() const {
        return _tendedLevel >= 0 && GameGlobalData::CurrentCharacter.BaseData->Level > _tendedLevel;
    }

    /// Counts each potion that goes from the account, or comes to it, since the bot last looked.
    void CountPotions() {
        const int now = GameGlobalData::GetResourceAmount(GameGlobals::ResourceDictionary::HealthPotion);
        const int mana = GameGlobalData::GetResourceAmount(GameGlobals::ResourceDictionary::ManaPotion);
        if (_healthPotions >= 0) {
            _outcome.HealthPotionsDrunk += std::max(0, _healthPotions - now);
            _outcome.HealthPotionsFound += std::max(0, now - _healthPotions);
            _manaPotionsDrunk += std::max(0, _manaPotions - mana);
        }
        _healthPotions = now;
        _manaPotions = mana;
    }

    /// Whether the hero fights with a bow, a crossbow, a wand or a staff rather than at arm's length.
    static bool IsRanged(Player& hero) {
        const Template<SkillTemplate>& basic = hero.SkillCaster().BaseWeaponSkillTemplate;
        return basic && basic->SkillType != GameGlobals::SkillTypes::Melee;
    }

    /// Out of the enemy's reach until the potion is ready again, when the hero is badly hurt; and a bow or a wand
    /// keeps its distance from teeth and blades.
    bool IsFallingBack(const EnemyAI& foe, float distance) const {
        constexpr float REACH_MARGIN = 1.5f;
        constexpr float KEEPING_DISTANCE = 4.5f;
        if (foe.IsRanged)
            return false;
        const CurrentCharacterData& record = GameGlobalData::CurrentCharacter;
        const auto* hud = Scene::FindWithTag<UIManager>("UIManager");
        const bool isPotionCooling =
            hud && hud->HealthPotionActionButton->CooldownProgress() < 1 &&
            GameGlobalData::GetResourceAmount(GameGlobals::ResourceDictionary::HealthPotion) > 0;
        const bool isHurt = record.CurrentHealth() < FALLING_BACK_SHARE * static_cast<float>(record.MaxHealth());
        if (isHurt && isPotionCooling && distance < foe.AttackRange + REACH_MARGIN)
            return true;
        return IsRanged(*Player::Find()) && distance < KEEPING_DISTANCE;
    }

    /// Whether the enemy mends its own wounds, so that every moment spent behind the guard is health it wins back.
    static bool IsHealer(const EnemyAI& foe) {
        const auto* caster = foe.GetNode().GetComponent<SkillCasterEnemy>();
        return caster && std::ranges::any_of(caster->AttackSkills, [](const Template<SkillTemplate>& skill) {
                   return skill && skill->maxHealthPercentHeal > 0;
               });
    }

    /// Backing through a doorway would leave the room, and its enemies would be whole again on return.
    static bool IsDoorwayBehind(const Player& hero) {
        constexpr float DOORWAY_CLEARANCE = 3;
        constexpr float BEHIND = -0.3f;
        const EnvironmentDungeonRoom& room = *EnvironmentDungeonMovementManager::Find()->CurrentRoom();
        const Vec3 at = Flat(hero.GetNode().Position());
        const Vec3 facing = glm::normalize(Flat(hero.GetNode().Forward()));
        return std::ranges::any_of(room.RoomExits, [&](const Ref<RoomExit>& exit) {
            const Vec3 way = exit ? Flat(exit->GetNode().Position()) - at : Vec3(0);
            const float distance = glm::length(way);
            return distance > 0 && distance < DOORWAY_CLEARANCE && glm::dot(way / distance, facing) < BEHIND;
        });
    }

    /// The nearest container in reach of a path that still holds something, and that the bot has not given up on.
    LootContainer* NextLoot(const Player& hero) const {
        constexpr float SEARCHING_DISTANCE = 16;
        LootContainer* nearest = nullptr;
        float nearestDistance = SEARCHING_DISTANCE;
        for (LootContainer* loot : Scene::FindAll<LootContainer>()) {
            const float distance = glm::distance(Flat(loot->GetNode().Position()), Flat(hero.GetNode().Position()));
            if (loot->CurrentCapacity() > 0 && !_passedOver.contains(loot) && distance < nearestDistance) {
                nearest = loot;
                nearestDistance = distance;
            }
        }
        return nearest;
    }

    /// Opens the container in front with the interaction key, and takes all that it holds.
    void TakeLoot(LootContainer& loot) {
        constexpr int FRAMES_TO_OPEN = 10;
        const Ref<LootContainer> container = loot; // An emptied one is gone once its window closes.
        _hands.Hold({});
        _driver.Press("F");
        _driver.Step(FRAMES_TO_OPEN);
        if (Onlooker::FindKey("Take All"))
            Tap(_driver, "Take All");
        _driver.Step(FRAMES_TO_OPEN);
        // A full bag takes no item: the window stays open, and the rest is left.
        if (Onlooker::FindKey("Close"))
            Tap(_driver, "Close");
        _driver.Step(FRAMES_TO_OPEN);
        if (container && container->CurrentCapacity() > 0)
            PassOver(*container);
        ++_outcome.Looted;
    }

    void PassOver(const LootContainer& loot) {
        _passedOver.insert(&loot);
        _lootSeconds = 0;
    }

    /// On Hard, a bolt that is about to strike the hero, as seen from one look to the next: a homing one cannot be
    /// stepped from, and two of them carry a caster's whole blow each, so on his way to the caster he meets them with
    /// his guard. The hero's own arrows and spells fly away from him.
    bool IsBoltComing(const Player& hero) {
        constexpr float BRACING_DISTANCE = 6;
        std::map<const Projectile*, float> distances;
        bool isComing = false;
        for (const Projectile* bolt : Scene::FindAll<Projectile>()) {
            if (!bolt->GetNode().IsActive())
                continue;
            const float distance = glm::distance(Flat(bolt->GetNode().Position()), Flat(hero.GetNode().Position()));
            const auto before = _boltDistances.find(bolt);
            isComing = isComing ||
                       (distance < BRACING_DISTANCE && before != _boltDistances.end() && distance < before->second);
            distances[bolt] = distance;
        }
        _boltDistances = std::move(distances);
        return isComing && hero.CanBlock() && AdventureProgressManager::CurrentArea >= FIRST_HARD_AREA;
    }

    /// A bolt flies straight at where the hero stood when it was loosed, so a step to the side, each time to the
    /// other side, lets it pass.
    void DodgeBolts(const EnemyAI& foe, std::set<std::string>& keys) {
        const bool isLoosing = foe.IsAttacking() && IsStraightShot(foe);
        if (isLoosing && !_wasFoeLoosing)
            _dodgesLeft = !_dodgesLeft;
        _wasFoeLoosing = isLoosing;
        if (isLoosing) {
            keys.erase("A");
            keys.erase("D");
            keys.insert(_dodgesLeft ? "A" : "D");
        }
    }

    /// Blows that keep missing an enemy in reach meet something between them, a shelf or another body: the hero
    /// walks round it, to one side and then to the other.
    void WalkRoundWhenBlowsMiss(std::set<std::string>& keys) const {
        constexpr double MISSING_PATIENCE_SECONDS = 4;
        constexpr double SIDE_SECONDS = 2;
        if (_unhurtSeconds < MISSING_PATIENCE_SECONDS)
            return;
        const bool isLeft = std::fmod(_unhurtSeconds - MISSING_PATIENCE_SECONDS, 2 * SIDE_SECONDS) < SIDE_SECONDS;
        keys.insert(isLeft ? "A" : "D");
        keys.erase("S"); // Falling back would hold him where his shots miss.
        keys.insert("W");
    }

    /// A hero who walks and gets nowhere is caught on a corner: a step to one side, then the other, frees him.
    void SidestepWhenCaught(const Player& hero, std::set<std::string>& keys) {
        constexpr int THINKS_TO_NOTICE = 15;
        constexpr int THINKS_OF_SIDESTEP = 6;
        constexpr float LEAST_PROGRESS = 0.5f;
        const Vec3 at = Flat(hero.GetNode().Position());
        if (_sidestep > 0) {
            --_sidestep;
            keys.insert(_sidestepsLeft ? "A" : "D");
            return;
        }
        const bool isWalking = keys.contains("W") || keys.contains("S");
        if (!isWalking || glm::distance(at, _walkStart) > LEAST_PROGRESS) {
            _walkStart = at;
            _walkThinks = 0;
        } else if (++_walkThinks > THINKS_TO_NOTICE) {
            _sidestep = THINKS_OF_SIDESTEP;
            _sidestepsLeft = !_sidestepsLeft;
            _walkThinks = 0;
        }
    }

    static int LivingEnemies(const EnvironmentDungeonRoom& room) {
        return static_cast<int>(std::ranges::count_if(room.Enemies, [](const Ref<Node>& enemy) {
            return enemy && enemy->IsActive() && !enemy->Require<EnemyAI>().IsDead;
        }));
    }

    static EnemyAI* NearestFoe(const EnvironmentDungeonRoom& room, const Player& hero) {
        EnemyAI* nearest = nullptr;
        float nearestDistance = std::numeric_limits<float>::max();
        for (const Ref<Node>& enemy : room.Enemies) {
            EnemyAI* ai = enemy && enemy->IsActive() ? enemy->GetComponent<EnemyAI>() : nullptr;
            const float distance = ai ? glm::distance(enemy->Position(), hero.GetNode().Position()) : 0;
            if (ai && !ai->IsDead && distance < nearestDistance) {
                nearest = ai;
                nearestDistance = distance;
            }
        }
        return nearest;
    }

    /// The portal in an exit room, else the doorway towards it, through the boss's room on the last level.
    static Vec3 Goal(const EnvironmentDungeonMovementManager& dungeon) {
        const EnvironmentDungeonRoom& room = *dungeon.CurrentRoom();
        if (room.IsLevelExit || room.IsAreaExit) {
            if (const LevelExit* portal = room.GetNode().GetComponentInChildren<LevelExit>())
                return portal->GetNode().Position();
        }
        const DungeonMap& map = dungeon.LevelGenerator->Map;
        std::optional<Directions> way = WayTo(map, dungeon.PlayerMapPosition, DungeonMap::LEVEL_EXIT);
        if (!way)
            way = WayTo(map, dungeon.PlayerMapPosition, DungeonMap::AREA_EXIT);
        if (!way)
            throw Stuck("the map has no way to an exit");
        for (const Ref<RoomExit>& exit : room.RoomExits) {
            if (exit->ExitDirection == *way)
                return exit->GetNode().Position();
        }
        throw Stuck("the room lacks the doorway that its map calls for");
    }

    /// Whether the way to the point runs straight, with nothing to walk round.
    static bool IsInLine(const Player& hero, const Vec3& point) {
        constexpr float NEAR_CORNER = 0.4f;
        constexpr float SAME_PLACE = 1;
        constexpr float CLOSE_BY = 3;
        const Vec3 from = hero.GetNode().Position();
        if (glm::distance(Flat(from), Flat(point)) < CLOSE_BY)
            return true;
        const Path path = PathGrid::Current ? PathGrid::Current->FindPath(from, point) : Path{};
        if (!path.IsComplete)
            return true;
        for (const Vec3& corner : path.Corners) {
            if (glm::distance(Flat(corner), Flat(from)) > NEAR_CORNER)
                return glm::distance(Flat(corner), Flat(point)) < SAME_PLACE;
        }
        return true;
    }

    /// Looks up or down by the arrow keys towards the point, so that a container on the floor comes into sight.
    static void LookAt(const Player& hero, const Vec3& point, std::set<std::string>& keys) {
        constexpr float PITCH_TOLERANCE_DEGREES = 8;
        const Node& head = *hero.Controller().Head;
        const Vec3 way = point - head.Position();
        const float wanted = glm::degrees(std::atan2(-way.y, glm::length(Flat(way))));
        const float now = glm::degrees(std::asin(std::clamp(-head.Forward().y, -1.0f, 1.0f)));
        // Positive pitch looks down.
        if (now < wanted - PITCH_TOLERANCE_DEGREES)
            keys.insert("Down");
        else if (now > wanted + PITCH_TOLERANCE_DEGREES)
            keys.insert("Up");
    }

    Driver& _driver;
    Hands& _hands;
    LevelOutcome _outcome;
    int _manaPotionsDrunk = 0;
    Ref<EnvironmentDungeonMovementManager> _dungeon;
    DungeonMap::MapPosition _lastCell{-1, -1};
    int _lastLiving = 0;
    std::set<const LootContainer*> _passedOver;
    double _lootSeconds = 0;
    std::string _doing; // What the bot was about when it last decided, for the reason of a stop.
    bool _isPressingTab = false;
    int _healthPotions = -1;
    int _manaPotions = 0;
    const EnemyAI* _foe = nullptr;
    Ref<EnemyAI> _boss;
    double _bossSince = -1;
    int _potionsBeforeBoss = 0;
    int _manaPotionsBeforeBoss = 0;
    int _foeHealth = 0;
    double _unhurtSeconds = 0; // Attacking the same enemy without hurting it.
    bool _wasFoeLoosing = false;
    std::map<const Projectile*, float> _boltDistances; // How far each bolt in flight was at the last look.
    bool _dodgesLeft = false;
    Vec3 _walkStart{0};
    int _walkThinks = 0;
    int _sidestep = 0;
    bool _sidestepsLeft = false;
    int _tendedLevel;
    std::set<std::string> _refusedItems;
};

} // namespace

LevelOutcome PlayOneLevel(Driver& driver, Hands& hands, bool isTending) {
    return LevelBot(driver, hands, isTending).Play();
}

} // namespace playtest
