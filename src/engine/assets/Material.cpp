/*
 * Makes materials, either from a data file or as the plain one for meshes that have none. Textures
 * and the plain material are requested through Assets::Get together with a function that makes
 * them. Those functions return shared_ptr<void> and the casts back check nothing, so the type made
 * under a path must be the type it is cast to.
 */
#include "engine/assets/Material.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Grain.h"
#include "engine/assets/Texture.h"

namespace {

// No node means no map and gives null. A name such as "stone" stands for materials/stone.png.
std::shared_ptr<const Texture> LoadMap(const DataNode* name) {
    if (!name)
        return nullptr;
    const std::string path = std::string(Material::FOLDER) + name->Text() + ".png";
    if (!Assets::Exists(path))
        name->Fail("there is no picture " + path);
    return std::static_pointer_cast<Texture>(Assets::Get(path, [](const std::string& file) -> std::shared_ptr<void> {
        return std::make_shared<Texture>(Assets::PathOf(file), Texture::Use::Surface);
    }));
}

std::shared_ptr<void> MakePlain(const std::string& name) {
    // Static, so the noise is computed on the first call only.
    static const Bitmap mottle = Grain::Mottle();
    static const Bitmap relief = Grain::Relief();
    return std::make_shared<Material>(Material{.Name = name,
                                               .ColorMap = std::make_shared<Texture>(mottle, Texture::Use::Surface),
                                               .NormalMap = std::make_shared<Texture>(relief, Texture::Use::Surface)});
}

} // namespace

std::shared_ptr<Material> Material::Load(const std::string& path) {
    const DataNode data = Assets::ReadData(path);
    data.AllowKeys(
        {"Mode", "ColorMap", "NormalMap", "Color", "Tiling", "Scroll", "Bump", "Gloss", "Metal", "Glow", "TwoSided"});
    auto material = std::make_shared<Material>();
    // Relies on the path having both the folder and the ending: "materials/stone.yaml" has 20
    // characters, and 20 - 10 - 5 leaves the 5 of "stone".
    material->Name = path.substr(FOLDER.size(), path.size() - FOLDER.size() - ENDING.size());
    material->ColorMap = LoadMap(data.Find("ColorMap"));
    material->NormalMap = LoadMap(data.Find("NormalMap"));
    // The field's present value goes along with the key, so the defaults are written only in the
    // class.
    const auto read = [&](std::string_view key, auto& field) { field = data.Get(key, field); };
    read("Mode", material->Mode);
    read("Color", material->Color);
    read("Tiling", material->Tiling);
    read("Scroll", material->Scroll);
    read("Bump", material->Bump);
    read("Gloss", material->Gloss);
    read("Metal", material->Metal);
    read("Glow", material->Glow);
    read("TwoSided", material->TwoSided);
    return material;
}

std::shared_ptr<const Material> Material::Plain() {
    return std::static_pointer_cast<Material>(Assets::Get("Plain", MakePlain));
}

// The cutoff is not among the keys of a material file. It is stored unclamped, so callers keep it
// within 0 to 1.
void Material::SetFloat(std::string_view parameter, float value) {
    if (parameter != "_DissolveCutoff")
        throw std::runtime_error("a material has no parameter " + std::string(parameter));
    DissolveCutoff = value;
}
