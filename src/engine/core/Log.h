#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

/// The game's log, on standard error unless a sink takes it.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(Level level, std::string_view line);

    /// How many errors have reached standard error. Those that a sink took are its business.
    static int ErrorCount();

    /// Sends all lines to `sink` instead (none: back to standard error) and returns the one before.
    static Sink SetSink(Sink sink);
};
