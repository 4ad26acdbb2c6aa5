/*
 * Turns a key's name or an item into a touch on the screen. Named keys are looked up through
 * Onlooker, items through the grid's sorted list, and both end in Touch, which finds a reachable
 * point, touches it and lets frames pass. That pause matters because callers look at the screen
 * again straight afterwards.
 */
#include "playtest/campaign/Fingers.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "playtest/Onlooker.h"
#include "ui/items/grid/UIItemSlot.h"
#include "ui/items/grid/UIItemsGridBase.h"
#include "ui/items/grid/UIPageButton.h"

#include <fmt/format.h>

namespace playtest::Fingers {

namespace {

constexpr int FRAMES_TO_SETTLE = 6;
const std::string SKIP = "Skip";

UIItemsGridBase* GridNamed(const std::string& name) {
    for (UIItemsGridBase* grid : Scene::FindAll<UIItemsGridBase>()) {
        if (grid->GetNode().Name() == name && grid->GetNode().IsShown())
            return grid;
    }
    return nullptr;
}

} // namespace

void Settle(Driver& driver) {
    driver.Step(FRAMES_TO_SETTLE);
}

void Touch(Driver& driver, const Node& key) {
    const std::optional<Vec2> point = Onlooker::ReachablePoint(key);
    // A key with no reachable point raises a Failure, so a caller that may meet a covered key has
    // to wait first, as Tap does.
    if (!point)
        throw Failure(fmt::format("the key \"{}\" is covered", key.Name()));
    driver.Touch(*point);
    Settle(driver);
}

// An advert may come over the screen as a scene loads: the player skips it as soon as he may, and then goes on.
void Tap(Driver& driver, const std::string& name) {
    const auto isReachable = [&] {
        const Node* key = Onlooker::FindKey(name);
        return key && Onlooker::ReachablePoint(*key);
    };
    driver.Until("the key \"" + name + "\" in reach", [&] {
        // The check on the name keeps a wait for Skip itself from touching it early, which would
        // raise a Failure while it is covered.
        if (!isReachable() && name != SKIP && Onlooker::FindKey(SKIP))
            TapIfShown(driver, SKIP);
        return isReachable();
    });
    Touch(driver, *Onlooker::FindKey(name));
}

bool TapIfShown(Driver& driver, const std::string& name) {
    const Node* key = Onlooker::FindKey(name);
    if (!key)
        return false;
    Touch(driver, *key);
    return true;
}

bool TapItem(Driver& driver, const std::string& gridName, const std::shared_ptr<ItemDTO>& item) {
    UIItemsGridBase* grid = GridNamed(gridName);
    if (!grid)
        return false;
    const RecordList<ItemDTO> items = grid->SortedItems();
    const auto place = std::ranges::find(items, item);
    if (place == items.end())
        return false;
    const int perPage = grid->NumberOfColumns * grid->NumberOfRows;
    // Pages count from 1: with 20 cells to a page, the item at index 20 gives 20 / 20 + 1, page 2,
    // whose button is at index 1.
    const int page = static_cast<int>(place - items.begin()) / perPage + 1;
    if (page != grid->SelectedPage()) {
        if (page > std::ssize(grid->PageButtons))
            return false;
        Touch(driver, grid->PageButtons[page - 1]->GetNode());
    }
    // The cells are searched only after the page has turned and settled, since they are matched by
    // the item they hold now.
    for (const Ref<UIItemSlot>& slot : grid->ItemSlots()) {
        if (slot && slot->ItemInSlot == item) {
            Touch(driver, slot->GetNode());
            return true;
        }
    }
    return false;
}

} // namespace playtest::Fingers
