#include "app/Game.h"
#include "combat/hero/Player.h"
#include "engine/scene/Scene.h"
#include "services/SceneFlow.h"
#include "support/GameTest.h"

namespace {

/// The game started with `--scene` naming a scene of play, before any hero was chosen on the start screen.
class LaunchIntoPlay : public EngineTest {
protected:
    void LaunchWithNoHeroChosen(std::string_view scene) {
        Relaunch();
        Game::Launch(std::string(scene));
        Step(6);
    }
};

TEST_F(LaunchIntoPlay, WithNoHeroSavedTheStartScreenOpens) {
    LaunchWithNoHeroChosen(SceneFlow::DUNGEON);
    EXPECT_EQ(Scene::Name(), SceneFlow::START_SCREEN);
}

TEST_F(LaunchIntoPlay, EvenWithHeroesSavedTheStartScreenChoosesOne) {
    CreateHero("Ranger", 1, "Waiting");
    LaunchWithNoHeroChosen(SceneFlow::TOWN);
    EXPECT_EQ(Scene::Name(), SceneFlow::START_SCREEN);
    EXPECT_TRUE(Scene::FindAll<Player>().empty());
}

} // namespace
