#include "combat/enemy/EnemyAI.h"
#include "combat/hero/Player.h"
#include "combat/hero/SkillCasterPlayer.h"
#include "engine/core/EnumNames.h"
#include "engine/scene/Template.h"
#include "playtest/Pictures.h"
#include "playtest/SaveSetup.h"
#include "playtest/campaign/Campaign.h"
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

} // namespace

void AddFightSteps(Steps& steps) {
    steps["spar"] = Spar;
    steps["play"] = [](Driver& driver, const Arguments& what) {
        if (what.Text(0) != "level")
            throw Failure("\"play\" knows only \"play level\"");
        PlayLevel(driver);
    };
}

} // namespace playtest
