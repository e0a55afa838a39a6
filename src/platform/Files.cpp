/*
 * Reads and replaces whole files, reporting failures through return values. Reading and writing go
 * through a descriptor that closes itself, while queries use the error-code forms of
 * std::filesystem, which do not throw for file system errors. A write fills a neighbouring partial
 * file and then renames it over the target; copy is a read followed by such a write.
 */
#include "platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

namespace tovaris::files {
namespace {

namespace fs = std::filesystem;

// Owns one open file. Copying is forbidden because two owners would close the same descriptor
// twice.
class Descriptor {
public:
    Descriptor(const Path& path, int flags) : fd(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) ::close(fd);
    }

    bool isOpen() const { return fd >= 0; }
    bool sync() const { return ::fsync(fd) == 0; }

    // A count of 0 is the end of the file. An interrupted read is tried again; another error
    // discards what was read, so a caller never gets half a file.
    std::optional<std::string> readAll() const {
        std::string bytes;
        std::array<char, 65536> block;
        while (true) {
            const ssize_t count = ::read(fd, block.data(), block.size());
            if (count == 0) return bytes;
            if (count > 0) bytes.append(block.data(), count);
            if (count < 0 && errno != EINTR) return std::nullopt;
        }
    }

    // The system may accept fewer bytes than offered: if 60 of 100 are written, the loop goes on
    // with the remaining 40.
    bool writeAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = ::write(fd, bytes.data(), bytes.size());
            if (count > 0) bytes.remove_prefix(count);
            if (count < 0 && errno != EINTR) return false;
        }
        return true;
    }

private:
    int fd;
};

bool writeInPlace(const Path& path, std::string_view bytes, Durability durability) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    return file.isOpen() && file.writeAll(bytes) && (durability == Durability::Cached || file.sync());
}

}  // namespace

bool exists(const Path& file) {
    std::error_code error;
    return fs::exists(file, error);
}

std::optional<std::uint64_t> size(const Path& file) {
    std::error_code error;
    const auto bytes = fs::file_size(file, error);
    if (error) return std::nullopt;
    return bytes;
}

std::optional<Time> modificationTime(const Path& file) {
    std::error_code error;
    const auto time = fs::last_write_time(file, error);
    if (error) return std::nullopt;
    return std::chrono::time_point_cast<Time::duration>(std::chrono::file_clock::to_sys(time));
}

std::optional<std::string> read(const Path& file) {
    const Descriptor source(file, O_RDONLY);
    return source.isOpen() ? source.readAll() : std::nullopt;
}

bool write(const Path& file, std::string_view bytes, Durability durability) {
    // A bare file name has an empty parent path, which could be neither created nor opened.
    const Path folder = file.has_parent_path() ? file.parent_path() : ".";
    // The name is fixed, so what a crash leaves behind is used up by the next write.
    const Path partial = Path(file) += ".part";
    // The order matters: the bytes are complete, and with Synced on the disk, before the rename
    // makes them visible under the real name. A failure at any step leaves the old target in
    // place.
    if (!createFolder(folder) || !writeInPlace(partial, bytes, durability) ||
        ::rename(partial.c_str(), file.c_str()) != 0) {
        ::unlink(partial.c_str());
        return false;
    }
    // The new name lasts only once the folder is on the disk too.
    if (durability == Durability::Synced) Descriptor(folder, O_RDONLY | O_DIRECTORY).sync();
    return true;
}

bool copy(const Path& from, const Path& to, Durability durability) {
    const auto bytes = read(from);
    return bytes && write(to, *bytes, durability);
}

bool remove(const Path& file) {
    // A file that was never there counts as removed.
    return ::unlink(file.c_str()) == 0 || errno == ENOENT;
}

bool createFolder(const Path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    return !error;
}

std::optional<std::uint64_t> freeSpace(const Path& folder) {
    std::error_code error;
    const fs::space_info space = fs::space(folder, error);
    if (error) return std::nullopt;
    // This is the space open to ordinary processes, which can be less than all free blocks.
    return space.available;
}

}  // namespace tovaris::files
