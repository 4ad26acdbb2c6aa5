/*
 * Rebuilds what the hero holds when his equipment changes, and moves the weapons' camera while he
 * faces an enemy. A switch first puts everything back to the unarmed state, then lets the weapon
 * and after it the offhand overwrite the parts they change, so each step relies on the one before
 * it. Models hang under the hand containers that match the item's type, and the caster is given
 * the emitters found inside them. The animation events are refreshed last, once the new models are
 * in place.
 */
#include "combat/enemy/EnemyAI.h"
#include "combat/hero/Player.h"
#include "combat/hero/PlayerAnimationController.h"
#include "combat/hero/SkillCasterPlayer.h"
#include "combat/hero/WeaponMarkers.h"
#include "combat/skills/AnimationEvents.h"
#include "engine/core/Time.h"
#include "services/AssetManager.h"
#include "state/GameGlobalData.h"

namespace {

using ItemType = GameGlobals::ItemTypesDictionary;

// Between these distances to an enemy the weapons' camera moves up, so that they do not seem to pass through it.
constexpr float CROWDED_DISTANCE = 1.5f;
// The distances and the camera positions below go in pairs: 1.5 belongs to 0.1 and 2 to -0.3.
constexpr float CLEAR_DISTANCE = 2;
constexpr float CROWDED_CAMERA_Z = 0.1f;
constexpr float CLEAR_CAMERA_Z = -0.3f;
// The share of the remaining way covered in a second's worth of frames: at 60 frames a second each
// frame covers 5 / 60, about 8% of what is left.
constexpr float CAMERA_RETURN_RATE = 5;

// Position and rotation are reset to the hand's own, but the scale stays as authored, which is why
// a mirrored weapon multiplies it. The whole model takes the hand's layer.
Node& PutModelIn(const ContainerObject& hand, const ItemDTO& item) {
    Node& model = AssetManager::Instance->ItemObjects.Find(item.ItemObject).Instantiate(&hand.GetNode());
    model.SetLocalPosition(Vec3(0));
    model.SetLocalRotation(FromEuler(Vec3(0)));
    model.SetLayerOfTree(hand.GetNode().GetLayer());
    return model;
}

// Null when the model has no emitter, so a caller must choose between keeping its default and
// storing the null.
Node* EmitterIn(const Node& model) {
    const Emitter* emitter = model.GetComponentInChildren<Emitter>();
    return emitter ? &emitter->GetNode() : nullptr;
}

} // namespace

void Player::SwitchWeapon() {
    using Slot = GameGlobals::EquipmentSlotDictionary;
    EmptyHands();
    if (const auto weapon = GameGlobalData::CurrentCharacter.WornItem(Slot::Weapon))
        TakeWeapon(*weapon);
    else
        _animationController->SwitchAnimatorController(ItemType::None);
    if (const auto offhand = GameGlobalData::CurrentCharacter.WornItem(Slot::Offhand))
        TakeOffhand(*offhand);
    // Its arrow and bolt belong to the models that were just replaced, so they must be looked up
    // again after both hands are filled.
    GetNode().GetComponentInChildren<AnimationEvents>()->Refresh();
}

void Player::EmptyHands() {
    ShowHandModels(false, false);
    // At once, or the old bow's arrow would be taken for the new one's.
    _currentWeaponObjects.push_back(_currentOffhandObject);
    // The list is emptied before the first model is destroyed. The offhand was added even if there
    // was none, so an entry may be empty.
    for (const Ref<Node>& model : std::exchange(_currentWeaponObjects, {})) {
        if (model)
            model->DestroyNow();
    }

    _isUnarmed = true;
    _attackRange = GameGlobals::UNARMED_ATTACK_RANGE;
    _damageBlock = 0;
    _hasShield = false;
    _canWeaponBlock = false;

    SkillCasterPlayer& caster = SkillCaster();
    caster.EquippedWeaponContainer = nullptr;
    caster.WeaponEmitters.clear();
    // Without a weapon, or with one that has no emitter, shots start here.
    caster.ProjectileEmitter = DefaultEmitter->GetNode();
    caster.ProjectileEmitterAlt = nullptr;
}

// Counts on EmptyHands having run: models are appended, and the first model must be the one in the
// first hand.
void Player::TakeWeapon(const ItemDTO& weapon) {
    _isUnarmed = false;
    _attackRange = weapon.AttackRange;
    _damageBlock = weapon.DamageBlock;
    SetCanWeaponBlock(weapon.ItemTypeID);

    SkillCasterPlayer& caster = SkillCaster();
    const std::vector<ContainerObject*> hands = ContainersFor(weapon);
    for (const ContainerObject* hand : hands) {
        Node& model = *_currentWeaponObjects.emplace_back(PutModelIn(*hand, weapon));
        // A scale of (1, 1, 1) becomes (-1, 1, 1), which turns a right-hand model into a left-hand
        // one.
        if (hand->IsOffhandWeapon)
            model.SetLocalScale(model.LocalScale() * Vec3(-1, 1, 1));
        if (WeaponEffectEmitter* emitter = model.GetComponentInChildren<WeaponEffectEmitter>())
            caster.WeaponEmitters.emplace_back(emitter);
    }
    _animationController->SwitchAnimatorController(weapon.ItemTypeID);
    caster.EquippedWeaponContainer = hands.front();
    // A model without an emitter leaves the default from EmptyHands in force.
    if (Node* emitter = EmitterIn(*_currentWeaponObjects.front()))
        caster.ProjectileEmitter = emitter;
    // Fist weapons come in pairs and need two containers, as at(1) throws when there is only one.
    if (weapon.ItemTypeID == ItemType::FistWeapon)
        caster.ProjectileEmitterAlt = EmitterIn(*_currentWeaponObjects.at(1));
}

// Fills only the first matching hand. A shield's block replaces the weapon's and is not added to
// it: a weapon with 5 and a shield with 20 give 20. Any other offhand item leaves the weapon's
// value alone.
void Player::TakeOffhand(const ItemDTO& item) {
    _currentOffhandObject = PutModelIn(*ContainersFor(item).front(), item);
    if (item.ItemTypeID == ItemType::Shield) {
        _hasShield = true;
        _damageBlock = item.DamageBlock;
    }
}

// Never returns an empty list, so callers may use front() unchecked.
std::vector<ContainerObject*> Player::ContainersFor(const ItemDTO& item) const {
    std::vector<ContainerObject*> hands = GetNode().GetComponentsInChildren<ContainerObject>();
    std::erase_if(hands, [&item](const ContainerObject* hand) { return hand->WeaponType != item.ItemTypeID; });
    if (hands.empty())
        throw std::runtime_error("the hero has no hand for " + item.Name);
    return hands;
}

void Player::SetCanWeaponBlock(ItemType weaponType) {
    using enum GameGlobals::ItemTypesDictionary;
    constexpr std::array BLOCKING{Axe,         Dagger,       Mace,       Staff,      Sword,  TwoHandAxe,
                                  TwoHandMace, TwoHandSword, MagicSword, FistWeapon, Polearm};
    _canWeaponBlock = std::ranges::find(BLOCKING, weaponType) != BLOCKING.end();
}

void Player::ShowHandModels(bool isPunchShown, bool isSkillShown) const {
    RightHandPunchModel->SetActive(isPunchShown);
    RightHandSkillModel->SetActive(isSkillShown);
}

// Up to a distance of 2 the camera is set directly from the distance. Farther away, or with no
// enemy in view, it glides back to its rest instead of jumping.
void Player::DrawWeaponsBack() const {
    if (_lookAtEnemy) {
        const float distance = glm::distance(GetNode().Position(), _lookAtEnemy->GetNode().Position());
        if (distance <= CLEAR_DISTANCE) {
            _weaponsCamera->SetLocalPosition(Axis::FORWARD * GameGlobals::RangeMap(distance, CROWDED_DISTANCE,
                                                                                   CLEAR_DISTANCE, CROWDED_CAMERA_Z,
                                                                                   CLEAR_CAMERA_Z));
            return;
        }
    }
    _weaponsCamera->SetLocalPosition(
        Lerp(_weaponsCamera->LocalPosition(), _weaponsCameraRest, CAMERA_RETURN_RATE * Time::Delta()));
}
