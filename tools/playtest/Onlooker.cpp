/*
 * Turns the nodes that the interface shows into what a player can read, press or reach, and audits
 * the layout from that. Labels and Keys filter the same list of shown nodes, and the searches and
 * the audit build on them. Nothing is kept between calls, so each answer holds only for the
 * interface at that moment. Faults resizes the screen while it works and sets the old size again
 * at the end.
 */
#include "playtest/Onlooker.h"

#include "engine/core/Text.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Label.h"
#include "ui/kit/UITouchKey.h"

#include <deque>

namespace playtest::Onlooker {

namespace {

using Directions = UIGamepadAssistant::CursorDirections;

// All are 1080 pixels high, so only the width changes from one check to the next.
constexpr std::array<glm::ivec2, 3> SCREEN_SHAPES{{{1440, 1080}, {1920, 1080}, {2520, 1080}}};

// In canvas units.
constexpr float SMALLEST_FONT = 22;
constexpr float SMALLEST_KEY = 70;
/// Rectangles include some air around what they show.
constexpr float HARMLESS_OVERLAP = 6;

/// Something on the screen, and the pixels that it surely covers.
struct Patch {
    const Node* Owner;
    Area Bounds;
};

// Takes the margin off every side. At 2 pixels per unit that is 12 pixels, so two rectangles have
// to overlap by more than 24 before they count, and one may stick out of the screen by 12.
Patch PatchOf(const Node& node, const Area& bounds) {
    const float air = HARMLESS_OVERLAP * Canvas::PixelsPerUnit();
    return {&node, {bounds.Min + air, bounds.Max - air}};
}

// How much larger a node is drawn than the canvas itself. At 3 pixels per unit on a canvas of 2
// the result is 1.5, so a font of 16 counts as 24 and passes as readable.
float UnitsPerOwnUnit(const Placement& placement) {
    return placement.PixelsPerUnit() / Canvas::PixelsPerUnit();
}

class Audit {
public:
    std::vector<std::string> Run() {
        // Kept because the loop overwrites it. The checks read the layout straight after each
        // resize, with no frame in between.
        const glm::ivec2 size = Screen::Size();
        for (const glm::ivec2& shape : SCREEN_SHAPES) {
            Screen::SetSize(shape);
            CheckLabels();
            CheckKeys();
            CheckCursor();
        }
        Screen::SetSize(size);
        return {_faults.begin(), _faults.end()};
    }

private:
    void Note(const Node& node, const std::string& fault) { _faults.insert(node.Path() + ": " + fault); }

    void CheckLabels() {
        std::vector<Patch> patches;
        for (Label* label : Labels()) {
            const Placement placement = Placement::Of(label->GetNode());
            const TextLayout& layout = label->CurrentLayout();
            if (!layout.Fits())
                Note(label->GetNode(), fmt::format("\"{}\" is cut off", TextOf(*label)));
            if (layout.FontSize() * UnitsPerOwnUnit(placement) < SMALLEST_FONT)
                Note(label->GetNode(), fmt::format("\"{}\" is too small to read", TextOf(*label)));
            // Uses the bounds of the laid-out text and not those of the node, so empty space in a
            // label may lie over another.
            patches.push_back(PatchOf(label->GetNode(), placement.ScreenBounds(layout.Bounds())));
        }
        CheckPlaces(patches);
    }

    void CheckKeys() {
        std::vector<Patch> patches;
        for (const Node* key : Keys()) {
            // Keys also lists pointer targets that cannot be pressed; those need no fingertip
            // size.
            if (!key->GetComponent<Pressable>())
                continue;
            const Placement placement = Placement::Of(*key);
            // The shorter side decides: at the canvas's own scale, 200 by 60 is too small.
            if (std::min(placement.Size.x, placement.Size.y) * UnitsPerOwnUnit(placement) < SMALLEST_KEY)
                Note(*key, "is smaller than a fingertip");
            if (!ReachablePoint(*key))
                Note(*key, "is covered");
            patches.push_back(PatchOf(*key, placement.ScreenBounds()));
        }
        CheckPlaces(patches);
    }

    // Labels and keys come here in separate lists, so a caption on its key is no overlap. Each
    // pair is compared once. The lists run back to front, so the later patch is the one reported
    // as lying over the other, unless its node is inside the other's.
    void CheckPlaces(const std::vector<Patch>& patches) {
        const Area screen{{0, 0}, Screen::Size()};
        for (auto patch = patches.begin(); patch != patches.end(); ++patch) {
            if (!screen.Contains(patch->Bounds.Min) || !screen.Contains(patch->Bounds.Max))
                Note(*patch->Owner, "leaves the screen");
            for (auto before = patches.begin(); before != patch; ++before) {
                if (patch->Bounds.Overlaps(before->Bounds) && !patch->Owner->IsWithin(*before->Owner))
                    Note(*patch->Owner, "lies over " + before->Owner->Path());
            }
        }
    }

    // Needs a living UIGamepadAssistant. With no first key there is nowhere to start from, and
    // nothing is reported.
    void CheckCursor() {
        const UIGamepadAssistant& cursor = *UIGamepadAssistant::Instance;
        const UITouchKey* first = cursor.FirstTouchKey();
        if (!first)
            return;
        const auto routes = CursorRoutes(*first);
        for (const UITouchKey* key : cursor.TouchKeys()) {
            if (!routes.contains(key))
                Note(key->GetNode(), "the cursor cannot reach it");
        }
    }

    // A set, so a fault that shows at several screen shapes is listed once, and the lines come out
    // sorted.
    std::set<std::string> _faults;
};

} // namespace

std::vector<Label*> Labels() {
    std::vector<Label*> labels;
    for (const auto& [node, place] : Interface::ShownNodes()) {
        auto* label = node->GetComponent<Label>();
        // TextOf makes spaces of line breaks, so a label of nothing but breaks is trimmed to empty
        // and left out too.
        if (label && label->IsRunning() && !Trimmed(TextOf(*label)).empty())
            labels.push_back(label);
    }
    return labels;
}

std::string TextOf(const Label& label) {
    return ReplaceAll(label.PlainText(), "\n", " ");
}

bool SeesText(const std::string& text) {
    // The labels' texts have spaces for line breaks, so the wanted words need the same to match
    // across a break.
    const std::string words = ReplaceAll(text, "\n", " ");
    return std::ranges::any_of(Labels(), [&](const Label* label) { return TextOf(*label).find(words) != words.npos; });
}

std::vector<Node*> Keys() {
    std::vector<Node*> keys;
    for (const auto& [node, place] : Interface::ShownNodes()) {
        if (const auto* target = node->GetComponent<PointerTarget>(); target && target->IsRunning())
            keys.push_back(node);
    }
    return keys;
}

std::string CaptionOf(const Node& key) {
    const auto* label = key.GetComponentInChildren<Label>();
    return label ? TextOf(*label) : "";
}

Node* FindKey(const std::string& name) {
    std::vector<Node*> keys = Keys();
    // Keys runs back to front; reversed, the first match is the front-most.
    std::ranges::reverse(keys);
    auto found = std::ranges::find_if(keys, [&](const Node* key) { return CaptionOf(*key) == name; });
    // Paths are tried only when no caption matches, so a key captioned "Bag" wins over a node of
    // that name further in front. The added slashes keep the match to whole names: "Cell3" fits
    // "Bag/Cell3" but not "Bag/MyCell3".
    if (found == keys.end())
        found = std::ranges::find_if(keys, [&](const Node* key) { return ("/" + key->Path()).ends_with("/" + name); });
    return found == keys.end() ? nullptr : *found;
}

std::optional<Vec2> ReachablePoint(const Node& key) {
    const Area bounds = Placement::Of(key).ScreenBounds();
    // The centre comes first, then a point in each quarter, so a key that is only partly covered
    // still counts as reachable. The key has to be the first target at the point; being one of
    // several is not enough.
    for (const Vec2 shares : {Vec2(0.5f), Vec2(0.25f), Vec2(0.75f), Vec2(0.25f, 0.75f), Vec2(0.75f, 0.25f)}) {
        const std::vector<Node*> targets = Interface::TargetsAt(bounds.At(shares));
        if (!targets.empty() && targets.front() == &key)
            return bounds.At(shares);
    }
    return std::nullopt;
}

std::map<const UITouchKey*, std::vector<Directions>> CursorRoutes(const UITouchKey& from) {
    // A breadth-first search: keys are visited in order of distance, so the first route to a key
    // is a shortest one. The start has an empty route.
    std::map<const UITouchKey*, std::vector<Directions>> routes{{&from, {}}};
    for (std::deque<const UITouchKey*> open{&from}; !open.empty(); open.pop_front()) {
        for (const Directions step : {Directions::Righ, Directions::Left, Directions::Up, Directions::Down}) {
            const UITouchKey* next = UIGamepadAssistant::Instance->NextTouchKey(open.front(), {}, step);
            // emplace copies the route so far and fails for a key that already has one. That keeps
            // the shorter route and stops the search from going round in circles.
            if (next && routes.emplace(next, routes[open.front()]).second) {
                routes[next].push_back(step);
                open.push_back(next);
            }
        }
    }
    return routes;
}

std::vector<std::string> Faults() {
    return Audit().Run();
}

} // namespace playtest::Onlooker
