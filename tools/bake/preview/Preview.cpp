/*
 * Draws baked models into one captioned contact sheet. The constructor binds command-line options
 * to the fields, and writing relies on the values parsed into them. Name patterns select models,
 * each model becomes a run of cells, either one for each yaw or one for each frame of the matching
 * clips, and the cells are then photographed in parallel into a grid. Held models are merged in
 * before any cell is made, so they count in the framing and follow the animation.
 */
#include "bake/preview/Preview.h"

#include "bake/framework/Parallel.h"
#include "bake/image/Png.h"
#include "bake/model/Glb.h"
#include "bake/model/Pose.h"
#include "bake/picture/Studio.h"
#include "engine/core/Errors.h"
#include "engine/core/Files.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fnmatch.h>
#include <stb/stb_easy_font.h>

namespace bake {

namespace {

constexpr Color GROUNDS[] = {{0.2f, 0.19f, 0.22f, 1}, {0.23f, 0.22f, 0.25f, 1}};
constexpr float FILLED_SHARE = 0.92f;
constexpr float SCREEN_ASPECT = 16.0f / 9;

bool Matches(const std::string& name, const std::string& pattern) {
    return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
}

std::vector<std::string> FindModels(const Folders& folders, const std::vector<std::string>& patterns) {
    const std::vector<std::string> files = ListFiles(folders.Output / "models");
    std::vector<std::string> names;
    for (const std::string& pattern : patterns) {
        // Remembering the count lets each pattern be checked by itself, so a misspelt one fails
        // even when others match. A model that matches two patterns is listed twice.
        const std::size_t before = names.size();
        for (const std::string& file : files) {
            if (Matches(file, pattern + ".glb"))
                names.push_back(file.substr(0, file.rfind('.')));
        }
        if (names.size() == before)
            throw FatalError(fmt::format("no baked model is called {}", pattern));
    }
    return names;
}

Model LoadModel(Job& job, const std::string& name) {
    return DecodeGlb(job.ReadBaked("models/" + name + ".glb"));
}

/// Binds another model to a bone, as "Bone=model" says.
void Hold(Model& holder, const std::string& request, Job& job) {
    const std::size_t sign = request.find('=');
    // Without '=' the whole request is looked up as a bone. The check that follows rejects it
    // before `sign + 1` is used.
    const int bone = FindBone(holder.Bones, request.substr(0, sign));
    if (sign == std::string::npos || bone == Bone::NONE)
        throw FatalError(fmt::format("--hold {}: expected one of the model's bones, '=' and a model", request));
    for (Primitive& primitive : LoadModel(job, request.substr(sign + 1)).Primitives) {
        for (Vertex& vertex : primitive.Vertices) {
            // Only the bone's position is added, so the held model keeps its own orientation in
            // the rest pose. Pointing all four joints at the bone makes it follow that bone alone,
            // whatever its weights were.
            vertex.Position += holder.Bones[bone].Position;
            vertex.Joints = glm::u8vec4(bone);
        }
        holder.Primitives.push_back(std::move(primitive));
    }
}

void WriteCaption(Image& picture, std::string text) {
    // The layout has to match the 16-byte vertices that stb_easy_font writes: three floats and a
    // packed color.
    struct Corner {
        float X, Y, Z;
        std::uint32_t Color;
    };
    constexpr float MARGIN = 4;
    // Leaves room for 16 quads a character. The print call returns how many it wrote, and the
    // resize drops the rest.
    std::vector<std::array<Corner, 4>> strokes(text.size() * 16);
    const auto bytes = static_cast<int>(strokes.size() * sizeof(strokes[0]));
    strokes.resize(stb_easy_font_print(MARGIN, MARGIN, text.data(), nullptr, strokes.data(), bytes));
    // The first and third corners of a quad are opposite, which is enough to fill its upright
    // rectangle.
    for (const auto& [from, unused, to, alsoUnused] : strokes)
        Paste(picture, Image(int(to.X - from.X), int(to.Y - from.Y), Color(1)), int(from.X), int(from.Y));
}

} // namespace

/// One picture of the sheet.
struct Preview::Cell {
    std::string Caption;
    // Held by value, because each frame of a clip has a differently posed model.
    Model Subject;
    Mat4 View;
};

// The options write straight into the fields, so this object must stay in place until the program
// has parsed its arguments. Fields whose options are not given keep their defaults from the class.
Preview::Preview(CLI::App& program)
    : _command(program.add_subcommand("preview", "Draws a contact sheet of baked models, without baking")) {
    _command->add_option("file", _file, "The PNG to write")->required();
    _command->add_option("models", _models, "Names or patterns: props/Barrel 'items/Axe*'")->required();
    _command->add_option("--yaw", _yaws, "A view from each; 0 is the front. Clips take the first")->delimiter(',');
    _command->add_option("--pitch", _pitch, "Degrees that the camera looks down");
    _command->add_option("--clip", _clips, "Shows frames of these clips: names or patterns")->delimiter(',');
    _command->add_option("--frames", _frames, "Frames a clip")->check(CLI::PositiveNumber);
    _command->add_option("--hold", _held, "Puts a model on a bone: HandR=items/Axe1")->delimiter(',');
    _command->add_option("--eye", _fieldOfView, "Looks along +z from the model's origin with this field of view");
    _command->add_option("--size", _size, "Height of a picture in pixels")->check(CLI::PositiveNumber);
    _command->add_option("--columns", _columns, "Pictures a row")->check(CLI::PositiveNumber);
}

bool Preview::IsAskedFor() const {
    return _command->parsed();
}

std::vector<Preview::Cell> Preview::CellsOf(const std::string& name, Job& job) const {
    Model model = LoadModel(job, name);
    for (const std::string& request : _held)
        Hold(model, request, job);

    std::vector<Cell> cells;
    if (_clips.empty()) {
        const std::string caption =
            fmt::format("{}  {} tris  {:.2f} m", name, model.TriangleCount(), model.Measure().Size().y);
        // Only the first view of a model carries the caption; the others are left blank.
        for (const float yaw : _yaws)
            cells.push_back({cells.empty() ? caption : "", model,
                             picture::FittedView({&model, 1}, picture::TurnToSee(yaw, _pitch), FILLED_SHARE)});
    }
    for (const Clip& clip : model.Clips) {
        if (std::ranges::none_of(_clips, [&](const std::string& pattern) { return Matches(clip.Name, pattern); }))
            continue;
        // The rest pose takes index 0, which is why frames are read from `frame + 1` below.
        std::vector<Model> poses{model}; // The rest pose keeps the scale alike from clip to clip.
        // A loop ends where it began, so its last frame stops one step short. With 1.2 seconds and
        // 6 frames, a loop steps by 0.2 up to 1.0, while other clips step by 0.24 and show the
        // very end. The maximum avoids dividing by zero for a single frame.
        const float step = clip.Duration / static_cast<float>(clip.Loop ? _frames : std::max(_frames - 1, 1));
        for (int frame = 0; frame < _frames; ++frame)
            poses.push_back(Posed(model, SampleClip(clip, step * frame)));
        // One view fitted to all poses keeps the camera still, so movement between the frames
        // remains visible.
        const Mat4 view = picture::FittedView(poses, picture::TurnToSee(_yaws.front(), _pitch), FILLED_SHARE);
        for (int frame = 0; frame < _frames; ++frame)
            cells.push_back({fmt::format("{} {:.2f}", clip.Name, step * frame), std::move(poses[frame + 1]), view});
    }
    return cells;
}

void Preview::Write(const Folders& folders) const {
    Job job(folders, "", "");
    std::vector<Cell> cells;
    for (const std::string& name : FindModels(folders, _models))
        std::ranges::move(CellsOf(name, job), std::back_inserter(cells));
    // A model without a matching clip just adds no cells; it is an error only when no model adds
    // any.
    if (cells.empty())
        throw FatalError("the models have no such clip");

    const bool isFirstPerson = _fieldOfView > 0;
    // First-person pictures are widened to the screen's shape: a height of 256 gives a width of
    // 455.
    const glm::ivec2 size(_size * (isFirstPerson ? SCREEN_ASPECT : 1), _size);
    const int count = static_cast<int>(cells.size());
    const int columns = std::min(_columns, count);
    // The division rounds the rows up: 8 cells in 6 columns need (8 + 5) / 6 = 2 rows.
    Image sheet(columns * size.x, (count + columns - 1) / columns * size.y, GROUNDS[0]);
    picture::Materials materials(job);
    // Each cell is finished in its own picture and pasted into its own rectangle of the sheet, so
    // parallel calls never write the same pixels.
    ParallelFor(cells.size(), [&](std::size_t index) {
        const Cell& cell = cells[index];
        const glm::ivec2 place(index % columns, index / columns);
        Image picture(size.x, size.y, GROUNDS[(place.x + place.y) % 2]);
        // With a field of view the identity replaces the fitted view, so yaw and pitch have no
        // effect. The caption has to come afterwards to lie on top.
        Paste(picture, Photograph(cell.Subject, {size, isFirstPerson ? Mat4(1) : cell.View, _fieldOfView}, materials),
              0, 0);
        WriteCaption(picture, cell.Caption);
        Paste(sheet, picture, place.x * size.x, place.y * size.y);
    });
    WriteFile(_file, EncodePng(sheet));
}

} // namespace bake
