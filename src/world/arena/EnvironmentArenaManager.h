#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Template.h"

#include <map>

class EnemyAI;
class EnemySpawnPoint;
class MiniMapRoom;
class Hud;
class PathGrid;
class Player;
class PlayerSpawnPoint;
class SceneFade;
struct EnemyDTO;

/// Runs the arena: makes the enemies of the tier's 25 rounds when it opens, sends them in round by round, pays each
/// round won into the run's arena reward, keeps the hero's best tier and round, and opens the next tier after the last.
class EnvironmentArenaManager : public Component {
public:
    static constexpr int ROUNDS_PER_TIER = 25;

    Ref<::PathGrid> PathGrid;
    Ref<SceneFade> SceneFader;
    Template<> EnemyGizmoPrefab;
    Template<MiniMapRoom> MiniMapRoomPrefab;
    Ref<Node> MiniMapContainer;
    Ref<::PlayerSpawnPoint> PlayerSpawnPoint;
    /// At least three, and as many as the largest group comes in.
    std::vector<Ref<EnemySpawnPoint>> EnemySpawnPoints;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;

    void GenerateEnemies();
    Node& GenerateEnemy(int round, const EnemyDTO& enemy, const Template<>& enemyTemplate, EnemySpawnPoint& spawnPoint);
    void StartRound();
    void AddRoundReward();
    /// Counts that enemy out, as its death would.
    void DestroyEnemyObject(Node& enemy);

    int CurrentRound() const { return _currentRound; }
    int CurrentTier() const { return _currentTier; }
    int ActiveEnemies() const { return _activeEnemies; }
    const std::vector<Ref<Node>>& EnemiesOfRound(int round) const { return _arenaEnemies.at(round); }

private:
    Routine EngagePlayer(float delay, Ref<EnemyAI> enemy);
    Routine DelayedDestroy(Ref<Node> enemy);
    Routine FadeOutAndNextRound(float delay);
    Routine FadeIn(float delay);

    void GenerateMiniMap();
    void CountRoundWon();
    void PlacePlayer();

    Ref<Player> _player;
    Ref<Hud> _hud;
    std::map<int, std::vector<Ref<Node>>> _arenaEnemies;
    int _activeEnemies = 0;
    int _currentRound = 1;
    int _currentTier = 1;
};
