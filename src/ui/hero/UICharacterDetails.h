#pragma once

#include "engine/scene/Event.h"
#include "engine/scene/Template.h"

class Canvas;
class Image;
class Label;
class UILevelUpPopup;
class UIRebirthPopup;
class UIRenamePopup;
class UISkillImageText;
struct CharacterSkillCompleteDTO;

/// The character sheet: who the hero is, its attributes, and the numbers that its blows and its hide are worth in a
/// fight. From here the hero spends points, is reborn or renamed.
class UICharacterDetails : public Component {
public:
    /// The hero window's canvas, under which the sheet's own windows open.
    Ref<Canvas> ParentCanvas;
    Template<UILevelUpPopup> LevelUpPopupPrefab;
    Template<UIRenamePopup> RenamePopupPrefab;
    Template<UIRebirthPopup> RebirthPopupPrefab;
    // Exactly one of these two is shown: a hero is reborn only with no points left to spend.
    Ref<Node> LevelUpContainer;
    Ref<Node> RebirthContainer;
    Ref<Image> PortraitImage;
    Ref<Label> BaseInfoText;
    Ref<Label> BaseStatsText;
    Ref<Label> AvailablePointsText;
    /// The weapon's own attack, then the skill bar's three slots.
    Ref<UISkillImageText> ImageTextSkill1;
    Ref<UISkillImageText> ImageTextSkill2;
    Ref<UISkillImageText> ImageTextSkill3;
    Ref<UISkillImageText> ImageTextSkill4;
    Ref<UISkillImageText> ImageTextDefenseBase;
    Ref<UISkillImageText> ImageTextManaShield;
    Ref<UISkillImageText> ImageTextCriticalHitChance;
    Ref<UISkillImageText> ImageTextAttackSpeed;
    Ref<UISkillImageText> ImageTextHealth;
    Ref<UISkillImageText> ImageTextMana;
    /// Points have been spent.
    Event<> onApplyStats;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override { Refresh(); }

    void Refresh();

    void LevelUpClicked();
    void RenameClicked();
    void RebirthClicked();

    /// Fills a cell with a skill's picture and the damage of one of its ordinary blows; none empties it.
    void BuildActiveSkillDetails(const CharacterSkillCompleteDTO* skill, UISkillImageText& imageTextSkill);

    /// "12%" from 0.12, as the sheet rounds a share: to whole percent, halves to the even one.
    static std::string SharePercent(float share);

private:
    void StatsApplied();
    void NameChanged() { BuildBaseInfo(); }
    void RebirthApplied() { Refresh(); }

    void BuildBaseInfo();
    void BuildCombatNumbers();
};
