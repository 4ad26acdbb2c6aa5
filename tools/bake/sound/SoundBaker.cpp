/*
 * Reads the included recipe files and then the source into one book, lists a take for each
 * variant, and synthesizes and encodes the takes in parallel.
 */
#include "bake/sound/SoundBaker.h"

#include "bake/framework/Hash.h"
#include "bake/framework/Job.h"
#include "bake/framework/Parallel.h"
#include "bake/sound/OggEncoder.h"
#include "bake/sound/RecipeBook.h"

#include <fmt/format.h>

namespace bake {

void BakeSounds(Job& job) {
    const DataNode file = job.ReadData(job.Source());
    RecipeBook book;
    for (const DataNode& include : file.Optional("include").OneOrMany())
        book.Read(job.ReadData("sounds/" + include.Text()));
    book.Read(file);

    // The takes point to recipes in the book, so it must not change or go away before the loop
    // ends.
    std::vector<std::pair<std::string, const Recipe*>> takes;
    for (const auto& [name, recipe] : book.Recipes()) {
        for (int variant = 1; variant <= recipe.Variants; ++variant) {
            const std::string number = recipe.Variants > 1 ? std::to_string(variant) : "";
            takes.emplace_back(fmt::format("sounds/{}/{}{}.ogg", job.Name(), name, number), &recipe);
        }
    }
    ParallelFor(takes.size(), [&](size_t index) {
        const auto& [path, recipe] = takes[index];
        // The seed comes from the path alone, so thread order cannot alter a sound, but renaming
        // it changes its seed.
        job.Write(path, EncodeOgg({Synthesize(*recipe, SeedOf(path))}));
    });
}

} // namespace bake
