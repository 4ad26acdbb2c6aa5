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

TEST_F(LaunchIntoPlay, TheFirstLivingHeroPlays) {
    const std::string fallen = CreateHero("Warrior", 1, "Fallen").BaseData->ID;
    Sql("Update Character Set IsDead = 1 Where ID = '" + fallen + "'");
    const std::string living = CreateHero("Ranger", 1, "Living").BaseData->ID;
    ASSERT_NE(fallen, living);

    LaunchWithNoHeroChosen(SceneFlow::DUNGEON);
    EXPECT_EQ(Scene::Name(), SceneFlow::DUNGEON);
    ASSERT_TRUE(GameGlobalData::CurrentCharacter.BaseData);
    EXPECT_EQ(GameGlobalData::CurrentCharacter.BaseData->ID, living);
    EXPECT_EQ(Scene::FindAll<Player>().size(), 1u);
}

} // namespace
