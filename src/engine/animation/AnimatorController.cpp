/*
 * Loads a controller from its data file, and looks up parameters and layers by name. A file that
 * extends another is merged over its base before ControllerReader sees it, so the reader gets one
 * complete tree.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/ControllerReader.h"
#include "engine/assets/Assets.h"

#include <algorithm>

namespace {

constexpr int MAX_BASES = 8;

DataNode ReadWithBases(const std::string& path, int basesAllowed) {
    DataNode data = Assets::ReadData(path);
    const DataNode* base = data.Find("extends");
    if (!base)
        return data;
    const std::string basePath =
        std::string(AnimatorController::FOLDER) + base->Text() + std::string(AnimatorController::ENDING);
    if (!Assets::Exists(basePath))
        base->Fail("unknown controller \"" + base->Text() + "\"");
    // The count falls by one per base, so eight bases in a chain pass and a ninth fails. This also
    // ends a circle of files that extend one another.
    if (basesAllowed == 0)
        base->Fail("this controller extends itself");
    DataNode merged = ReadWithBases(basePath, basesAllowed - 1);
    merged.Merge(data);
    return merged;
}

// Gives the position of the first entry with that name, or nothing if there is none.
template <class Named>
std::optional<int> IndexByName(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::Name);
    return found == list.end() ? std::nullopt : std::optional(static_cast<int>(found - list.begin()));
}

} // namespace

std::shared_ptr<AnimatorController> AnimatorController::Load(const std::string& path) {
    return std::make_shared<AnimatorController>(ControllerReader::Read(ReadWithBases(path, MAX_BASES)));
}

std::optional<int> AnimatorController::FindParameter(std::string_view name) const {
    return IndexByName(Parameters, name);
}

std::optional<int> AnimatorController::FindLayer(std::string_view name) const {
    return IndexByName(Layers, name);
}
