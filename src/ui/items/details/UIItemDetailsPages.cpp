// The two pages of the item details popup: what the item is against what it would replace, and where its damage or
// defence comes from.

#include "engine/core/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/AssetManager.h"
#include "services/UISFXPlayer.h"
#include "state/GameGlobalData.h"
#include "ui/items/details/UIItemDetailsPopup.h"
#include "ui/items/grid/UIPageButton.h"

using namespace GameGlobals;

namespace {

// Points that one enchantment level accounts for in the stored `Damage` or `Defense`. The second
// page subtracts them to get back to the roll, so they must match what enchanting adds.
constexpr int DAMAGE_PER_ENCHANTMENT = 10;
constexpr int DEFENSE_PER_ENCHANTMENT = 1;
constexpr Color COMPARE_WORSE{1, 0, 0, 1};
constexpr Color COMPARE_BETTER{0, 1, 0, 1};

int RoundedBand(float share, int base) {
    return RoundToInt(share * static_cast<float>(base));
}

} // namespace

// Pages count from 1; another number plays the sound but leaves the page as it is.
void UIItemDetailsPopup::ItemDetailsPageClicked(int pageNumber) {
    UISFXPlayer::Instance->PlaySelect();
    if (pageNumber == 2)
        ShowItemBluePrintDetails();
    else if (pageNumber == 1)
        ShowItemMainDetails();
}

// `_isBluePrintOn` changes together with the page, because `EnchantPopupClosed` reads it to know
// which page to write again.
void UIItemDetailsPopup::ShowItemMainDetails() {
    _isBluePrintOn = false;
    PageButton1->Select(true, TextColorHighlight, TextColorDefault);
    PageButton2->Select(false, TextColorHighlight, TextColorDefault);
    PopulateMainDetails();
}

void UIItemDetailsPopup::ShowItemBluePrintDetails() {
    _isBluePrintOn = true;
    PageButton1->Select(false, TextColorHighlight, TextColorDefault);
    PageButton2->Select(true, TextColorHighlight, TextColorDefault);
    PopulateBluePrintDetails();
}

// Compares the exact values and rounds only their difference. 100 against 120 gives " (+20)"; 25
// against 20 with "%" gives " (-5%)"; equal values give " (=0)". In Equipment mode the item is
// itself the worn one, so the text is empty.
std::string UIItemDetailsPopup::BuildCompareText(float baseValue, float newValue, std::string_view extra) const {
    if (Mode == PopupModes::Equipment)
        return "";
    const std::string highlight = HexColor(TextColorHighlight);
    if (baseValue == newValue)
        return fmt::format(" <color=#{0}>(={1}{2})</color>", highlight, 0, extra);
    const bool isWorse = baseValue > newValue;
    // The inner colour covers the sign and the number, while the brackets keep the highlight
    // colour. The sign is written separately, hence the absolute difference.
    return fmt::format(" <color=#{0}>(<color=#{1}>{2}{3}{4}</color>)</color>", highlight,
                       HexColor(isWorse ? COMPARE_WORSE : COMPARE_BETTER), isWorse ? '-' : '+',
                       FormatNumber(RoundToInt(std::abs(static_cast<double>(baseValue) - newValue)), "#,0"), extra);
}

void UIItemDetailsPopup::PopulateMainDetails() {
    SkillOrSet.Show(*Item);
    ItemImage->Sprite = AssetManager::Instance->ItemSprites.Find(Item->ItemSprite);
    PopulateEnchantmentLevel();
    // Before `::` the compiler looks only for namespaces and types, so this names the namespace
    // although the card has a label called `ItemDetailsText` too.
    ItemNameText->Text = ItemDetailsText::NameLine(*Item, TextColorHighlight);
    ItemDetailsText->TextColor = TextColorDefault;
    // Shares are fractions, so they become percentages before the comparison rounds to whole
    // numbers; a gain of 0.05 would otherwise show as 0 instead of 5.
    const auto compare = [this](float replaced, float value) {
        return BuildCompareText(replaced * 100, value * 100, "%");
    };
    ItemDetailsText->Text = ItemDetailsText::RequirementLines(*Item, TextColorHighlight) + MainStatLines() +
                            ItemDetailsText::ShareLines(*Item, TextColorHighlight, _itemToReplace.get(), compare,
                                                        ItemDetailsText::ShareFigures::ChanceAndSpeedInHundredths);
}

// Damage is compared with bare hands when no weapon would be replaced, defence with nothing.
std::string UIItemDetailsPopup::MainStatLines() const {
    const CurrentCharacterData& hero = GameGlobalData::CurrentCharacter;
    const std::string highlight = HexColor(TextColorHighlight);
    std::string text;
    const auto line = [&](std::string_view name, int value, int replaced) {
        // A value of 0 keeps the highlight colour even on an enchanted item.
        const bool isEnchanted = value >= 1 && Item->Enchantment;
        text += fmt::format("{0}: <color=#{1}>{2}</color>", name, isEnchanted ? HexColor(COLOR_ENCHANTED) : highlight,
                            FormatNumber(value, "#,0"));
        text += BuildCompareText(static_cast<float>(replaced), static_cast<float>(value), "");
        text += '\n';
    };

    const int damage = hero.CalculateItemDamage(*Item);
    const int replacedDamage = _itemToReplace ? hero.CalculateItemDamage(*_itemToReplace) : 0;
    // The line also appears when only the replaced item has damage, so that the loss shows: 0
    // against 35 reads "Damage: 0 (-35)". The unarmed damage is left out of this test, or every
    // piece of armour would get a damage line.
    if (damage >= 1 || replacedDamage >= 1) {
        const int unarmed = RoundToInt(static_cast<float>(hero.DamageUnarmed()) * hero.DamageMultiplier());
        line("Damage", damage, _itemToReplace ? replacedDamage : unarmed);
    }
    const int defense = hero.CalculateItemDefense(*Item);
    const int replacedDefense = _itemToReplace ? hero.CalculateItemDefense(*_itemToReplace) : 0;
    if (defense >= 1 || replacedDefense >= 1)
        line("Defense", defense, replacedDefense);
    return text;
}

// Writes only the enchantment level and the text label. The picture, the name and the skill or set
// box stay as the first page left them, so that page has to be shown first, as `OnFirstFrame`
// does.
void UIItemDetailsPopup::PopulateBluePrintDetails() {
    const int level = Item->EnchantmentLevel();
    const auto itemTemplate = GameGlobalData::GetItemTemplate(Item->ItemTemplateID);
    PopulateEnchantmentLevel();
    ItemDetailsText->Text.clear();
    // The label was cleared above, so an item without either stat gets an empty page and not the
    // text of the first one.
    if (Item->Damage < 1 && Item->Defense < 1)
        return;

    const CurrentCharacterData& hero = GameGlobalData::CurrentCharacter;
    const std::string highlight = HexColor(TextColorHighlight);
    const std::string gray = HexColor(COLOR_GRAY_TEXT);
    std::string text;
    const auto value = [&](std::string_view name, int number) {
        text += fmt::format("{0}: <color=#{1}>{2}</color>\n", name, highlight, number);
    };
    const auto heading = [&](std::string_view title) {
        text += fmt::format("<color=#{0}><align=\"center\">{1}</align></color>\n\n", highlight, title);
    };
    const auto rolled = [&](std::string_view name, int base, int number) {
        text += fmt::format("{0}: <color=#{1}>[{2}-{3}]</color> <color=#{4}>{5}</color> \n", name, gray,
                            RoundedBand(1 - itemTemplate->VariancePercentMin, base),
                            RoundedBand(itemTemplate->VariancePercentMax + 1, base), highlight, number);
    };

    // Damage goes first: an item with both stats shows its damage alone.
    if (Item->Damage >= 1) {
        heading("Damage Details:");
        // The stored damage includes the enchantment. With 75 damage at level 2, the roll is 75 -
        // 20 = 55 and the next line shows the other 20.
        rolled("Item Damage", itemTemplate->BaseDamage, Item->Damage - DAMAGE_PER_ENCHANTMENT * level);
        value("Enchantment Damage", DAMAGE_PER_ENCHANTMENT * level);
        const CharacterDTO& character = *hero.BaseData;
        const std::tuple<std::string_view, float, int> attributes[] = {
            {"Strenght Damage", Item->DamageStrengthMultiplier, character.Strength},
            {"Agility Damage", Item->DamageAgilityMultiplier, character.Agility},
            {"Intelligence Damage", Item->DamageInteligenceMultiplier, character.Intelligence},
            {"Vitality Damage", Item->DamageVitalityMultiplier, character.Vitality},
        };
        // Attributes that add nothing to this item get no line; a multiplier of 0.5 on 30 points
        // shows 15.
        for (const auto& [name, multiplier, points] : attributes)
            if (multiplier > 0)
                value(name, RoundToInt(multiplier * static_cast<float>(points)));
        text += '\n';
        value("Total Damage", hero.CalculateItemDamage(*Item));
    } else {
        heading("Defense Details:");
        rolled("Item Defense", itemTemplate->BaseDefense, Item->Defense - DEFENSE_PER_ENCHANTMENT * level);
        value("Enchantment Defense", DEFENSE_PER_ENCHANTMENT * level);
        text += '\n';
        value("Total Defense", hero.CalculateItemDefense(*Item));
    }
    ItemDetailsText->Text = text;
}
