/*
 * Turns a sculpt document into a model and, if it asks for a texture, into pictures and a
 * material. Bones come first, since clips, pieces and skinning refer to them; then each piece
 * becomes a distance field, and the fields become one shell that is painted. The shell points into
 * the list of fields, which therefore has to live until painting is over. Scaling comes last, so
 * that all steps before it work in the document's own units. Forms go through the same path, each
 * as a changed copy of the document.
 */
#include "bake/sculpt/SculptBaker.h"

#include "bake/clip/ClipBaker.h"
#include "bake/clip/Skeleton.h"
#include "bake/image/Png.h"
#include "bake/model/Glb.h"
#include "bake/sculpt/Atlas.h"
#include "bake/sculpt/Document.h"
#include "bake/sculpt/Hide.h"
#include "bake/sculpt/PieceReader.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

namespace bake {

using namespace sculpt;

namespace {

constexpr int USUAL_TRIANGLES = 4500;
constexpr Vec2 USUAL_TEXTURE{1024, 512};
constexpr float VOXELS_ACROSS = 210;      // Along the diagonal of the whole sculpt.
constexpr float FINEST_VOXEL = 0.4f;      // Of the usual one.
constexpr float VOXEL_OF_THINNEST = 0.6f; // Any coarser, and a sheet gets holes.

float UsualVoxel(const std::vector<Piece>& pieces) {
    Bounds extent;
    for (const Piece& piece : pieces) {
        for (const Shape& shape : piece.Shapes) {
            if (shape.Action == Shape::Actions::Add) {
                extent.Include(shape.Extent().Min);
                extent.Include(shape.Extent().Max);
            }
        }
    }
    return glm::length(extent.Size()) / VOXELS_ACROSS;
}

std::vector<Field> FieldsOf(const std::vector<Piece>& pieces) {
    const float usual = UsualVoxel(pieces);
    std::vector<Field> fields;
    for (const Piece& piece : pieces) {
        // The finer of two demands wins, but the floor on the next line bounds it. With a usual
        // voxel of 0.01, Detail 2 asks for 0.005 and a Thinnest of 0.005 asks for 0.003; the floor
        // then gives 0.004.
        const float needed = std::min(usual / piece.Detail, piece.Thinnest * VOXEL_OF_THINNEST);
        fields.emplace_back(piece, std::max(needed, usual * FINEST_VOXEL));
    }
    return fields;
}

void PaintVertices(Shell& shell, Painter& painter, bool hasHide) {
    for (std::size_t index = 0; index < shell.Fields.size(); ++index) {
        Vertex& vertex = shell.Mesh.Vertices[index];
        const Field& field = *shell.Fields[index];
        const Coat look = painter.Look(field, vertex.Position, vertex.Normal, field.Voxel()).Look;
        // With a texture, the vertex colour is a neutral white and gloss and glow are zero, so
        // metal is all that the vertex still tells. Without one, the vertex carries the whole
        // look.
        vertex.Color = Vec4(hasHide ? Vec3(1) : glm::min(look.Color, 1.0f), 1);
        vertex.Surface = hasHide ? Vec4(0, 0, look.Metal, 0) : Vec4(look.Gloss, look.Glow, look.Metal, 0);
    }
}

// Everything measured in lengths must grow together: vertices, joints, clip speeds and the
// translations in each frame. If one were left out, the skin would part from its skeleton or the
// feet would slide. Rotations do not depend on size.
void Resize(Model& model, float scale) {
    for (Primitive& primitive : model.Primitives)
        primitive.Transform(glm::scale(Mat4(1), Vec3(scale)));
    for (Bone& bone : model.Bones)
        bone.Position *= scale;
    for (Clip& clip : model.Clips) {
        clip.Speed *= scale;
        for (std::vector<BonePose>& frame : clip.Frames) {
            for (BonePose& pose : frame)
                pose.Translation *= scale;
        }
    }
}

void WriteSculpture(Job& job, const DataNode& document, const std::string& name) {
    const Sculpture sculpture = Sculpt(document, name);
    job.Write("models/" + name + ".glb", EncodeGlb(sculpture.Body));
    // Sculpt names a material in the mesh only when it paints pictures, so without them there is
    // no material to write.
    if (sculpture.Colors.Values.empty())
        return;
    job.Write("materials/" + name + ".png", EncodePng(sculpture.Colors));
    job.Write("materials/" + name + "Normal.png", EncodePng(sculpture.Normals));
    job.Write("materials/" + name + ".yaml",
              fmt::format("ColorMap: {0}\nNormalMap: {0}Normal\nGloss: 1\nGlow: {1}\n", name, Hide::FULL_GLOW));
}

} // namespace

Sculpture Sculpt(const DataNode& document, const std::string& material) {
    Sculpture sculpture;
    Model& model = sculpture.Body;
    model.Bones = ReadSkeleton(document.Optional("bones"));
    // Skinning keeps its distances in an array of MAX_BONES entries indexed by bone, so this limit
    // has to hold before any vertex is skinned.
    if (model.Bones.size() > Model::MAX_BONES)
        document["bones"].Fail(fmt::format("more than {} bones", Model::MAX_BONES));
    model.Clips = BakeClips(document, model.Bones);

    Palette palette(document["palette"]);
    // Reading the pieces may change the palette, so the painter gets its paints only afterwards.
    const std::vector<Piece> pieces = ReadPieces(document, model.Bones, palette);
    const std::vector<Field> fields = FieldsOf(pieces);
    Shell shell = BuildShell(fields, model.Bones, document.Get("triangles", USUAL_TRIANGLES));
    if (shell.Mesh.Indices.empty())
        document["pieces"].Fail("nothing is left of the sculpt");
    const std::vector<Chart> charts = CutIntoCharts(shell);

    Painter painter(shell.Mesh, palette.Paints());
    const glm::ivec2 texture = document.Get("texture", USUAL_TEXTURE);
    PaintVertices(shell, painter, texture.x > 0);
    if (texture.x > 0) {
        PackCharts(shell.Mesh, charts, texture);
        Hide hide = PaintHide(shell, painter, texture);
        sculpture.Colors = std::move(hide.Colors);
        sculpture.Normals = std::move(hide.Normals);
        shell.Mesh.Material = material;
    }
    // This empties the shell's mesh, so whatever reads it, the painter included, has to be done by
    // now.
    model.Primitives.push_back(std::move(shell.Mesh));
    Resize(model, document.Get("scale", 1.0f));
    return sculpture;
}

void BakeSculpt(Job& job) {
    const DataNode document = ReadDocument(job, job.Source());
    WriteSculpture(job, document, job.Name());
    for (const DataNode& form : document.Optional("forms")) {
        // A fresh copy for each form keeps one form's changes out of the next. The form's key is
        // added to the name: "Guard" with the form "Old" gives "GuardOld".
        DataNode changed = document;
        Overlay(changed, form);
        WriteSculpture(job, changed, job.Name() + form.Key());
    }
}

} // namespace bake
