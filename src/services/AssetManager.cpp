/*
 * Pairs each asset list with the name that the field system knows it by, so that content can fill
 * the lists that records look into.
 */
#include "services/AssetManager.h"

#include "engine/scene/Fields.h"

void AssetManager::Describe(Fields& fields) {
    fields("ItemSprites", ItemSprites);
    fields("PassiveSkillSprites", PassiveSkillSprites);
    fields("QuestSprites", QuestSprites);
    fields("ResourceSprites", ResourceSprites);
    fields("CharacterPortraits", CharacterPortraits);
    fields("CharacterClassBadges", CharacterClassBadges);
    fields("ItemObjects", ItemObjects);
    fields("Skills", Skills);
    fields("LootContainers", LootContainers);
}
