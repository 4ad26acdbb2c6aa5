/*
 * Walks the picker of areas and levels by tapping its keys, from the area window on to the level
 * window and back to the town. Progress is set to level 2 of area 3, so the taps on area 4 and
 * level 3 must do nothing, while area 3 opens the second window. Closing both must undo the chosen
 * area and the pause.
 */
#include "engine/core/Time.h"
#include "playtest/Onlooker.h"
#include "state/AdventureProgressManager.h"
#include "support/Fingers.h"
#include "support/GameTest.h"
#include "ui/kit/UIGlobalContext.h"
#include "ui/shell/front/UIDungeonPickerPopup.h"
#include "ui/shell/front/UILevelPickerPopup.h"

namespace {

using testing::IsEmpty;

/// The window that the town opens at its way down, over a paused game.
class DungeonPicker : public GameTest {
protected:
    // The town canvas is a member initializer and so exists before this body runs; progress is set
    // before the window opens over it.
    DungeonPicker() {
        Spawn("{extends: Services}");
        UIGlobalContext::ShowPopupBackground = true;
        Hero.BaseData->UnlockedArea = 3;
        Hero.BaseData->UnlockedLevel = 2;
        _picker = UIWindow::Open(Template<UIDungeonPickerPopup>("ui/front/DungeonPickerPopup"), _town.Get());
        _picker->onCloseClicked.AddListener(&_picker->GetNode(), [this] { ++_closings; });
        Step(2);
    }

    void Tap(const Node& root, std::string_view path) {
        Fingers::Tap(*root.Find(path));
        Step(2);
    }

    Ref<Canvas> _town = Spawn("{components: {Canvas: }}").GetComponent<Canvas>();
    Ref<UIDungeonPickerPopup> _picker;
    int _closings = 0;
};

TEST_F(DungeonPicker, OpensOnlyTheLevelsReachedAndCancellingForgetsTheChoice) {
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(_town->GetNode().IsShown());
    EXPECT_THAT(playtest::Onlooker::Faults(), IsEmpty());

    Tap(_picker->GetNode(), "Frame/Adventure/Area4");
    EXPECT_EQ(UIGlobalContext::ActivePopups(), 1) << "the Caves are not reached yet";
    Tap(_picker->GetNode(), "Frame/Adventure/Area3");
    ASSERT_EQ(UIGlobalContext::ActivePopups(), 2);
    EXPECT_EQ(AdventureProgressManager::CurrentArea, 3);
    const Node& levels = UIGlobalContext::ActiveCanvas.back()->GetNode();
    EXPECT_THAT(playtest::Onlooker::Faults(), IsEmpty());
    Tap(levels, "Frame/Levels/Level3");
    EXPECT_TRUE(GameGlobals::SceneToLoad.empty()) << "level 3 of the Library is not reached yet";

    Tap(levels, "Frame/Close");
    // The choice of 3 is dropped when the level window closes, not when the picker does.
    EXPECT_EQ(AdventureProgressManager::CurrentArea, 1);
    Tap(_picker->GetNode(), "Frame/Close");
    EXPECT_EQ(_closings, 1);
    EXPECT_FALSE(AdventureProgressManager::IsInDungeon);
    EXPECT_EQ(UIGlobalContext::ActivePopups(), 0);
    EXPECT_TRUE(_town->GetNode().IsShown());
    EXPECT_EQ(Time::Scale(), 1);
}

} // namespace
