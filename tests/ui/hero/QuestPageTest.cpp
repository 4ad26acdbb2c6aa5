/*
 * Plays the quest page of the hero window and checks its texts, its payments and what reaches the
 * save file. A test first calls SetQuest, which puts a quest and its reward in place, and then
 * OpenQuest, so the page opens on that quest. Claim presses the real key and lets frames pass,
 * while the tests of failure call StartClaimButtonClicked directly, so that its exception reaches
 * them. Results are read from the page, from Hero and GameGlobalData and, through Sql, from the
 * files.
 */
#include "data/GameDataManager.h"
#include "engine/ui/Image.h"
#include "state/AdventureProgressManager.h"
#include "support/SoundLog.h"
#include "support/WriteCuts.h"
#include "ui/hero/HeroWindowFixture.h"
#include "ui/hero/UICharacterQuest.h"
#include "ui/kit/UIAdsManager.h"

namespace {

using GameGlobals::QuestDictionary;
using GameGlobals::ResourceDictionary;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class QuestPageTest : public HeroWindowTest {
protected:
    // Fills in the owner and the quest's record, so a test names only what matters to it. The
    // quest is saved too, so that memory and file agree before a claim. The reward is shared state
    // and has to be made anew, or a claim would pay for the quest that was there before.
    CharacterQuestDTO& SetQuest(CharacterQuestDTO quest) {
        quest.CharacterID = Hero.BaseData->ID;
        quest.Quest = RequireRecord(GameGlobalData::Quests, &QuestDTO::ID, quest.QuestID);
        *Hero.CurrentQuestData = quest;
        GameDataManager::Instance->SaveCharacterQuest(*Hero.CurrentQuestData);
        GameGlobalData::GenerateQuestReward(*Hero.CurrentQuestData);
        return *Hero.CurrentQuestData;
    }

    void OpenQuest() {
        OpenWindow();
        Tap("Frame/Tabs/Quest");
    }

    UICharacterQuest& Page() { return Find<UICharacterQuest>(); }
    std::string Details() { return Page().QuestDetailsText->PlainText(); }
    std::string Progress() { return Page().QuestProgressText->PlainText(); }
    void Claim() { Tap("Frame/Pages/CharacterQuest/State/StartClaim"); }
};

TEST_F(QuestPageTest, ARunnerCountsItsLimitInWholeMinutesAndShowsTheLastRun) {
    // 150 seconds are two and a half minutes, shown as 2.
    SetQuest({.QuestID = QuestDictionary::Runner, .Required = 150, .Area = 2, .Level = 3, .InProgress = true});
    OpenQuest();
    EXPECT_THAT(Details(), HasSubstr("in less than 2 minutes"));
    EXPECT_THAT(Progress(), HasSubstr(fmt::format("Location: {} Level 3\n", AdventureProgressManager::GetAreaName(2))));
    EXPECT_THAT(Progress(), HasSubstr("Last run: n/a\n"));

    // Changed without the page knowing, hence the Refresh. 95.4 seconds show as 1 minute 35, and
    // being under the limit of 150 they finish the quest, so the button glows.
    Hero.CurrentQuestData->Progress = 95.4f;
    Page().Refresh();
    EXPECT_THAT(Progress(), HasSubstr("Last run: 01m : 35s\n"));
    EXPECT_TRUE(Page().StartClaimButtonGlow->IsActive());
}

TEST_F(QuestPageTest, AHuntNamesEveryLevelWhereItsQuarryLives) {
    // Three records, out of order and with level 5 twice, come out as the sorted list 2, 5.
    for (const int level : {5, 2, 5})
        GameGlobalData::Enemies.push_back(
            std::make_shared<EnemyDTO>(EnemyDTO{.Name = "Gloom", .Area = 3, .Level = level}));
    SetQuest({.QuestID = QuestDictionary::TheHunt,
              .Required = 12,
              .Area = 3,
              .Level = 2,
              .InProgress = true,
              .EnemyName = "Gloom"});
    OpenQuest();
    EXPECT_THAT(Progress(), HasSubstr(fmt::format("Location: {} Level 2, 5\nCreature: Gloom\nProgress: 0 / 12\n",
                                                  AdventureProgressManager::GetAreaName(3))));
    EXPECT_THAT(Details(), HasSubstr("Gloom, 12 heads"));
}

TEST_F(QuestPageTest, ASearchShowsOnlyItsKindProgressAndExperience) {
    SetQuest({.QuestID = QuestDictionary::SearchForSupplies, .Required = 15, .InProgress = true});
    OpenQuest();
    // Compares the whole text, so a location or creature line would fail it.
    EXPECT_EQ(Progress(), fmt::format("Type: Gathering\nProgress: 0 / 15\n\nExperience: +{}",
                                      GameGlobalData::GetCurrentQuestExpReward()));
    EXPECT_FALSE(Page().StartClaimButtonGlow->IsActive());
    EXPECT_EQ(Page().StartClaimButtonImage->Tint, GameGlobals::COLOR_INACTIVE);
}

TEST_F(QuestPageTest, ClaimingPaysOnceAndBringsAQuestOfAnotherKind) {
    SetQuest({.QuestID = QuestDictionary::SearchForSupplies, .Progress = 15, .Required = 15, .InProgress = true});
    const ResourceAmounts reward = GameGlobalData::CurrentQuestReward;
    // Read as numbers now, because the claim brings a new quest with a reward of its own.
    const int gold = reward.at(0)->Amount;
    const int gems = reward.at(1)->Amount;
    const int experience = GameGlobalData::GetCurrentQuestExpReward();
    OpenQuest();
    EXPECT_TRUE(Find<UICharacterWindow>().QuestCompletedImage->IsActive());
    // Created after the window is open, so only the sounds of the two presses are noted, and the
    // second press adds none.
    SoundLog sounds;
    Claim();
    Claim(); // The next quest is running, not finished: nothing more.

    EXPECT_EQ(GameGlobalData::GetResourceAmount(ResourceDictionary::Gold), gold);
    EXPECT_EQ(GameGlobalData::GetResourceAmount(ResourceDictionary::Gem), gems);
    EXPECT_EQ(Sql("Select Amount From AccountResource Where ResourceID In (1, 2) Order By ResourceID"),
              fmt::format("{};{}", gold, gems));
    EXPECT_EQ(Hero.BaseData->Experience, experience);
    EXPECT_EQ(Sql("Select Experience From Character"), std::to_string(experience));
    EXPECT_NE(Hero.CurrentQuestData->QuestID, QuestDictionary::SearchForSupplies);
    // The new quest is saved as already running, without a press to start it.
    EXPECT_EQ(Sql("Select QuestID, InProgress From CharacterQuest"),
              fmt::format("{}|1", static_cast<int>(Hero.CurrentQuestData->QuestID)));
    EXPECT_FALSE(Find<UICharacterWindow>().QuestCompletedImage->IsActive());
    EXPECT_THAT(sounds.Take(), ElementsAre("ui/BuySell"));
}

// Only the HUD puts a new level's skill into a slot; away from play the slots stay as they were.
TEST_F(QuestPageTest, ALevelClaimedAwayFromPlayEquipsNothing) {
    SetQuest({.QuestID = QuestDictionary::SearchForSupplies, .Progress = 15, .Required = 15, .InProgress = true});
    // One point short of the next level, so the reward is sure to reach level 2.
    Hero.BaseData->Experience = Hero.NextLevelExp() - 1;
    OpenQuest();
    Claim();
    EXPECT_EQ(Hero.BaseData->Level, 2);
    EXPECT_EQ(Sql("Select count(*) From CharacterSkill Where SkillSlotNumber > 0"), "0");
    EXPECT_TRUE(Find<UICharacterWindow>().LevelUpImage->IsActive());
}

TEST_F(QuestPageTest, AQuestDoneBeforeItStartedIsClaimedByTheSamePress) {
    // Enough progress but not started: the button still offers the start, yet one press both
    // starts the quest and pays for it.
    SetQuest({.QuestID = QuestDictionary::SearchForSupplies, .Progress = 20, .Required = 15, .InProgress = false});
    OpenQuest();
    EXPECT_EQ(Page().StartClaimButtonText->PlainText(), "Start Quest");
    EXPECT_EQ(Page().QuestStatusText->PlainText(), "Quest not started");
    Claim();
    EXPECT_NE(Hero.CurrentQuestData->QuestID, QuestDictionary::SearchForSupplies);
    EXPECT_GT(GameGlobalData::GetResourceAmount(ResourceDictionary::Gold), 0);
}

// The reward, the experience and the next quest are saved together, or none of them is, in memory as in the files.
TEST_F(QuestPageTest, AFailedClaimPaysNothingAndCanBeTriedAgain) {
    SetQuest({.QuestID = QuestDictionary::SearchForSupplies, .Progress = 15, .Required = 15, .InProgress = true});
    const int gold = GameGlobalData::CurrentQuestReward.at(0)->Amount;
    OpenQuest();
    // Makes SQLite refuse the row of the next quest, so the claim can't be completed and must
    // leave nothing paid.
    Sql("Create Trigger Full Before Insert On CharacterQuest Begin Select Raise(Abort, 'disk full'); End");

    EXPECT_ANY_THROW(Page().StartClaimButtonClicked());
    EXPECT_EQ(GameGlobalData::GetResourceAmount(ResourceDictionary::Gold), 0);
    EXPECT_EQ(Sql("Select count(*) From AccountResource Where ResourceID = 1 And Amount > 0"), "0");
    EXPECT_EQ(Hero.BaseData->Experience, 0);
    EXPECT_EQ(Sql("Select Experience From Character"), "0");
    EXPECT_EQ(Hero.CurrentQuestData->QuestID, QuestDictionary::SearchForSupplies);
    // The offered reward is still the old one, so the second try below pays the same gold.
    EXPECT_EQ(GameGlobalData::CurrentQuestReward.at(0)->Amount, gold);

    Sql("Drop Trigger Full");
    Claim();
    EXPECT_EQ(GameGlobalData::GetResourceAmount(ResourceDictionary::Gold), gold);
    EXPECT_EQ(Sql("Select Amount From AccountResource Where ResourceID = 1"), std::to_string(gold));
}

TEST_F(QuestPageTest, AClaimCutOffAtAnyWriteLeavesTheSavesAsBefore) {
    SetQuest({.QuestID = QuestDictionary::SearchForSupplies, .Progress = 15, .Required = 15, .InProgress = true});
    OpenQuest();
    // The window is open beforehand, so only the claim's own writes are counted. At least three
    // are expected, in line with the reward, the experience and the next quest.
    EXPECT_GE(CutAtEachWrite([&] { Page().StartClaimButtonClicked(); }), 3);
}

TEST_F(QuestPageTest, OnlyAWatchedAdvertReplacesTheQuest) {
    SetQuest({.QuestID = QuestDictionary::SearchForSupplies, .Progress = 3, .Required = 15, .InProgress = true});
    OpenQuest();
    Tap("Frame/Pages/CharacterQuest/State/NewQuest");
    EXPECT_THAT(TextAt("Frame/Question"), HasSubstr("Current quest progress will be lost!"));
    // Tap looks below the topmost window, which is now the question.
    Tap("Frame/No");
    EXPECT_EQ(Hero.CurrentQuestData->QuestID, QuestDictionary::SearchForSupplies);

    // Raises the event of a watched advert directly, so no advert has to be shown.
    UIAdsManager::Instance->onAdsSuccessfulQuestRefresh.Raise();
    Step(2);
    EXPECT_NE(Hero.CurrentQuestData->QuestID, QuestDictionary::SearchForSupplies);
    EXPECT_THAT(Details(), Not(HasSubstr("#")));
}

} // namespace
