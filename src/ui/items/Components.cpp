#include "ui/items/Components.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/items/alchemy/UIAlchemyWindow.h"
#include "ui/items/details/UIItemDetailsPopup.h"
#include "ui/items/details/UISalvagePopup.h"
#include "ui/items/details/UISetButton.h"
#include "ui/items/details/UISetDetailsPopup.h"
#include "ui/items/enchant/UIEnchantPopup.h"
#include "ui/items/grid/UIItemSlot.h"
#include "ui/items/grid/UIItemsGridBase.h"
#include "ui/items/grid/UIPageButton.h"
#include "ui/items/loot/UILootContainerPopup.h"
#include "ui/items/resources/UIResourceDetailsPopup.h"
#include "ui/items/resources/UIResourceGridBase.h"
#include "ui/items/resources/UIResourcePopup.h"
#include "ui/items/resources/UIResourceSlot.h"
#include "ui/items/skills/UISkillDetailsPopup.h"

void RegisterItemComponents(ComponentRegistry& registry) {
    registry.Add<UIAlchemyWindow, UIResourceDetailsPopup, UIResourceGridBase, UIResourcePopup, UIResourceSlot>();
    registry.Add<UIItemSlot, UIItemsGridBase, UIPageButton, UIItemDetailsPopup, UISalvagePopup, UISetDetailsPopup,
                 UISkillDetailsPopup, UILootContainerPopup, UISetButton, UIEnchantPopup>();
}
