// Holds the catalog to what the rules expect of it.

#include "engine/assets/Assets.h"
#include "support/GameTest.h"

using namespace GameGlobals;
using Catalog = GameTest;
using Store = GameGlobalData;

// Runs each rule as an SQL query that returns the offenders, so an empty answer means the rule is
// kept. Tiers, levels and areas that ought to exist are taken from the number table N and compared
// with the catalog by Not Exists or Except, which also finds the gaps that a plain look at the
// rows would miss. For the enemies, area and level become one running number, Area * 5 + Level -
// 5: area 1 level 1 gives 1, and area 10 level 5 gives 50.
TEST_F(Catalog, BreaksNoRule) {
    // A recursive table that starts at 1 and adds one while n is below 50, so it ends with exactly
    // the numbers 1 to 50.
    const std::string numbers = "With N(n) As (Select 1 Union Select n + 1 From N Where n < 50) ";
    // A fragment with its parenthesis still open: the rule that uses it adds the range and closes
    // it. That rule looks at windows of three item levels, so for n = 26 it wants an ordinary drop
    // of level 24, 25 or 26.
    const std::string drops = "(Select 1 From ItemTemplate Where CanDrop And Not IsRare And ItemLevel Between ";
    // Each query lists what breaks its rule.
    const std::pair<const char*, std::string> rules[] = {
        {"two quest kinds are open at level 1",
         "Select 1 Where (Select count(*) From Quest Where MinCharacterLevel <= 1) < 2"},
        {"every loot and shop window has items",
         "Select n From N Where n <= 26 And Not Exists " + drops + "n - 2 And n)"},
        {"a rare drops from the start of Hard",
         "Select 1 Where Not Exists (Select 1 From ItemTemplate Where IsRare And CanDrop And ItemLevel <= 26)"},
        {"every craft quest has an order", "Select n From N Where n <= 5 And Not Exists (Select 1 From ItemTemplate "
                                           "Where Tier = n And Not CanDrop And ItemTypeID Not In (10, 12))"},
        {"what never drops has a recipe",
         "Select ID From ItemTemplate Where Not CanDrop And ID Not In (Select ItemTemplateID From ItemCraftTemplate)"},
        {"every type can be salvaged",
         "Select ItemTypeID From ItemTemplate Except Select ItemTypeID From SalvageTemplate"},
        {"no recipe names a resource twice",
         "Select ItemTemplateID From ItemCraftTemplate Group By 1, ResourceID Having count(*) > 1"},
        {"no enchantment names a resource twice",
         "Select ItemTypeID From SalvageTemplate Group By 1, ResourceID Having count(*) > 1"},
        {"no brew names a resource twice",
         "Select OutcomeResourceID From AlchemyTemplate Group By 1, RequiredResourceID Having count(*) > 1"},
        {"every potion can be brewed",
         "Select ID From Resource Where ID > 100 Except Select OutcomeResourceID From AlchemyTemplate"},
        {"salvage returns less than the recipe took",
         "Select t.ID From ItemTemplate t Join ItemCraftTemplate c On c.ItemTemplateID = t.ID Join SalvageTemplate s "
         "Using (ItemTypeID, ResourceID) Where BaseAmount * Tier >= Amount"},
        {"a crafted item sells for less than it took",
         "Select ID From ItemTemplate Join ItemCraftTemplate On ItemTemplateID = ID And ResourceID = 1 Where Amount * "
         "50 <= 2 * (BaseDamage + BaseDefense) + 110 * ItemLevel"},
        {"a set has a piece for each of five slots",
         "Select s.ID From ItemSet s Left Join ItemTemplate On ItemSetID = s.ID Group By 1 Having count(*) != 5 Or "
         "count(Distinct ItemTypeID / 100) != 5 Or min(ItemTypeID) < 100"},
        {"every level has ordinary enemies",
         "Select n From N Except Select Area * 5 + Level - 5 From Enemy Where EnemyDifficultyGroupID <= 3"},
        {"every area has a boss",
         "Select n From N Where n <= 10 Except Select Area From Enemy Where EnemyDifficultyGroupID = 5"},
        {"a name is met in one area only", "Select Name From Enemy Group By 1 Having count(Distinct Area) > 1"},
        {"every group spawns", "Select ID From EnemyDifficultyGroup Where MinSpawn != 1 Or MaxSpawn < 1"},
        {"a class has three skills a tier", "Select CharacterClassID From CharacterClassSkill Join Skill On ID = "
                                            "SkillID Group By 1, TierNumber Having count(*) != 3"},
        {"a class learns one skill at each of levels 2, 5 and 10",
         "Select c.ID, n From CharacterClass c, N Where n In (2, 5, 10) And (Select count(*) From CharacterClassSkill "
         "Join Skill s On s.ID = SkillID Where CharacterClassID = c.ID And RequiredLevel = n) != 1"},
        {"basic attacks are free",
         "Select ID From Skill Where ManaCostBase > 0 And ID In (Select BasicSkillID From ItemTemplate)"},
    };
    // The number table goes in front of each query, whether or not the query uses it. What the
    // query returns shows up in the failure as the offending IDs or numbers, and since EXPECT does
    // not stop the loop, one run reports all the broken rules.
    for (const auto& [rule, query] : rules)
        EXPECT_EQ(Sql(numbers + query), "") << rule;
}

// The catalog stores bare picture names, so a misspelt one shows only when something looks for the
// asset. Each name is put into its folder path here and looked up.
TEST_F(Catalog, EveryItemHasASlotAndItsPictures) {
    for (const auto& item : Store::ItemTemplates) {
        const auto slot = GetItemSlot(item->ItemTypeID);
        EXPECT_NE(slot, EquipmentSlotDictionary::None) << item->Name;
        EXPECT_TRUE(Assets::Exists("sprites/items/" + item->ItemSprite + ".png")) << item->Name;
        // A model is demanded just for what goes into the weapon or offhand slot; for the other
        // slots the sprite is enough.
        if (slot == EquipmentSlotDictionary::Weapon || slot == EquipmentSlotDictionary::Offhand)
            EXPECT_TRUE(Assets::Exists("models/items/" + item->ItemObject + ".glb")) << item->Name;
    }
    for (const auto& resource : Store::Resource)
        EXPECT_TRUE(Assets::Exists("sprites/resources/" + resource->ResourceSprite + ".png")) << resource->Name;
    for (const auto& passive : Store::PassiveSkills)
        EXPECT_TRUE(Assets::Exists("sprites/passives/" + passive->Icon + ".png")) << passive->Name;
}

// Creates one hero of each class and looks at the weapon it starts with. That weapon must be the
// template found for its type, be of tier 1, and meet the requirements of the hero who was given
// it.
TEST_F(Catalog, ANewHeroCanHoldTheFirstWeaponOfItsKind) {
    // The loop runs over a copy of the list, so it stays valid whatever creating a hero does to
    // the global one.
    for (const auto& heroClass : RecordList<CharacterClassDTO>(Store::CharacterClasses)) {
        const auto weapon = CreateHero(heroClass->Name).ItemsEquipped.at(0);
        // Looking up by type alone gives one template out of possibly several, so comparing the
        // IDs catches a starting weapon that is a later one of its kind.
        EXPECT_EQ(FindRecord(Store::ItemTemplates, &ItemTemplateDTO::ItemTypeID, weapon->ItemTypeID)->ID,
                  weapon->ItemTemplateID);
        EXPECT_EQ(weapon->Tier, 1);
        EXPECT_TRUE(Hero.CanEquipItem(*weapon)) << weapon->Name;
    }
}
