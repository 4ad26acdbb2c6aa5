#include "engine/ui/Label.h"
#include "ui/items/ItemsTest.h"
#include "ui/kit/UIGlobalContext.h"
#include "ui/kit/UITouchKey.h"
#include "ui/shell/hud/UIManager.h"

using namespace GameGlobals;

namespace {

/// The hero stands in a bare scene with the HUD, facing one of the town's service objects.
class HudWindowsTest : public ItemsTest {
protected:
    HudWindowsTest() {
        Spawn("children: {Music: {extends: Services/MusicPlayer}}");
        Spawn("extends: Player");
        Spawn("{tag: MiniMapCamera, components: {Camera: }}");
        Spawn(R"({layer: Interactable, position: [0, 1.6, 1.2],
                  components: {BoxCollider: {Size: 0.6}, Interactable: {InteractableType: Alchemy}}})");
        _hud = Spawn("extends: ui/hud/Hud").GetComponent<UIManager>();
        Step(3);
    }

    Ref<UIManager> _hud;
};

TEST_F(HudWindowsTest, ThePotionCountsFollowWhatTheAlchemistBrewed) {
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

} // namespace
