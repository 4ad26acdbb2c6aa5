/*
 * Lets the player choose a number of levels, prices that choice, previews it and then applies it
 * to ItemToEnchant. Each change of the level goes through HandleEnchantmentChange, which rebuilds
 * the global cost list, decides _canEnchant from it and redraws. EnchantClicked pays from that
 * same list, so the list must match the level on show. The step per level is taken once, on the
 * first frame, before the first pricing.
 */
#include "ui/items/enchant/UIEnchantPopup.h"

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
#include "ui/items/resources/UIResourceGridBase.h"
#include "ui/items/skills/UISkillDetailsPopup.h"

namespace {

constexpr int DAMAGE_PER_LEVEL = 10;
constexpr int DEFENSE_PER_LEVEL = 1;

// Both parts of the key share one tint, so that picture and caption look enabled or disabled
// together.
void Tint(Graphic& image, Graphic& text, bool isActive) {
    const Color tint = isActive ? GameGlobals::COLOR_ACTIVE : GameGlobals::COLOR_INACTIVE;
    image.Tint = tint;
    text.Tint = tint;
}

} // namespace

// Damage is tested first, so an item with both damage and defence is raised in damage alone.
// EnchantClicked and MainStatLines follow the same order and must change together with this.
int UIEnchantPopup::EnchantStep(const ItemDTO& item) {
    if (item.Damage > 0)
        return DAMAGE_PER_LEVEL;
    return item.Defense > 0 ? DEFENSE_PER_LEVEL : 0;
}

void UIEnchantPopup::Describe(Fields& fields) {
    UIItemCard::Describe(fields);
    fields("ItemEnchantmentContainer", ItemEnchantmentContainer);
    fields("ItemEnchantmentText", ItemEnchantmentText);
    fields("EnchantButtonImage", EnchantButtonImage);
    fields("EnchantButtonText", EnchantButtonText);
    fields("RequiredResourcesGrid", RequiredResourcesGrid);
    fields("EnchantmentText", EnchantmentText);
    fields("DecreaseEnchantmentImage", DecreaseEnchantmentImage);
    fields("IncreaseEnchantmentImage", IncreaseEnchantmentImage);
    fields.Handler("EnchantClicked", &UIEnchantPopup::EnchantClicked);
    fields.Handler("IncreaseEnchantmentClicked", &UIEnchantPopup::IncreaseEnchantmentClicked);
    fields.Handler("DecreaseEnchantmentClicked", &UIEnchantPopup::DecreaseEnchantmentClicked);
    fields.Handler("CloseScreen", &UIEnchantPopup::CloseScreen);
}

void UIEnchantPopup::OnFirstFrame() {
    // The step comes first, because both the cost and the preview below multiply by it or pass it
    // on.
    _baseEnchantAmount = EnchantStep(*ItemToEnchant);
    _currentEnchantLevel = 1;
    HandleEnchantmentChange();
    UIWindow::OnFirstFrame();
}

// The one place that keeps cost, affordability and picture in step with _currentEnchantLevel; call
// it after each change of the level.
void UIEnchantPopup::HandleEnchantmentChange() {
    auto& cost = GameGlobalData::CurrentEnchantResourcesRequired;
    // The list is global and outlives this popup, so it is emptied before the cost of the new
    // level count is generated.
    cost.clear();
    GameGlobalData::GenerateEnchantResources(*ItemToEnchant, _currentEnchantLevel, _baseEnchantAmount);
    RequiredResourcesGrid->Refresh();
    // Asked after the cost is generated, since the answer must concern the levels now chosen.
    _canEnchant = GameGlobalData::CanEnchant();

    Tint(*EnchantButtonImage, *EnchantButtonText, _canEnchant);
    EnchantmentText->Text = std::to_string(_currentEnchantLevel);
    DecreaseEnchantmentImage->Tint =
        _currentEnchantLevel == 1 ? GameGlobals::COLOR_INACTIVE : GameGlobals::COLOR_ACTIVE;
    // The arrow follows affordability, not a fixed maximum: once the present choice cannot be
    // paid, going higher is pointless.
    IncreaseEnchantmentImage->Tint = _canEnchant ? GameGlobals::COLOR_ACTIVE : GameGlobals::COLOR_INACTIVE;
    PopulateDetails();
}

// The count may rise one level past what the account can pay, where both the arrow and the enchant key stop.
void UIEnchantPopup::IncreaseEnchantmentClicked() {
    if (!_canEnchant)
        return;
    UISFXPlayer::Instance->PlaySelect();
    ++_currentEnchantLevel;
    HandleEnchantmentChange();
}

void UIEnchantPopup::DecreaseEnchantmentClicked() {
    // At least one level stays chosen, which matches the dimmed arrow at 1.
    if (_currentEnchantLevel == 1)
        return;
    UISFXPlayer::Instance->PlaySelect();
    --_currentEnchantLevel;
    HandleEnchantmentChange();
}

void UIEnchantPopup::PopulateDetails() {
    const ItemDTO& item = *ItemToEnchant;
    SkillOrSet.Show(item);
    ItemImage->Sprite = AssetManager::Instance->ItemSprites.Find(item.ItemSprite);
    ItemEnchantmentContainer->SetActive(item.Enchantment != nullptr);
    ItemEnchantmentText->Text = item.Enchantment ? fmt::format("+{}", item.EnchantmentLevel()) : "";
    ItemNameText->Text = ItemDetailsText::NameLine(item, TextColorHighlight);
    ItemDetailsText->TextColor = TextColorDefault;
    ItemDetailsText->Text = MainStatLines() + ItemDetailsText::ShareLines(item, TextColorHighlight);
}

// The value now, and in brackets what it will be after the chosen levels.
std::string UIEnchantPopup::MainStatLines() const {
    const ItemDTO& item = *ItemToEnchant;
    const CurrentCharacterData& hero = GameGlobalData::CurrentCharacter;
    // With a step of 10 and 3 levels chosen this is 30, so a shown damage of 50 reads "50 (80)".
    const int added = _baseEnchantAmount * _currentEnchantLevel;
    const auto line = [this](std::string_view name, int now, int after) {
        return fmt::format("{0}: <color=#{1}>{2} (<color=#{3}>{4}</color>)</color>\n", name,
                           HexColor(TextColorHighlight), FormatNumber(now, "#,0"),
                           HexColor(GameGlobals::COLOR_ENCHANTED), FormatNumber(after, "#,0"));
    };
    std::string text;
    if (item.Damage > 0) {
        const int damage = hero.CalculateItemDamage(item);
        text += line("Damage", damage, damage + added);
    }
    if (item.Defense > 0) {
        const int defense = hero.CalculateItemDefense(item);
        // An item that also has damage gains no defence, so both numbers are then the same.
        text += line("Defense", defense, item.Damage > 0 ? defense : defense + added);
    }
    return text;
}

// The item, its enchantment and the payment are one change of both save files. The item in memory takes its new
// numbers only once they are saved, so that a failed write leaves it as the saves have it.
void UIEnchantPopup::EnchantClicked() {
    if (!_canEnchant)
        return;
    // Work goes on in a copy, so the item that other lists share stays untouched until the commit.
    ItemDTO enchanted = *ItemToEnchant;
    const bool isFirstEnchantment = enchanted.Enchantment == nullptr;
    // Copying the item copies just the pointer to its enchantment. An existing enchantment
    // therefore needs a record of its own here, or the new level would show in the shared one
    // before it is saved.
    enchanted.Enchantment =
        isFirstEnchantment ? FirstEnchantment(enchanted) : std::make_shared<ItemEnchantmentDTO>(*enchanted.Enchantment);
    ItemEnchantmentDTO& enchantment = *enchanted.Enchantment;
    // Levels add up over visits: an item at +2 with 3 levels chosen becomes +5.
    enchantment.EnchantmentLevel += _currentEnchantLevel;
    const int added = _baseEnchantAmount * _currentEnchantLevel;
    // The sum is stored in the item and then in the enchantment, so the two agree. Damage 40 with
    // 20 added leaves both at 60.
    if (enchanted.Damage > 0)
        enchantment.MainStatCurrent = enchanted.Damage += added;
    else if (enchanted.Defense > 0)
        enchantment.MainStatCurrent = enchanted.Defense += added;

    Transaction transaction = GameDataManager::Instance->BeginTransaction();
    // The flag is taken before FirstEnchantment fills the pointer; afterwards the two cases could
    // not be told apart.
    GameDataManager::Instance->EnchantItem(enchanted, isFirstEnchantment);
    AccountResourceManager::Pay(GameGlobalData::CurrentEnchantResourcesRequired);
    transaction.Commit();
    // The record that the item had stays the one that the lists share.
    const auto record = ItemToEnchant->Enchantment;
    *ItemToEnchant = enchanted;
    // After a first enchantment there was no earlier record, and the item simply keeps the new
    // one.
    if (record) {
        *record = *enchanted.Enchantment;
        // Assigning the whole item replaced its pointer, so the old record, now holding the new
        // values, is put back.
        ItemToEnchant->Enchantment = record;
    }
    // The cost has been paid; an emptied list keeps it from lingering in global state.
    GameGlobalData::CurrentEnchantResourcesRequired.clear();

    UISFXPlayer::Instance->PlayCraft();
    // Closes without the close sound, as the craft sound has just been started.
    CloseScreen(false);
}

// Builds the starting record with a zero level, to which the caller adds the chosen ones. The
// present main stat goes in twice: the caller then raises MainStatCurrent, and the other copy
// keeps the value from before.
std::shared_ptr<ItemEnchantmentDTO> UIEnchantPopup::FirstEnchantment(const ItemDTO& item) {
    const int mainStat = item.Damage > 0 ? item.Damage : item.Defense;
    return std::make_shared<ItemEnchantmentDTO>(ItemEnchantmentDTO{item.ID, item.CharacterID, 0, mainStat, mainStat});
}

void UIEnchantPopup::CloseScreen(bool playCloseSound) {
    CloseWithSoundIf(playCloseSound, onPopupClosed);
}
