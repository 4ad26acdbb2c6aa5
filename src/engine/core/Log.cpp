/*
 * Hands each line to the sink if one is set, or else writes it to standard error with a prefix for
 * its level.
 */
#include "engine/core/Log.h"

#include <utility>

namespace {

Log::Sink currentSink;
int errorCount = 0;

} // namespace

void Log::Write(Level level, std::string_view line) {
    // Returning here keeps errors that a sink takes out of the count.
    if (currentSink) {
        currentSink(level, line);
        return;
    }
    if (level == Level::Error)
        ++errorCount;
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fputs(fmt::format("{}{}\n", prefix, line).c_str(), stderr);
}

int Log::ErrorCount() {
    return errorCount;
}

Log::Sink Log::SetSink(Sink sink) {
    return std::exchange(currentSink, std::move(sink));
}
