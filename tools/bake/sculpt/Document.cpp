/*
 * Resolves a sculpt's inheritance by recursion: each base is read with its own bases already laid
 * in, then overlaid in the order listed, and the file itself goes on last. Later layers therefore
 * win over earlier ones.
 */
#include "bake/sculpt/Document.h"

namespace bake::sculpt {
namespace {

constexpr int DEEPEST_EXTENSION = 12;

DataNode Read(Job& job, const std::string& path, int depth) {
    const DataNode own = job.ReadData(path);
    DataNode document = own.Blank(DataNode::Kind::Map);
    for (const DataNode& base : own.Optional("extends").OneOrMany()) {
        const std::string kit = "models/" + base.Text() + ".kit.yaml";
        // A kit takes precedence over a sculpt of the same name.
        const std::string found = job.Exists(kit) ? kit : "models/" + base.Text() + ".sculpt.yaml";
        if (!job.Exists(found))
            base.Fail("no kit or sculpt is called \"" + base.Text() + "\"");
        // Loops are caught by depth alone, so an unlooped chain with more than twelve steps of
        // extension fails too.
        if (depth == DEEPEST_EXTENSION)
            base.Fail("\"" + base.Text() + "\" extends itself");
        DataNode inherited = Read(job, found, depth + 1);
        // Forms are not inherited; the other sections are.
        inherited.Remove("forms");
        Overlay(document, inherited);
    }
    Overlay(document, own);
    return document;
}

} // namespace

DataNode ReadDocument(Job& job, const std::string& path) {
    return Read(job, path, 0);
}

void Overlay(DataNode& document, const DataNode& over) {
    over.AllowKeys({"extends", "scale", "triangles", "texture", "bones", "palette", "parts", "pieces", "stature",
                    "posture", "poses", "waves", "lag", "moves", "clips", "forms"});
    for (const DataNode& section : over) {
        DataNode* own = document.Find(section.Key());
        if (!own || !section.IsMap()) {
            document.Set(section.Key(), section);
            continue;
        }
        for (const DataNode& entry : section) {
            DataNode* namesake = own->Find(entry.Key());
            // A bone written as a list over an existing namesake changes only its "at" key and
            // keeps the rest, while a bone written as a map replaces it whole.
            const bool isRetouched = section.Key() == "palette" || (section.Key() == "bones" && entry.IsList());
            if (entry.IsNull())
                own->Remove(entry.Key());
            else if (!namesake || !isRetouched)
                own->Set(entry.Key(), entry);
            else if (entry.IsList())
                namesake->Set("at", entry);
            else
                namesake->Merge(entry);
        }
    }
}

} // namespace bake::sculpt
