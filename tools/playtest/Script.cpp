/*
 * Plays a script line by line. A line is split into words, the longest run of leading words that
 * names a step picks it, and the rest become its arguments. An include goes through PlayScript
 * again, so a failure gains a file and line at each level on its way up.
 */
#include "playtest/Script.h"

#include "engine/core/Text.h"
#include "playtest/steps/Steps.h"

#include <fmt/format.h>

namespace playtest {

namespace {

// The line has to start with the opening quote and is left just behind the closing one.
std::string TakeQuoted(std::string_view& line) {
    std::string text;
    for (line.remove_prefix(1); !line.starts_with('"'); line.remove_prefix(1)) {
        // An escaped character is consumed here, so the loop's condition never takes \" for the
        // end. The check for an empty line also catches a backslash that ends it.
        const bool isEscaped = line.starts_with('\\');
        line.remove_prefix(isEscaped);
        if (line.empty())
            throw Failure("a quote is left open");
        text += isEscaped && line[0] == 'n' ? '\n' : line[0];
    }
    line.remove_prefix(1);
    return text;
}

std::vector<std::string> WordsOf(std::string_view line) {
    std::vector<std::string> words;
    // A "#" starts a comment only where a word could start; "a#b" is one word.
    while (!(line = Trimmed(line)).empty() && line[0] != '#') {
        if (line[0] == '"') {
            words.push_back(TakeQuoted(line));
        } else {
            words.emplace_back(line.substr(0, line.find(' ')));
            line.remove_prefix(words.back().size());
        }
    }
    return words;
}

/// The step with the longest name that the line starts with.
void TakeStep(Driver& driver, const std::vector<std::string>& words) {
    static const Steps steps = AllSteps();
    // Tries all the words first, then one fewer each time. Were "wait" and "wait for" both steps,
    // "wait for Bag" would take the second, with "Bag" as its argument.
    for (auto end = words.end(); end != words.begin(); --end) {
        if (const auto step = steps.find(fmt::format("{}", fmt::join(words.begin(), end, " "))); step != steps.end())
            return step->second(driver, Arguments({end, words.end()}));
    }
    throw Failure(fmt::format("unknown step \"{}\"", words[0]));
}

void PlayLine(Driver& driver, std::string_view line, const std::filesystem::path& file) {
    const std::vector<std::string> words = WordsOf(line);
    if (words.size() == 2 && words[0] == "include") {
        // Relative to the including file, so nested includes work from any working directory.
        const auto included = file.parent_path() / words[1];
        PlayScript(driver, ReadFile(included), included);
    } else if (!words.empty()) {
        TakeStep(driver, words);
    }
}

} // namespace

const std::string& Arguments::Text(std::size_t index) const {
    if (index >= Count())
        throw Failure("this step needs more arguments");
    return _words[index];
}

// Returns a copy, since the fallback may be a temporary.
std::string Arguments::Text(std::size_t index, const std::string& fallback) const {
    return index < Count() ? _words[index] : fallback;
}

double Arguments::Number(std::size_t index) const {
    if (const auto number = ParseNumber<double>(Text(index)))
        return *number;
    throw Failure(fmt::format("\"{}\" is not a number", Text(index)));
}

// The fallback stands in only for a missing argument; a word that is no number still fails.
double Arguments::Number(std::size_t index, double fallback) const {
    return index < Count() ? Number(index) : fallback;
}

void PlayScript(Driver& driver, const std::string& text, const std::filesystem::path& file) {
    int number = 0;
    for (const std::string_view line : Split(text, '\n')) {
        ++number;
        try {
            PlayLine(driver, line, file);
        } catch (const std::exception& error) {
            // Any standard exception becomes a Failure here. From an included file it reads like
            // "a:3: b:1: unknown step".
            throw Failure(fmt::format("{}:{}: {}", file.string(), number, error.what()));
        }
    }
}

} // namespace playtest
