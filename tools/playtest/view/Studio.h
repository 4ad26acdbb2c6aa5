#pragma once

#include "engine/assets/Bitmap.h"
#include "playtest/Driver.h"

#include <optional>

namespace CLI {
class App;
}

namespace playtest {

/// What to photograph, and how.
struct Shoot {
    /// Templates or models; one * in a name stands for anything.
    std::vector<std::string> Subjects;
    std::vector<float> Yaws;
    std::vector<float> Times;
    std::string Clip;
    int Frames = 6;
    std::optional<float> Distance;
    float Pitch = 10;
    float Lift = 0;
    float Speed = 0;
    /// Where to stand inside a subject that is a place, which is then shown without the studio.
    std::vector<float> Eye;
    glm::ivec2 Cell{320, 320};
    int Columns = 0;

    void AddOptions(CLI::App& app);
    Bitmap Sheet(const std::vector<Bitmap>& pictures) const;
};

/// The pictures of one subject.
struct Series {
    std::string Subject;
    std::vector<Bitmap> Pictures;
};

/// Photographs each subject, with none of its behaviour, in a torch-lit corner of the dungeon.
std::vector<Series> Photograph(Driver& driver, const Shoot& shoot);

/// The `view` verb: all of a shoot on one sheet.
void WriteSheet(const Settings& settings, const Shoot& shoot, const std::string& file);

} // namespace playtest
