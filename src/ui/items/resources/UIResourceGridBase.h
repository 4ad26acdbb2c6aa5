#pragma once

#include "data/records/ResourceRecords.h"
#include "engine/scene/Event.h"
#include "engine/scene/Template.h"

class Canvas;
class UIResourceDetailsPopup;
class UIResourceSlot;

using ResourceSlotClickedEvent = Event<UIResourceSlot&>;

/// A block of cells that shows the list of resources that its mode names: holdings, a cost or a reward.
class UIResourceGridBase : public Component {
public:
    enum class Modes {
        None,
        Account,
        Craft,
        Salvage,
        ArenaReward,
        Enchant,
        QuestReward,
        AlchemyTemplates,
        AlchemyRequired
    };

    Modes Mode = Modes::None;
    int NumberOfColumns = 5;
    int NumberOfRows = 3;
    /// Lays its children out as a Grid, and is given the size of the block.
    Ref<Node> ResourceGridContainer;
    Template<UIResourceSlot> ResourceSlotPrefab;
    Template<UIResourceDetailsPopup> ResourceDetailsPopupPrefab;
    /// Hidden by the details popup. Unless it is set, the canvas that the grid lies on.
    Ref<Canvas> ParentCanvas;
    ResourceSlotClickedEvent onResourceSlotClicked;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override { Refresh(); }

    /// To be called when the list has changed.
    void Refresh();
    void BuildResourceSlotGrid();
    void PopulateResourceSlotGrid();
    void ResourceSlotClicked(UIResourceSlot& slot);

    /// Row by row.
    const std::vector<Ref<UIResourceSlot>>& ResourceSlots() const { return _resourceSlots; }

private:
    ResourceAmounts Entries() const;
    bool ShowsCosts() const;

    std::vector<Ref<UIResourceSlot>> _resourceSlots;
};
