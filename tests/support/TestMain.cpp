#include "engine/core/Log.h"

#include <gmock/gmock.h>

namespace {

/// An error in the log fails the running test, unless a LogCapture has taken it.
void FailOnError(Log::Level level, std::string_view line) {
    if (level == Log::Level::Error)
        ADD_FAILURE() << "logged error: " << line;
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    Log::SetSink(FailOnError);
    return RUN_ALL_TESTS();
}
