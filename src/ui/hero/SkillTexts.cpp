/*
 * Turns a skill's numbers into the rich text shown to the player. A description comes with markers
 * such as #DMG#, and each is replaced by the matching number, already wrapped in its colour tag.
 * Active skills also get a line naming the weapons they need, looked up through the skill's
 * template. Nothing is stored here, but the required level is compared with the hero being played
 * at the time of the call.
 */
#include "ui/hero/SkillTexts.h"

#include "combat/skills/SkillTemplate.h"
#include "engine/core/Text.h"
#include "state/GameGlobalData.h"
#include "ui/hero/HeroTexts.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

using HeroTexts::Colored;

namespace {

constexpr float PERCENT = 100;

// Takes a share, not a percentage: 0.25 becomes 25%, with the percent sign inside the colour tag.
std::string Percent(float share, const Color& highlight) {
    return Colored(highlight, FormatNumber(share * PERCENT) + "%");
}

std::string Plain(float value, const Color& highlight) {
    return Colored(highlight, FormatNumber(value));
}

// The marker is a view that owns nothing; it points at string literals here, which outlive the
// call.
struct Placeholder {
    std::string_view Marker;
    std::string Value;
};

// Replaces the markers one after another in list order, so text filled in by an earlier entry is
// searched again for the later markers. A marker that the text lacks changes nothing.
std::string Filled(std::string text, const std::vector<Placeholder>& placeholders) {
    for (const auto& [marker, value] : placeholders)
        text = ReplaceAll(text, marker, value);
    return text;
}

std::string WeaponLine(const CharacterSkillCompleteDTO& skill, const Color& highlight) {
    // The template is dereferenced without a check, so the skill must name one that exists.
    const auto& types = SkillTemplate::Find(skill.TemplateName)->ApplicableWeaponTypes;
    if (types.empty())
        return {};
    std::vector<std::string> names;
    for (const auto type : types)
        names.push_back(RequireRecord(GameGlobalData::ItemTypes, &ItemTypeDTO::ID, type)->Name);
    // Begins with a blank line because it is added straight after the description. All the names
    // share one colour tag.
    return fmt::format("\n\nReq. weapon: <color=#{0}>{1}</color>", HexColor(highlight), fmt::join(names, ", "));
}

} // namespace

namespace SkillTexts {

std::string RequiredLevel(int requiredLevel, const Color& highlight) {
    // A hero exactly at the required level may use the skill.
    const bool isTooLow = GameGlobalData::CurrentCharacter.BaseData->Level < requiredLevel;
    return Colored(isTooLow ? GameGlobals::COLOR_CANNOT_EQUIP : highlight, fmt::format("Req. Level {}", requiredLevel));
}

std::string ManaCost(const CharacterSkillCompleteDTO& skill) {
    return fmt::format("Mana Cost {}", skill.CalculateManaCost());
}

std::string Description(const CharacterSkillCompleteDTO& skill, const Color& highlight) {
    const float critical = GameGlobals::CRITICAL_DAMAGE_MULTIPLIER;
    // All the values are worked out whether or not the description has their markers. #CDMG# is
    // the common critical multiplier and #CDMGI# adds the skill's own increase: a multiplier of
    // 1.5 with an increase of 0.5 would read 150% and 200%.
    return Filled(skill.Description, {{"#DMG#", Percent(skill.CalculateDamageMultiplier(), highlight)},
                                      {"#NM#", skill.Name},
                                      {"#CHC#", Percent(skill.EffectChance, highlight)},
                                      {"#DUR#", Plain(skill.EffectDuration, highlight)},
                                      {"#DOTI#", Plain(skill.EffectDOTInterval, highlight)},
                                      {"#DOTD#", Percent(skill.EffectDOTDamagePercent, highlight)},
                                      {"#LSTL#", Percent(skill.EffectLifeStealPercent, highlight)},
                                      {"#MSTL#", Percent(skill.EffectManaStealPercent, highlight)},
                                      {"#CDMG#", Percent(critical, highlight)},
                                      {"#CDMGI#", Percent(critical + skill.CriticalDamageIncrease, highlight)}}) +
           WeaponLine(skill, highlight);
}

// The two vitality multipliers are shown as plain numbers with up to two decimals, not as
// percentages. The closing # keeps #DEF# from matching inside #DEFVI#.
std::string Description(const CharacterPassiveSkillCompleteDTO& passiveSkill, const Color& highlight) {
    const auto& p = passiveSkill;
    return Filled(p.Description, {{"#MSLD#", Percent(p.ManaShiled, highlight)},
                                  {"#MNA#", Percent(p.ManaPercentIncrease, highlight)},
                                  {"#DMG#", Percent(p.DamagePercentIncrease, highlight)},
                                  {"#DEF#", Percent(p.DefensePercentIncrease, highlight)},
                                  {"#HLT#", Percent(p.HealthPercentIncrease, highlight)},
                                  {"#ASPD#", Percent(p.AttackSpeedIncrease, highlight)},
                                  {"#CHC#", Percent(p.CriticalHitChanceIncrease, highlight)},
                                  {"#DEFVI#", Colored(highlight, FormatNumber(p.DefenseVitalityMultiplier, "#.##"))},
                                  {"#DMGVI#", Colored(highlight, FormatNumber(p.DamageVitalityMultiplier, "#.##"))}});
}

} // namespace SkillTexts
