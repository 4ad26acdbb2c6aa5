/*
 * Builds the rich text for item cards and runs the box that shows an item's weapon skill or set.
 * The requirement and share functions end each line with a line break and return an empty string
 * when nothing applies, so a card can simply join their results. RequirementLines depends on the
 * current hero, while ShareLines can set the item against the one it would replace.
 * SkillOrSetBox::Show picks the visible container, and OpenSkill and OpenSet hand the matching
 * record to a popup.
 */
#include "ui/items/details/ItemDetailsText.h"

#include "combat/skills/SkillTemplate.h"
#include "engine/core/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/AssetManager.h"
#include "state/GameGlobalData.h"
#include "ui/items/details/UISetDetailsPopup.h"
#include "ui/items/skills/UISkillDetailsPopup.h"

#include <cmath>

namespace {

// The lowest skill ID that Show presents as a weapon's skill: 50 is shown, 49 is not.
constexpr int FIRST_WEAPON_SKILL_ID = 50;

void AppendLine(std::string& text, std::string_view line) {
    text += line;
    text += '\n';
}

} // namespace

namespace ItemDetailsText {

std::string SharePercent(float share) {
    // Shares are stored as fractions, so 0.25 is formatted as 25.
    return FormatNumber(share * 100.0f);
}

std::string NameLine(const ItemTraits& item, const Color& highlight, bool marksRare) {
    const bool isRare = marksRare && item.IsRare;
    // The placeholders are numbered, so the level, though passed last, comes before the type:
    // "Level 12 Sword", or "Level 12 Rare Sword" in the rare colour.
    return fmt::format("{0}\n<size=30><color=#{1}>Level {3} {2}</color></size>", item.Name,
                       HexColor(isRare ? GameGlobals::COLOR_RARE : highlight),
                       isRare ? "Rare " + item.ItemTypeName : item.ItemTypeName, item.ItemLevel);
}

std::string RequirementLines(const ItemTraits& item, const Color& highlight) {
    const CharacterDTO& hero = *GameGlobalData::CurrentCharacter.BaseData;
    const std::tuple<std::string_view, int, int> requirements[] = {
        {"Level", item.RequiredLevel, hero.Level},
        {"Strength", item.RequiredStrength, hero.Strength},
        {"Agility", item.RequiredAgility, hero.Agility},
        {"Intelligence", item.RequiredIntelligence, hero.Intelligence},
        {"Vitality", item.RequiredVitality, hero.Vitality},
    };
    std::string text;
    for (const auto& [name, required, held] : requirements) {
        if (required <= 0)
            continue;
        // Meeting a requirement exactly is enough: with 10 required, a hero with 10 gets the
        // highlight and one with 9 the warning colour.
        const Color& color = held < required ? GameGlobals::COLOR_CANNOT_EQUIP : highlight;
        AppendLine(text, fmt::format("Req. {0}: <color=#{1}>{2}</color>", name, HexColor(color), required));
    }
    // The blank line sets the requirements apart from what the caller appends, and is left out
    // when there are none.
    if (!text.empty())
        text += '\n';
    return text;
}

std::string ShareLines(const ItemTraits& item, const Color& highlight, const ItemTraits* replaced,
                       const CompareText& compare, ShareFigures figures) {
    // Rounds to whole hundredths, ties going to the even one by default: 0.128 gives 13 and 0.125
    // gives 12. Fifteen significant digits hide the tiny remainder that binary arithmetic can
    // leave, as in 0.07 * 100.
    const auto hundredths = [](float share) {
        return fmt::format("{:.15g}", std::nearbyint(static_cast<double>(share) * 100) / 100 * 100);
    };
    using Share = float ItemTraits::*;
    // Describes one possible line: {0} in the pattern is the highlight colour, {1} the figure, and
    // Value points to the member that supplies it. The order of the table is the order on the
    // card.
    struct Line {
        std::string_view Pattern;
        Share Value;
        bool IsCompared;
        bool InHundredths;
    };
    const Line lines[] = {
        {"Damage Block: <color=#{0}>{1}%</color>", &ItemTraits::DamageBlock, true, false},
        {"Critical Hit Chance: <color=#{0}>+{1}%</color>", &ItemTraits::CriticalHitChanceIncrease, true, true},
        {"Attack Speed Increase: <color=#{0}>+{1}%</color>", &ItemTraits::AttackSpeedIncrease, true, true},
        {"Regenerates <color=#{0}>{1}%</color> of maximum <color=#{0}>health</color>", &ItemTraits::HealthPercentPerUse,
         false, false},
        {"Regenerates <color=#{0}>{1}%</color> of maximum <color=#{0}>mana</color>", &ItemTraits::ManaPercentPerUse,
         false, false},
        {"Health Increase: <color=#{0}>+{1}%</color>", &ItemTraits::HealthPercentIncrease, true, false},
        {"Mana Increase: <color=#{0}>+{1}%</color>", &ItemTraits::ManaPercentIncrease, true, false},
        {"Mana Shield: <color=#{0}>+{1}%</color>", &ItemTraits::ManaShieldPercentIncrease, true, false},
    };
    std::string text;
    for (const Line& line : lines) {
        const float value = item.*line.Value;
        const float old = line.IsCompared && replaced ? replaced->*line.Value : 0.0f;
        // A compared share that only the replaced item has still gets its line, so that the loss
        // can be seen.
        if (value <= 0 && old <= 0)
            continue;
        const bool isInHundredths = line.InHundredths && figures == ShareFigures::ChanceAndSpeedInHundredths;
        const std::string shown = isInHundredths ? hundredths(value) : SharePercent(value);
        // The pattern comes from the table at run time, so fmt cannot check it while compiling; a
        // faulty placeholder would throw here.
        text += fmt::format(fmt::runtime(line.Pattern), HexColor(highlight), shown);
        // The old share is passed first, and is 0 when no item is being replaced.
        if (line.IsCompared && compare)
            text += compare(old, value);
        text += '\n';
    }
    return text;
}

} // namespace ItemDetailsText

void SkillOrSetBox::Describe(Fields& fields) {
    fields("WeaponSkillContainer", WeaponSkillContainer);
    fields("SetContainer", SetContainer);
    fields("SkillImage", SkillImage);
    fields("SkillNameText", SkillNameText);
}

void SkillOrSetBox::Show(const ItemTraits& item) const {
    // The skill goes before the set: an item with both shows only its skill, and one with neither
    // hides both containers.
    const bool teachesSkill = item.BasicSkillID >= FIRST_WEAPON_SKILL_ID;
    WeaponSkillContainer->SetActive(teachesSkill);
    SetContainer->SetActive(!teachesSkill && item.ItemSetID > 0);
    if (!teachesSkill)
        return;
    const auto skill = GameGlobalData::GetSkill(item.BasicSkillID);
    SkillNameText->Text = skill->Name;
    SkillImage->Sprite = AssetManager::Instance->Skills.Find(skill->TemplateName).As<SkillTemplate>()->Icon;
}

void SkillOrSetBox::OpenSkill(const Template<UISkillDetailsPopup>& popup, Canvas* canvas, const ItemTraits& item) {
    // The record is assigned to the popup that Open returns, so the popup cannot read it while
    // Open is still running.
    UIWindow::Open(popup, canvas).SkillToDisplay = GameGlobalData::GetSkill(item.BasicSkillID);
}

void SkillOrSetBox::OpenSet(const Template<UISetDetailsPopup>& popup, Canvas* canvas, const ItemTraits& item) {
    UIWindow::Open(popup, canvas).SetToDisplay = GameGlobalData::GetItemSet(item.ItemSetID);
}
