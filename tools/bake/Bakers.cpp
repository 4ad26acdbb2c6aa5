/*
 * Gives the table that matches source files, by folder and ending, to the function that bakes
 * them. Most of those functions live with their own baker; the one here passes YAML through
 * unchanged once it has parsed.
 */
#include "bake/Bakers.h"

#include "bake/sculpt/SculptBaker.h"

#include "bake/emblem/EmblemBaker.h"
#include "bake/font/FontBaker.h"
#include "bake/material/MaterialBaker.h"
#include "bake/music/MusicBaker.h"
#include "bake/portrait/PortraitBaker.h"
#include "bake/solid/SolidBaker.h"
#include "bake/sound/SoundBaker.h"
#include "bake/sprite/SpriteBaker.h"
#include "bake/sql/SqlBaker.h"
#include "bake/still/StillBaker.h"

namespace bake {

namespace {

/// For the YAML that the game reads itself. It is parsed only to find a slip of the pen early.
void CopyYaml(Job& job) {
    job.ReadData(job.Source());
    // Writes the text as it was read, not the parsed data put back into words, so comments and
    // layout survive. The output keeps the path of the source.
    job.Write(job.Source(), job.ReadText(job.Source()));
}

} // namespace

std::vector<Baker> AllBakers() {
    std::vector<Baker> bakers;
    bakers.push_back({"sprites/", ".stills.yaml", {"still", "picture", "solid", "image"}, BakeStills, 1});
    bakers.push_back({"models/", ".sculpt.yaml", {"sculpt", "clip", "model", "image"}, BakeSculpt});
    bakers.push_back({"sprites/", ".portraits.yaml", {"portrait", "image"}, BakePortraits});
    bakers.push_back({"sprites/", ".emblems.yaml", {"emblem", "image"}, BakeEmblems});
    bakers.push_back({"models/", ".solid.yaml", {"solid", "model"}, BakeSolids});
    bakers.push_back({"materials/", ".material.yaml", {"material", "image"}, BakeMaterials});
    bakers.push_back({"music/", ".abc", {"music", "sound"}, BakeMusic});
    bakers.push_back({"sounds/", ".sounds.yaml", {"sound"}, BakeSounds});
    bakers.push_back({"sprites/", ".svg", {"sprite", "image"}, BakeSprites});
    // A bare .yaml works only where a folder has one baker. In sprites/ and models/ several share
    // the folder, and the longer endings tell their files apart.
    bakers.push_back({"fonts/", ".yaml", {"font"}, BakeFont});
    bakers.push_back({"databases/", ".sql", {"sql"}, BakeDatabase});
    bakers.push_back({"animation/controllers/", ".yaml", {}, CopyYaml});
    bakers.push_back({"config/", ".yaml", {}, CopyYaml});
    bakers.push_back({"scenes/", ".yaml", {}, CopyYaml});
    bakers.push_back({"templates/", ".yaml", {}, CopyYaml});
    return bakers;
}

} // namespace bake
