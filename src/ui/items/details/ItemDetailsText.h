#pragma once

#include "data/records/ItemRecords.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

#include <functional>

class Canvas;
class Image;
class Label;
class UISetDetailsPopup;
class UISkillDetailsPopup;

/// The lines that every window describing an item writes the same way. Each line ends with a line break; colours are
/// the window's highlight colour unless a line says otherwise.
namespace ItemDetailsText {

/// The name, then "Level 12 Sword" below it. A rare item is marked by colour and word only when `marksRare`.
std::string NameLine(const ItemTraits& item, const Color& highlight, bool marksRare = true);

/// What the playing hero must have to wear it, red where it falls short; an empty line follows when there are any.
std::string RequirementLines(const ItemTraits& item, const Color& highlight);

/// What a share of the item changes against the same share of the worn item that it would replace.
using CompareText = std::function<std::string(float replaced, float value)>;

/// How the shares are written: all alike, or with the critical chance and attack speed to whole hundredths, as the
/// item details page puts them beside the hero's own.
enum class ShareFigures { General, ChanceAndSpeedInHundredths };

/// Block, critical chance, attack speed, potion use, health, mana and mana shield, each only when it or the item it
/// would replace has one. Without `compare`, nothing is compared.
std::string ShareLines(const ItemTraits& item, const Color& highlight, const ItemTraits* replaced = nullptr,
                       const CompareText& compare = {}, ShareFigures figures = ShareFigures::General);

/// A share such as 0.25 as "25", in the general format of a float.
std::string SharePercent(float share);

} // namespace ItemDetailsText

/// The box under an item's picture: the skill that a weapon teaches, or else the set that the item belongs to.
struct SkillOrSetBox {
    Ref<Node> WeaponSkillContainer;
    Ref<Node> SetContainer;
    Ref<Image> SkillImage;
    Ref<Label> SkillNameText;

    void Describe(Fields& fields);
    /// Shows one box or neither.
    void Show(const ItemTraits& item) const;

    /// The popups that the two boxes open, over the window that shows them.
    static void OpenSkill(const Template<UISkillDetailsPopup>& popup, Canvas* canvas, const ItemTraits& item);
    static void OpenSet(const Template<UISetDetailsPopup>& popup, Canvas* canvas, const ItemTraits& item);
};
