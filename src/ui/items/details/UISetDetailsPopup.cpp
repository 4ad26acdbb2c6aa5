/*
 * Fills a window once, on its first frame, from the set that the opener put in SetToDisplay and
 * from the hero's worn items. A single pass over the set's templates lights the pictures and
 * counts the worn pieces. That count then decides the header, the colour of the bonus values and
 * the colour of the description. SetToDisplay must therefore be in place before the first frame.
 */
#include "ui/items/details/UISetDetailsPopup.h"

#include "engine/core/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/AssetManager.h"
#include "state/GameGlobalData.h"
#include "ui/items/details/ItemDetailsText.h"

void UISetDetailsPopup::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields("TextColorDefault", TextColorDefault);
    fields("TextColorHighlight", TextColorHighlight);
    fields("SetImages", SetImages);
    fields("SetNameText", SetNameText);
    fields("EquippedText", EquippedText);
    fields("SetDescriptionText", SetDescriptionText);
    fields.Handler("CancelClicked", &UISetDetailsPopup::CancelClicked);
}

void UISetDetailsPopup::OnFirstFrame() {
    UIWindow::OnFirstFrame();
    PopulateDetails();
}

// Compares template IDs, so whichever copy of the piece the hero wears counts.
bool UISetDetailsPopup::IsSetItemEquipped(const ItemTemplateDTO& piece) {
    return FindRecord(GameGlobalData::CurrentCharacter.ItemsEquipped, &ItemDTO::ItemTemplateID, piece.ID) != nullptr;
}

void UISetDetailsPopup::PopulateDetails() {
    const ItemSetDTO& set = *SetToDisplay;
    const auto pieces = FilterRecords(GameGlobalData::ItemTemplates, &ItemTemplateDTO::ItemSetID, set.ID);
    int worn = 0;
    // Both bounds matter: a set may have fewer pieces than there are pictures, and the index
    // serves both lists.
    for (std::size_t i = 0; i < pieces.size() && i < SetImages.size(); ++i) {
        const bool isWorn = IsSetItemEquipped(*pieces[i]);
        worn += isWorn;
        SetImages[i]->Sprite = AssetManager::Instance->ItemSprites.Find(pieces[i]->ItemSprite);
        SetImages[i]->Tint = isWorn ? GameGlobals::COLOR_ACTIVE : GameGlobals::COLOR_INACTIVE;
    }
    // Pictures left over are hidden. With 4 pieces and 6 pictures, indexes 4 and 5 go dark.
    for (std::size_t i = pieces.size(); i < SetImages.size(); ++i)
        SetImages[i]->GetNode().SetActive(false);
    SetNameText->Text = set.Name + " Set";
    EquippedText->Text = fmt::format("Equipped ({0}/{1}):", worn, pieces.size());

    // std::ssize gives a signed size, so it compares cleanly with the int count.
    const bool isComplete = worn == std::ssize(pieces);
    const std::string color = HexColor(isComplete ? TextColorHighlight : GameGlobals::COLOR_INACTIVE_TEXT_ONLY);
    std::string text;
    // The pattern arrives as a variable, so fmt::runtime is needed to skip the compile-time format
    // check. Each pattern takes the colour as {0} and the value as {1}.
    const auto line = [&](std::string_view pattern, const std::string& value) {
        text += fmt::format(fmt::runtime(pattern), color, value);
        text += '\n';
    };
    if (set.DamageIncrease > 0)
        line("Extra Damage: <color=#{0}>+{1}</color>", std::to_string(set.DamageIncrease));
    if (set.DefenseIncrease > 0)
        line("Extra Defense: <color=#{0}>+{1}</color>", std::to_string(set.DefenseIncrease));
    // The blank line separates flat bonuses from percentages, and is left out when no flat bonus
    // was written.
    if (!text.empty())
        text += '\n';
    const std::pair<std::string_view, float> shares[] = {
        {"Damage Increase: <color=#{0}>+{1}%</color>", set.DamagePercentIncrease},
        {"Defense Increase: <color=#{0}>+{1}%</color>", set.DefensePercentIncrease},
        {"Attack Speed Increase: <color=#{0}>+{1}%</color>", set.AttackSpeedIncrease},
        {"Critical Hit Chance: <color=#{0}>+{1}%</color>", set.CriticalHitChanceIncrease},
        {"Health Increase: <color=#{0}>+{1}%</color>", set.HealthPercentIncrease},
        {"Mana Increase: <color=#{0}>+{1}%</color>", set.ManaPercentIncrease},
        {"Mana Shield: <color=#{0}>+{1}%</color>", set.ManaShieldPercentIncrease},
    };
    for (const auto& [pattern, share] : shares)
        if (share > 0)
            line(pattern, ItemDetailsText::SharePercent(share));
    // An unfinished set still lists its bonuses, but dimmed, values included.
    SetDescriptionText->TextColor = isComplete ? TextColorDefault : GameGlobals::COLOR_INACTIVE_TEXT_ONLY;
    SetDescriptionText->Text = text;
}
