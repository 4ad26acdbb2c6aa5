/*
 * Loads the dungeon scene and works the HUD through its manager: skill slots, control modes, the
 * target bar, the map and the quest timer. Enter sets the dungeon flag, loads the scene and
 * returns the manager it finds, so a test that needs a control mode or a quest sets it before that
 * call. The zoom and timer tests take their figures from the time that RunFor lets pass.
 */
#include "combat/enemy/EnemyAI.h"
#include "engine/core/LocalClock.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerTarget.h"
#include "state/AdventureProgressManager.h"
#include "support/GameTest.h"
#include "ui/kit/UITouchKey.h"
#include "ui/shell/hud/UIEnemyInfoBar.h"
#include "ui/shell/hud/UIManager.h"
#include "ui/shell/hud/UIMapPopup.h"
#include "ui/shell/hud/UIQuestTimer.h"
#include "ui/shell/hud/UISkillBar.h"
#include "world/minimap/MiniMapCamera.h"

namespace {

/// The HUD of a dungeon level, for a warrior of level 1.
class Hud : public GameTest {
protected:
    UIManager& Enter() {
        AdventureProgressManager::IsInDungeon = true;
        Scene::Load("MainDungeonScene");
        Step(2);
        return *Scene::FindAll<UIManager>().front();
    }

    // Searches the shared skill table by the hero's character ID; throwing instead of returning
    // null makes a gap in the data fail at its cause.
    std::shared_ptr<CharacterSkillCompleteDTO> ClassSkillOfLevel(int level) const {
        for (const auto& skill : GameGlobalData::CharacterSkillsComplete) {
            if (skill->CharacterID == Hero.BaseData->ID && skill->RequiredLevel == level)
                return skill;
        }
        throw std::runtime_error("no class skill of that level");
    }

    // Writes the level directly and raises the event by hand, so the listeners run without any
    // experience being earned.
    void ReachLevel(int level) {
        Hero.BaseData->Level = level;
        Hero.onLevelChange.Raise();
    }
};

TEST_F(Hud, TheSkillOfANewLevelGoesToTheHerosFreeSlotEvenWhileTheBarIsStale) {
    UIManager& hud = Enter();
    // As the hero window would leave it: the hero has a skill in slot 1, and the bar does not know yet.
    const auto first = ClassSkillOfLevel(2);
    // Slot numbers count from 1 while the list counts from 0, so slot 1 is EquippedSkills[0].
    first->SkillSlotNumber = 1;
    Hero.EquippedSkills.at(0) = first;

    ReachLevel(5);
    const auto second = ClassSkillOfLevel(5);
    EXPECT_EQ(Hero.EquippedSkills.at(0), first);
    EXPECT_EQ(Hero.EquippedSkills.at(1), second);
    EXPECT_EQ(second->SkillSlotNumber, 2);
    EXPECT_EQ(hud.SkillBar->SkillButtons.at(0)->Skill, first);
    EXPECT_EQ(hud.SkillBar->SkillButtons.at(1)->Skill, second);
    EXPECT_EQ(Sql("Select SkillSlotNumber From CharacterSkill Where SkillID = " + std::to_string(second->SkillID)),
              "2");
}

TEST_F(Hud, EachControlModeShowsItsOwnControlsAndKeepsThemAfterAWindow) {
    using enum GameGlobals::ControlModes;
    for (const GameGlobals::ControlModes mode : {Joystick, Keys}) {
        GameGlobalData::Settings.ControlMode = mode;
        UIManager& hud = Enter();
        // The second pass looks at the same controls after PrepareForPopup and AfterPopupClose
        // have hidden and restored them.
        for (int window = 0; window < 2; ++window) {
            SCOPED_TRACE(mode == Joystick ? "joystick" : "keys");
            EXPECT_EQ(hud.JoystickCanvas->IsEnabled(), mode == Joystick);
            EXPECT_EQ(hud.KeyboardModeLeft->IsActive(), mode == Keys);
            EXPECT_EQ(hud.KeyboardModeRight->IsActive(), mode == Keys);
            hud.PrepareForPopup();
            EXPECT_FALSE(hud.JoystickCanvas->IsEnabled());
            hud.AfterPopupClose();
        }
    }
}

TEST_F(Hud, ASkillButtonHiddenWhileHeldTakesTheNextTap) {
    UIManager& hud = Enter();
    UISkillButton& button = *hud.SkillBar->SkillButtonBasic;
    int presses = 0;
    button.onButtonPressed.AddListener(&hud, [&] { ++presses; });

    button.OnPointerDown({});
    hud.PrepareForPopup(); // A window opens under the finger, and the lifting never reaches the button.
    Step();
    hud.AfterPopupClose();
    Step();
    button.OnPointerDown({});
    // Two presses, one from before the window and one after, though no OnPointerUp came between
    // them.
    EXPECT_EQ(presses, 2);
}

TEST_F(Hud, TheTargetBarListensToItsEnemyAloneAndOnlyWhileItIsTheTarget) {
    UIManager& hud = Enter();
    EnemyAI& rat = Template<EnemyAI>("Enemies/GaolRat").Instantiate();
    EnemyAI& wretch = Template<EnemyAI>("Enemies/Wretch").Instantiate();
    UIEnemyInfoBar& bar = *hud.EnemyInfoBar;

    bar.ShowEnemy(&rat);
    // Showing the same enemy twice must not leave a second listener behind, or one would survive
    // the change to the wretch.
    bar.ShowEnemy(&rat);
    EXPECT_TRUE(rat.onGetHit.HasListener(&bar));
    bar.ShowEnemy(&wretch);
    EXPECT_FALSE(rat.onGetHit.HasListener(&bar));
    EXPECT_FALSE(rat.onSkillEffectChanged.HasListener(&bar));
    EXPECT_TRUE(wretch.onGetHit.HasListener(&bar));
    bar.ShowEnemy(nullptr);
    EXPECT_FALSE(bar.GetNode().IsActive());
    EXPECT_FALSE(wretch.onGetHit.HasListener(&bar));
}

TEST_F(Hud, TheFullMapLooksOverTheWholeLevelAndGivesTheMinimapItsZoomBack) {
    UIManager& hud = Enter();
    Camera& camera = *Scene::FindWithTag<Camera>("MiniMapCamera");
    hud.MiniMapZoomInButton->OnPointerDown({});
    RunFor(0.75);
    hud.MiniMapZoomInButton->OnPointerUp({});
    ASSERT_NEAR(camera.Size, 30, 0.5f);
    // Kept exactly, because the held button only brings the size near 30 and the map must hand
    // back this very value.
    const float zoom = camera.Size;

    ASSERT_TRUE(hud.Invoke("MiniMapClicked"));
    Step(2);
    const Vec3 container = Scene::FindWithTag("MiniMapContainer")->Position();
    EXPECT_EQ(camera.Size, 100);
    // Cells lie 16 units apart on the minimap with rows running towards negative z, so this is the
    // place of cell (4, 4).
    EXPECT_NEAR(camera.GetNode().Position().x - container.x, 64, 1e-3f);
    EXPECT_NEAR(camera.GetNode().Position().z - container.z, -64, 1e-3f);
    EXPECT_FALSE(camera.GetNode().Require<MiniMapCamera>().FollowPlayer);

    Scene::FindAll<UIMapPopup>().front()->CancelClicked();
    Step(30);
    EXPECT_EQ(camera.Size, zoom);
    EXPECT_TRUE(camera.GetNode().Require<MiniMapCamera>().FollowPlayer);
    EXPECT_TRUE(camera.IsEnabled());
}

TEST_F(Hud, TheRunnersClockStandsStillUnderAWindowWhileTheRunTimeGoesOn) {
    // Puts the local clock under the test's control, starting at 0, until the nullopt at the end
    // gives it back.
    LocalClock::Simulate(0);
    auto quest = std::make_shared<CharacterQuestDTO>();
    quest->QuestID = GameGlobals::QuestDictionary::Runner;
    quest->Quest = *std::ranges::find(GameGlobalData::Quests, quest->QuestID, [](const auto& row) { return row->ID; });
    quest->Required = 90;
    quest->Area = quest->Level = 1;
    quest->InProgress = true;
    Hero.CurrentQuestData = quest;
    Enter();
    const Label& timer = *Scene::FindAll<UIQuestTimer>().front()->TimerText;
    EXPECT_EQ(timer.Text, "01m : 30s");
    ASSERT_TRUE(AdventureProgressManager::IsRunnerQuestInProgress);

    Time::SetScale(0);
    // With the scale at 0 the label holds still, yet these 20 seconds are counted as soon as time
    // runs again: 20 + 1.5 gives 21 whole seconds, and 90 - 21 = 69 shows as 01m : 09s.
    RunFor(20);
    EXPECT_EQ(timer.Text, "01m : 30s");
    Time::SetScale(1);
    RunFor(1.5);
    EXPECT_EQ(timer.Text, "01m : 09s");
    EXPECT_EQ(AdventureProgressManager::RunnerQuestCurrentRunTime, 21);
    LocalClock::Simulate(std::nullopt);
}

} // namespace
