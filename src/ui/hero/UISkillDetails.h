#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Template.h"
#include "ui/items/skills/SkillDescription.h"

class Canvas;
class Image;
class Label;
class UICharacterSkill;
class UISkillDetailsSkillSlot;
class UISkillEquipPopup;

/// The skills page: every skill of the hero in three tier rows and a row of passives, the skill bar's three slots
/// and the two passive slots, and the details of the skill last chosen, from which it is equipped or removed.
class UISkillDetails : public Component {
public:
    enum class SkillEquipModes { Equip, Remove };

    /// Each row has at least as many cells as the hero has skills of its kind.
    std::vector<Ref<UICharacterSkill>> Tier1Skills;
    std::vector<Ref<UICharacterSkill>> Tier2Skills;
    std::vector<Ref<UICharacterSkill>> Tier3Skills;
    std::vector<Ref<UICharacterSkill>> PassiveSkills;
    /// Slot 1 first.
    std::vector<Ref<UISkillDetailsSkillSlot>> ActiveSkillSlots;
    std::vector<Ref<UISkillDetailsSkillSlot>> PassiveSkillSlots;
    Ref<Node> SkillDetailsContainer;
    /// Drawn over the chosen cell.
    Ref<Node> SelectionFrame;
    Ref<Image> SelectedSkillImage;
    Ref<Label> SkillNameText;
    Ref<Label> SkillLevelText;
    Ref<Label> SkillManaCostText;
    Ref<Label> SkillDescriptionText;
    Color TextColorDefault{1};
    Color TextColorHighlight{1};
    Ref<Label> EquipButtonText;
    Ref<Image> EquipButtonImage;
    Template<UISkillEquipPopup> SkillEquipPopupPrefab;
    /// The hero window's canvas, under which the slot chooser opens.
    Ref<Canvas> ParentCanvas;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;

    /// Draws the rows and the slots anew. A quest claimed meanwhile may have brought a level, and with it a skill in
    /// a slot, so it runs whenever the page is shown.
    void Refresh();
    void SkillClicked(UICharacterSkill& uiCharacterSkill, bool forceRefresh);
    void PassiveSkillClicked(UICharacterSkill& uiCharacterSkill, bool forceRefresh);
    static bool IsSkillEquipped(int skillID);
    static bool IsPassiveSkillEquipped(int passiveSkillID);
    void EquipRemoveSkillClicked();
    static void RemoveSkillFromSlot(int skillSlotNumber);
    static void RemovePassiveSkillFromSlot(int skillSlotNumber);
    void SelectSkillSlot(UISkillDetailsSkillSlot& skillSlot, bool forceRefresh);
    void SelectPassiveSkillSlot(UISkillDetailsSkillSlot& skillSlot);
    void RefreshSkillSlots();
    void OnSkillEquiped();

private:
    void FillRow(const std::vector<Ref<UICharacterSkill>>& row, int tier);
    void FillPassiveRow();
    void ShowDetails(UICharacterSkill& cell, int requiredLevel, bool isEquipped);
    void ShowTexts(const SkillDescription::Texts& texts);
    UICharacterSkill* CellOfSkill(int skillID) const;
    UICharacterSkill* CellOfPassiveSkill(int passiveSkillID) const;

    std::vector<Ref<UICharacterSkill>> _allSkills;
    Ref<UICharacterSkill> _currentUICharacterSkill;
    SkillEquipModes _skillEquipMode = SkillEquipModes::Equip;
    Ref<UISkillDetailsSkillSlot> _selectedSkillSlot;
};
