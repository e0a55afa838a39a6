/*
 * Holds a folder for one process through an exclusive lock on a file in it. The lock lasts as long
 * as the descriptor that the object owns.
 */
#include "platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <cerrno>

#include <system_error>
#include <utility>

namespace tovaris {

namespace {

constexpr const char* LOCK_FILE = "tovaris.lock";

}  // namespace

std::optional<FolderLock> FolderLock::take(const std::filesystem::path& folder) {
    std::error_code ignored;
    // An error here need not be handled: if the folder is missing, opening the lock file fails and
    // throws.
    std::filesystem::create_directories(folder, ignored);
    // Close-on-exec: a browser that the game opens must not go on holding the folder after the game ends.
    const int descriptor = ::open((folder / LOCK_FILE).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) throw std::system_error(errno, std::generic_category(), "cannot open the lock file");
    // Owning the descriptor before trying the lock means that it is closed on the failing paths
    // too.
    FolderLock lock(descriptor);
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return lock;
    if (errno == EWOULDBLOCK) return std::nullopt;
    throw std::system_error(errno, std::generic_category(), "cannot lock the data folder");
}

FolderLock::FolderLock(FolderLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
    // The descriptor held before passes to the other object, which closes it when destroyed.
    std::swap(descriptor_, other.descriptor_);
    return *this;
}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace tovaris
