#pragma once

#include "playtest/Driver.h"

#include <map>

namespace playtest {

/// What follows a step's name on its line: words, and texts in double quotes (with \" and \n).
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words) : _words(std::move(words)) {}

    std::size_t Count() const { return _words.size(); }
    const std::string& Text(std::size_t index) const;
    std::string Text(std::size_t index, const std::string& fallback) const;
    double Number(std::size_t index) const;
    double Number(std::size_t index, double fallback) const;

private:
    std::vector<std::string> _words;
};

/// The steps that a script can take, by names of one or more words.
using Steps = std::map<std::string, std::function<void(Driver&, const Arguments&)>>;

/// Plays a script, a step a line; "#" starts a comment, and `include FILE` plays another script, found beside this one.
/// A Failure names the file and line.
void PlayScript(Driver& driver, const std::string& text, const std::filesystem::path& file);

} // namespace playtest
