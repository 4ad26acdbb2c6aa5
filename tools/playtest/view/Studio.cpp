/*
 * Photographs templates and models on a studio stage. Photograph expands the names, places one
 * subject at a time and has a Sitting take its pictures, time by time and side by side. Time only
 * moves forward within a Sitting, and the subject is destroyed before the next is placed. The
 * pictures come back grouped by subject, to be laid out by Sheet.
 */
#include "playtest/view/Studio.h"

#include "app/ScreenSize.h"
#include "engine/assets/AssetList.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Descriptions.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "playtest/Pictures.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace playtest {
namespace {

constexpr std::array SEEN_COMPONENTS{"Atmosphere",      "Bolt",         "BoneAttachment",
                                     "CombinedScenery", "MeshRenderer", "Palette",
                                     "ParticleSystem",  "PointLight",   "Trail"};
constexpr float USUAL_YAW = 25;
constexpr float PLACE_FIELD_OF_VIEW = 60;
constexpr float FRAMING = 1.15f;
constexpr float LOOKED_AT_HEIGHT = 1.2f;
constexpr float EFFECT_DISTANCE = 5;
constexpr int SHEET_WIDTH = 1600;

// Works in place and goes down through the children, so that no component outside the list is left
// at any depth.
void KeepOnlyLooks(DataNode& node) {
    if (DataNode* components = node.Find("components"))
        std::erase_if(components->Items(), [](const DataNode& component) {
            // The key is compared up to its '#': "Trail#2" counts as "Trail". Without a '#', find
            // returns npos and substr keeps the whole key.
            return std::ranges::count(SEEN_COMPONENTS, component.Key().substr(0, component.Key().find('#'))) == 0;
        });
    if (DataNode* children = node.Find("children"))
        std::ranges::for_each(children->Items(), KeepOnlyLooks);
}

// Only the first star is a wildcard; what follows it is a literal ending. For "Gob*Red" the names
// starting with "Gob" are fetched, then those not ending in "Red" are dropped. Models are tried
// only if no template has the prefix, which is decided before the ending is checked. A name
// without a star is returned unchecked.
std::vector<std::string> Expand(const std::string& pattern) {
    const std::size_t star = pattern.find('*');
    if (star == std::string::npos)
        return {pattern};
    std::vector<std::string> names = Template<>::NamesStartingWith(pattern.substr(0, star));
    if (names.empty())
        names = Asset<Model>::NamesStartingWith(pattern.substr(0, star));
    std::erase_if(names, [&](const std::string& name) { return !name.ends_with(pattern.substr(star + 1)); });
    return names;
}

/// One subject on the stage, with the camera that looks at it.
class Sitting {
public:
    // Measures the subject where it stands, then raises it. If several renderers have the clip,
    // the last one becomes the actor.
    Sitting(Driver& driver, const Shoot& shoot, Camera& camera, Node& subject)
        : _driver(driver), _shoot(shoot), _camera(camera), _subject(subject) {
        for (MeshRenderer* renderer : _subject.GetComponentsInChildren<MeshRenderer>()) {
            _bounds.Include(renderer->Bounds());
            if (renderer->Model && renderer->Model->FindClip(shoot.Clip))
                _actor = renderer;
        }
        // A subject reaching below zero is raised onto the floor: with a lowest point of -0.5 and
        // no lift asked for, it rises by 0.5. One that hovers is not lowered, as the lift asked
        // for is the least it gets. A subject without bounds, or one seen from inside, gets just
        // the lift asked for.
        const float lift = _bounds.IsEmpty() || !shoot.Eye.empty() ? shoot.Lift : std::max(shoot.Lift, -_bounds.Min.y);
        _subject.SetPosition(_subject.Position() + Axis::UP * lift);
        // The bounds were taken before the lift, so it is added here. A distance given by hand
        // aims at a fixed height instead of the centre.
        _focus = _bounds.IsEmpty() || shoot.Distance ? Axis::UP * LOOKED_AT_HEIGHT : _bounds.Center() + Axis::UP * lift;
    }

    std::vector<Bitmap> Take() {
        std::vector<Bitmap> pictures;
        // All sides are taken at one time before the next: times 0 and 1 with yaws 0 and 90 give
        // 0/0, 0/90, 1/0, 1/90.
        for (const float time : Times()) {
            PlayUntil(time);
            for (const float yaw : _shoot.Yaws.empty() ? std::vector{USUAL_YAW} : _shoot.Yaws) {
                Aim(yaw);
                _driver.App().Draw();
                pictures.push_back(Renderer::Photograph(_camera, _shoot.Cell));
            }
        }
        return pictures;
    }

private:
    std::vector<float> Times() const {
        // Times given by hand win over the clip's frames; with neither, there is one picture at 0.
        if (!_actor || !_shoot.Times.empty())
            return _shoot.Times.empty() ? std::vector{0.0f} : _shoot.Times;
        std::vector<float> times;
        // Spreads the frames evenly from the start and leaves out the clip's end: 6 frames of a 3
        // second clip fall at 0, 0.5, 1, 1.5, 2 and 2.5.
        for (int frame = 0; frame < _shoot.Frames; ++frame)
            times.push_back(Clip().Length * static_cast<float>(frame) / static_cast<float>(_shoot.Frames));
        return times;
    }

    const AnimationClip& Clip() const { return *_actor->Model->FindClip(_shoot.Clip); }

    // Continues from where the last call stopped. The body runs before the test, so even time 0
    // advances the game by one step.
    void PlayUntil(float time) {
        do {
            _played += static_cast<float>(Driver::FRAME_SECONDS);
            // The last step may overshoot, so the pose is held at the very time asked for.
            if (_actor)
                Clip().Sample(std::min(_played, time), _actor->Pose());
            const Vec3 stride = _subject.Forward() * (_shoot.Speed * static_cast<float>(Driver::FRAME_SECONDS));
            _subject.SetPosition(_subject.Position() + stride);
            // The focus moves along with the subject, which keeps it framed while it walks.
            _focus += stride;
            _driver.Step();
        } while (_played < time);
    }

    void Aim(float yaw) {
        Node& eye = _camera.GetNode();
        if (!_shoot.Eye.empty()) {
            eye.SetRotation(FromEuler({_shoot.Pitch, yaw, 0}));
            eye.SetPosition({_shoot.Eye[0], _shoot.Eye[1], _shoot.Eye[2]});
            return;
        }
        // Half the diagonal over the tangent of half the field of view, with some margin: a
        // diagonal of 2 m at 60 degrees gives 1.15 * 1 / 0.577, or about 2 m.
        const float fitting = _bounds.IsEmpty() ? EFFECT_DISTANCE
                                                : FRAMING * glm::length(_bounds.Size()) / 2 /
                                                      std::tan(glm::radians(_camera.FieldOfView) / 2);
        // The half turn puts the camera in front of the subject, looking back at it. The rotation
        // must be set before the position, which is found by backing away along the new forward
        // direction.
        eye.SetRotation(FromEuler({_shoot.Pitch, yaw + 180, 0}));
        eye.SetPosition(_focus - eye.Forward() * _shoot.Distance.value_or(fitting));
    }

    Driver& _driver;
    const Shoot& _shoot;
    Camera& _camera;
    Node& _subject;
    MeshRenderer* _actor = nullptr;
    Extent _bounds;
    Vec3 _focus{0};
    // Seconds played since the sitting began, carried from one picture to the next.
    float _played = 0;
};

// A name that is no template is taken for a model and gets a bare node with a renderer. A template
// is stripped to its looks before it is built, so its other components never come to be.
Node& Place(const std::string& name, Descriptions& descriptions) {
    if (!Templates::Exists(name)) {
        Node& node = Node::Create(name);
        node.AddComponent<MeshRenderer>([&](MeshRenderer& renderer) {
            renderer.Model = Asset<Model>(name);
            // A model with bones gets a shadow and a rim; one without gets neither.
            renderer.Shadow = !renderer.Model->Bones.empty();
            renderer.Rim = renderer.Shadow ? 1 : 0;
        });
        return node;
    }
    DataNode description = descriptions.Resolved(name);
    KeepOnlyLooks(description);
    Node& node = Templates::Build(name, description)->Instantiate();
    node.SetActive(true);
    return node;
}

} // namespace

// The options write straight into this object's fields, so it must stay alive and in place until
// the app has parsed.
void Shoot::AddOptions(CLI::App& app) {
    app.add_option("NAME", Subjects, "Templates or models; one * in a name stands for anything")->required();
    app.add_option("--yaw", Yaws, "The sides to look from; 0 is the front")->delimiter(',');
    app.add_option("--pitch", Pitch, "Degrees to look down");
    app.add_option("--times", Times, "The seconds at which to take pictures")->delimiter(',');
    app.add_option("--clip", Clip, "A clip to play");
    app.add_option("--frames", Frames, "Pictures of the clip");
    app.add_option("--distance", Distance, "Metres from the subject (default: so that it fits)");
    app.add_option("--lift", Lift, "Raises the subject off the floor");
    app.add_option("--speed", Speed, "Moves the subject forward, in metres a second");
    // Aim reads three elements whenever this is not empty, hence the fixed count.
    app.add_option("--eye", Eye, "Looks round from X,Y,Z inside the subject")->delimiter(',')->expected(3);
    app.add_option_function<std::string>(
        "--cell", [this](const std::string& size) { Cell = ParseScreenSize(size); }, "Size of each picture, as WxH");
    app.add_option("--columns", Columns, "Pictures in a row");
}

Bitmap Shoot::Sheet(const std::vector<Bitmap>& pictures) const {
    // Without a column count, as many cells as fit the sheet's width: 1600 / 320 gives 5. A cell
    // wider than the sheet still gets one column.
    return ContactSheet(pictures, Columns > 0 ? Columns : std::max(SHEET_WIDTH / Cell.x, 1));
}

std::vector<Series> Photograph(Driver& driver, const Shoot& shoot) {
    driver.Restart();
    Node& studio = Template<>("Studio").Instantiate();
    auto& camera = *studio.GetComponentInChildren<Camera>();
    // Seen from inside, the subject is its own surroundings, so the studio's set is hidden and the
    // view gets its own field.
    if (!shoot.Eye.empty()) {
        studio.Find("Set")->SetActive(false);
        camera.FieldOfView = PLACE_FIELD_OF_VIEW;
    }
    driver.Step();
    driver.App().Draw();

    Descriptions descriptions;
    std::vector<Series> all;
    for (const std::string& pattern : shoot.Subjects) {
        for (const std::string& name : Expand(pattern)) {
            Node& subject = Place(name, descriptions);
            all.push_back({name, Sitting(driver, shoot, camera, subject).Take()});
            subject.DestroyNow();
        }
    }
    // Thrown only if nothing at all was photographed; a pattern without a match is passed over
    // when another subject was found.
    if (all.empty())
        throw Failure("nothing has such a name");
    return all;
}

// Runs a driver of its own and joins the pictures of all subjects. The names are printed in the
// order in which their pictures are joined.
void WriteSheet(const Settings& settings, const Shoot& shoot, const std::string& file) {
    Driver driver(settings);
    std::vector<Bitmap> pictures;
    for (const Series& series : Photograph(driver, shoot)) {
        fmt::print("{} ", series.Subject);
        pictures.insert(pictures.end(), series.Pictures.begin(), series.Pictures.end());
    }
    fmt::print("\n");
    SavePicture(driver, file, shoot.Sheet(pictures));
}

} // namespace playtest
