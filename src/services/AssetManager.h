#pragma once

#include "engine/assets/AssetList.h"
#include "engine/scene/Lasting.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"

/// Where the game finds the asset that a record names: `ItemSprites.Find(item.ItemSprite)`.
class AssetManager : public Lasting<AssetManager> {
public:
    using SpriteList = AssetList<Asset<Sprite>>;
    /// The components of these belong to higher floors, which ask for them: `Skills.Find(name).As<SkillTemplate>()`.
    using TemplateList = AssetList<Template<>>;

    SpriteList ItemSprites;
    SpriteList PassiveSkillSprites;
    SpriteList QuestSprites;
    SpriteList ResourceSprites;
    /// In the order that the portrait picker shows them.
    SpriteList CharacterPortraits;
    SpriteList CharacterClassBadges;
    TemplateList ItemObjects;
    TemplateList Skills;
    /// A dying enemy drops the first.
    TemplateList LootContainers;

    void Describe(Fields& fields) override;
};
