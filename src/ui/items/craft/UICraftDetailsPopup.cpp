/*
 * Shows what an item made from a template can roll and, on the craft key, pays the recipe and puts
 * a newly generated item in the hero's bag. OnFirstFrame checks once whether crafting is possible
 * and fills the card, so ItemTemplate and the cost have to be set before it runs. CraftClicked
 * relies on that one check and closes the window after a single item.
 */
#include "ui/items/craft/UICraftDetailsPopup.h"

#include "data/AccountResourceManager.h"
#include "data/GameDataManager.h"
#include "engine/core/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/AssetManager.h"
#include "services/UISFXPlayer.h"
#include "state/GameGlobalData.h"
#include "ui/items/details/UISetDetailsPopup.h"
#include "ui/items/skills/UISkillDetailsPopup.h"

void UICraftDetailsPopup::Describe(Fields& fields) {
    UIItemCard::Describe(fields);
    fields("CraftButtonImage", CraftButtonImage);
    fields("CraftButtonText", CraftButtonText);
    fields.Handler("CraftClicked", &UICraftDetailsPopup::CraftClicked);
    fields.Handler("CloseScreen", &UICraftDetailsPopup::CloseScreen);
}

void UICraftDetailsPopup::OnFirstFrame() {
    _canCraft = GameGlobalData::CanCraft();
    // The tints are touched only when crafting is impossible; otherwise the key keeps the colours
    // it was given in content.
    if (!_canCraft) {
        CraftButtonImage->Tint = GameGlobals::COLOR_INACTIVE;
        CraftButtonText->Tint = GameGlobals::COLOR_INACTIVE;
    }
    PopulateDetails();
    UIWindow::OnFirstFrame();
}

void UICraftDetailsPopup::PopulateDetails() {
    const ItemTemplateDTO& itemTemplate = *ItemTemplate;
    SkillOrSet.Show(itemTemplate);
    ItemImage->Sprite = AssetManager::Instance->ItemSprites.Find(itemTemplate.ItemSprite);
    // The last argument keeps the name line from being marked rare, whatever the template's own
    // flag says.
    ItemNameText->Text = ItemDetailsText::NameLine(itemTemplate, TextColorHighlight, false);
    ItemDetailsText->TextColor = TextColorDefault;
    // The requirement lines, if there are any, end with a blank line of their own, so the ranges
    // follow without a separator here.
    ItemDetailsText->Text = ItemDetailsText::RequirementLines(itemTemplate, TextColorHighlight) + RangeLines() +
                            ItemDetailsText::ShareLines(itemTemplate, TextColorHighlight);
}

// What a crafted item can roll, from its lowest to its highest.
std::string UICraftDetailsPopup::RangeLines() const {
    const ItemTemplateDTO& itemTemplate = *ItemTemplate;
    const CurrentCharacterData& hero = GameGlobalData::CurrentCharacter;
    const std::string highlight = HexColor(TextColorHighlight);
    std::string text;
    const int minDamage = hero.CalculateItemTemplateMinDamage(itemTemplate);
    if (minDamage > 0)
        text += fmt::format("Damage: <color=#{0}>{1} - {2}</color>\n", highlight, minDamage,
                            hero.CalculateItemTemplateMaxDamage(itemTemplate));
    const float base = static_cast<float>(itemTemplate.BaseDefense);
    // The variances are fractions of the base. A base of 40 with 0.25 down and 0.5 up reads 30 -
    // 60. A lowest value that rounds to 0 drops the whole line.
    const int minDefense = RoundToInt(base - itemTemplate.VariancePercentMin * base);
    if (minDefense > 0)
        text += fmt::format("Defense: <color=#{0}>{1} - {2}</color>\n", highlight, minDefense,
                            RoundToInt(itemTemplate.VariancePercentMax * base + base));
    return text;
}

// The payment and the new item are one change of both save files, and reach memory once saved. The bag's size is not
// looked at: crafting may take it past the limit that every other window keeps.
void UICraftDetailsPopup::CraftClicked() {
    if (!_canCraft)
        return;
    const ItemTemplateDTO& itemTemplate = *ItemTemplate;
    CurrentCharacterData& hero = GameGlobalData::CurrentCharacter;
    const auto item = GameGlobalData::GenerateItem(itemTemplate);
    // Owner, place and equipment slot are filled in before SaveNewItem, so that the saved record
    // already lies in this hero's bag and is not worn.
    item->CharacterID = hero.BaseData->ID;
    item->ItemLocationID = GameGlobals::ItemLocationDictionary::Bag;
    item->EquipmentSlotID = GameGlobals::EquipmentSlotDictionary::None;
    // Pay is given the cost as positive amounts, unlike Credit at the alchemist's bench, which is
    // given costs as negative ones.
    ResourceAmounts recipe;
    for (const auto& line : itemTemplate.ItemCraftTemplate)
        recipe.push_back(GameGlobalData::MakeResourceAmount(line->ResourceID, line->Amount));

    Transaction transaction = GameDataManager::Instance->BeginTransaction();
    GameDataManager::Instance->SaveNewItem(*item);
    AccountResourceManager::Pay(recipe);
    transaction.Commit();
    hero.GainItem(item);

    // The hero may have no quest, so the pointer is tested first. One step is counted only while
    // the craftsman quest is in progress and asks for this very template.
    const auto& quest = hero.CurrentQuestData;
    if (quest && quest->QuestID == GameGlobals::QuestDictionary::Craftsman && quest->InProgress &&
        quest->ItemTemplateID == itemTemplate.ID)
        hero.QuestProgress(1);

    UISFXPlayer::Instance->PlayCraft();
    // The craft sound has just been played, so the closing sound is left out.
    CloseScreen(false);
}

void UICraftDetailsPopup::CloseScreen(bool playCloseSound) {
    CloseWithSoundIf(playCloseSound, onPopupClosed);
}
