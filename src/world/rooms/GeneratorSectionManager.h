#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

/// The pieces that may stand in for one type of placeholder.
struct GeneratorSectionData {
    // clang-format off
    enum class SectionTypes {
        Undefined,
        Wall_A, Wall_B, Wall_C, Wall_D, Wall_E, Wall_F, Wall_G, Wall_H, Wall_I, Wall_J,
        CornerInt_A, CornerInt_B, CornerInt_C, CornerInt_D, CornerInt_E,
        CornerInt_F, CornerInt_G, CornerInt_H, CornerInt_I, CornerInt_J,
        Decor_A, Decor_B, Decor_C, Decor_D, Decor_E, Decor_F, Decor_G, Decor_H, Decor_I, Decor_J,
    };
    // clang-format on

    SectionTypes Type{};
    std::vector<Template<>> Prefabs;

    void Describe(Fields& fields);
};

/// A placeholder for one piece of a wall section.
class GeneratorSection : public Component {
public:
    GeneratorSectionData::SectionTypes Type{};

    void Describe(Fields& fields) override;
};

/// Replaces the placeholders under it with pieces: one pick for all placeholders of a type.
class GeneratorSectionManager : public Component {
public:
    std::vector<GeneratorSectionData> SectionsData;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override { GenerateSections(); }

    void GenerateSections();
};
