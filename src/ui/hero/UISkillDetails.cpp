/*
 * Fills the skill cells and the slots from the hero's records, shows the details of a chosen
 * skill, and equips or removes it. A press on a filled cell or slot leads to SkillClicked or
 * PassiveSkillClicked, which remember the cell, set the key to equip or remove, and write the
 * texts. EquipRemoveSkillClicked relies on that remembered cell and mode, so the details are shown
 * again after each change to the slots. Active and passive skills follow parallel paths but share
 * one details panel.
 */
#include "ui/hero/UISkillDetails.h"

#include "combat/skills/SkillTemplate.h"
#include "data/GameDataManager.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "services/AssetManager.h"
#include "services/UISFXPlayer.h"
#include "state/GameGlobalData.h"
#include "ui/hero/UICharacterSkill.h"
#include "ui/hero/UISkillEquipPopup.h"
#include "ui/items/skills/SkillDescription.h"
#include "ui/kit/UITouchKey.h"

namespace {

CurrentCharacterData& Hero() {
    return GameGlobalData::CurrentCharacter;
}

// A hero exactly at the required level counts as high enough, which agrees with the test in
// EquipRemoveSkillClicked.
Color LevelTint(int requiredLevel) {
    return Hero().BaseData->Level < requiredLevel ? GameGlobals::COLOR_INACTIVE : GameGlobals::COLOR_ACTIVE;
}

// Picks the current hero's skills out of the list, narrowed further by keep, and sorts them by
// required level and then by id. Skills with (level, id) of (5, 12), (1, 30) and (5, 7) come out
// as (1, 30), (5, 7), (5, 12). The id comes in as a member pointer because active and passive
// records name that field differently.
template <class Skill>
std::vector<std::shared_ptr<Skill>> HeroSkillsInOrder(const RecordList<Skill>& all, auto id, auto&& keep) {
    std::vector<std::shared_ptr<Skill>> skills;
    for (const auto& skill : all)
        if (skill->CharacterID == Hero().BaseData->ID && keep(*skill))
            skills.push_back(skill);
    std::ranges::stable_sort(skills, [id](const auto& a, const auto& b) {
        return std::tie(a->RequiredLevel, (*a).*id) < std::tie(b->RequiredLevel, (*b).*id);
    });
    return skills;
}

// An empty sprite hides the image, which is how RefreshSkillSlots clears a slot.
void ShowInSlot(UISkillDetailsSkillSlot& slot, const Asset<Sprite>& sprite) {
    slot.SkillImage->Sprite = sprite;
    slot.SkillImage->GetNode().SetActive(static_cast<bool>(sprite));
}

} // namespace

void UISkillDetails::Describe(Fields& fields) {
    fields("Tier1Skills", Tier1Skills);
    fields("Tier2Skills", Tier2Skills);
    fields("Tier3Skills", Tier3Skills);
    fields("PassiveSkills", PassiveSkills);
    fields("ActiveSkillSlots", ActiveSkillSlots);
    fields("PassiveSkillSlots", PassiveSkillSlots);
    fields("SkillDetailsContainer", SkillDetailsContainer);
    fields("SelectionFrame", SelectionFrame);
    fields("SelectedSkillImage", SelectedSkillImage);
    fields("SkillNameText", SkillNameText);
    fields("SkillLevelText", SkillLevelText);
    fields("SkillManaCostText", SkillManaCostText);
    fields("SkillDescriptionText", SkillDescriptionText);
    fields("TextColorDefault", TextColorDefault);
    fields("TextColorHighlight", TextColorHighlight);
    fields("EquipButtonText", EquipButtonText);
    fields("EquipButtonImage", EquipButtonImage);
    fields("SkillEquipPopupPrefab", SkillEquipPopupPrefab);
    fields("ParentCanvas", ParentCanvas);
    fields.Handler("EquipRemoveSkillClicked", &UISkillDetails::EquipRemoveSkillClicked);
}

// The keys are bound once: the page draws itself again each time it is shown, and a second binding would answer a
// press twice.
void UISkillDetails::OnCreate() {
    SkillNameText->TextColor = TextColorDefault;
    SkillDescriptionText->TextColor = TextColorDefault;
    SkillLevelText->TextColor = TextColorHighlight;
    SkillManaCostText->TextColor = TextColorHighlight;
    // Joins the three tiers so that CellOfSkill can search them in one loop. Passive cells stay
    // out, as they have their own search.
    for (const auto* row : {&Tier1Skills, &Tier2Skills, &Tier3Skills})
        _allSkills.insert(_allSkills.end(), row->begin(), row->end());

    for (UICharacterSkill* cell : _allSkills) {
        cell->SkillButton->onActionPressed.AddListener(this, [this, cell] {
            // The cell is bound whether or not it has a skill yet. Testing at the moment of the
            // press lets it be filled later, and keeps SkillClicked from following a null pointer.
            if (cell->Skill)
                SkillClicked(*cell, false);
        });
    }
    for (UICharacterSkill* cell : PassiveSkills) {
        cell->SkillButton->onActionPressed.AddListener(this, [this, cell] {
            if (cell->PassiveSkill)
                PassiveSkillClicked(*cell, false);
        });
    }
    for (UISkillDetailsSkillSlot* slot : ActiveSkillSlots)
        slot->SkillButton->onActionPressed.AddListener(this, [this, slot] { SelectSkillSlot(*slot, false); });
    for (UISkillDetailsSkillSlot* slot : PassiveSkillSlots)
        slot->SkillButton->onActionPressed.AddListener(this, [this, slot] { SelectPassiveSkillSlot(*slot); });
}

void UISkillDetails::OnFirstFrame() {
    SkillDetailsContainer->SetActive(false);
    SelectionFrame->SetActive(false);
    Refresh();
}

// The hero's level or slots may have changed while the page was hidden, so open details are
// rebuilt along with the rows. Passing true for forceRefresh keeps the select sound from playing.
// Until a cell has been chosen, only the Refresh runs.
void UISkillDetails::OnEnable() {
    Refresh();
    UICharacterSkill* chosen = _currentUICharacterSkill;
    if (!chosen || !SkillDetailsContainer->IsActive())
        return;
    if (chosen->Skill)
        SkillClicked(*chosen, true);
    else if (chosen->PassiveSkill)
        PassiveSkillClicked(*chosen, true);
}

void UISkillDetails::Refresh() {
    // The rows have to be filled before the slots: RefreshSkillSlots looks up the cell of each
    // equipped skill and borrows its picture.
    FillRow(Tier1Skills, 1);
    FillRow(Tier2Skills, 2);
    FillRow(Tier3Skills, 3);
    FillPassiveRow();
    RefreshSkillSlots();
}

void UISkillDetails::FillRow(const std::vector<Ref<UICharacterSkill>>& row, int tier) {
    const auto skills = HeroSkillsInOrder(GameGlobalData::CharacterSkillsComplete, &CharacterSkillDTO::SkillID,
                                          [tier](const auto& skill) { return skill.TierNumber == tier; });
    // Stops at the shorter of the two. With 5 skills and 4 cells the fifth skill is not shown;
    // with 3 skills the fourth cell is left as it was.
    for (std::size_t i = 0; i < skills.size() && i < row.size(); ++i) {
        UICharacterSkill& cell = *row[i];
        cell.Skill = skills[i];
        // Every skill placed here needs a template under its TemplateName, as the icon is read
        // straight from the result.
        cell.SkillImage->Sprite = SkillTemplate::Find(skills[i]->TemplateName)->Icon;
        cell.SkillImage->Tint = LevelTint(skills[i]->RequiredLevel);
    }
}

void UISkillDetails::FillPassiveRow() {
    // Passives are not split into tiers, so the filter accepts each one.
    const auto skills = HeroSkillsInOrder(GameGlobalData::CharacterPassiveSkillsComplete,
                                          &CharacterPassiveSkillDTO::PassiveSkillID, [](const auto&) { return true; });
    for (std::size_t i = 0; i < skills.size() && i < PassiveSkills.size(); ++i) {
        UICharacterSkill& cell = *PassiveSkills[i];
        cell.PassiveSkill = skills[i];
        cell.SkillImage->Sprite = AssetManager::Instance->PassiveSkillSprites.Find(skills[i]->Icon);
        cell.SkillImage->Tint = LevelTint(skills[i]->RequiredLevel);
    }
}

void UISkillDetails::RefreshSkillSlots() {
    // All slots are emptied first, so one whose skill has been removed does not keep its old
    // picture.
    for (const auto* slots : {&ActiveSkillSlots, &PassiveSkillSlots}) {
        for (UISkillDetailsSkillSlot* slot : *slots) {
            slot->Skill = nullptr;
            slot->PassiveSkill = nullptr;
            ShowInSlot(*slot, {});
        }
    }
    const CurrentCharacterData& hero = Hero();
    // The position in EquippedSkills picks the slot, and a null entry leaves its slot empty: with
    // {A, null, B} the first and third slots are filled. A skill that has no cell on the page
    // leaves its slot empty too, since there is no picture to borrow.
    for (std::size_t i = 0; i < hero.EquippedSkills.size() && i < ActiveSkillSlots.size(); ++i) {
        const auto& skill = hero.EquippedSkills[i];
        if (const UICharacterSkill* cell = skill ? CellOfSkill(skill->SkillID) : nullptr) {
            ActiveSkillSlots[i]->Skill = skill;
            ShowInSlot(*ActiveSkillSlots[i], cell->SkillImage->Sprite);
        }
    }
    for (std::size_t i = 0; i < hero.EquippedPassiveSkills.size() && i < PassiveSkillSlots.size(); ++i) {
        const auto& passive = hero.EquippedPassiveSkills[i];
        if (const UICharacterSkill* cell = passive ? CellOfPassiveSkill(passive->PassiveSkillID) : nullptr) {
            PassiveSkillSlots[i]->PassiveSkill = passive;
            ShowInSlot(*PassiveSkillSlots[i], cell->SkillImage->Sprite);
        }
    }
}

// Only filled cells can match, so a caller may rely on the returned cell having its Skill; null
// means that no cell shows it.
UICharacterSkill* UISkillDetails::CellOfSkill(int skillID) const {
    for (UICharacterSkill* cell : _allSkills)
        if (cell->Skill && cell->Skill->SkillID == skillID)
            return cell;
    return nullptr;
}

UICharacterSkill* UISkillDetails::CellOfPassiveSkill(int passiveSkillID) const {
    for (UICharacterSkill* cell : PassiveSkills)
        if (cell->PassiveSkill && cell->PassiveSkill->PassiveSkillID == passiveSkillID)
            return cell;
    return nullptr;
}

bool UISkillDetails::IsSkillEquipped(int skillID) {
    // An empty slot is a null entry, so the pointer is tested before its id is read.
    return std::ranges::any_of(Hero().EquippedSkills,
                               [skillID](const auto& skill) { return skill && skill->SkillID == skillID; });
}

bool UISkillDetails::IsPassiveSkillEquipped(int passiveSkillID) {
    return std::ranges::any_of(Hero().EquippedPassiveSkills, [passiveSkillID](const auto& skill) {
        return skill && skill->PassiveSkillID == passiveSkillID;
    });
}

// The cell must have its Skill set, which the callers make sure of. forceRefresh only silences the
// sound; the details are rebuilt either way.
void UISkillDetails::SkillClicked(UICharacterSkill& uiCharacterSkill, bool forceRefresh) {
    if (!forceRefresh)
        UISFXPlayer::Instance->PlaySelect();
    const CharacterSkillCompleteDTO& skill = *uiCharacterSkill.Skill;
    ShowDetails(uiCharacterSkill, skill.RequiredLevel, IsSkillEquipped(skill.SkillID));
    ShowTexts(SkillDescription::Of(skill, TextColorHighlight));
}

void UISkillDetails::PassiveSkillClicked(UICharacterSkill& uiCharacterSkill, bool forceRefresh) {
    if (!forceRefresh)
        UISFXPlayer::Instance->PlaySelect();
    const CharacterPassiveSkillCompleteDTO& passive = *uiCharacterSkill.PassiveSkill;
    ShowDetails(uiCharacterSkill, passive.RequiredLevel, IsPassiveSkillEquipped(passive.PassiveSkillID));
    ShowTexts(SkillDescription::Of(passive, TextColorHighlight));
}

// The level only tints the key: whether it equips or removes depends on the slots alone.
void UISkillDetails::ShowDetails(UICharacterSkill& cell, int requiredLevel, bool isEquipped) {
    // Remembered because OnEnable, EquipRemoveSkillClicked and OnSkillEquiped all act on the cell
    // shown last.
    _currentUICharacterSkill = &cell;
    SkillDetailsContainer->SetActive(true);
    const Color tint = LevelTint(requiredLevel);
    EquipButtonText->TextColor = tint;
    EquipButtonImage->Tint = tint;
    // Decides what the next press of the key will do, so it goes stale if the slots change and the
    // details are not shown again.
    _skillEquipMode = isEquipped ? SkillEquipModes::Remove : SkillEquipModes::Equip;
    EquipButtonText->Text = isEquipped ? "Remove" : "Equip";
    // One frame serves all the cells: it becomes a child of the chosen one and keeps its local
    // placement, so it sits at the same offset in each.
    SelectionFrame->SetParent(&cell.GetNode(), Keep::Local);
    SelectionFrame->SetActive(true);
    SelectedSkillImage->Sprite = cell.SkillImage->Sprite;
}

void UISkillDetails::ShowTexts(const SkillDescription::Texts& texts) {
    SkillNameText->Text = texts.Name;
    SkillLevelText->Text = texts.Level;
    SkillManaCostText->Text = texts.ManaCost;
    SkillDescriptionText->Text = texts.Description;
}

void UISkillDetails::EquipRemoveSkillClicked() {
    UICharacterSkill* cell = _currentUICharacterSkill;
    if (!cell)
        return;
    // A cell is remembered only after one of its two skills has been shown, so when Skill is null,
    // PassiveSkill is there to read.
    const int requiredLevel = cell->Skill ? cell->Skill->RequiredLevel : cell->PassiveSkill->RequiredLevel;
    // This comes before the mode is looked at, so below the required level the key neither equips
    // nor removes.
    if (Hero().BaseData->Level < requiredLevel)
        return;
    if (_skillEquipMode == SkillEquipModes::Equip) {
        // Equipping does not finish here. The chooser is told which cell to equip, and the page
        // redraws in OnSkillEquiped once it reports back.
        UISkillEquipPopup& chooser = UIWindow::Open(SkillEquipPopupPrefab, ParentCanvas);
        chooser.SelectedSkill = cell;
        chooser.onSkillEquipped.AddListener(this, &UISkillDetails::OnSkillEquiped);
        return;
    }
    UISFXPlayer::Instance->PlayClosePopup();
    if (cell->Skill) {
        const auto& equipped = Hero().EquippedSkills;
        // Searches by skill id, as the slot to empty is the one that holds this skill, whichever
        // slot was pressed last.
        const auto slot = std::ranges::find_if(
            equipped, [&](const auto& skill) { return skill && skill->SkillID == cell->Skill->SkillID; });
        if (slot != equipped.end()) {
            RemoveSkillFromSlot((*slot)->SkillSlotNumber);
            if (_selectedSkillSlot)
                _selectedSkillSlot->Skill = nullptr;
        }
        // Rebuilds every slot from the hero's data, after which SkillClicked turns the key from
        // "Remove" back to "Equip" without a select sound.
        RefreshSkillSlots();
        SkillClicked(*cell, true);
    } else {
        const auto& equipped = Hero().EquippedPassiveSkills;
        const auto slot = std::ranges::find_if(equipped, [&](const auto& skill) {
            return skill && skill->PassiveSkillID == cell->PassiveSkill->PassiveSkillID;
        });
        if (slot != equipped.end()) {
            RemovePassiveSkillFromSlot((*slot)->PassiveSkillSlotNumber);
            if (_selectedSkillSlot)
                _selectedSkillSlot->PassiveSkill = nullptr;
        }
        RefreshSkillSlots();
        PassiveSkillClicked(*cell, true);
    }
}

void UISkillDetails::RemoveSkillFromSlot(int skillSlotNumber) {
    UISkillEquipPopup::RemoveSkillFromSlot(skillSlotNumber);
}

// A passive changes the hero's numbers at once.
void UISkillDetails::RemovePassiveSkillFromSlot(int skillSlotNumber) {
    UISkillEquipPopup::RemovePassiveSkillFromSlot(skillSlotNumber);
    // Comes after the removal, so that the stats are worked out with the passive already gone.
    Hero().RefreshStats();
}

void UISkillDetails::SelectSkillSlot(UISkillDetailsSkillSlot& skillSlot, bool forceRefresh) {
    // An empty slot is remembered too, but the details stay on whatever was shown before. Active
    // and passive slots share this one pointer, so it holds only the latest press of either kind.
    _selectedSkillSlot = &skillSlot;
    if (skillSlot.Skill)
        if (UICharacterSkill* cell = CellOfSkill(skillSlot.Skill->SkillID))
            SkillClicked(*cell, forceRefresh);
}

void UISkillDetails::SelectPassiveSkillSlot(UISkillDetailsSkillSlot& skillSlot) {
    _selectedSkillSlot = &skillSlot;
    if (skillSlot.PassiveSkill)
        if (UICharacterSkill* cell = CellOfPassiveSkill(skillSlot.PassiveSkill->PassiveSkillID))
            PassiveSkillClicked(*cell, false);
}

void UISkillDetails::OnSkillEquiped() {
    RefreshSkillSlots();
    UICharacterSkill* cell = _currentUICharacterSkill;
    // No null test is needed: this listener is added only once EquipRemoveSkillClicked has found a
    // chosen cell, and ShowDetails can only replace it with another.
    if (cell->Skill) {
        SkillClicked(*cell, true);
    } else {
        PassiveSkillClicked(*cell, true);
        // Does for equipping a passive what RemovePassiveSkillFromSlot does for removing one;
        // active skills skip it in both directions.
        Hero().RefreshStats();
    }
}
