#pragma once

#include "engine/core/Log.h"

#include <string>
#include <vector>

/// Takes the log for as long as it lives, for a test that expects something in it.
class LogCapture {
public:
    std::vector<std::string> Infos;
    std::vector<std::string> Warnings;
    std::vector<std::string> Errors;

    LogCapture()
        : _before(Log::SetSink([this](Log::Level level, std::string_view line) {
              (level == Log::Level::Error     ? Errors
               : level == Log::Level::Warning ? Warnings
                                              : Infos)
                  .emplace_back(line);
          })) {}
    LogCapture(const LogCapture&) = delete;
    ~LogCapture() { Log::SetSink(std::move(_before)); }

private:
    Log::Sink _before;
};
