/*
 * Keeps the quest panel in step with the current character's quest. The first frame adds both
 * listeners and then calls ManageQuestChange once itself, since the events tell only of later
 * changes. A change of quest redoes visibility, name and details, while a change of progress
 * redoes the details alone.
 */
#include "ui/shell/hud/UIQuestHUD.h"

#include "engine/core/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Label.h"
#include "state/GameGlobalData.h"

namespace {

std::string DetailsOf(const CharacterQuestDTO& quest, const std::string& highlight) {
    // The record's amounts are rounded to whole numbers for show: a progress of 2 with 5 required
    // reads "2/5".
    const int progress = RoundToInt(quest.Progress);
    const int required = RoundToInt(quest.Required);
    switch (quest.QuestID) {
    case GameGlobals::QuestDictionary::TheHunt:
        return fmt::format("Creature: <color=#{0}>{1}</color>\n", highlight, quest.EnemyName) +
               fmt::format("Eliminated: <color=#{0}>{1}/{2}</color>", highlight, progress, required);
    case GameGlobals::QuestDictionary::SearchForSupplies:
        return fmt::format("Containers: <color=#{0}>{1}/{2}</color>", highlight, progress, required);
    default: return "";
    }
}

} // namespace

void UIQuestHUD::Describe(Fields& fields) {
    fields("TextColorHighlight", TextColorHighlight);
    fields("QuestNameText", QuestNameText);
    fields("DetailsText", DetailsText);
}

void UIQuestHUD::OnFirstFrame() {
    GameGlobalData::CurrentCharacter.onQuestProgressChange.AddListener(this, &UIQuestHUD::RefreshDetails);
    GameGlobalData::CurrentCharacter.onQuestChange.AddListener(this, &UIQuestHUD::ManageQuestChange);
    ManageQuestChange();
}

void UIQuestHUD::ManageQuestChange() {
    const CurrentCharacterData& hero = GameGlobalData::CurrentCharacter;
    GetNode().SetActive(hero.IsTheHuntQuestActive() || hero.IsSearchForSuppliesQuestActive());
    // Without quest data the labels keep their old text. RefreshDetails makes its own check,
    // because the progress event also reaches it directly.
    if (!hero.CurrentQuestData)
        return;
    QuestNameText->Text = hero.CurrentQuestData->Quest->Name;
    RefreshDetails();
}

void UIQuestHUD::RefreshDetails() {
    if (const auto& quest = GameGlobalData::CurrentCharacter.CurrentQuestData)
        DetailsText->Text = DetailsOf(*quest, HexColor(TextColorHighlight));
}
