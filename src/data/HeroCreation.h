#pragma once

#include "data/records/CharacterRecords.h"

/// Saves a new hero with its class's starting weapon and a first quest, all or nothing, and reloads all data. Returns
/// the hero's ID. The class is copied because the reload replaces the catalog's records.
std::string RecruitHero(const std::string& portraitSprite, CharacterClassDTO characterClass, const std::string& name);
