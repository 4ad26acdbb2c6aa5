#pragma once

#include "engine/core/Math.h"

#include <string>

struct CharacterPassiveSkillCompleteDTO;
struct CharacterSkillCompleteDTO;

/// The texts of a hero's own skill, with its numbers filled in, in the given highlight colour.
namespace SkillTexts {

/// In the colour that says the hero cannot use it yet when its level is below.
std::string RequiredLevel(int requiredLevel, const Color& highlight);
std::string ManaCost(const CharacterSkillCompleteDTO& skill);
/// Ends with the weapons that can use it, if its template names any.
std::string Description(const CharacterSkillCompleteDTO& skill, const Color& highlight);
std::string Description(const CharacterPassiveSkillCompleteDTO& passiveSkill, const Color& highlight);

} // namespace SkillTexts
