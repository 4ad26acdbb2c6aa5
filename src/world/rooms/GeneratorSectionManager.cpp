/*
 * Swaps placeholders for pieces of their type. Each entry of SectionsData picks one random piece
 * for all its placeholders, so they match; a type without an entry keeps its placeholders.
 */
#include "world/rooms/GeneratorSectionManager.h"

#include "engine/scene/Fields.h"
#include "state/GameGlobals.h"

void GeneratorSectionData::Describe(Fields& fields) {
    fields("Type", Type);
    fields("Prefabs", Prefabs);
}

void GeneratorSection::Describe(Fields& fields) {
    fields("Type", Type);
}

void GeneratorSectionManager::Describe(Fields& fields) {
    fields("SectionsData", SectionsData);
}

void GeneratorSectionManager::GenerateSections() {
    const std::vector<GeneratorSection*> found = GetNode().GetComponentsInChildren<GeneratorSection>();
    // Held as Refs because the loops destroy placeholders as they go, and later entries must be
    // able to skip those already gone.
    const std::vector<Ref<GeneratorSection>> placeholders(found.begin(), found.end());
    for (const GeneratorSectionData& data : SectionsData) {
        const Template<>& piece = GameGlobals::RandomListObject(data.Prefabs);
        for (const Ref<GeneratorSection>& placeholder : placeholders) {
            if (!placeholder || placeholder->Type != data.Type)
                continue;
            Node& place = placeholder->GetNode();
            piece.Instantiate(place.Position(), place.Rotation(), place.Parent());
            // Comes last, since the new piece takes its position, rotation and parent from this
            // node.
            place.DestroyNow();
        }
    }
}
