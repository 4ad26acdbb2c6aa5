/*
 * Builds the rich-text strings that describe a skill: name, level requirement, mana cost and
 * description. The overloads of Of pick the numbers for one kind of skill and hand them to
 * FillActive or FillPassive, which format each value and swap it for its placeholder through Fill.
 * Nothing is cached: the playing hero's level and the skill template are read from shared game
 * state in the call, so a text is right only for the moment it was made and has to be built again
 * after a level change.
 */
#include "ui/items/skills/SkillDescription.h"

#include "combat/skills/SkillTemplate.h"
#include "engine/core/Text.h"
#include "services/AssetManager.h"
#include "state/GameGlobalData.h"

#include <fmt/format.h>

namespace {

// The text goes into the markup as it is, without escaping, so markup inside it takes effect too.
std::string Colored(const std::string& text, const Color& highlight) {
    return fmt::format("<color=#{0}>{1}</color>", HexColor(highlight), text);
}

// Takes a share, not a percentage: 0.25 becomes "25%". The sign stands inside the tag and so takes
// the colour too.
std::string Percent(float share, const Color& highlight) {
    return Colored(FormatNumber(share * 100.0f) + "%", highlight);
}

std::string Plain(float value, const Color& highlight) {
    return Colored(FormatNumber(value), highlight);
}

// At most two decimals and no needless zero: 0.5 is ".5", and 0 is nothing at all.
std::string TwoDecimals(float value) {
    std::string text = FormatNumber(value, "0.##");
    if (text == "0")
        return "";
    // A minus sign moves the zero to index 1. "-0.25" matches "0." there and becomes "-.25", while
    // "10.5" starts with "10" and stays whole.
    const std::size_t zero = text.starts_with('-') ? 1 : 0;
    if (text.compare(zero, 2, "0.") == 0)
        text.erase(zero, 1);
    return text;
}

// Replaces the placeholders one after another, in list order, each over the text as filled so far.
// The closing # is part of the key, which keeps #DMG# from matching inside #DMGVI#. A key that the
// description lacks changes nothing.
std::string Fill(std::string_view description, std::initializer_list<std::pair<std::string_view, std::string>> values) {
    std::string text(description);
    for (const auto& [placeholder, value] : values)
        text = ReplaceAll(text, placeholder, value);
    return text;
}

std::string ManaCost(int cost) {
    return fmt::format("Mana Cost {}", cost);
}

} // namespace

namespace SkillDescription {

std::string LevelRequirement(int requiredLevel, const Color& highlight) {
    // Strictly below: a hero of level 10 meets a requirement of 10 and gets the highlight colour.
    // A playing hero must be set, since its data is read unchecked.
    const bool isBelow = GameGlobalData::CurrentCharacter.BaseData->Level < requiredLevel;
    return fmt::format("<color=#{0}>Req. Level {1}</color>",
                       HexColor(isBelow ? GameGlobals::COLOR_CANNOT_EQUIP : highlight), requiredLevel);
}

// The caller passes the damage multiplier because a hero's skill computes it and a catalog skill
// has only its base. Durations and intervals are written as plain numbers, the rest as percent.
// #CDMGI# adds the skill's own increase to the common critical multiplier: with 2 and 0.25 it
// would read "225%".
std::string FillActive(std::string_view description, const SkillTraits& skill, float damageMultiplier,
                       const Color& highlight) {
    const float critical = GameGlobals::CRITICAL_DAMAGE_MULTIPLIER;
    return Fill(description, {
                                 {"#DMG#", Percent(damageMultiplier, highlight)},
                                 {"#NM#", skill.Name},
                                 {"#CHC#", Percent(skill.EffectChance, highlight)},
                                 {"#DUR#", Plain(skill.EffectDuration, highlight)},
                                 {"#DOTI#", Plain(skill.EffectDOTInterval, highlight)},
                                 {"#DOTD#", Percent(skill.EffectDOTDamagePercent, highlight)},
                                 {"#LSTL#", Percent(skill.EffectLifeStealPercent, highlight)},
                                 {"#MSTL#", Percent(skill.EffectManaStealPercent, highlight)},
                                 {"#CDMG#", Percent(critical, highlight)},
                                 {"#CDMGI#", Percent(critical + skill.CriticalDamageIncrease, highlight)},
                             });
}

// #DMG# and #CHC# stand for other values here than in FillActive: the passive's damage increase
// and its critical hit chance. A description must therefore go to the filler of its own kind.
std::string FillPassive(std::string_view description, const PassiveSkillTraits& skill, const Color& highlight) {
    // These are plain factors, not shares, so they get no percent sign. A factor of 0 leaves an
    // empty colour tag, which shows no digits.
    const auto perVitality = [&](float value) { return Colored(TwoDecimals(value), highlight); };
    return Fill(description, {
                                 {"#MSLD#", Percent(skill.ManaShiled, highlight)},
                                 {"#MNA#", Percent(skill.ManaPercentIncrease, highlight)},
                                 {"#DMG#", Percent(skill.DamagePercentIncrease, highlight)},
                                 {"#DEF#", Percent(skill.DefensePercentIncrease, highlight)},
                                 {"#HLT#", Percent(skill.HealthPercentIncrease, highlight)},
                                 {"#ASPD#", Percent(skill.AttackSpeedIncrease, highlight)},
                                 {"#CHC#", Percent(skill.CriticalHitChanceIncrease, highlight)},
                                 {"#DEFVI#", perVitality(skill.DefenseVitalityMultiplier)},
                                 {"#DMGVI#", perVitality(skill.DamageVitalityMultiplier)},
                             });
}

// The name must belong to a skill template, as the result of the lookup is used at once. The line
// breaks are part of the result, so a caller can append it without testing whether it is empty.
std::string WeaponLine(const std::string& templateName, const Color& highlight) {
    const auto skillTemplate = AssetManager::Instance->Skills.Find(templateName).As<SkillTemplate>();
    const auto& weapons = skillTemplate->ApplicableWeaponTypes;
    if (weapons.empty())
        return "";
    std::vector<std::string> names;
    for (const GameGlobals::ItemTypesDictionary type : weapons)
        names.push_back(RequireRecord(GameGlobalData::ItemTypes, &ItemTypeDTO::ID, type)->Name);
    return fmt::format("\n\nReq. weapon: <color=#{0}>{1}</color>", HexColor(highlight), fmt::join(names, ", "));
}

// Cost and damage are calculated by the hero's skill itself, in contrast to the catalog overload,
// which takes the base values.
Texts Of(const CharacterSkillCompleteDTO& skill, const Color& highlight) {
    return {skill.Name, LevelRequirement(skill.RequiredLevel, highlight), ManaCost(skill.CalculateManaCost()),
            FillActive(skill.Description, skill, skill.CalculateDamageMultiplier(), highlight) +
                WeaponLine(skill.TemplateName, highlight)};
}

// A passive has no mana cost, so that text is empty, and no weapon line is added.
Texts Of(const CharacterPassiveSkillCompleteDTO& skill, const Color& highlight) {
    return {skill.Name, LevelRequirement(skill.RequiredLevel, highlight), "",
            FillPassive(skill.Description, skill, highlight)};
}

Texts Of(const SkillDTO& skill, const Color& highlight) {
    return {skill.Name, LevelRequirement(skill.RequiredLevel, highlight), ManaCost(skill.ManaCostBase),
            FillActive(skill.Description, skill, skill.BaseDamageMultiplier, highlight)};
}

} // namespace SkillDescription
