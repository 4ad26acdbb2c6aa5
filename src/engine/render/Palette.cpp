/*
 * Reads a gradient from content, written out or by name, and finds the one that applies to a node.
 */
#include "engine/render/Palette.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Fields.h"

void Gradient::Load(const DataNode& data) {
    // Text that starts with # is a colour itself, so it is not looked up as a name.
    if (!data.IsScalar() || data.Text().starts_with('#')) {
        data.Read(Colors);
        return;
    }
    const auto palettes = Assets::Get("config/palettes.yaml", [](const std::string& path) -> std::shared_ptr<void> {
        return std::make_shared<DataNode>(Assets::ReadData(path));
    });
    const DataNode* named = static_cast<const DataNode*>(palettes.get())->Find(data.Text());
    if (!named)
        data.Fail("unknown palette " + data.Text());
    named->Read(Colors);
}

void Palette::Describe(Fields& fields) {
    fields("Element", Element);
}

Gradient Palette::Above(Node& node) {
    const Palette* palette = node.GetComponentInParent<Palette>();
    // An empty gradient yields white from At.
    return palette ? palette->Element : Gradient();
}
