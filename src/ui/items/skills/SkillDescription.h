#pragma once

#include "data/records/SkillRecords.h"

/// The four texts that describe a skill, with the placeholders of its catalog description filled from its numbers.
/// Values are drawn in the highlight colour.
namespace SkillDescription {

struct Texts {
    std::string Name;
    std::string Level;
    std::string ManaCost;
    std::string Description;
};

/// "Req. Level 10", red while the playing hero is below it.
std::string LevelRequirement(int requiredLevel, const Color& highlight);

/// Fills #DMG#, #NM#, #CHC#, #DUR#, #DOTI#, #DOTD#, #LSTL#, #MSTL#, #CDMG# and #CDMGI#, with `damageMultiplier`
/// for #DMG#.
std::string FillActive(std::string_view description, const SkillTraits& skill, float damageMultiplier,
                       const Color& highlight);
/// Fills #MSLD#, #MNA#, #DMG#, #DEF#, #HLT#, #ASPD#, #CHC#, #DEFVI# and #DMGVI#.
std::string FillPassive(std::string_view description, const PassiveSkillTraits& skill, const Color& highlight);

/// Two line breaks and the weapons that can use the skill, or nothing when its template names none.
std::string WeaponLine(const std::string& templateName, const Color& highlight);

/// A hero's own skill, at its level, with the weapons it needs.
Texts Of(const CharacterSkillCompleteDTO& skill, const Color& highlight);
Texts Of(const CharacterPassiveSkillCompleteDTO& skill, const Color& highlight);
/// A skill of the catalog, at level 1, as an item that carries it teaches it.
Texts Of(const SkillDTO& skill, const Color& highlight);

} // namespace SkillDescription
