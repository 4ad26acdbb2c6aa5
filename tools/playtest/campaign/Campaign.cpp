#include "playtest/campaign/Campaign.h"

#include "combat/enemy/EnemyAI.h"
#include "combat/hero/Player.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/navigation/PathGrid.h"
#include "engine/scene/Scene.h"
#include "playtest/Onlooker.h"
#include "playtest/Steering.h"
#include "props/LootContainer.h"
#include "services/SceneFlow.h"
#include "state/AdventureProgressManager.h"
#include "state/GameGlobalData.h"
#include "ui/items/details/UIItemDetailsPopup.h"
#include "world/dungeon/EnvironmentDungeonLevelGenerator.h"
#include "world/dungeon/EnvironmentDungeonMovementManager.h"
#include "world/dungeon/LevelExit.h"
#include "world/dungeon/RoomExit.h"
#include "world/rooms/EnvironmentDungeonRoom.h"

#include <deque>
#include <set>

namespace playtest {

namespace {

using Steering::DegreesTo;
using Steering::Steer;
using World::Directions;

/// How often the bot looks and decides, in frames.
constexpr int THINKING_FRAMES = 6;
constexpr double LEVEL_PATIENCE_SECONDS = 600;
/// With no new room, kill or level in this long, the bot gives up.
constexpr double PROGRESS_PATIENCE_SECONDS = 60;
constexpr float STRIKING_DISTANCE = 2;
constexpr float SHOOTING_DISTANCE = 9;
constexpr float GUARDING_DISTANCE = 3;
constexpr float FIRING_DEGREES = 45;
constexpr float DRINKING_SHARE = 0.5f;
constexpr float LOOTING_DISTANCE = 1.4f;
constexpr double LOOT_PATIENCE_SECONDS = 12;

struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The keys that the bot holds down, and a key tapped with the others let go.
class Hands : public Steering::HeldKeys {
public:
    void Tap(Driver& driver, const std::string& key) {
        Hold({});
        driver.Press(key);
    }
};

void Tap(Driver& driver, const std::string& name) {
    driver.Until("the key \"" + name + "\"", [&] { return Onlooker::FindKey(name) != nullptr; });
    const std::optional<Vec2> point = Onlooker::ReachablePoint(*Onlooker::FindKey(name));
    if (!point)
        throw Stuck("the key \"" + name + "\" is covered");
    driver.Touch(*point);
}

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

/// The attribute that drives the class's blows: a warrior's strength, a mage's intelligence, the others' agility.
std::string MainAttribute() {
    switch (GameGlobalData::CurrentCharacter.BaseData->CharacterClassID) {
    case 1: return "Strength";
    case 3: return "Intelligence";
    default: return "Agility";
    }
}

/// Shares the unspent points between the class's own attribute and vitality, through the hero window, as a careful
/// player would before a level.
void SpendPoints(Driver& driver) {
    const CharacterDTO& hero = *GameGlobalData::CurrentCharacter.BaseData;
    if (hero.AvailablePoints <= 0)
        return;
    driver.Press("I");
    Tap(driver, "Character");
    Tap(driver, "Spend Points");
    const std::string main = MainAttribute();
    for (int point = hero.AvailablePoints; point > 0; --point)
        Tap(driver, (point % 2 == 0 ? main : std::string("Vitality")) + "/One");
    Tap(driver, "Apply");
    Tap(driver, "Close");
}

/// Whether the hero is better off wearing the item than what he wears in its place. A weapon must be of the kind he
/// fights with, so that the bot's way of fighting still fits.
bool IsBetter(const ItemDTO& item) {
    const CurrentCharacterData& hero = GameGlobalData::CurrentCharacter;
    if (item.RequiredLevel > hero.BaseData->Level)
        return false;
    using enum GameGlobals::EquipmentSlotDictionary;
    const auto slot = GameGlobals::GetItemSlot(item.ItemTypeID);
    const auto worn = hero.WornItem(slot);
    // An off-hand item would take a two-handed weapon out of his hands.
    const auto weapon = hero.WornItem(Weapon);
    if (slot == Offhand && weapon && GameGlobals::IsTwoHandWeapon(weapon->ItemTypeID))
        return false;
    if (slot == Weapon)
        return worn && item.ItemTypeID == worn->ItemTypeID &&
               hero.CalculateItemDamage(item) > hero.CalculateItemDamage(*worn);
    return !worn || item.Defense > worn->Defense || (item.Defense == worn->Defense && item.ItemLevel > worn->ItemLevel);
}

/// Looks at each item of the bag on the hero window's items page, and puts on those that are better.
void EquipBetterItems(Driver& driver, std::set<std::string>& refused) {
    constexpr int MOST_LOOKS = 40;
    constexpr int FRAMES_TO_SETTLE = 6;
    const auto isWorthALook = [&](const std::shared_ptr<ItemDTO>& item) {
        return !refused.contains(item->ID) && IsBetter(*item);
    };
    if (std::ranges::none_of(GameGlobalData::CurrentCharacter.ItemsBag, isWorthALook))
        return;
    driver.Press("I");
    driver.Step(FRAMES_TO_SETTLE);
    int cell = 1;
    for (int look = 0; look < MOST_LOOKS; ++look) {
        Node* key = Onlooker::FindKey(fmt::format("Bag/Cells/Item{}", cell));
        const std::optional<Vec2> point = key ? Onlooker::ReachablePoint(*key) : std::nullopt;
        if (!point)
            break;
        driver.Touch(*point);
        driver.Step(FRAMES_TO_SETTLE);
        const std::vector<UIItemDetailsPopup*> popups = Scene::FindAll<UIItemDetailsPopup>();
        const std::shared_ptr<ItemDTO> item = popups.empty() ? nullptr : popups.front()->Item;
        if (item && isWorthALook(item) && Onlooker::FindKey("Equip")) {
            Tap(driver, "Equip");
            driver.Step(FRAMES_TO_SETTLE);
            if (item->ItemLocationID != GameGlobals::ItemLocationDictionary::Equipment)
                refused.insert(item->ID);
            else
                cell = 0; // The bag has changed: look again from its start.
        }
        if (!Scene::FindAll<UIItemDetailsPopup>().empty())
            Tap(driver, "Close");
        driver.Step(FRAMES_TO_SETTLE);
        ++cell;
    }
    Tap(driver, "Close");
}

/// Plays one level, from its first frame to the scene that follows it.
class LevelBot {
public:
    LevelBot(Driver& driver, Hands& hands)
        : _driver(driver), _hands(hands), _dungeon(EnvironmentDungeonMovementManager::Find()) {}

    /// True when the hero came through, false when he fell.
    bool Play() {
        constexpr double THINKING_SECONDS = THINKING_FRAMES * Driver::FRAME_SECONDS;
        double sinceProgress = 0;
        for (double time = 0; time < LEVEL_PATIENCE_SECONDS; time += THINKING_SECONDS) {
            // The loading scene lasts a frame, so a new level shows as a new manager.
            if (Scene::Name() != SceneFlow::DUNGEON || EnvironmentDungeonMovementManager::Find() != _dungeon)
                return true;
            if (GameGlobalData::CurrentCharacter.BaseData->IsDead)
                return false;
            sinceProgress = Think() ? 0 : sinceProgress + THINKING_SECONDS;
            if (_lastLiving > 0)
                FightingSeconds += THINKING_SECONDS;
            if (sinceProgress > PROGRESS_PATIENCE_SECONDS)
                throw Stuck(fmt::format("no way on after {:.0f} s: {}", time, _doing));
            _driver.Step(THINKING_FRAMES);
        }
        throw Stuck("the level takes too long");
    }

    /// Seconds spent in rooms with a living enemy, and the enemies that fell meanwhile.
    double FightingSeconds = 0;
    int Kills = 0;
    int Looted = 0;

    /// What the bot was about when it last decided.
    const std::string& Doing() const { return _doing; }

private:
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
        std::set<std::string> keys;
        const CurrentCharacterData& record = GameGlobalData::CurrentCharacter;
        if (record.CurrentHealth() < DRINKING_SHARE * static_cast<float>(record.MaxHealth()))
            keys.insert("Q");
        // Out of mana, a skill does nothing: drink, and fall back on the weapon's own blow.
        if (record.CurrentMana() < DRINKING_SHARE * static_cast<float>(record.MaxMana())) {
            keys.insert("E");
            keys.insert("1");
        }

        const int living = LivingEnemies(*dungeon.CurrentRoom());
        const bool hasKilled = living < _lastLiving && !isNewRoom;
        if (hasKilled)
            Kills += _lastLiving - living;
        _lastLiving = living;
        // A locked enemy holds the hero's eyes, so it is the one to fight, even with another one nearer.
        EnemyAI* locked = hero.LockTargetEnemy();
        if (EnemyAI* foe = locked && !locked->IsDead ? locked : NearestFoe(*dungeon.CurrentRoom(), hero)) {
            const Vec3 at = foe->GetNode().Position();
            const float distance = glm::distance(Flat(at), Flat(hero.GetNode().Position()));
            const bool isReachable =
                PathGrid::Current && PathGrid::Current->FindPath(hero.GetNode().Position(), at).IsComplete;
            _doing =
                fmt::format("fighting {} of {} health, {:.1f} m away, {:.1f} m higher, {}{}{}", foe->GetNode().Name(),
                            foe->CurrentHealth(), distance, at.y - hero.GetNode().Position().y,
                            isReachable ? "reachable" : "out of reach", foe->IsPlayerVisible() ? ", sees the hero" : "",
                            foe->IsInPatrolMode() ? ", patrolling" : "");
            // A lock turns the hero to the enemy by itself, a rat at his feet too; but it also keeps him from
            // turning, so it is let go while something stands between them, and the bot walks round.
            const bool isInLine = IsInLine(hero, at);
            const bool isTabWanted = hero.LockTargetEnemy() ? !isInLine : isInLine && !hero.CurrentFightEnemy();
            _isPressingTab = isTabWanted && !_isPressingTab;
            if (_isPressingTab)
                keys.insert("Tab");
            // A bow is drawn while the key is held, so the key stays down while the enemy is roughly ahead.
            Steer(hero, at, distance > STRIKING_DISTANCE, keys);
            // An enemy close by in the middle of a blow is met with the guard up rather than with a blow of one's
            // own; once it has struck, the hero strikes back.
            if (distance < GUARDING_DISTANCE && foe->IsAttacking() && !hero.IsAttacking())
                keys.insert("Left Shift");
            else if (distance < SHOOTING_DISTANCE && std::abs(DegreesTo(hero, at)) < FIRING_DEGREES)
                keys.insert("Space");
        } else if (LootContainer* loot = NextLoot(hero)) {
            if (hero.CurrentLootContainer() == loot) {
                TakeLoot(*loot);
                return true;
            }
            const float distance = glm::distance(Flat(loot->GetNode().Position()), Flat(hero.GetNode().Position()));
            _doing = fmt::format("going to loot {:.1f} m away", distance);
            Steer(hero, loot->GetNode().Position(), distance > LOOTING_DISTANCE, keys);
            if ((_lootSeconds += THINKING_FRAMES * Driver::FRAME_SECONDS) > LOOT_PATIENCE_SECONDS)
                PassOver(*loot);
        } else {
            const Vec3 goal = Goal(dungeon);
            _doing = fmt::format("going to a doorway {:.1f} m away",
                                 glm::distance(Flat(goal), Flat(hero.GetNode().Position())));
            Steer(hero, goal, true, keys);
        }
        SidestepWhenCaught(hero, keys);
        _hands.Hold(std::move(keys));
        return isNewRoom || hasKilled;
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
        ++Looted;
    }

    void PassOver(const LootContainer& loot) {
        _passedOver.insert(&loot);
        _lootSeconds = 0;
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
        if (!keys.contains("W") || glm::distance(at, _walkStart) > LEAST_PROGRESS) {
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

    Driver& _driver;
    Hands& _hands;
    Ref<EnvironmentDungeonMovementManager> _dungeon;
    DungeonMap::MapPosition _lastCell{-1, -1};
    int _lastLiving = 0;
    std::set<const LootContainer*> _passedOver;
    double _lootSeconds = 0;
    std::string _doing; // What the bot was about when it last decided, for the reason of a stop.
    bool _isPressingTab = false;
    Vec3 _walkStart{0};
    int _walkThinks = 0;
    int _sidestep = 0;
    bool _sidestepsLeft = false;
};

int AreaNumber(const std::string& area) {
    if (area.empty())
        return AdventureProgressManager::AreaCount;
    for (int number = 1; number <= AdventureProgressManager::AreaCount; ++number) {
        if (AdventureProgressManager::GetAreaName(number) == area || std::to_string(number) == area)
            return number;
    }
    throw std::runtime_error("there is no area \"" + area + "\"");
}

/// What the whole run has come to so far.
struct Tally {
    double Played = 0;
    int Deaths = 0;
    int Replays = 0;
    int Potions = 0;
    double FightingSeconds = 0;
    int Kills = 0;
    int Looted = 0;
};

/// A hero who falls this often on his way through one level gives up.
constexpr int FALLS_BEFORE_GIVING_UP = 3;

int Potions() {
    using enum GameGlobals::ResourceDictionary;
    return GameGlobalData::GetResourceAmount(HealthPotion) + GameGlobalData::GetResourceAmount(ManaPotion);
}

void PrintLine(int area, int level, std::string_view outcome, double seconds, const Tally& tally) {
    const CharacterDTO& hero = *GameGlobalData::CurrentCharacter.BaseData;
    fmt::print("{} - Level {}: {} in {:.0f} s (run {:.0f} s), hero level {}, deaths {}, potions drunk {}, gold {}, "
               "{:.1f} s to a kill, {} containers emptied\n",
               AdventureProgressManager::GetAreaName(area), level, outcome, seconds, tally.Played, hero.Level,
               tally.Deaths, tally.Potions, GameGlobalData::GetResourceAmount(GameGlobals::ResourceDictionary::Gold),
               tally.Kills > 0 ? tally.FightingSeconds / tally.Kills : 0.0, tally.Looted);
}

/// From the start screen, with the hero chosen, into a level of an area through the pickers.
void EnterLevel(Driver& driver, int area, int level) {
    Tap(driver, AdventureProgressManager::GetAreaName(area));
    Tap(driver, fmt::format("Level{}", level));
}

/// Badly hurt before a level, a careful player goes back to the start screen, where a chosen hero is whole again.
bool IsTooHurtToGoOn() {
    constexpr float RESTING_SHARE = 0.5f;
    const CurrentCharacterData& hero = GameGlobalData::CurrentCharacter;
    return hero.CurrentHealth() < RESTING_SHARE * static_cast<float>(hero.MaxHealth());
}

void LeaveToRest(Driver& driver) {
    driver.Press("Escape");
    Tap(driver, "Yes");
    driver.Until("the start screen", [] { return Scene::Name() == SceneFlow::START_SCREEN; });
    Tap(driver, "Hero1");
}

/// From the death window back to the start screen, where an advert brings the hero to life at once.
void Revive(Driver& driver) {
    constexpr double ADVERT_PATIENCE_SECONDS = 60;
    Tap(driver, "Exit");
    driver.Until("the start screen", [] { return Scene::Name() == SceneFlow::START_SCREEN; });
    Tap(driver, "Hero1");
    Tap(driver, "Revive Now");
    Tap(driver, "Yes");
    driver.Until(
        "the hero's revival",
        [&] {
            if (Onlooker::FindKey("Skip"))
                Tap(driver, "Skip");
            return !GameGlobalData::CurrentCharacter.BaseData->IsDead;
        },
        ADVERT_PATIENCE_SECONDS);
    Tap(driver, "Hero1");
}

} // namespace

void PlayLevel(Driver& driver) {
    driver.Until("a dungeon level", [] { return EnvironmentDungeonMovementManager::Find() != nullptr; });
    Hands hands;
    try {
        const bool isThrough = LevelBot(driver, hands).Play();
        hands.Hold({});
        if (!isThrough)
            throw Failure("the hero fell");
    } catch (const Stuck& stuck) {
        hands.Hold({});
        throw Failure(std::string("the bot got stuck: ") + stuck.what());
    }
}

bool PlayCampaign(const Settings& settings, int characterClass, const std::string& untilArea) {
    const int lastArea = AreaNumber(untilArea);
    Driver driver(settings);
    Hands hands;
    try {
        driver.Launch(std::string(SceneFlow::START_SCREEN));
        driver.Until("the start screen", [] { return Scene::Name() == SceneFlow::START_SCREEN; });
        if (characterClass < 1 || characterClass > std::ssize(GameGlobalData::CharacterClasses))
            throw std::runtime_error("there is no class " + std::to_string(characterClass));
        // A hero of its own, made as a player makes one.
        Tap(driver, "New Hero");
        for (int next = 1; next < characterClass; ++next)
            Tap(driver, "NextClass");
        Tap(driver, "Create");
        Tap(driver, "Hero1");
        EnterLevel(driver, 1, 1);

        Tally tally;
        std::set<std::string> refusedItems;
        int fallsHere = 0;
        std::pair<int, int> lastFall{0, 0}; // The area and level where the hero fell last.
        while (true) {
            driver.Until("a dungeon level", [] { return EnvironmentDungeonMovementManager::Find() != nullptr; });
            const int area = AdventureProgressManager::CurrentArea;
            const int level = AdventureProgressManager::CurrentLevel;
            const double start = Time::Now();
            const int potions = Potions();
            driver.Wait(1);
            if (IsTooHurtToGoOn()) {
                LeaveToRest(driver);
                EnterLevel(driver, area, level);
                continue;
            }
            SpendPoints(driver);
            EquipBetterItems(driver, refusedItems);
            LevelBot bot(driver, hands);
            const bool isThrough = bot.Play();
            hands.Hold({});
            tally.Played += Time::Now() - start;
            tally.Potions += std::max(0, potions - Potions());
            tally.FightingSeconds += bot.FightingSeconds;
            tally.Kills += bot.Kills;
            tally.Looted += bot.Looted;
            tally.Deaths += isThrough ? 0 : 1;
            PrintLine(area, level, isThrough ? "cleared" : "fell", Time::Now() - start, tally);
            if (!isThrough)
                fmt::print("  fell {}, with {} potions left\n", bot.Doing(), Potions());
            if (!isThrough) {
                lastFall = std::max(lastFall, std::pair(area, level));
                if (++fallsHere > FALLS_BEFORE_GIVING_UP)
                    throw Stuck(fmt::format("the hero fell {} times here and is still too weak", fallsHere));
                Revive(driver);
                // Too weak: a level already won gives experience and loot at less risk.
                ++tally.Replays;
                EnterLevel(driver, area, std::max(1, level - fallsHere));
                continue;
            }
            if (std::pair(area, level) >= lastFall)
                fallsHere = 0;
            if (area == lastArea && level == GameGlobals::LEVELS_PER_AREA) {
                fmt::print("finished {} in {:.0f} s with {} deaths and {} replayed levels\n",
                           AdventureProgressManager::GetAreaName(area), tally.Played, tally.Deaths, tally.Replays);
                return true;
            }
            if (Scene::Name() == SceneFlow::END_SCREEN || GameGlobals::SceneToLoad == SceneFlow::END_SCREEN) {
                fmt::print("finished the game in {:.0f} s with {} deaths and {} replayed levels\n", tally.Played,
                           tally.Deaths, tally.Replays);
                return true;
            }
        }
    } catch (const std::exception& failure) {
        hands.Hold({});
        fmt::print("stuck in {} - Level {}: {}\n", AdventureProgressManager::GetCurrentAreaName(),
                   AdventureProgressManager::CurrentLevel, failure.what());
        return false;
    }
}

} // namespace playtest
