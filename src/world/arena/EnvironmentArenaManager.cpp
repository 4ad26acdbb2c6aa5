/*
 * Prepares the enemies of all 25 rounds while the scene opens, each body switched off, and then
 * plays the rounds one after another. StartRound wakes one round's bodies and counts them in
 * _activeEnemies; each death reaches DelayedDestroy through the listener set in GenerateEnemy, and
 * the one that brings the count to zero calls CountRoundWon. That pays the round, moves
 * _currentRound on and either fades into the next StartRound or opens the arena scene again for
 * the next tier. The enemies must therefore exist before the first round starts, and a round must
 * be counted out before another begins.
 */
#include "world/arena/EnvironmentArenaManager.h"

#include "combat/enemy/EnemyAI.h"
#include "combat/enemy/EnemyBase.h"
#include "combat/hero/Player.h"
#include "data/GameDataManager.h"
#include "engine/core/Random.h"
#include "engine/navigation/PathGrid.h"
#include "engine/physics/CharacterMover.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "services/Hud.h"
#include "services/SceneFlow.h"
#include "state/AdventureProgressManager.h"
#include "state/GameGlobalData.h"
#include "world/SceneFade.h"
#include "world/arena/ArenaNumbers.h"
#include "world/minimap/MiniMapRoom.h"
#include "world/rooms/EnvironmentDungeonRoom.h"
#include "world/rooms/Markers.h"

#include <fmt/format.h>

namespace {

constexpr int LEVELS_PER_AREA = 5;
constexpr float ARENA_TILE_SIZE = 2.5f;
constexpr float MESSAGE_FONT_SIZE = 80;
constexpr float MESSAGE_FADE_IN = 0.5f;
constexpr float MESSAGE_HOLD = 2;
constexpr float MESSAGE_FADE_OUT = 0.5f;
constexpr float SOONEST_ENGAGE = 1;
constexpr float LATEST_ENGAGE = 3;
/// After its death has played, before an enemy counts as beaten.
constexpr float COUNT_DELAY = 2;
constexpr float ROUND_FADE_SECONDS = 0.3f;

using Group = GameGlobals::EnemyDifficultyGroupDictionary;

/// The catalog's enemies of that area and level that may fight in the arena, elites apart.
std::vector<const EnemyDTO*> CandidatesOf(int area, int level) {
    std::vector<const EnemyDTO*> candidates;
    for (const auto& enemy : GameGlobalData::Enemies) {
        // Elites are the only group left out, so a boss of that area and level stays a candidate.
        if (enemy->Area == area && enemy->Level == level && enemy->EnemyDifficultyGroupID != Group::Elite)
            candidates.push_back(enemy.get());
    }
    // GenerateEnemies indexes the result at random, so an empty list must not get out of here.
    if (candidates.empty())
        throw std::runtime_error(fmt::format("no enemy of area {} level {} can fight in the arena", area, level));
    return candidates;
}

// Throws instead of returning null, so that the caller can read MaxSpawn straight from the result.
const EnemyDifficultyGroupDTO& GroupOf(const EnemyDTO& enemy) {
    for (const auto& group : GameGlobalData::EnemyDifficultyGroups) {
        if (group->ID == enemy.EnemyDifficultyGroupID)
            return *group;
    }
    throw std::runtime_error("the enemy " + enemy.Name + " has no difficulty group");
}

/// A single copy stands in the first place; a pair in the two beside it; more from the first onwards.
std::size_t SpawnPointOfCopy(int copies, int copy) {
    // One copy takes point 0; a pair takes points 1 and 2; three copies take points 0, 1 and 2. A
    // pair thus needs three spawn points although it fills only two.
    return copies == 2 ? static_cast<std::size_t>(copy) + 1 : static_cast<std::size_t>(copy);
}

void SaveArenaRecord(const CharacterArenaDTO& record) {
    GameDataManager::Instance->UpdateCharacterArena(record);
}

} // namespace

void EnvironmentArenaManager::Describe(Fields& fields) {
    fields("PathGrid", PathGrid);
    fields("SceneFader", SceneFader);
    fields("EnemyGizmoPrefab", EnemyGizmoPrefab);
    fields("MiniMapRoomPrefab", MiniMapRoomPrefab);
    fields("MiniMapContainer", MiniMapContainer);
    fields("PlayerSpawnPoint", PlayerSpawnPoint);
    fields("EnemySpawnPoints", EnemySpawnPoints);
}

void EnvironmentArenaManager::OnCreate() {
    _player = Player::Find();
    _hud = Hud::Find();
    _currentRound = 1;
    // Enemy strength, pay and the round message use this copy for the whole life of the scene,
    // while CountRoundWon raises the shared tier for the scene that follows.
    _currentTier = AdventureProgressManager::CurrentArenaTier;
}

void EnvironmentArenaManager::OnFirstFrame() {
    GenerateMiniMap();
    // The grid is scanned before GenerateEnemies makes any body, and StartRound comes last because
    // it looks up a list that GenerateEnemies fills.
    PathGrid->Scan();
    GenerateEnemies();
    StartRound();
}

// The hall shows on the minimap as one medium room without gates.
void EnvironmentArenaManager::GenerateMiniMap() {
    if (!MiniMapRoomPrefab)
        return;
    // This node only carries the size and tile size to Generate. It is destroyed before the method
    // ends, so the minimap room must not hold on to it.
    Node& hall = Node::Create("HallPlan");
    auto& plan = hall.AddComponent<EnvironmentDungeonRoom>();
    plan.RoomSize = GameGlobals::RoomSizes::Medium;
    plan.TileSize = ARENA_TILE_SIZE;
    MiniMapRoom& room = MiniMapRoomPrefab.Instantiate();
    room.Generate(plan);
    room.GetNode().SetParent(MiniMapContainer, Keep::Local);
    room.GetNode().SetPosition(Vec3(0));
    room.Show();
    hall.DestroyNow();
}

void EnvironmentArenaManager::GenerateEnemies() {
    for (int round = 1; round <= ROUNDS_PER_TIER; ++round) {
        // The rounds walk through the catalog five levels to an area: round 5 is area 1, level 5;
        // round 6 is area 2, level 1; round 25 is area 5, level 5.
        const int area = (round - 1) / LEVELS_PER_AREA + 1;
        const int level = (round - 1) % LEVELS_PER_AREA + 1;
        const std::vector<const EnemyDTO*> candidates = CandidatesOf(area, level);
        // One draw serves the whole round, so all its copies are the same enemy. Range leaves out
        // its upper bound, which makes the size the right limit for an index.
        const EnemyDTO& enemy = *candidates[static_cast<std::size_t>(Random::Range(0, int(candidates.size())))];
        const int copies = GroupOf(enemy).MaxSpawn;
        const Template<> enemyTemplate("Enemies/" + enemy.EnemyObject);
        std::vector<Ref<Node>>& enemies = _arenaEnemies[round];
        enemies.clear();
        for (int copy = 0; copy < copies; ++copy) {
            const std::size_t point = SpawnPointOfCopy(copies, copy);
            // Checked for every round while the scene opens, so a missing point stops the arena at
            // once and not in the middle of a later round.
            if (point >= EnemySpawnPoints.size())
                throw std::runtime_error(
                    fmt::format("the arena needs a spawn point for each of {} {}s", copies, enemy.Name));
            enemies.emplace_back(GenerateEnemy(round, enemy, enemyTemplate, *EnemySpawnPoints[point]));
        }
    }
}

Node& EnvironmentArenaManager::GenerateEnemy(int round, const EnemyDTO& enemy, const Template<>& enemyTemplate,
                                             EnemySpawnPoint& spawnPoint) {
    const Node& point = spawnPoint.GetNode();
    // The template's root must carry a CharacterMover; the body stands that mover's skin width
    // above the ground.
    const float skin = enemyTemplate.Root().Require<CharacterMover>().SkinWidth;
    const Vec3 position = GameGlobals::GetGroundPosition(point.Position()) + Axis::UP * skin;
    Node& body = enemyTemplate.Instantiate(position, point.Rotation());

    if (EnemyGizmoPrefab) {
        Node& gizmo = EnemyGizmoPrefab.Instantiate(&body);
        // The gizmo is a child of the body and would take on its scale. Dividing cancels that:
        // under a body of scale 2, a gizmo of scale 1 gets 0.5 and still shows at 1.
        gizmo.SetLocalScale(gizmo.LocalScale() / body.LocalScale());
        body.Require<EnemyBase>().EnemyGizmo = &gizmo;
    }
    // The routine runs on the manager, not on the enemy, so the countdown does not depend on the
    // fallen body.
    body.Require<EnemyBase>().onEnemyDeadFinished.AddListener(
        this, [this, enemy = Ref<Node>(&body)] { StartRoutine(DelayedDestroy(enemy)); });

    auto& ai = body.Require<EnemyAI>();
    ai.PreviousPatrolPoint = ai.CurrentPatrolPoint = &spawnPoint.GetNode();
    const Group group = enemy.EnemyDifficultyGroupID;
    // Damage and health come from the round and tier instead of the catalog's own figures, and the
    // drop chance is 0: the arena pays through AddRoundReward.
    ai.SetUpEnemyParameters(enemy.Name, ArenaNumbers::EnemyDamage(round, _currentTier, group),
                            ArenaNumbers::EnemyHealth(round, _currentTier, group), 0, group);
    ai.PatrolPoints.clear();
    // Every enemy may patrol all the spawn points, its own starting point included.
    for (const Ref<EnemySpawnPoint>& patrolPoint : EnemySpawnPoints)
        ai.PatrolPoints.emplace_back(&patrolPoint->GetNode());

    body.SetActive(false);
    return body;
}

void EnvironmentArenaManager::StartRound() {
    _hud->ShowMessage(fmt::format("Tier {0}, Round {1} ", _currentTier, _currentRound), MESSAGE_FONT_SIZE,
                      MESSAGE_FADE_IN, MESSAGE_HOLD, MESSAGE_FADE_OUT);
    CurrentCharacterData& hero = GameGlobalData::CurrentCharacter;
    // The full maximum is passed as the amount, which covers whatever the last round took.
    hero.RegenerateHealth(hero.MaxHealth());
    hero.RegenerateMana(hero.MaxMana());
    PlacePlayer();

    // Throws if GenerateEnemies has made no list for this round.
    const std::vector<Ref<Node>>& enemies = _arenaEnemies.at(_currentRound);
    _player->PopulateRoomEnemies(enemies);
    for (const Ref<Node>& enemy : enemies) {
        // Each enemy draws its own delay of 1 to 3 seconds, so a group does not charge all at
        // once.
        const float delay = Random::Range(SOONEST_ENGAGE, LATEST_ENGAGE);
        enemy->SetActive(true);
        // The loop never suspends and DelayedDestroy waits before it subtracts, so the count is
        // complete before any death can lower it.
        ++_activeEnemies;
        StartRoutine(EngagePlayer(delay, &enemy->Require<EnemyAI>()));
    }
}

void EnvironmentArenaManager::PlacePlayer() {
    auto& mover = _player->GetNode().Require<CharacterMover>();
    // The mover stays off while the hero is put down; keep the jump between the two SetEnabled
    // calls.
    mover.SetEnabled(false);
    mover.PlaceOn(GameGlobals::GetGroundPosition(PlayerSpawnPoint->GetNode().Position()));
    mover.SetEnabled(true);
    _player->RotateTowardsRoomCenter();
}

// Reads _currentRound, so it has to run before CountRoundWon moves the round on. The reward list
// lives outside this component and goes on growing from tier to tier, which is why the sum is
// saturated. With 40 of a resource held, a round worth 15 makes the same entry 55; a resource not
// yet held gets a new entry.
void EnvironmentArenaManager::AddRoundReward() {
    ResourceAmounts& rewards = AdventureProgressManager::ArenaReward;
    for (const auto& resource : GameGlobalData::Resource) {
        if (!ArenaNumbers::IsRewarded(resource->ID))
            continue;
        const int amount = ArenaNumbers::RoundReward(resource->ID, _currentRound, _currentTier);
        auto held = std::ranges::find_if(rewards, [&](const auto& entry) { return entry->ResourceID == resource->ID; });
        if (held != rewards.end())
            (*held)->Amount = ArenaNumbers::SaturatedSum((*held)->Amount, amount);
        else
            rewards.emplace_back(std::make_shared<AccountResourceCompleteDTO>(*resource, amount));
    }
}

// Each call lowers the count by one, so call it once for an enemy, and not for one whose death is
// reported as well.
void EnvironmentArenaManager::DestroyEnemyObject(Node& enemy) {
    StartRoutine(DelayedDestroy(&enemy));
}

Routine EnvironmentArenaManager::EngagePlayer(float delay, Ref<EnemyAI> enemy) {
    co_await Wait::Seconds(delay);
    // The enemy may have died or gone during the wait, so both are checked only now.
    if (enemy && !enemy->IsDead)
        enemy->ActivateAIFightMode();
}

// The body stays where it fell: the round's bodies are never reused, and the next tier is a new scene.
Routine EnvironmentArenaManager::DelayedDestroy(Ref<Node>) {
    co_await Wait::Seconds(COUNT_DELAY);
    // Three enemies take the count through 2 and 1 to 0, and only the last of these routines ends
    // the round.
    if (--_activeEnemies == 0)
        CountRoundWon();
}

void EnvironmentArenaManager::CountRoundWon() {
    AddRoundReward();
    // After round 7 is won, finishedRound is 7 and _currentRound is 8; the branches below need
    // both.
    const int finishedRound = _currentRound++;
    CharacterArenaDTO& best = *GameGlobalData::CurrentCharacter.ArenaData;
    if (finishedRound >= ROUNDS_PER_TIER) {
        _currentRound = 1;
        const int nextTier = ArenaNumbers::SaturatedSum(AdventureProgressManager::CurrentArenaTier, 1);
        AdventureProgressManager::CurrentArenaTier = nextTier;
        // The record only ever rises. With a best tier of 4, finishing tier 2 leads to tier 3 and
        // saves nothing; finishing tier 4 stores tier 5, round 1.
        if (best.BestArenaTier < nextTier) {
            best.BestArenaTier = nextTier;
            best.BestArenaRound = 1;
            SaveArenaRecord(best);
        }
        SceneFlow::GoTo(SceneFlow::ARENA);
        return;
    }
    // The record is the furthest round reached, not won: winning round 7 of the best tier stores
    // 8. Rounds of a lower tier leave it alone.
    if (AdventureProgressManager::CurrentArenaTier == best.BestArenaTier && best.BestArenaRound < _currentRound) {
        best.BestArenaRound = _currentRound;
        SaveArenaRecord(best);
    }
    StartRoutine(FadeOutAndNextRound(ROUND_FADE_SECONDS));
}

Routine EnvironmentArenaManager::FadeOutAndNextRound(float delay) {
    SceneFader->FadeCanvas->SetEnabled(true);
    SceneFader->FadeOut(delay);
    co_await Wait::Seconds(delay);
    // Starts only when the fade-out has run its time, so the hero's jump and the new enemies
    // appear behind it.
    StartRound();
    StartRoutine(FadeIn(delay));
}

Routine EnvironmentArenaManager::FadeIn(float delay) {
    SceneFader->FadeIn(delay);
    co_await Wait::Seconds(delay);
    // The canvas carries the fade, so it is switched off only once the fade-in is over.
    SceneFader->FadeCanvas->SetEnabled(false);
}
