#include "combat/enemy/EnemyAI.h"
#include "combat/hero/Player.h"
#include "combat/hero/SkillCasterPlayer.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/Template.h"
#include "playtest/Onlooker.h"
#include "playtest/Pictures.h"
#include "playtest/SaveSetup.h"
#include "playtest/campaign/Arena.h"
#include "playtest/campaign/Campaign.h"
#include "playtest/campaign/HeroWindow.h"
#include "playtest/campaign/TownErrands.h"
#include "playtest/steps/Steps.h"

#include <fmt/format.h>

namespace playtest {

namespace {

using GameGlobals::ItemTypesDictionary;

constexpr int SPARRING_LEVEL = 30;
constexpr Vec3 ENEMY_PLACE{0, 0, 2.1f};
constexpr int ENEMY_HEALTH = 1'000'000;
constexpr int PICTURES_IN_A_ROW = 6;

/// Of the weapons of the type of that name, the first in the catalog.
std::string WeaponOf(std::string_view typeName) {
    const auto& names = ENUM_NAMES<ItemTypesDictionary>;
    const auto named = std::ranges::find(names, typeName);
    for (const auto& item : GameGlobalData::ItemTemplates) {
        if (named != names.end() && item->ItemTypeID == ItemTypesDictionary(named - names.begin()))
            return item->Name;
    }
    throw Failure(fmt::format("the catalog has no weapon of the type {}", typeName));
}

/// In the hero's hands instead of whatever he held.
void Arm(const std::string& weaponType) {
    CurrentCharacterData& hero = GameGlobalData::CurrentCharacter;
    std::erase_if(hero.ItemsEquipped, [](const auto& item) {
        return item->EquipmentSlotID == GameGlobals::EquipmentSlotDictionary::Weapon ||
               item->EquipmentSlotID == GameGlobals::EquipmentSlotDictionary::Offhand;
    });
    if (weaponType != "None")
        SaveSetup::GiveItem(WeaponOf(weaponType), GameGlobals::ItemLocationDictionary::Equipment);
    hero.RefreshStats();
}

/// As the HUD does: the weapon's own attack, both chosen and to fall back on.
void ChooseBasicAttack(Player& player) {
    CurrentCharacterData& hero = GameGlobalData::CurrentCharacter;
    const auto weapon = hero.WornItem(GameGlobals::EquipmentSlotDictionary::Weapon);
    const auto basic = GameGlobalData::GetSkill(weapon ? weapon->BasicSkillID : GameGlobals::UNARMED_ATTACK_SKILL_ID);
    SkillCasterPlayer& caster = player.SkillCaster();
    caster.CurrentSkill = caster.BaseWeaponSkill =
        std::make_shared<CharacterSkillCompleteDTO>(*basic, hero.BaseData->ID);
    caster.CurrentSkillTemplate = caster.BaseWeaponSkillTemplate = SkillTemplate::Find(basic->TemplateName);
}

/// spar FOLDER WEAPON_TYPE ENEMY [PICTURES [SECONDS]]: the hero strikes at the enemy, seen through his eyes.
void Spar(Driver& driver, const Arguments& with) {
    driver.Restart();
    Template<>("Services").Instantiate();
    SaveSetup::LoadGameData();
    if (!GameGlobalData::CurrentCharacter.BaseData)
        SaveSetup::CreateHero("Warrior", SPARRING_LEVEL, "Sparring");
    Arm(with.Text(1));

    Node& ring = Template<>("Sparring").Instantiate();
    Player& hero = *ring.GetComponentInChildren<Player>();
    const std::string enemyName = with.Text(2);
    EnemyAI& enemy = Template<EnemyAI>("Enemies/" + enemyName).Instantiate(ENEMY_PLACE, FromEuler({0, 180, 0}), &ring);
    enemy.SetUpEnemyParameters(enemyName, 1, ENEMY_HEALTH, 0, GameGlobals::EnemyDifficultyGroupDictionary::Easy);
    GameGlobalData::CurrentCharacter.SetCurrentHealth(GameGlobalData::CurrentCharacter.MaxHealth());
    driver.Step();
    ChooseBasicAttack(hero);
    // Locked on, as a player would be, so that the view settles on the enemy, however low it stands.
    hero.PopulateRoomEnemies({enemy.GetNode()});
    hero.LockUnlockEnemy();
    driver.Wait(1);

    const int pictures = static_cast<int>(with.Number(3, 12));
    const double seconds = with.Number(4, 2.4);
    std::vector<Bitmap> frames;
    hero.StartAttacking();
    for (int i = 0; i < pictures; ++i) {
        driver.Wait(seconds / pictures);
        frames.push_back(Capture(driver).Halved());
    }
    hero.StopAttacking();
    const auto file = fmt::format("{}/{}-{}.png", with.Text(0), with.Text(1), enemyName);
    SavePicture(driver, file, ContactSheet(frames, PICTURES_IN_A_ROW));
    fmt::print("{}: {} of {} health taken\n", file, ENEMY_HEALTH - enemy.CurrentHealth(), ENEMY_HEALTH);
}

/// brawl "TEXT" SECONDS: fights as a player would, by keys alone, until the text is on the screen: locks on to an
/// enemy when none is locked, walks up to it, and strikes. Fails when the text has not come in time.
void Brawl(Driver& driver, const Arguments& with) {
    constexpr double LOOK_EVERY_SECONDS = 0.25;
    constexpr float STRIKING_DISTANCE = 2.2f;
    const std::string text = with.Text(0);
    const double patience = with.Number(1, Driver::USUAL_PATIENCE_SECONDS);
    for (double waited = 0; !Onlooker::SeesText(text); waited += LOOK_EVERY_SECONDS) {
        if (waited > patience)
            throw Failure(fmt::format("fought {} s in vain for \"{}\"", patience, text));
        const Player* hero = Player::Find();
        const EnemyAI* foe = hero ? hero->LockTargetEnemy() : nullptr;
        if (hero && !foe)
            driver.Press("Tab");
        const bool isFar =
            foe && glm::distance(Flat(foe->GetNode().Position()), Flat(hero->GetNode().Position())) > STRIKING_DISTANCE;
        driver.Press(isFar ? "W" : "Space", LOOK_EVERY_SECONDS);
    }
}

} // namespace

void AddFightSteps(Steps& steps) {
    steps["brawl"] = Brawl;
    steps["spar"] = Spar;
    steps["play level"] = [](Driver& driver, const Arguments&) { PlayLevel(driver); };
    // errands: the campaign bot's walk through the town, from the start screen with a hero chosen.
    steps["errands"] = [](Driver& driver, const Arguments&) {
        Errands errands;
        VisitTown(driver, errands);
        fmt::print("{}\n", errands.Summary());
    };
    // tend hero [LEVELS]: what the campaign bot does in the hero window before a level, from the HUD, with the quest
    // standing still for that many levels before.
    steps["tend hero"] = [](Driver& driver, const Arguments& with) {
        std::set<std::string> refused;
        QuestTally quests;
        quests.LevelsStill = static_cast<int>(with.Number(0, 0));
        quests.LastProgress = GameGlobalData::CurrentCharacter.CurrentQuestData->Progress;
        SpendPoints(driver);
        EquipBetterItems(driver, refused);
        SetSkills(driver);
        TendQuest(driver, quests);
        fmt::print("skills: {}; quests claimed {}, started {}, traded {}\n", SkillBar(), quests.Claimed, quests.Started,
                   quests.Traded);
    };
    // arena bot: the campaign bot's fight through the arena's first tier, from the start screen with a hero chosen.
    steps["arena bot"] = [](Driver& driver, const Arguments&) {
        const ArenaOutcome outcome = FightArenaTier(driver);
        fmt::print("{}\n", outcome.Text);
        if (!outcome.IsWon)
            throw Failure("the hero " + outcome.Text);
    };
}

} // namespace playtest
