#pragma once

#include <filesystem>
#include <optional>

namespace tovaris {

// Keeps other copies of the game off a data folder for as long as it lives. Two copies on one save would each
// overwrite what the other earned. The lock belongs to the open file, so the system lets go of it when the
// process ends in any way, a crash included; a file left behind keeps nobody out.
class FolderLock {
public:
    // The folder and the lock file are created if missing; nothing else in the folder is touched. Empty when
    // another process holds the folder; throws std::system_error when it cannot be locked at all.
    static std::optional<FolderLock> take(const std::filesystem::path& folder);

    FolderLock(FolderLock&& other) noexcept;
    FolderLock& operator=(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    explicit FolderLock(int descriptor) : descriptor_(descriptor) {}

    int descriptor_ = -1;
};

}  // namespace tovaris
