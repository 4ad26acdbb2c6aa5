/*
 * Runs the rules of the playing hero without any window: stats, experience, quest progress and the
 * switch from one hero to another. The tests change Hero, the object that GameTest fills, and read
 * the outcome from it or, through Sql, from the saves. Items are altered in place after they are
 * put on, so RefreshStats is called before the sums are read. AdventureProgressManager holds the
 * place the hero is in, which decides what a refresh or a run does.
 */
#include "state/AdventureProgressManager.h"
#include "support/GameTest.h"

using namespace GameGlobals;
using Location = ItemLocationDictionary;
using Progress = AdventureProgressManager;

namespace {

class PlayingHero : public GameTest {
protected:
    // Puts on a blank item and hands it back, so a test can fill in its numbers while the hero
    // wears it.
    std::shared_ptr<ItemDTO> Wear(EquipmentSlotDictionary slot) {
        auto item = std::make_shared<ItemDTO>();
        Hero.EquipItem(slot, item);
        return item;
    }

    CharacterPassiveSkillCompleteDTO& AddPassive(int slot) {
        return *(Hero.EquippedPassiveSkills[slot] = std::make_shared<CharacterPassiveSkillCompleteDTO>());
    }

    // Writes into the quest object the hero already has, so a reference from an earlier call shows
    // the newer quest.
    CharacterQuestDTO& SetQuest(QuestDictionary kind, float required) {
        return *Hero.CurrentQuestData = {.CharacterID = Hero.BaseData->ID,
                                         .QuestID = kind,
                                         .Required = required,
                                         .Area = 1,
                                         .Level = 1,
                                         .InProgress = true};
    }
};

} // namespace

TEST_F(PlayingHero, NumbersAddUpFromGearSetAndPassives) {
    Hero.BaseData->Strength = 17;
    Hero.BaseData->Vitality = 10;
    Hero.UnequipItem(Hero.ItemsEquipped[0]);
    const auto set =
        std::make_shared<ItemSetDTO>(ItemSetDTO{{.HealthPercentIncrease = 0.25f}, 99, "", 7, 3, 0.5f, 0.25f, 0.1f});
    GameGlobalData::ItemSets.push_back(set);
    for (int slot = 1; slot <= 5; ++slot) {
        const auto piece = Wear(EquipmentSlotDictionary{slot});
        piece->ItemSetID = set->ID;
        piece->Defense = 10;
        piece->CriticalHitChanceIncrease = 0.3f;
        piece->ManaShieldPercentIncrease = 0.02f;
    }
    AddPassive(1).DamageVitalityMultiplier = 0.25f;
    Hero.RefreshStats();
    // Without a weapon each point of strength gives 2 damage, 17 * 2 = 34. The set adds 7, and the
    // passive 10 * 0.25 = 2.5, which ends as 2.
    EXPECT_EQ(Hero.DamageItems(), 34 + 7 + 2);
    EXPECT_EQ(Hero.DefenseItems(), 53);
    EXPECT_EQ(Hero.DamageMultiplier(), 1.5f);
    EXPECT_EQ(Hero.DefenseMultiplier(), 1.25f);
    // Five pieces of 0.3 make 1.5, which is capped at 1.
    EXPECT_EQ(Hero.CriticalHitChance(), 1);
    EXPECT_EQ(Hero.CurrentHealth(), 250);
    EXPECT_EQ(Hero.ManaShield(), 0) << "gear alone raises no mana shield";

    AddPassive(0).ManaShiled = 0.1f;
    const auto weapon = Wear(EquipmentSlotDictionary::Weapon);
    weapon->Damage = 100;
    weapon->DamageStrengthMultiplier = 0.5f;
    Hero.RefreshStats();
    // The passive's 0.1 opens the shield; the pieces then add 5 * 0.02 and the set 0.1.
    EXPECT_FLOAT_EQ(Hero.ManaShield(), 0.3f);
    // With a weapon its own multiplier counts: 100 + 17 * 0.5 = 108.5, which ends as 108.
    EXPECT_EQ(Hero.DamageItems(), 108 + 7 + 2);

    weapon->ItemSetID = set->ID;
    Hero.UpdateSetEquipped();
    EXPECT_FALSE(Hero.SetEquipped) << "six pieces are no set";
}

TEST_F(PlayingHero, InAGameSceneARefreshOnlyClamps) {
    Progress::IsInDungeon = true;
    Hero.SetCurrentHealth(5);
    Hero.SetCurrentMana(5000);
    Hero.RefreshStats();
    EXPECT_EQ(Hero.CurrentHealth(), 5);
    EXPECT_EQ(Hero.CurrentMana(), Hero.MaxMana());
    Hero.RegenerateHealth(INT_MAX);
    EXPECT_EQ(Hero.CurrentHealth(), Hero.MaxHealth());
}

TEST_F(PlayingHero, ExperienceCarriesOverLevelsAndSaturates) {
    Object listener;
    std::string heard;
    Hero.onLevelChange.AddListener(&listener, [&] { heard += "level "; });
    Hero.onExperienceChange.AddListener(&listener, [&] { heard += "experience "; });
    Hero.GainExp(2100);
    // Two levels are passed on the way from 1 to 3, yet the experience event comes once, after
    // both.
    EXPECT_EQ(heard, "level level experience ");
    EXPECT_EQ(Sql("Select Level, Experience, AvailablePoints From Character"), "3|100|10");

    Hero.GainExp(INT_MAX);
    EXPECT_EQ(Hero.BaseData->Level, 253);
    EXPECT_GE(Hero.BaseData->Experience, 0);
}

TEST_F(PlayingHero, CountsStopWhenDoneAndRunsReplaceOneAnother) {
    const CharacterQuestDTO& quest = SetQuest(QuestDictionary::TheHunt, 2);
    for (int kill = 0; kill < 3; ++kill) {
        EXPECT_EQ(Hero.IsTheHuntQuestActive(), kill < 2);
        Hero.QuestProgress(1);
    }
    EXPECT_EQ(Sql("Select Progress From CharacterQuest"), "2");

    SetQuest(QuestDictionary::Runner, 120);
    // Zero leaves the last run as it is, and another time replaces it, better or worse. A run is
    // done only when it stays under the limit, so 120 of 120 fails.
    for (const auto& [seconds, isCompleted] :
         {std::pair{0, false}, {120, false}, {95, true}, {0, true}, {130, false}}) {
        Hero.QuestProgress(seconds);
        EXPECT_EQ(quest.IsCompleted(), isCompleted) << seconds;
    }
}

TEST_F(PlayingHero, ARunIsTimedOnlyOnItsOwnDungeonLevel) {
    SetQuest(QuestDictionary::Runner, 120);
    EXPECT_TRUE(Hero.IsRunnerQuestActive());
    // The plus turns each lambda into a plain function pointer, which gives the list one element
    // type.
    for (const auto leave : {+[] { Progress::IsInTown = true; }, +[] { Progress::IsInArena = true; },
                             +[] { Progress::CurrentLevel = 2; }}) {
        leave();
        EXPECT_FALSE(Hero.IsRunnerQuestActive());
        Progress::ResetRun();
    }
}

TEST_F(PlayingHero, ChoosingAHeroTakesOnlyItsOwnThings) {
    const std::string first = Hero.BaseData->ID;
    GiveItem("Iron Knife");
    GiveItem("Iron Spear", Location::Stash);
    CreateHero("Mage");
    GiveItem("Pewter Band");

    // A failed choice throws and leaves the Mage as the playing hero.
    EXPECT_ANY_THROW(GameGlobalData::SetCurrentCharacter("nobody"));
    EXPECT_EQ(Hero.BaseData->CharacterClassName, "Mage");
    GameGlobalData::SetCurrentCharacter(first);
    ASSERT_EQ(Hero.ItemsBag.size(), 1u);
    EXPECT_EQ(Hero.ItemsBag[0]->Name, "Iron Knife");
    EXPECT_EQ(Hero.ItemsEquipped.at(0)->Name, "Iron Hatchet");
}
