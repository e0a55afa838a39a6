#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole-file operations. None throws: a failure is an empty result or false.
namespace tovaris::files {

using Path = std::filesystem::path;
using Time = std::chrono::system_clock::time_point;

// Whether a write waits for the disk. Both kinds survive the death of the process; only Synced survives a
// power cut.
enum class Durability { Synced, Cached };

bool exists(const Path& file);
std::optional<std::uint64_t> size(const Path& file);
std::optional<Time> modificationTime(const Path& file);
std::optional<std::string> read(const Path& file);

// These two replace the target in one step: a crash leaves the old file or the new, never a mixture.
// Missing folders are created.
bool write(const Path& file, std::string_view bytes, Durability durability = Durability::Synced);
bool copy(const Path& from, const Path& to, Durability durability = Durability::Synced);

// True when the file is gone afterwards.
bool remove(const Path& file);
bool createFolder(const Path& folder);

// Bytes that may still be written in the folder.
std::optional<std::uint64_t> freeSpace(const Path& folder);

}  // namespace tovaris::files
