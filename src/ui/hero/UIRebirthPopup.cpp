/*
 * Works out on the first frame whether a rebirth is possible, shows the reason if it is not, and
 * keeps the answer in _canRebirth. OKClicked acts on that flag alone, and Rebirth then saves the
 * reset hero and the spent potion within one transaction. The popup closes only when Rebirth has
 * returned without an exception.
 */
#include "ui/hero/UIRebirthPopup.h"

#include "data/GameDataManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/UISFXPlayer.h"
#include "state/GameGlobalData.h"

namespace {

constexpr auto POTION = GameGlobals::ResourceDictionary::RebirthPotion;

// Takes any record with these four fields, so the same sum serves the hero and its class.
int Attributes(const auto& holder) {
    return holder.Strength + holder.Agility + holder.Intelligence + holder.Vitality;
}

} // namespace

void UIRebirthPopup::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields("OKButtonImage", OKButtonImage);
    fields("PotionsAmountText", PotionsAmountText);
    fields("ProblemInfoText", ProblemInfoText);
    fields.Handler("OKClicked", &UIRebirthPopup::OKClicked);
    fields.Handler("CancelClicked", &UIRebirthPopup::CancelClicked);
}

void UIRebirthPopup::OnFirstFrame() {
    UIWindow::OnFirstFrame();
    const auto potions = FindRecord(GameGlobalData::AccountResourceComplete, &AccountResourceDTO::ResourceID, POTION);
    // A missing record and an amount of zero are treated alike. The potion is checked before the
    // equipment, so a hero with no potion and with items on is told only of the potion.
    if (potions && potions->Amount > 0) {
        PotionsAmountText->Text = GameGlobals::FormattedNumberText(potions->Amount);
        _canRebirth = GameGlobalData::CurrentCharacter.ItemsEquipped.empty();
        if (!_canRebirth)
            ShowProblem("Rebirth requires removing all the equipped items from the character.");
    } else {
        PotionsAmountText->Text = "0";
        ShowProblem("You need a rebirth potion. Use alchemy to craft it.");
        _canRebirth = false;
    }
    // Only the tint changes here; it is OKClicked that refuses the press, by testing the flag.
    OKButtonImage->Tint = _canRebirth ? GameGlobals::COLOR_ACTIVE : GameGlobals::COLOR_INACTIVE;
}

void UIRebirthPopup::ShowProblem(const std::string& problem) {
    ProblemInfoText->Text = problem;
    ProblemInfoText->GetNode().SetActive(true);
}

void UIRebirthPopup::OKClicked() {
    if (!_canRebirth)
        return;
    _canRebirth = false; // A second press in the same frame finds the potion already spent.
    try {
        Rebirth();
    } catch (...) {
        _canRebirth = true; // Nothing was spent: the player may try again.
        throw;
    }
    UISFXPlayer::Instance->PlayPotion();
    Close(onOKClicked);
}

void UIRebirthPopup::Rebirth() {
    CharacterDTO& hero = *GameGlobalData::CurrentCharacter.BaseData;
    const auto& heroClass =
        *RequireRecord(GameGlobalData::CharacterClasses, &CharacterClassDTO::ID, hero.CharacterClassID);
    auto& potion = *RequireRecord(GameGlobalData::AccountResource, &AccountResourceDTO::ResourceID, POTION);
    auto& joinedPotion =
        *RequireRecord(GameGlobalData::AccountResourceComplete, &AccountResourceDTO::ResourceID, POTION);

    Transaction transaction = GameDataManager::Instance->BeginTransaction();

    hero.AvailablePoints = Attributes(hero) - Attributes(heroClass);
    hero.Strength = heroClass.Strength;
    hero.Agility = heroClass.Agility;
    hero.Intelligence = heroClass.Intelligence;
    hero.Vitality = heroClass.Vitality;
    GameDataManager::Instance->SaveCharacterData(hero);

    // The potion count is held in two lists: the plain record, which is the one saved, and the
    // joined one, which OnFirstFrame reads. Both go down by one so that they do not drift apart.
    potion.Amount -= 1;
    joinedPotion.Amount -= 1;
    GameDataManager::Instance->UpdateAccountResource(potion);

    transaction.Commit();
}
