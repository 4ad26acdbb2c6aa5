/*
 * Checks that a folder lock refuses a second holder until the first is gone, and that the error
 * names a folder that cannot be made.
 */
#include "engine/storage/FolderLock.h"

#include "engine/core/Errors.h"
#include "engine/core/Files.h"

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(FolderLock, AdmitsOneHolderAtATime) {
    const TemporaryFolder parent;
    const auto folder = parent.Path() / "new/saves";
    {
        // The folder does not exist yet, and the scope releases the lock before the last check.
        const FolderLock first(folder);
        EXPECT_THAT([&] { FolderLock second(folder); }, ThrowsMessage<FatalError>(HasSubstr("another running copy")));
    }
    EXPECT_NO_THROW(FolderLock{folder});
}

TEST(FolderLock, NamesAFolderThatCannotBeMade) {
    const TemporaryFolder parent;
    WriteFile(parent.Path() / "file", "x");
    EXPECT_THAT([&] { FolderLock lock(parent.Path() / "file/saves"); },
                ThrowsMessage<FatalError>(HasSubstr("file/saves")));
}
