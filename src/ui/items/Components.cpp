/*
 * Registers the item windows, popups, slots and grids with the component registry, so that content
 * can use them.
 */
#include "ui/items/Components.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/items/alchemy/UIAlchemyWindow.h"
#include "ui/items/craft/UICraftDetailsPopup.h"
#include "ui/items/craft/UICraftWindow.h"
#include "ui/items/details/UIItemDetailsPopup.h"
#include "ui/items/details/UISalvagePopup.h"
#include "ui/items/details/UISetDetailsPopup.h"
#include "ui/items/enchant/UIEnchantPopup.h"
#include "ui/items/equipment/UICharacterItems.h"
#include "ui/items/equipment/UIEquipmentDetails.h"
#include "ui/items/equipment/UISetButton.h"
#include "ui/items/grid/UIItemSlot.h"
#include "ui/items/grid/UIItemsGridBase.h"
#include "ui/items/grid/UIPageButton.h"
#include "ui/items/loot/UILootContainerPopup.h"
#include "ui/items/resources/UIResourceDetailsPopup.h"
#include "ui/items/resources/UIResourceGridBase.h"
#include "ui/items/resources/UIResourcePopup.h"
#include "ui/items/resources/UIResourceSlot.h"
#include "ui/items/shop/UIShopWindow.h"
#include "ui/items/skills/UISkillDetailsPopup.h"
#include "ui/items/stash/UIStashWindow.h"

void RegisterItemComponents(ComponentRegistry& registry) {
    // The classes are passed as template arguments, so their headers are included above. Including
    // a header registers nothing by itself: a component that is left out of these lists stays
    // unregistered by this function.
    registry.Add<UIAlchemyWindow, UICraftDetailsPopup, UICraftWindow, UIEnchantPopup, UIResourceDetailsPopup,
                 UIResourceGridBase, UIResourcePopup, UIResourceSlot>();
    // The calls all add to the same registry, so splitting the classes over several lists only
    // keeps each list short, and a new class can join any of them.
    registry.Add<UIItemSlot, UIItemsGridBase, UIPageButton, UIItemDetailsPopup, UISalvagePopup, UISetDetailsPopup,
                 UISkillDetailsPopup, UILootContainerPopup>();
    registry.Add<UIShopWindow, UIStashWindow, UICharacterItems, UIEquipmentDetails, UISetButton>();
}
