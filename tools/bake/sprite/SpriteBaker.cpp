/*
 * Renders SVG files to PNG sprites, with a YAML file beside each one that has a border.
 * BakeSprites expands the includes, then passes either the whole document or one rewritten copy
 * per symbol to WriteSprite. The SVG is handled as plain text, not parsed, so the helpers depend
 * on how the tags are written.
 */
#include "bake/sprite/SpriteBaker.h"

#include "bake/image/Png.h"
#include "bake/image/Svg.h"
#include "engine/core/Errors.h"
#include "engine/core/Text.h"

#include <fmt/format.h>

namespace bake {

namespace {

constexpr auto NONE = std::string::npos;

/// The opening tags of all elements of that name, each without its closing bracket.
std::vector<std::string> OpeningTags(const std::string& document, const std::string& name) {
    // The space keeps longer names from matching, but it also means that a name followed by a line
    // break or directly by the bracket is not found.
    const std::string opening = "<" + name + " ";
    std::vector<std::string> tags;
    for (auto start = document.find(opening); start != NONE; start = document.find(opening, start + 1))
        tags.push_back(document.substr(start, document.find('>', start) - start));
    return tags;
}

std::string Attribute(const std::string& tag, const std::string& name) {
    // The leading space keeps `id` from matching inside `data-id`. Only values in double quotes
    // are found; a missing attribute reads as empty.
    const std::string opening = " " + name + "=\"";
    const auto start = tag.find(opening);
    if (start == NONE)
        return {};
    const auto value = start + opening.size();
    return tag.substr(value, tag.find('"', value) - value);
}

std::vector<int> Numbers(const std::string& text) {
    std::vector<int> numbers;
    for (std::string_view word : Split(text, ' ')) {
        // Words that are no whole number are dropped, so WriteSprite notices a bad value by the
        // count.
        if (const auto number = ParseNumber<int>(word))
            numbers.push_back(*number);
    }
    return numbers;
}

std::string FolderOf(const std::string& path) {
    // Keeps the slash: "icons/a.svg" gives "icons/". Without a slash, `rfind` gives npos, which
    // wraps to 0 when 1 is added, and the folder is empty.
    return path.substr(0, path.rfind('/') + 1);
}

/// The source with each `<?include File?>` replaced by that file, found from the source's folder.
std::string ReadWithIncludes(Job& job) {
    std::string document = job.ReadText(job.Source());
    const std::string opening = "?include";
    // The tags are collected before any is replaced, so includes inside an included file are not
    // gathered.
    for (const std::string& tag : OpeningTags(document, opening)) {
        // For `<?include a.svg?` this takes what lies between position 9 and the last question
        // mark.
        const std::string file(Trimmed(tag.substr(opening.size() + 1, tag.rfind('?') - opening.size() - 1)));
        const auto path = std::filesystem::path(FolderOf(job.Source()) + file).lexically_normal();
        document = ReplaceAll(document, tag + ">", job.ReadText(path.string()));
    }
    return document;
}

/// Writes the picture at the size of the tag's view box, and beside it how it is sliced.
void WriteSprite(Job& job, const std::string& name, const std::string& tag, const std::string& document) {
    const std::vector<int> box = Numbers(Attribute(tag, "viewBox"));
    const std::vector<int> border = Numbers(Attribute(tag, "data-border"));
    if (box.size() != 4 || box[2] <= 0 || box[3] <= 0)
        throw ContentError(fmt::format("{}: {} needs a viewBox of four whole numbers", job.Source(), name));
    // No border at all is allowed and means that no YAML file is written.
    if (border.size() > 1 && border.size() != 4)
        throw ContentError(fmt::format("{}: the data-border of {} is one number or four", job.Source(), name));

    job.Write("sprites/" + name + ".png", EncodePng(RenderSvg(document, box[2], box[3])));
    if (border.empty())
        return;
    // One number serves all four sides, as every index modulo 1 is 0; with four numbers each side
    // gets its own.
    const auto side = [&](std::size_t index) { return border[index % border.size()]; };
    job.Write("sprites/" + name + ".yaml", fmt::format("{{Border: [{}, {}, {}, {}], IsTiled: {}}}\n", side(0), side(1),
                                                       side(2), side(3), Attribute(tag, "data-tiled") == "true"));
}

} // namespace

void BakeSprites(Job& job) {
    const std::string document = ReadWithIncludes(job);
    const std::vector<std::string> roots = OpeningTags(document, "svg");
    // The last closing tag is the root's, so nested svg elements stay whole.
    const auto end = document.rfind("</svg>");
    if (roots.empty() || end == NONE)
        throw ContentError(job.Source() + ": not an SVG document");

    const std::vector<std::string> symbols = OpeningTags(document, "symbol");
    if (symbols.empty())
        WriteSprite(job, job.Name(), roots.front(), document);
    for (const std::string& symbol : symbols) {
        const std::string id = Attribute(symbol, "id");
        // A symbol is drawn only where a `use` refers to it, so each copy of the document gets one
        // before its end. The root takes over the symbol's viewBox and should have none of its
        // own, as an attribute may appear only once in a tag.
        const std::string root = fmt::format(R"({} viewBox="{}")", roots.front(), Attribute(symbol, "viewBox"));
        const std::string drawing = document.substr(0, end) + fmt::format(R"(<use href="#{}"/></svg>)", id);
        WriteSprite(job, FolderOf(job.Name()) + id, symbol, ReplaceAll(drawing, roots.front(), root));
    }
}

} // namespace bake
