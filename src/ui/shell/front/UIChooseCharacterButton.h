#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;
class UITouchKey;
struct CharacterDTO;

/// A hero's place on the start screen.
class UIChooseCharacterButton : public Component {
public:
    /// Empty while the place is free.
    std::string CharacterID;
    Ref<UITouchKey> TouchKey;
    Ref<Image> CharacterPortraitImage;
    /// Shown instead of the portrait while the hero is dead.
    Ref<Image> DeadtImage;
    Ref<Label> CharacterClassText;

    void Describe(Fields& fields) override;

    void Show(const CharacterDTO& hero);
    void Clear();
    void SetChosen(bool isChosen);
};
