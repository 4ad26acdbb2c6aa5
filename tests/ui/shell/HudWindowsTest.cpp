/*
 * Presses the HUD's interact control in front of one service object and checks which window opens
 * and what the HUD shows afterwards. The constructor places the player, the object and the HUD,
 * and its three frames give the HUD time to notice the object. Windows are reached through the
 * last entry of ActiveCanvas, and closing them must bring back the fight controls.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "props/Interactable.h"
#include "ui/items/ItemsTest.h"
#include "ui/items/alchemy/UIAlchemyWindow.h"
#include "ui/items/craft/UICraftWindow.h"
#include "ui/items/shop/UIShopWindow.h"
#include "ui/items/stash/UIStashWindow.h"
#include "ui/kit/UIGlobalContext.h"
#include "ui/kit/UITouchKey.h"
#include "ui/shell/hud/UIManager.h"
#include "world/SceneFade.h"

using namespace GameGlobals;

namespace {

/// The hero stands in a bare scene with the HUD, facing one of the town's service objects.
class HudWindowsTest : public ItemsTest {
protected:
    HudWindowsTest() {
        Spawn("children: {Music: {extends: Services/MusicPlayer}}");
        Spawn("extends: Player");
        Spawn("{tag: MiniMapCamera, components: {Camera: }}");
        _bench = Spawn(R"({layer: Interactable, position: [0, 1.6, 1.2],
                  components: {BoxCollider: {Size: 0.6}, Interactable: {InteractableType: Alchemy}}})")
                     .GetComponent<Interactable>();
        _hud = Spawn("extends: ui/hud/Hud").GetComponent<UIManager>();
        Step(3);
    }

    Ref<Interactable> _bench;
    Ref<UIManager> _hud;
};

TEST_F(HudWindowsTest, ThePotionCountsFollowWhatTheAlchemistBrewed) {
    // Gold and one stone are given so that the brew can be paid; it raises the potion count from
    // 10 to 15.
    Give(ResourceDictionary::Gold, 250);
    Give(ResourceDictionary::AlchemyStone, 1);
    ASSERT_EQ(_hud->HealthPotionText->Text, "10");
    Tap(_hud->EnvironmentInteractionButton->GetNode(), ".");
    ASSERT_EQ(UIGlobalContext::ActivePopups(), 1);
    Node& window = UIGlobalContext::ActiveCanvas.back()->GetNode();
    Tap(window, "**/Brews/Grid/Cells/Resource1");
    Tap(window, "**/Bench/Brew");
    Tap(window, "**/Close");
    Step();
    EXPECT_EQ(UIGlobalContext::ActivePopups(), 0);
    EXPECT_EQ(_hud->HealthPotionText->Text, "15");
}

TEST_F(HudWindowsTest, EachServiceOpensItsWindowOverThePausedScene) {
    // Each check returns a component pointer that turns into a bool, so it is true when the window
    // carries that component.
    const std::pair<InteractableTypes, std::function<bool(const Node&)>> services[] = {
        {InteractableTypes::Shop, [](const Node& window) { return window.GetComponent<UIShopWindow>(); }},
        {InteractableTypes::Craft, [](const Node& window) { return window.GetComponent<UICraftWindow>(); }},
        {InteractableTypes::Stash, [](const Node& window) { return window.GetComponent<UIStashWindow>(); }},
        {InteractableTypes::Alchemy, [](const Node& window) { return window.GetComponent<UIAlchemyWindow>(); }},
    };
    for (const auto& [type, isItsWindow] : services) {
        // The same object changes its type between rounds, so what opens must depend on the type
        // at the moment of the tap.
        _bench->InteractableType = type;
        Tap(_hud->EnvironmentInteractionButton->GetNode(), ".");
        Step();
        ASSERT_EQ(UIGlobalContext::ActivePopups(), 1);
        Node& window = UIGlobalContext::ActiveCanvas.back()->GetNode();
        EXPECT_TRUE(isItsWindow(window));
        EXPECT_FALSE(_hud->FightModeCanvas->GetNode().IsShown());
        Tap(window, "Frame/Close");
        Step();
        EXPECT_TRUE(_hud->FightModeCanvas->GetNode().IsShown());
    }
}

// The fade pauses under a window as the scene does, so a window opened as a room fades would stay behind the black.
TEST_F(HudWindowsTest, NoWindowOpensWhileTheScreenFadesBetweenRooms) {
    SceneFade& fade = Spawn(R"({components: {Canvas: {enabled: false}, SceneFade: {FadeImage: ./Black}},
                              children: {Black: {extends: ui/Image}}})")
                          .Require<SceneFade>();
    // Holds F for one frame and lets go in the next, so that a second call counts as a new press.
    const auto pressInteract = [&] {
        Fingers::Hold("F");
        Step();
        Fingers::Hold("F", false);
        Step();
    };
    // Spawned disabled, so the canvas has to be switched on here before the fade starts.
    fade.FadeCanvas->SetEnabled(true);
    fade.FadeOut(0.3f);
    pressInteract();
    EXPECT_EQ(UIGlobalContext::ActivePopups(), 0);

    fade.FadeCanvas->SetEnabled(false);
    // The same press now opens the window, which shows that the fade had held back the first one
    // and not the key or the bench.
    pressInteract();
    EXPECT_EQ(UIGlobalContext::ActivePopups(), 1);
}

} // namespace
