#include "ui/items/Components.h"

#include "ui/items/alchemy/UIAlchemyWindow.h"
#include "ui/items/craft/UICraftDetailsPopup.h"
#include "ui/items/craft/UICraftWindow.h"
#include "ui/items/enchant/UIEnchantPopup.h"
#include "ui/items/resources/UIResourceDetailsPopup.h"
#include "ui/items/resources/UIResourceGridBase.h"
#include "ui/items/resources/UIResourcePopup.h"
#include "ui/items/resources/UIResourceSlot.h"

void RegisterItemComponents(ComponentRegistry& registry) {
    registry.Add<UIAlchemyWindow, UICraftDetailsPopup, UICraftWindow, UIEnchantPopup, UIResourceDetailsPopup,
                 UIResourceGridBase, UIResourcePopup, UIResourceSlot>();
}
