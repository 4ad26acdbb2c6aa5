#pragma once

#include "bake/framework/Job.h"

namespace CLI {
class App;
}

namespace bake {

/// The `preview` command: a contact sheet of baked models from several sides, or of the frames of their clips.
class Preview {
public:
    /// Adds the command and its options to the program.
    explicit Preview(CLI::App& program);

    bool IsAskedFor() const;
    void Write(const Folders& folders) const;

private:
    struct Cell;

    std::vector<Cell> CellsOf(const std::string& name, Job& job) const;

    CLI::App* _command;
    std::filesystem::path _file;
    std::vector<std::string> _models;
    std::vector<std::string> _clips;
    std::vector<std::string> _held;
    std::vector<float> _yaws{25, 90, 200};
    float _pitch = 12;
    float _fieldOfView = 0;
    int _frames = 6;
    int _size = 256;
    int _columns = 6;
};

} // namespace bake
