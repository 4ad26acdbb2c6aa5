#pragma once

#include "engine/ui/Sprite.h"
#include "ui/kit/UIWindow.h"

class UICharacterDetails;
class UICharacterItems;
class UICharacterQuest;
class UISkillDetails;
class UITouchKey;

/// The hero window: the hero's items, its sheet, its skills and its quest, one page at a time behind tab keys. Two
/// badges tell of points to spend and of a quest to claim.
class UICharacterWindow : public UIWindow {
public:
    /// Where the pages go.
    Ref<Node> Container;
    Template<UICharacterItems> CharacterItemsPrefab;
    Template<UICharacterDetails> CharacterDetailsPrefab;
    Template<UISkillDetails> SkillDetailsPrefab;
    Template<UICharacterQuest> CharacterQuestPrefab;
    /// The items page's key first: it is chosen when the window opens.
    std::vector<Ref<UITouchKey>> SelectionButtons;
    Asset<Sprite> SelectedButtonSprite;
    Asset<Sprite> NotSelectedButtonSprite;
    Color SelectedButtonTextColor{1};
    Color NotSelectedButtonTextColor{1};
    Ref<Node> LevelUpImage;
    Ref<Node> QuestCompletedImage;
    Event<> onCloseScreen;

    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnFirstFrame() override;

    void ShowEquipment();
    void ShowCharacter();
    void ShowSkills();
    void ShowQuest();
    void SelectButton(UITouchKey& selectedButton);
    void SelectionButtonPressed(UITouchKey& button) { SelectButton(button); }
    void RefreshLevelUp();
    void RefreshQuestCompleted();
    void CloseScreen() { CloseWithSound(onCloseScreen); }

private:
    template <class Page>
    Page& AddPage(const Template<Page>& prefab);
    void ShowPage(Node* page);

    Ref<UICharacterItems> _characterItems;
    Ref<UICharacterDetails> _characterDetails;
    Ref<UISkillDetails> _skillDetails;
    Ref<UICharacterQuest> _characterQuest;
};
