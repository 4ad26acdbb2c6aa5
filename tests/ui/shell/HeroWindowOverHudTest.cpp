/*
 * Opens the hero window from the HUD and checks that window and HUD agree about the hero's health
 * and skills. The constructor spawns music, player, camera and HUD, lets them settle for three
 * frames and taps the character button, so each test starts with the window open. The tests then
 * move between tabs with taps.
 */
#include "state/AdventureProgressManager.h"
#include "ui/hero/UICharacterSkill.h"
#include "ui/hero/UISkillDetails.h"
#include "ui/items/ItemsTest.h"
#include "ui/kit/UIGlobalContext.h"
#include "ui/shell/hud/UIManager.h"
#include "ui/shell/hud/UISkillBar.h"
#include "ui/shell/hud/UISkillButton.h"

using namespace GameGlobals;

namespace {

/// The hero in a bare dungeon scene with the HUD, one point of experience short of level 2, with its quest done.
class HeroWindowOverHudTest : public ItemsTest {
protected:
    static constexpr int HEAVY_STRIKE = 10;

    HeroWindowOverHudTest() {
        AdventureProgressManager::IsInDungeon = true;
        // One point short, so that the experience of the claimed quest is enough to bring level 2.
        Hero.BaseData->Experience = Hero.NextLevelExp() - 1;
        Hero.CurrentQuestData->Progress = Hero.CurrentQuestData->Required;
        Hero.CurrentQuestData->InProgress = true;
        Spawn("children: {Music: {extends: Services/MusicPlayer}}");
        Spawn("extends: Player");
        Spawn("{tag: MiniMapCamera, components: {Camera: }}");
        _hud = Spawn("extends: ui/hud/Hud").GetComponent<UIManager>();
        Step(3);
        Tap(_hud->ScreenCharacterButton->GetNode(), ".");
        Step();
    }

    // The topmost window; at least one must be open, since back() on an empty list is undefined.
    Node& Window() const { return UIGlobalContext::ActiveCanvas.back()->GetNode(); }

    Ref<UIManager> _hud;
};

TEST_F(HeroWindowOverHudTest, InPlayTheSheetKeepsTheWoundsItFinds) {
    Hero.SetCurrentHealth(10);
    Tap(Window(), "Frame/Tabs/Quest");
    Tap(Window(), "Frame/Tabs/Sheet");
    EXPECT_EQ(Hero.CurrentHealth(), 10);
    EXPECT_THAT(Window().Find("**/Health/Text")->Require<Label>().PlainText(),
                testing::HasSubstr(fmt::format("10 / {}", Hero.MaxHealth())));
}

// The level that the quest brings puts its skill on the bar behind the skills page, which must show it.
TEST_F(HeroWindowOverHudTest, ASkillThatAClaimedLevelBringsShowsOnTheSkillsPage) {
    Tap(Window(), "Frame/Tabs/Skills");
    Tap(Window(), "**/Tier1/Cells/Cell1");
    // Found once and kept by reference, so the later checks read the same page after the tabs have
    // changed twice.
    const auto& page = *Scene::FindAll<UISkillDetails>(Search::All).front();
    ASSERT_EQ(page.EquipButtonText->PlainText(), "Equip");

    Tap(Window(), "Frame/Tabs/Quest");
    Tap(Window(), "**/State/StartClaim");
    ASSERT_EQ(Hero.BaseData->Level, 2);
    ASSERT_EQ(Hero.EquippedSkills[0]->SkillID, HEAVY_STRIKE);

    Tap(Window(), "Frame/Tabs/Skills");
    EXPECT_EQ(page.ActiveSkillSlots[0]->Skill, Hero.EquippedSkills[0]);
    EXPECT_EQ(page.EquipButtonText->PlainText(), "Remove");
    EXPECT_EQ(page.Tier1Skills[0]->SkillImage->Tint, COLOR_ACTIVE);

    Tap(Window(), "Frame/Close");
    Step();
    EXPECT_EQ(UIGlobalContext::ActivePopups(), 0);
    // The bar behind the window must hold the very skill that the hero has equipped, once the
    // window is closed.
    EXPECT_EQ(_hud->SkillBar->SkillButtons[0]->Skill, Hero.EquippedSkills[0]);
}

} // namespace
