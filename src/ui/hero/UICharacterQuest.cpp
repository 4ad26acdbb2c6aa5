/*
 * Shows the hero's current quest and takes it from start to claimed reward. Refresh reads the
 * quest and sets two flags, whether it can be started and whether it can be claimed, and the
 * single button acts on those flags. Claiming pays the reward, gives the experience and makes the
 * next quest inside one transaction. A quest won by watching an advert takes a separate path: a
 * flag is picked up in OnFrame, which calls the same GenerateNewQuest.
 */
#include "ui/hero/UICharacterQuest.h"

#include "data/AccountResourceManager.h"
#include "data/GameDataManager.h"
#include "engine/core/LocalClock.h"
#include "engine/core/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/AssetManager.h"
#include "services/UISFXPlayer.h"
#include "state/AdventureProgressManager.h"
#include "state/GameGlobalData.h"
#include "ui/hero/HeroTexts.h"
#include "ui/items/resources/UIResourceGridBase.h"
#include "ui/kit/UIAdsManager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

using GameGlobals::QuestDictionary;
using HeroTexts::Colored;

namespace {

constexpr int SECONDS_PER_MINUTE = 60;

CurrentCharacterData& Hero() {
    return GameGlobalData::CurrentCharacter;
}

// Looks the quest up anew on each call. A reference kept from before GenerateNewQuest would still
// mean the old quest.
const CharacterQuestDTO& Quest() {
    return *Hero().CurrentQuestData;
}

bool IsRunner(const CharacterQuestDTO& quest) {
    return quest.QuestID == QuestDictionary::Runner;
}

// Area 0 stands for a quest that has no place, and gives an empty name.
std::string AreaName(int area) {
    return area > 0 ? AdventureProgressManager::GetAreaName(area) : std::string();
}

// Rounds to whole seconds before splitting: 95.4 seconds read 01m : 35s.
std::string RunTime(float seconds) {
    const TimeSpan run = TimeSpan::FromSeconds(RoundToInt(seconds));
    return fmt::format("{:02}m : {:02}s", run.Minutes(), run.Seconds());
}

} // namespace

void UICharacterQuest::Describe(Fields& fields) {
    fields("TextColorDefault", TextColorDefault);
    fields("TextColorHighlight", TextColorHighlight);
    fields("QuestImage", QuestImage);
    fields("QuestTitleText", QuestTitleText);
    fields("QuestDetailsText", QuestDetailsText);
    fields("QuestStatusText", QuestStatusText);
    fields("QuestProgressText", QuestProgressText);
    fields("StartClaimButtonImage", StartClaimButtonImage);
    fields("StartClaimButtonText", StartClaimButtonText);
    fields("StartClaimButtonGlow", StartClaimButtonGlow);
    fields("QuestRewardGrid", QuestRewardGrid);
    fields("ParentCanvas", ParentCanvas);
    fields.Handler("StartClaimButtonClicked", &UICharacterQuest::StartClaimButtonClicked);
    fields.Handler("NewQuestClicked", &UICharacterQuest::NewQuestClicked);
}

void UICharacterQuest::OnFirstFrame() {
    // The grid needs its canvas before the first Refresh, which refreshes the grid as well.
    QuestRewardGrid->ParentCanvas = ParentCanvas;
    UIAdsManager::Instance->onAdsSuccessfulQuestRefresh.AddListener(this, &UICharacterQuest::ForceRefreshInitialize);
    Refresh();
}

// The advert's word comes from outside the frame loop's order; the quest is made here.
void UICharacterQuest::OnFrame() {
    // The flag is cleared before the quest is made, so one signal gives one new quest and a
    // failure is not repeated every frame.
    if (std::exchange(_forceRefresh, false))
        GenerateNewQuest();
}

void UICharacterQuest::Refresh() {
    const CharacterQuestDTO& quest = Quest();
    const bool isRunning = quest.InProgress;
    QuestImage->Sprite = AssetManager::Instance->QuestSprites.Find(quest.Quest->QuestSprite);
    QuestTitleText->Text = quest.Quest->Name;
    QuestDetailsText->Text = BuildQuestDetails();

    // A quest not yet started can be started, a running one that is complete can be claimed, and a
    // running one that is incomplete leaves both flags false and the button greyed out.
    _canStart = !isRunning;
    _canClaim = isRunning && quest.IsCompleted();
    const bool isActive = _canStart || _canClaim;
    StartClaimButtonText->Text = isRunning ? "Claim Reward" : "Start Quest";
    StartClaimButtonImage->Tint = isActive ? GameGlobals::COLOR_ACTIVE : GameGlobals::COLOR_INACTIVE;
    StartClaimButtonText->TextColor = StartClaimButtonImage->Tint;
    StartClaimButtonGlow->SetActive(_canClaim);

    QuestStatusText->Text = isRunning ? "Quest in progress..." : "Quest not started";
    QuestProgressText->TextColor = isRunning ? TextColorDefault : GameGlobals::COLOR_INACTIVE_TEXT_ONLY;
    QuestProgressText->Text = BuildQuestProgress(isRunning);
    QuestRewardGrid->Refresh();
}

std::string UICharacterQuest::BuildQuestDetails() const {
    const CharacterQuestDTO& quest = Quest();
    const int required = static_cast<int>(quest.Required);
    const auto highlighted = [this](const std::string& text) -> std::string {
        return Colored(TextColorHighlight, text);
    };
    std::string text = quest.Quest->Description;
    // A run is stored in seconds and told in minutes: 180 becomes 3. The run times that quests are
    // made with are whole minutes, so the integer division loses nothing.
    text = ReplaceAll(text, "#REQ#",
                      highlighted(std::to_string(IsRunner(quest) ? required / SECONDS_PER_MINUTE : required)));
    text = ReplaceAll(text, "#ENM#", highlighted(quest.EnemyName));
    text = ReplaceAll(text, "#ITM#", highlighted(quest.ItemName));
    text = ReplaceAll(text, "#AREA#", highlighted(AreaName(quest.Area)));
    return ReplaceAll(text, "#LVL#", highlighted(std::to_string(quest.Level)));
}

// Lists only what the quest has: no area, creature or item means no line for it. When the quest is
// not running, every value takes the inactive colour.
std::string UICharacterQuest::BuildQuestProgress(bool isInProgress) const {
    const CharacterQuestDTO& quest = Quest();
    const Color color = isInProgress ? TextColorHighlight : GameGlobals::COLOR_INACTIVE_TEXT_ONLY;
    const auto line = [&color](std::string_view caption, const std::string& value) {
        return fmt::format("{0}: {1}\n", caption, Colored(color, value));
    };
    std::string text = line("Type", quest.Quest->QuestTypeName);
    if (quest.Area > 0) {
        std::string level;
        // A run names its own level. A hunt names all the levels of the area where the creature
        // lives, not just the one it was drawn from.
        if (IsRunner(quest))
            level = "Level " + std::to_string(quest.Level);
        else if (quest.QuestID == QuestDictionary::TheHunt)
            level = "Level " + EnemyLevelLocation(quest.Area, quest.EnemyName);
        text += line("Location", fmt::format("{0} {1}", AreaName(quest.Area), level));
    }
    if (!quest.EnemyName.empty())
        text += line("Creature", quest.EnemyName);
    if (!quest.ItemName.empty())
        text += line("Item", quest.ItemName);
    // For a run, Progress holds a time in seconds rather than a count, and 0 means there is no run
    // to show yet.
    if (!IsRunner(quest))
        text += line("Progress",
                     fmt::format("{0} / {1}", static_cast<int>(quest.Progress), static_cast<int>(quest.Required)));
    else
        text += line("Last run", quest.Progress > 0 ? RunTime(quest.Progress) : "n/a");
    return text + "\n" +
           "Experience: " + Colored(color, "+" + HeroTexts::Grouped(GameGlobalData::GetCurrentQuestExpReward()));
}

// The same creature may appear several times in an area, so levels 3, 1 and 3 read "1, 3".
std::string UICharacterQuest::EnemyLevelLocation(int area, const std::string& enemyName) {
    std::vector<int> levels;
    for (const auto& enemy : GameGlobalData::Enemies)
        if (enemy->Area == area && enemy->Name == enemyName)
            levels.push_back(enemy->Level);
    // Sorting has to come first, because unique only drops repeats that stand next to each other.
    std::ranges::sort(levels);
    const auto repeats = std::ranges::unique(levels);
    levels.erase(repeats.begin(), repeats.end());
    return fmt::format("{}", fmt::join(levels, ", "));
}

// A quest that was already done when started is claimed by the same press.
void UICharacterQuest::StartClaimButtonClicked() {
    if (_canStart) {
        // The start is saved before Refresh, which then sets _canClaim for the check below.
        Hero().CurrentQuestData->InProgress = true;
        GameDataManager::Instance->UpdateCharacterQuest(Quest());
        Refresh();
    }
    if (!_canClaim)
        return;
    _canClaim = false; // A second press in the same frame finds nothing left to claim.
    try {
        Claim();
    } catch (...) {
        _canClaim = true; // Nothing was paid: the player may try again.
        throw;
    }
    Refresh();
    UISFXPlayer::Instance->PlayBuySell();
}

void UICharacterQuest::Claim() {
    CurrentCharacterData& hero = Hero();
    // Opened before the first change and committed after the last save, so an exception on the way
    // leaves without a commit.
    Transaction transaction = GameDataManager::Instance->BeginTransaction();

    // Taken before GainExp, since both the share and the next level's experience depend on the
    // hero's level, which the gain may raise.
    const int experience = GameGlobalData::GetCurrentQuestExpReward();
    for (const auto& reward : ResourceAmounts(GameGlobalData::CurrentQuestReward))
        AccountResourceManager::ModifyAccountResourceByAmount(reward->ResourceID, reward->Amount);
    // Comes before the new quest is drawn, so that a level gained here already counts towards the
    // quests open to the hero.
    hero.GainExp(experience);
    GameGlobalData::CurrentQuestReward.clear();
    GenerateNewQuest();

    transaction.Commit();
}

// The order matters: the hero must hold the new quest and the reward must be drawn before Refresh
// shows both. In a claim, the save falls inside the claim's transaction, as the commit comes after
// this call.
void UICharacterQuest::GenerateNewQuest() {
    CurrentCharacterData& hero = Hero();
    const auto quest = GameGlobalData::GenerateNewCharacterQuest(*hero.BaseData);
    hero.QuestChange(quest);
    GameGlobalData::GenerateQuestReward(*quest);
    GameDataManager::Instance->SaveCharacterQuest(*quest);
    Refresh();
    onQuestRefresh.Raise();
}

// Only asks the question; the current quest stays untouched here. The warning about lost progress
// is added when a quest is running.
void UICharacterQuest::NewQuestClicked() {
    std::string question = "Would you like to watch a short advertisement video? New quest will be available for "
                           "this character if you watch it.";
    if (Quest().InProgress)
        question += "\n\n<color=#FF0000>Current quest progress will be lost!</color>";
    UIAdsManager::Instance->ShowAdsClicked(UIAdsManager::ManagerModes::Quest, question);
}
