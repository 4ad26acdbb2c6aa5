#include "playtest/campaign/TownErrands.h"

#include "combat/hero/Player.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "playtest/Onlooker.h"
#include "playtest/campaign/Fingers.h"
#include "playtest/campaign/HeroWindow.h"
#include "props/Interactable.h"
#include "services/SceneFlow.h"
#include "state/AdventureProgressManager.h"
#include "state/GameGlobalData.h"
#include "ui/items/enchant/UIEnchantPopup.h"
#include "ui/items/grid/UIItemsGridBase.h"
#include "ui/items/resources/UIResourceSlot.h"
#include "ui/items/shop/UIShopWindow.h"
#include "world/town/NonPlayerCharacter.h"
#include "world/town/TownDoor.h"
#include "world/town/TownRoom.h"

#include <fmt/format.h>

#include <set>

namespace playtest {

namespace {

using Fingers::Tap;
using GameGlobals::InteractableTypes;
using GameGlobals::ResourceDictionary;

constexpr int THINKING_FRAMES = 3;
constexpr double WALKING_PATIENCE_SECONDS = 40;
constexpr float AIMED_DEGREES = 6;
constexpr float WALKING_DEGREES = 30;
/// The gold that a careful hero keeps back for his potions.
constexpr int GOLD_KEPT_FOR_POTIONS = 2000;

int Held(ResourceDictionary resource) {
    return GameGlobalData::GetResourceAmount(resource);
}

int Gold() {
    return Held(ResourceDictionary::Gold);
}

/// How far the hero must turn to face the point; positive to the right.
float DegreesTo(const Vec3& point) {
    const Player& hero = *Player::Find();
    const Vec3 way = Flat(point - hero.GetNode().Position());
    const Vec3 facing = Flat(hero.GetNode().Forward());
    return glm::degrees(std::atan2(glm::cross(facing, way).y, glm::dot(facing, way)));
}

/// Holds the keys for a moment: turns towards the point, and walks when facing it if asked to.
void StepTowards(Driver& driver, const Vec3& goal, bool walks = true) {
    const float degrees = DegreesTo(goal);
    std::set<std::string> keys;
    if (degrees > AIMED_DEGREES)
        keys.insert("Right");
    else if (degrees < -AIMED_DEGREES)
        keys.insert("Left");
    if (walks && std::abs(degrees) < WALKING_DEGREES)
        keys.insert("W");
    for (const std::string& key : keys)
        Input::Send(ControlEvent{key, true});
    driver.Step(THINKING_FRAMES);
    for (const std::string& key : keys)
        Input::Send(ControlEvent{key, false});
}

/// Walks to where a customer stands, before the townsman of that service as he rests, and turns to him until the
/// interaction key offers him; then opens his window.
void Visit(Driver& driver, InteractableTypes service) {
    constexpr float CUSTOMER_DISTANCE = 2;
    constexpr float CLOSE_ENOUGH = 0.4f;
    const auto isHim = [service](const Interactable* each) { return each && each->InteractableType == service; };
    const std::vector<Interactable*> all = Scene::FindAll<Interactable>();
    const auto him =
        std::ranges::find_if(all, [&](const Interactable* each) { return isHim(each) && each->GetNode().IsShown(); });
    if (him == all.end())
        throw Failure("this room of the town has no such service");
    const Node& townsman = (*him)->GetNode();
    const NonPlayerCharacter* rest = townsman.GetComponent<NonPlayerCharacter>();
    const Quat facing = rest ? rest->RestRotation() : townsman.Rotation();
    const Vec3 at = townsman.Position();
    const Vec3 counter = at + facing * Axis::FORWARD * CUSTOMER_DISTANCE;
    bool isAtCounter = false;
    for (double walked = 0; !isHim(Player::Find()->CurrentInteractable());
         walked += THINKING_FRAMES * Driver::FRAME_SECONDS) {
        if (walked > WALKING_PATIENCE_SECONDS)
            throw Failure(fmt::format("the hero cannot reach the {}", (*him)->InteractionMessage));
        isAtCounter =
            isAtCounter || glm::distance(Flat(counter), Flat(Player::Find()->GetNode().Position())) < CLOSE_ENOUGH;
        if (isAtCounter)
            StepTowards(driver, at, std::abs(DegreesTo(at)) < AIMED_DEGREES);
        else
            StepTowards(driver, counter);
    }
    driver.Press("F");
    Fingers::Settle(driver);
}

/// Through the door of the room shown to the room of that name.
void GoThroughDoorTo(Driver& driver, const std::string& room) {
    const auto isShownRoom = [&] {
        for (const TownRoom* each : Scene::FindAll<TownRoom>()) {
            if (each->GetNode().IsShown() && each->GetNode().Name() == room)
                return true;
        }
        return false;
    };
    const TownDoor* door = nullptr;
    for (const TownDoor* each : Scene::FindAll<TownDoor>()) {
        if (each->GetNode().IsShown() && each->DestinationDoor && each->DestinationDoor->ParentRoom &&
            each->DestinationDoor->ParentRoom->GetNode().Name() == room)
            door = each;
    }
    if (!door)
        throw Failure("no door of this room leads to the " + room);
    const Vec3 at = door->GetNode().Position();
    for (double walked = 0; !isShownRoom(); walked += THINKING_FRAMES * Driver::FRAME_SECONDS) {
        if (walked > WALKING_PATIENCE_SECONDS)
            throw Failure("the hero cannot reach the door to the " + room);
        StepTowards(driver, at);
    }
    driver.Wait(1); // The fade between rooms.
}

/// An item that the hero will want once he has the level for it.
bool IsForLater(const ItemDTO& item) {
    return item.RequiredLevel > GameGlobalData::CurrentCharacter.BaseData->Level && IsBetter(item, false);
}

/// A weapon that beats the hero's own once he has gained one more level: he carries it, to take it in hand as soon
/// as he may, often before the level is out.
bool IsForNextLevel(const ItemDTO& item) {
    return GameGlobals::GetItemSlot(item.ItemTypeID) == GameGlobals::EquipmentSlotDictionary::Weapon &&
           item.RequiredLevel == GameGlobalData::CurrentCharacter.BaseData->Level + 1 && IsBetter(item, false);
}

/// Whether the bag already holds something better than what the hero wears in that slot, now or, with `isForNextLevel`,
/// at the next level.
bool HasBetterInBag(int slot, bool isForNextLevel = false) {
    return std::ranges::any_of(GameGlobalData::CurrentCharacter.ItemsBag, [=](const auto& item) {
        return static_cast<int>(GameGlobals::GetItemSlot(item->ItemTypeID)) == slot &&
               (IsBetter(*item) || (isForNextLevel && IsForNextLevel(*item)));
    });
}

/// The strongest weapon on the smith's list that the hero would take in hand now or at his next level, unless he
/// carries one already.
std::shared_ptr<ItemDTO> WeaponToMake() {
    constexpr int WEAPON = static_cast<int>(GameGlobals::EquipmentSlotDictionary::Weapon);
    if (HasBetterInBag(WEAPON, true))
        return nullptr;
    std::shared_ptr<ItemDTO> best;
    for (const auto& preview : GameGlobalData::ItemsCraftable) {
        if (GameGlobals::GetItemSlot(preview->ItemTypeID) == GameGlobals::EquipmentSlotDictionary::Weapon &&
            (IsBetter(*preview) || IsForNextLevel(*preview)) &&
            (!best || GameGlobalData::CurrentCharacter.CalculateItemDamage(*preview) >
                          GameGlobalData::CurrentCharacter.CalculateItemDamage(*best)))
            best = preview;
    }
    return best;
}

/// The gold that a brew of the outcome takes, the stones that it asks for bought with gold too.
int BrewGold(ResourceDictionary outcome) {
    int gold = 0;
    for (const auto& line : GameGlobalData::AlchemyTemplates) {
        if (line->OutcomeResourceID != outcome)
            continue;
        if (line->RequiredResourceID == ResourceDictionary::Gold)
            gold += line->RequiredAmount;
        else if (line->RequiredResourceID == ResourceDictionary::AlchemyStone && outcome != line->RequiredResourceID)
            gold += line->RequiredAmount * BrewGold(ResourceDictionary::AlchemyStone);
    }
    return gold;
}

/// What the weapon to make still costs in gold: the recipe's own, and the brews of what the account lacks for it.
int GoldForWeapon() {
    const std::shared_ptr<ItemDTO> weapon = WeaponToMake();
    if (!weapon)
        return 0;
    int gold = 0;
    for (const auto& line : GameGlobalData::GetItemTemplate(weapon->ItemTemplateID)->ItemCraftTemplate) {
        const int lacking = line->Amount - Held(line->ResourceID);
        if (line->ResourceID == ResourceDictionary::Gold) {
            gold += line->Amount;
            continue;
        }
        const auto brew = std::ranges::find(GameGlobalData::AlchemyTemplates, line->ResourceID,
                                            &AlchemyTemplateDTO::OutcomeResourceID);
        if (lacking > 0 && brew != GameGlobalData::AlchemyTemplates.end())
            gold += (lacking + (*brew)->OutcomeAmount - 1) / (*brew)->OutcomeAmount * BrewGold(line->ResourceID);
    }
    return gold;
}

/// Sells, at a tap each, what the hero will not wear; then buys what beats what he wears, while the gold lasts.
void Trade(Driver& driver, Errands& errands) {
    const auto isToSell = [](const std::shared_ptr<ItemDTO>& item) { return !IsBetter(*item) && !IsForLater(*item); };
    const auto& bag = GameGlobalData::CurrentCharacter.ItemsBag;
    if (std::ranges::any_of(bag, isToSell)) {
        Tap(driver, "QuickSell/Toggle");
        std::set<std::string> tried;
        while (true) {
            const auto next = std::ranges::find_if(
                bag, [&](const auto& item) { return isToSell(item) && !tried.contains(item->ID); });
            if (next == bag.end())
                break;
            tried.insert((*next)->ID);
            const std::size_t before = bag.size();
            Fingers::TapItem(driver, "Bag", *next);
            errands.Sold += bag.size() < before ? 1 : 0;
        }
        Tap(driver, "QuickSell/Toggle");
    }
    // Other gear waits for the weapon that the smith can make.
    const int goldForWeapon = GoldForWeapon();
    const RecordList<ItemDTO>* stock = UIItemsGridBase::CurrentHeroStock();
    for (const std::shared_ptr<ItemDTO>& item : stock ? *stock : RecordList<ItemDTO>{}) {
        const int slot = static_cast<int>(GameGlobals::GetItemSlot(item->ItemTypeID));
        const int goldKept = GOLD_KEPT_FOR_POTIONS +
                             (GameGlobals::GetItemSlot(item->ItemTypeID) == GameGlobals::EquipmentSlotDictionary::Weapon
                                  ? 0
                                  : goldForWeapon);
        if (!IsBetter(*item) || item->BuyPrice() > Gold() - goldKept || HasBetterInBag(slot) ||
            GameGlobalData::CurrentCharacter.IsBagFull())
            continue;
        if (!Fingers::TapItem(driver, "Stock", item))
            continue;
        const std::size_t before = GameGlobalData::CurrentCharacter.ItemsBag.size();
        Fingers::TapIfShown(driver, "Buy");
        errands.Bought += GameGlobalData::CurrentCharacter.ItemsBag.size() > before ? 1 : 0;
        Fingers::TapIfShown(driver, "ItemDetailsPopup/Frame/Close");
    }
    Tap(driver, "ShopWindow/Frame/Close");
}

/// Stores what is for later, and takes back what the hero is now ready for.
void UseStash(Driver& driver, Errands& errands) {
    const auto& hero = GameGlobalData::CurrentCharacter;
    for (const auto& item : RecordList<ItemDTO>(hero.ItemsBag)) {
        if (IsForLater(*item) && !IsForNextLevel(*item) &&
            std::ssize(GameGlobalData::ItemsStash) < GameGlobals::MAX_STASH_ITEMS &&
            Fingers::TapItem(driver, "Bag", item)) {
            Fingers::TapIfShown(driver, "Store");
            errands.Stored += item->ItemLocationID == GameGlobals::ItemLocationDictionary::Stash ? 1 : 0;
            Fingers::TapIfShown(driver, "ItemDetailsPopup/Frame/Close");
        }
    }
    for (const auto& item : RecordList<ItemDTO>(GameGlobalData::ItemsStash)) {
        if (item->CharacterID.empty() && IsBetter(*item) && !hero.IsBagFull() &&
            Fingers::TapItem(driver, "Chest", item)) {
            Fingers::TapIfShown(driver, "Take");
            errands.Taken += item->ItemLocationID == GameGlobals::ItemLocationDictionary::Bag ? 1 : 0;
            Fingers::TapIfShown(driver, "ItemDetailsPopup/Frame/Close");
        }
    }
    Tap(driver, "StashWindow/Frame/Close");
}

/// Crafts each recipe that the account pays for and that beats what the hero wears, or is a weapon for his next
/// level, the better weapon first; a hero who has never crafted tries the cheapest recipe that he can pay for once, as
/// a player would, and sells it on the next visit.
void Craft(Driver& driver, Errands& errands) {
    std::vector<std::shared_ptr<ItemDTO>> wanted;
    std::shared_ptr<ItemDTO> cheapest;
    for (const auto& preview : GameGlobalData::ItemsCraftable) {
        if (!GameGlobalData::CanCraft(preview->ItemTemplateID))
            continue;
        if (IsBetter(*preview) || IsForNextLevel(*preview))
            wanted.push_back(preview);
        else if (!cheapest || preview->ItemLevel < cheapest->ItemLevel)
            cheapest = preview;
    }
    if (wanted.empty() && errands.Crafted == 0 && cheapest)
        wanted.push_back(cheapest);
    // The smith's commission of the quest is made first, if the account pays for it.
    const auto& quest = GameGlobalData::CurrentCharacter.CurrentQuestData;
    if (quest && quest->QuestID == GameGlobals::QuestDictionary::Craftsman && quest->InProgress &&
        !quest->IsCompleted()) {
        for (const auto& preview : GameGlobalData::ItemsCraftable) {
            if (preview->ItemTemplateID == quest->ItemTemplateID && GameGlobalData::CanCraft(preview->ItemTemplateID))
                wanted.insert(wanted.begin(), preview);
        }
    }
    // A better weapon before all, the strongest first: it gains the most, and nothing else must use up what it takes.
    const auto weaponDamage = [](const auto& preview) {
        const bool isBetterWeapon =
            GameGlobals::GetItemSlot(preview->ItemTypeID) == GameGlobals::EquipmentSlotDictionary::Weapon &&
            (IsBetter(*preview) || IsForNextLevel(*preview));
        return isBetterWeapon ? GameGlobalData::CurrentCharacter.CalculateItemDamage(*preview) : -1;
    };
    std::ranges::stable_sort(wanted, std::greater{}, weaponDamage);
    for (const auto& preview : wanted) {
        const int slot = static_cast<int>(GameGlobals::GetItemSlot(preview->ItemTypeID));
        const bool isCommission = quest && preview->ItemTemplateID == quest->ItemTemplateID;
        if ((!isCommission && errands.Crafted > 0 && HasBetterInBag(slot, IsForNextLevel(*preview))) ||
            !GameGlobalData::CanCraft(preview->ItemTemplateID) || GameGlobalData::CurrentCharacter.IsBagFull() ||
            !Fingers::TapItem(driver, "Recipes", preview))
            continue;
        const std::size_t before = GameGlobalData::CurrentCharacter.ItemsBag.size();
        Tap(driver, "Frame/Craft");
        errands.Crafted += GameGlobalData::CurrentCharacter.ItemsBag.size() > before ? 1 : 0;
        Fingers::TapIfShown(driver, "CraftDetailsPopup/Frame/Close");
    }
    Tap(driver, "CraftWindow/Frame/Close");
}

/// Whether the account pays for the brew of that outcome.
bool CanBrew(ResourceDictionary outcome) {
    bool hasRecipe = false;
    for (const auto& line : GameGlobalData::AlchemyTemplates) {
        if (line->OutcomeResourceID != outcome)
            continue;
        hasRecipe = true;
        if (Held(line->RequiredResourceID) < line->RequiredAmount)
            return false;
    }
    return hasRecipe;
}

/// Whether the stones are all that the account lacks for the brew of that outcome.
bool IsShortOfStonesOnly(ResourceDictionary outcome) {
    bool isShort = false;
    for (const auto& line : GameGlobalData::AlchemyTemplates) {
        if (line->OutcomeResourceID != outcome || Held(line->RequiredResourceID) >= line->RequiredAmount)
            continue;
        if (line->RequiredResourceID != ResourceDictionary::AlchemyStone)
            return false;
        isShort = true;
    }
    return isShort;
}

/// Chooses the outcome's cell and brews it once; says whether the brew was made.
bool BrewOnce(Driver& driver, ResourceDictionary outcome, Errands& errands) {
    Node* cell = nullptr;
    for (UIResourceSlot* slot : Scene::FindAll<UIResourceSlot>()) {
        if (slot->ResourceInSlot && slot->ResourceInSlot->ResourceID == outcome &&
            slot->GetNode().Path().find("Brews/Grid") != std::string::npos)
            cell = &slot->GetNode();
    }
    if (!cell || !CanBrew(outcome))
        return false;
    Fingers::Touch(driver, *cell);
    const int before = Held(outcome);
    Tap(driver, "Bench/Brew");
    if (Held(outcome) <= before)
        return false;
    ++errands.Brewed;
    return true;
}

/// Brews the outcome up to the amount wanted while the gold beyond what is kept lasts, buying the stones that it
/// takes with gold when they run short.
void BrewUpTo(Driver& driver, ResourceDictionary outcome, int wanted, int goldKept, Errands& errands) {
    while (Held(outcome) < wanted && Gold() > goldKept) {
        if (!CanBrew(outcome) &&
            (!IsShortOfStonesOnly(outcome) || !BrewOnce(driver, ResourceDictionary::AlchemyStone, errands)))
            return;
        if (CanBrew(outcome) && !BrewOnce(driver, outcome, errands))
            return;
    }
}

/// The gold that the smith asks for the piece besides its materials.
int RecipeGold(const ItemDTO& piece) {
    const RecordList<ItemCraftTemplateDTO>& recipe =
        GameGlobalData::GetItemTemplate(piece.ItemTemplateID)->ItemCraftTemplate;
    const auto gold = std::ranges::find(recipe, ResourceDictionary::Gold, &ItemCraftTemplateDTO::ResourceID);
    return gold != recipe.end() ? (*gold)->Amount : 0;
}

/// Brews the materials and gems that the piece's recipe asks for beyond what the account holds.
void BrewWhatTheRecipeLacks(Driver& driver, const ItemDTO& piece, int goldKept, Errands& errands) {
    for (const auto& line : GameGlobalData::GetItemTemplate(piece.ItemTemplateID)->ItemCraftTemplate) {
        if (line->ResourceID != ResourceDictionary::Gold)
            BrewUpTo(driver, line->ResourceID, line->Amount, goldKept, errands);
    }
}

/// Brews health potions, and mana potions for a hero who lives by his mana, up to what he wants to carry; then turns
/// the gold that he can spare into the gems and materials that the smith and enchanting ask for.
void Brew(Driver& driver, Errands& errands, int potionsWanted) {
    constexpr int GEMS_WANTED = 150;
    constexpr int MATERIALS_WANTED = 1500;
    /// What the next visit's recipes and enchantments may cost in gold besides.
    constexpr int GOLD_KEPT_FOR_THE_BENCH = 12000;
    // What the smith asks for a new weapon comes first, out of all the gold but the potions' and the recipe's own;
    // then the potions, out of all but the recipe's.
    int goldForWeapon = 0;
    if (const std::shared_ptr<ItemDTO> weapon = WeaponToMake()) {
        goldForWeapon = RecipeGold(*weapon);
        BrewWhatTheRecipeLacks(driver, *weapon, GOLD_KEPT_FOR_POTIONS + goldForWeapon, errands);
    }
    BrewUpTo(driver, ResourceDictionary::HealthPotion, potionsWanted, goldForWeapon, errands);
    if (GameGlobalData::CurrentCharacter.BaseData->CharacterClassID == 3)
        BrewUpTo(driver, ResourceDictionary::ManaPotion, POTIONS_WANTED, goldForWeapon, errands);
    // Then what each better piece on the bench lacks, so that a suit is not held back by one material.
    for (const auto& preview : GameGlobalData::ItemsCraftable) {
        if (IsBetter(*preview) && !HasBetterInBag(static_cast<int>(GameGlobals::GetItemSlot(preview->ItemTypeID))))
            BrewWhatTheRecipeLacks(driver, *preview, GOLD_KEPT_FOR_POTIONS + goldForWeapon + RecipeGold(*preview),
                                   errands);
    }
    BrewUpTo(driver, ResourceDictionary::Gem, GEMS_WANTED, GOLD_KEPT_FOR_THE_BENCH, errands);
    for (const ResourceDictionary material :
         {ResourceDictionary::Steel, ResourceDictionary::Leather, ResourceDictionary::Wood, ResourceDictionary::Cloth})
        BrewUpTo(driver, material, MATERIALS_WANTED, GOLD_KEPT_FOR_THE_BENCH, errands);
    Tap(driver, "AlchemyWindow/Frame/Close");
}

/// Whether the hero has got as far as the game's second round.
bool IsOnHard() {
    return GameGlobalData::CurrentCharacter.BaseData->UnlockedArea > AdventureProgressManager::AreaCount / 2;
}

/// Whether the bench, as last seen, has a recipe that beats what the hero wears and has in his bag; with `isPaid`, one
/// that the account pays for now.
bool HasWorkAtTheBench(bool isPaid = false) {
    return std::ranges::any_of(GameGlobalData::ItemsCraftable, [isPaid](const auto& preview) {
        return IsBetter(*preview) && !HasBetterInBag(static_cast<int>(GameGlobals::GetItemSlot(preview->ItemTypeID))) &&
               (!isPaid || GameGlobalData::CanCraft(preview->ItemTemplateID));
    });
}

/// In the hero window, what the hero wears is enchanted, the weapon first, a few levels a visit, while the account
/// pays for it and keeps the potions' gold. On Hard a level adds next to nothing to gear of that strength, a single
/// point to armour, and costs as much as a good part of a new piece from the bench: there the hero saves up for the
/// bench, and enchants only his weapon, once the bench has nothing better for him.
void Enchant(Driver& driver, Errands& errands) {
    constexpr int MOST_LEVELS_A_VISIT = 5;
    using enum GameGlobals::EquipmentSlotDictionary;
    std::vector<std::pair<GameGlobals::EquipmentSlotDictionary, std::string>> slots{
        {Weapon, "Weapon"}, {Armor, "Armor"},   {Offhand, "Offhand"}, {Helmet, "Helmet"},
        {Pants, "Pants"},   {Gloves, "Gloves"}, {Boots, "Boots"}};
    if (IsOnHard()) {
        if (HasWorkAtTheBench())
            return;
        slots.resize(1);
    }
    driver.Press("I");
    Fingers::Settle(driver);
    Tap(driver, "Tabs/Items");
    const auto& hero = GameGlobalData::CurrentCharacter;
    int levels = 0;
    for (const auto& [slot, name] : slots) {
        const auto worn = hero.WornItem(slot);
        if (!worn || levels >= MOST_LEVELS_A_VISIT)
            continue;
        Tap(driver, "Worn/" + name);
        // The enchanting window closes after each level, back onto the item's details.
        while (levels < MOST_LEVELS_A_VISIT && Fingers::TapIfShown(driver, "Enchant")) {
            const std::vector<UIEnchantPopup*> popups = Scene::FindAll<UIEnchantPopup>();
            const int before = worn->EnchantmentLevel();
            if (!popups.empty() && popups.front()->CanEnchant() && Gold() > GOLD_KEPT_FOR_POTIONS)
                Tap(driver, "EnchantPopup/Frame/Enchant");
            if (worn->EnchantmentLevel() <= before) {
                Fingers::TapIfShown(driver, "EnchantPopup/Frame/Close");
                break;
            }
            ++levels;
        }
        Fingers::TapIfShown(driver, "ItemDetailsPopup/Frame/Close");
    }
    errands.Enchanted += levels;
    Tap(driver, "Close");
}

} // namespace

bool HasErrandsInTown() {
    constexpr int FEW_POTIONS = 10;
    const auto& hero = GameGlobalData::CurrentCharacter;
    if (hero.IsBagFull() ||
        (Held(ResourceDictionary::HealthPotion) < FEW_POTIONS && CanBrew(ResourceDictionary::HealthPotion)))
        return true;
    // The smith's recipes as last seen: a weapon for now or the next level, or other gear that beats his and that the
    // account pays for, is worth the walk; on Hard, where the bench makes the gear, as soon as he has saved up for it.
    if ((IsOnHard() && HasWorkAtTheBench(true)) || WeaponToMake() ||
        std::ranges::any_of(GameGlobalData::ItemsCraftable, [](const auto& preview) {
            return IsBetter(*preview) && GameGlobalData::CanCraft(preview->ItemTemplateID) &&
                   !HasBetterInBag(static_cast<int>(GameGlobals::GetItemSlot(preview->ItemTypeID)));
        }))
        return true;
    // The merchant restocks for the hero's depth every so often: a hero with gold to spend goes to see what is new.
    const bool isRestocked = GameGlobalData::LastShopRefresh > 0 &&
                             Time::Now() >= GameGlobalData::LastShopRefresh + UIShopWindow::REFRESH_SECONDS;
    if (isRestocked && Gold() > 2 * GOLD_KEPT_FOR_POTIONS)
        return true;
    const RecordList<ItemDTO>* stock = UIItemsGridBase::CurrentHeroStock();
    return stock && std::ranges::any_of(*stock, [](const auto& item) {
               return IsBetter(*item) && item->BuyPrice() <= Gold() - GOLD_KEPT_FOR_POTIONS;
           });
}

std::string Errands::Summary() const {
    return fmt::format(
        "{} visits to town: sold {}, bought {}, crafted {}, enchanted {}, brewed {}, stored {}, taken {}", Visits, Sold,
        Bought, Crafted, Enchanted, Brewed, Stored, Taken);
}

void VisitTown(Driver& driver, Errands& errands, int potionsWanted) {
    constexpr double ENTRY_SECONDS = 3.5; // The town's name fades in over the hall.
    ++errands.Visits;
    Tap(driver, "Town");
    driver.Until("the town", [] { return Scene::Name() == SceneFlow::TOWN && Player::Find(); });
    driver.Wait(ENTRY_SECONDS);
    // The points first, for what he may wear depends on them.
    SpendPoints(driver);
    Visit(driver, InteractableTypes::Shop);
    Trade(driver, errands);
    Visit(driver, InteractableTypes::Stash);
    UseStash(driver, errands);
    GoThroughDoorTo(driver, "Workshop");
    Visit(driver, InteractableTypes::Craft);
    Craft(driver, errands);
    Visit(driver, InteractableTypes::Alchemy);
    Brew(driver, errands, potionsWanted);
    // The alchemist may have brewed what a recipe lacked.
    if (const std::shared_ptr<ItemDTO> weapon = WeaponToMake();
        (weapon && GameGlobalData::CanCraft(weapon->ItemTemplateID)) || HasWorkAtTheBench(true)) {
        Visit(driver, InteractableTypes::Craft);
        Craft(driver, errands);
    }
    // What was bought, taken or crafted goes on before the enchanting, so that the new gear is what is raised.
    std::set<std::string> refused;
    SpendPoints(driver);
    EquipBetterItems(driver, refused);
    SetSkills(driver);
    Enchant(driver, errands);
    driver.Press("Escape");
    Tap(driver, "Yes");
    driver.Until("the start screen", [] { return Scene::Name() == SceneFlow::START_SCREEN; });
    Tap(driver, "Hero1");
}

} // namespace playtest
