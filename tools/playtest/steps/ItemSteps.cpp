/*
 * Turns the names and numbers of a step into items, loot, sets or skills and opens the matching
 * window on them, without the play that would lead there. Most steps find or make the record, open
 * the window on the canvas that TopCanvas picks, and then let the game run two steps so that the
 * window can settle before the next step. The grid is the exception, as it builds a screen of its
 * own from a piece of YAML. What the steps create stays in the scene or the store afterwards.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "playtest/Driver.h"
#include "playtest/SaveSetup.h"
#include "playtest/steps/Steps.h"
#include "props/LootContainer.h"
#include "ui/items/details/UIItemDetailsPopup.h"
#include "ui/items/details/UISetDetailsPopup.h"
#include "ui/items/grid/UIItemsGridBase.h"
#include "ui/items/loot/UILootContainerPopup.h"
#include "ui/items/skills/UISkillDetailsPopup.h"
#include "ui/kit/UIGlobalContext.h"

// Open the item windows straight away, over whatever is on the screen, for pictures of them.

namespace playtest {

namespace {

using Mode = UIItemDetailsPopup::PopupModes;

// The place in this list is turned into a Mode by number, so the order must follow that of the
// enum: "loot" stands at 3 and becomes the mode with the value 3.
constexpr std::array MODE_NAMES{"bag", "stashbag", "worn", "loot", "stash", "shopbag", "shop"};

/// The topmost window's canvas, or else the screen's.
Canvas* TopCanvas() {
    // The last active canvas is the topmost. When there is none, or the last is null, the first
    // canvas found in the scene serves.
    if (!UIGlobalContext::ActiveCanvas.empty() && UIGlobalContext::ActiveCanvas.back())
        return UIGlobalContext::ActiveCanvas.back();
    const auto canvases = Scene::FindAll<Canvas>();
    if (canvases.empty())
        throw Failure("there is no screen to open a window over");
    return canvases.front();
}

// For the shop and loot, a new item is made from the catalog, so the hero need not own it. For the
// other modes he must have one of that name; the bag is searched first, then the worn items, then
// the stash, and the first match is taken.
std::shared_ptr<ItemDTO> ItemNamed(const std::string& name, Mode mode) {
    const CurrentCharacterData& hero = GameGlobalData::CurrentCharacter;
    if (mode == Mode::Shop || mode == Mode::Loot)
        return GameGlobalData::GenerateItem(
            *RequireRecord(GameGlobalData::ItemTemplates, &ItemTemplateDTO::Name, name));
    const std::array<const RecordList<ItemDTO>*, 3> lists{&hero.ItemsBag, &hero.ItemsEquipped,
                                                          &GameGlobalData::ItemsStash};
    for (const RecordList<ItemDTO>* list : lists)
        if (const auto item = FindRecord(*list, &ItemDTO::Name, name))
            return item;
    throw Failure("the hero has no " + name);
}

LootContainer& SpawnLoot(int items, int resources, int itemLevel) {
    // The container is a node in the scene, which is why a reference to it can be returned. Its
    // lists are emptied so that nothing the template may bring mixes with what the step asks for.
    LootContainer& loot = Template<>("Loot/Drop").Instantiate().Require<LootContainer>();
    loot.Items.clear();
    loot.Resources.clear();
    loot.GenerateItems(items, itemLevel, true);
    // Gives each resource another kind and amount: three of them get the numbers 2, 3 and 4 with
    // the amounts 7, 20 and 33.
    for (int i = 0; i < resources; ++i)
        loot.Resources.push_back(
            GameGlobalData::MakeResourceAmount(GameGlobals::ResourceDictionary{2 + i}, 7 + 13 * i));
    return loot;
}

// open item MODE "ITEM": MODE is one of MODE_NAMES.
void OpenItem(Driver& driver, const Arguments& arguments) {
    const auto named = std::ranges::find(MODE_NAMES, arguments.Text(0));
    if (named == MODE_NAMES.end())
        throw Failure("no such place for an item: " + arguments.Text(0));
    const Mode mode{static_cast<int>(named - MODE_NAMES.begin())};
    const auto item = ItemNamed(arguments.Text(1), mode);
    // Stays null in every mode but loot, where the window gets a container that holds the one
    // item.
    LootContainer* loot = nullptr;
    if (mode == Mode::Loot) {
        loot = &SpawnLoot(0, 0, 1);
        loot->Items.push_back(item);
    }
    // Puts the item into the current hero's shop stock before the window opens. This needs a
    // chosen hero, and each call adds another entry.
    if (mode == Mode::Shop) {
        GameGlobalData::CurrentShopItems.push_back(std::make_shared<CharacterShopItemsDTO>(
            CharacterShopItemsDTO{GameGlobalData::CurrentCharacter.BaseData->ID, {item}}));
    }
    UIItemDetailsPopup::OpenFor(Template<UIItemDetailsPopup>("ui/items/ItemDetailsPopup"), TopCanvas(), mode, item,
                                loot);
    driver.Step(2);
}

// open loot ITEMS RESOURCES [ITEM_LEVEL]
void OpenLoot(Driver& driver, const Arguments& arguments) {
    LootContainer& loot = SpawnLoot(RoundToInt(arguments.Number(0)), RoundToInt(arguments.Number(1)),
                                    RoundToInt(arguments.Number(2, 10)));
    // The window keeps a pointer to the container, which must therefore live as long as the window
    // uses it. It is set after Open returns but before the game runs on.
    UIWindow::Open(Template<UILootContainerPopup>("ui/items/LootContainerPopup"), TopCanvas()).SourceLootContainer =
        &loot;
    driver.Step(2);
}

// open grid MODE [PAGE]: a grid on a frame of its own, as a window would hold it.
void OpenGrid(Driver& driver, const Arguments& arguments) {
    // Doubled braces are how fmt writes a single one, so the lone {} after Mode is the one place
    // filled in, with the argument's text as it was given.
    const std::string yaml = fmt::format(
        "{{components: {{Canvas: {{Order: 10}}}}, children: {{Frame: {{extends: ui/Frame, Size: [900, 1010], "
        "children: {{Grid: {{extends: ui/items/ItemGrid, Mode: {}, Position: [0, -10]}}}}}}}}}}",
        arguments.Text(0));
    Node& screen = Templates::Build("Showcase", DataNode::Parse(yaml, "showcase.yaml"))->Instantiate();
    driver.Step(2);
    // The grid has had two steps to set itself up before it is asked for a page. The items and the
    // marked page button are updated by separate calls, so both are needed.
    if (arguments.Count() > 1) {
        auto& grid = screen.Find("Frame/Grid")->Require<UIItemsGridBase>();
        grid.ShowItemsGridPage(RoundToInt(arguments.Number(1)));
        grid.RefreshPageButtonsSelection(RoundToInt(arguments.Number(1)));
        driver.Step();
    }
}

// open set "NAME"
void OpenSet(Driver& driver, const Arguments& arguments) {
    // The right side of an assignment is worked out first, so the set is looked up before the
    // window opens.
    UIWindow::Open(Template<UISetDetailsPopup>("ui/items/SetDetailsPopup"), TopCanvas()).SetToDisplay =
        RequireRecord(GameGlobalData::ItemSets, &ItemSetDTO::Name, arguments.Text(0));
    driver.Step(2);
}

// open skill "ITEM": the skill that the item teaches.
void OpenSkill(Driver& driver, const Arguments& arguments) {
    // The item comes from the catalog, so the hero need not have it.
    const auto item = RequireRecord(GameGlobalData::ItemTemplates, &ItemTemplateDTO::Name, arguments.Text(0));
    UIWindow::Open(Template<UISkillDetailsPopup>("ui/items/SkillDetailsPopup"), TopCanvas()).SkillToDisplay =
        GameGlobalData::GetSkill(item->BasicSkillID);
    driver.Step(2);
}

} // namespace

void AddItemSteps(Steps& steps) {
    steps["open item"] = OpenItem;
    steps["open loot"] = OpenLoot;
    steps["open grid"] = OpenGrid;
    steps["open set"] = OpenSet;
    steps["open skill"] = OpenSkill;
}

} // namespace playtest
