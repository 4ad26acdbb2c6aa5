/*
 * Turns the data of a sound file into recipes, stored by name. Presets are read first, then single
 * sounds, then families, which combine each member with the kits a family names. Every layer
 * passes through ReadLayer, which starts from a preset or a blank layer and lets Adjust put the
 * data's keys on top; nested layers recurse through ReadSource. Settings for the whole sound are
 * taken out beforehand, because Adjust does not permit them.
 */
#include "bake/sound/RecipeBook.h"

#include "bake/sound/Sources.h"

#include <fmt/format.h>

namespace bake {
namespace {

using Sources = Layer::Sources;

const std::map<std::string, Sources> NOISES{
    {"white", Sources::White}, {"pink", Sources::Pink}, {"brown", Sources::Brown}, {"crackle", Sources::Crackle}};
const std::map<std::string, Sources> WAVES{{"sine", Sources::Sine}, {"saw", Sources::Saw}, {"square", Sources::Square}};

// Relies on Fail not returning, since the entry is used right after it. The result refers into
// `choices`, so ReadLayer copies a preset before changing it.
template <class Value>
const Value& Named(const std::map<std::string, Value>& choices, const DataNode& name) {
    const auto found = choices.find(name.Text());
    if (found == choices.end())
        name.Fail(fmt::format("\"{}\" is not known here", name.Text()));
    return found->second;
}

// Without data the contour keeps what it had. Zero is refused because FrequencyAt moves by ratios
// and would divide by it; emptiness is tested first, as an empty list has no minimum.
void ReadFrequencies(Contour& contour, const DataNode* data) {
    if (!data)
        return;
    data->Read(contour.Points);
    if (!contour.IsSet() || std::ranges::min(contour.Points) <= 0)
        data->Fail("frequencies must be above zero");
}

void ReadPair(float& first, float& second, const DataNode* data) {
    if (data) {
        data->At(0).Read(first);
        data->At(1).Read(second);
    }
}

Repetition ReadRepetition(const DataNode& data) {
    data.AllowKeys({"count", "notes", "every", "scatter", "detune", "fade"});
    // A count of 3 becomes three playings at 0 semitones, and a count below 1 becomes one. If
    // there are notes, their number decides instead.
    const std::vector<float> unison(static_cast<size_t>(std::max(data.Get("count", 1), 1)));
    return {data.Get("notes", unison), data.Get("every", 0.f), data.Get("scatter", 0.f), data.Get("detune", 0.f),
            data.Get("fade", 0.f)};
}

// Needs the source to be settled already, since a group refuses these keys.
void ReadSourceSettings(Layer& layer, const DataNode& data) {
    for (const char* key : {"length", "attack", "hz", "partials", "vibrato", "breath", "rough"}) {
        if (layer.Source == Sources::Group && data.Has(key))
            data[key].Fail("a group of layers takes pitch, size and stretch instead");
    }
    layer.Length = data.Get("length", layer.Length);
    layer.Attack = data.Get("attack", layer.Attack);
    layer.Partials = data.Get("partials", layer.Partials);
    layer.Breath = data.Get("breath", layer.Breath);
    layer.Rough = data.Get("rough", layer.Rough);
    ReadFrequencies(layer.Hz, data.Find("hz"));
    ReadPair(layer.Vibrato.Hz, layer.Vibrato.Depth, data.Find("vibrato"));
}

// Each present value serves as the default, so a key that is left out keeps what the preset set. A
// repeat is the exception: it is replaced whole, with its missing keys at zero.
void ReadEffects(Layer& layer, const DataNode& data) {
    layer.Shape.Points = data.Get("shape", layer.Shape.Points);
    layer.Resonance = data.Get("resonance", layer.Resonance);
    layer.Drive = data.Get("drive", layer.Drive);
    layer.IsReversed = data.Get("reverse", layer.IsReversed);
    ReadFrequencies(layer.Lowpass, data.Find("lowpass"));
    ReadFrequencies(layer.Highpass, data.Find("highpass"));
    ReadFrequencies(layer.Bandpass, data.Find("bandpass"));
    ReadPair(layer.Tremolo.Hz, layer.Tremolo.Depth, data.Find("tremolo"));
    ReadPair(layer.ReverbSeconds, layer.ReverbMix, data.Find("reverb"));
    if (const DataNode* repeat = data.Find("repeat"))
        layer.Repeat = ReadRepetition(*repeat);
}

/// These build on the values of a preset, where all other keys replace them.
void ReadPlacing(Layer& layer, const DataNode& data) {
    // A preset with gain -6 and pitch 2, used with gain -3 and pitch 1.5, ends at -9 decibels and
    // pitch 3.
    layer.At += data.Get("at", 0.f);
    layer.Decibels += data.Get("gain", 0.f);
    layer.Pitch *= data.Get("pitch", 1.f);
    layer.Size *= data.Get("size", 1.f);
    layer.Stretch *= data.Get("stretch", 1.f);
}

/// Moves the keys that finish a whole sound out of `data` and into the recipe.
void TakeFinish(Recipe& recipe, DataNode& data) {
    // The value so far is the default, so later calls override earlier ones: first the file's
    // defaults, then the sound or member.
    const auto take = [&](const char* key, auto& value) {
        value = data.Get(key, value);
        data.Remove(key);
    };
    take("variants", recipe.Variants);
    take("variety", recipe.Variety);
    take("loudness", recipe.Decibels);
    take("loop", recipe.LoopSeconds);
}

// Takes its node by value because TakeFinish removes keys from it. Whatever key is left afterwards
// is not permitted.
void ReadFinish(Recipe& recipe, DataNode finish) {
    TakeFinish(recipe, finish);
    finish.AllowKeys({});
}

/// A recipe without layers, set in the file's room.
Recipe BlankRecipe(const DataNode& file) {
    Recipe recipe;
    ReadFinish(recipe, file.Optional("defaults"));
    ReadPair(recipe.Root.ReverbSeconds, recipe.Root.ReverbMix, file.Find("room"));
    return recipe;
}

} // namespace

void RecipeBook::Read(const DataNode& file) {
    file.AllowKeys({"include", "room", "defaults", "presets", "sounds", "members", "kits", "families"});
    // Stored one by one, so a preset can use those above it. A repeated name replaces the earlier
    // entry.
    for (const DataNode& preset : file.Optional("presets"))
        _presets[preset.Key()] = ReadLayer(preset);
    for (const DataNode& sound : file.Optional("sounds"))
        ReadSound(sound, file);
    for (const DataNode& family : file.Optional("families"))
        ReadFamily(family, file);
}

void RecipeBook::ReadSound(const DataNode& sound, const DataNode& file) {
    Recipe recipe = BlankRecipe(file);
    DataNode layer = sound;
    TakeFinish(recipe, layer);
    // The sound becomes the one layer of a root group, which keeps the room's reverb apart from
    // any reverb of its own.
    recipe.Root.Layers.push_back(ReadLayer(layer));
    _recipes[sound.Key()] = std::move(recipe);
}

void RecipeBook::ReadFamily(const DataNode& family, const DataNode& file) {
    for (const DataNode& member : file["members"]) {
        Recipe recipe = BlankRecipe(file);
        ReadFinish(recipe, member);
        for (const DataNode& fitting : family) {
            const DataNode* kit = file["kits"].Find(fitting.Key());
            if (!kit)
                fitting.Fail(fmt::format("there is no kit \"{}\"", fitting.Key()));
            // A kit may lack a member, as long as another kit of the family has it. The fitting
            // goes on top of the kit's layer: size 1.2 in the kit and 1.5 in the fitting make 1.8.
            if (const DataNode* layer = kit->Find(member.Key()))
                Adjust(recipe.Root.Layers.emplace_back(ReadLayer(*layer)), fitting);
        }
        if (recipe.Root.Layers.empty())
            family.Fail(fmt::format("none of these kits has a sound for \"{}\"", member.Key()));
        _recipes[family.Key() + "/" + member.Key()] = std::move(recipe);
    }
}

Layer RecipeBook::ReadLayer(const DataNode& data) const {
    Layer layer = data.Has("use") ? Named(_presets, data["use"]) : Layer{};
    Adjust(layer, data);
    // Checked last, since the source may come from the preset as well as from the data.
    if (layer.Source == Sources::Group && layer.Layers.empty())
        data.Fail("a layer needs one of use, layers, noise, wave, strike and voice");
    return layer;
}

void RecipeBook::Adjust(Layer& layer, const DataNode& data) const {
    data.AllowKeys({"use",     "layers",   "noise",    "wave",      "strike", "voice",   "length",
                    "attack",  "hz",       "partials", "vibrato",   "breath", "rough",   "shape",
                    "lowpass", "highpass", "bandpass", "resonance", "drive",  "tremolo", "repeat",
                    "reverb",  "reverse",  "at",       "gain",      "pitch",  "size",    "stretch"});
    // Goes first: the settings check depends on the source, and an explicit "partials" must come
    // after "strike", which fills the same field.
    ReadSource(layer, data);
    ReadSourceSettings(layer, data);
    ReadEffects(layer, data);
    ReadPlacing(layer, data);
}

void RecipeBook::ReadSource(Layer& layer, const DataNode& data) const {
    if (const DataNode* noise = data.Find("noise"))
        layer.Source = Named(NOISES, *noise);
    if (const DataNode* wave = data.Find("wave"))
        layer.Source = Named(WAVES, *wave);
    if (const DataNode* modes = data.Find("strike")) {
        layer.Source = Sources::Strike;
        modes->Read(layer.Partials);
    }
    if (const DataNode* vowels = data.Find("voice")) {
        layer.Source = Sources::Voice;
        layer.Vowels = vowels->Text();
        // The empty case needs its own test, because all_of holds for an empty text.
        if (layer.Vowels.empty() || !std::ranges::all_of(layer.Vowels, IsVowel))
            vowels->Fail("a voice sings the letters a, e, i, o, u, r and m");
    }
    // Added to the layers a preset brought along, not put in their place.
    for (const DataNode& inner : data.Optional("layers"))
        layer.Layers.push_back(ReadLayer(inner));
}

} // namespace bake
