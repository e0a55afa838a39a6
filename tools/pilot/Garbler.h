#pragma once

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

namespace tovaris {

// Damages outside data the way a disk, a network or a careless server might: flipped and lost bytes, cut-off
// texts, stray markup and numbers out of range. The same seed damages the same way.
class Garbler {
public:
    explicit Garbler(std::uint64_t seed) : random_(seed) {}

    int below(int limit) { return static_cast<int>(random_() % static_cast<std::uint64_t>(limit)); }
    std::string garble(std::string text);
    // Damages the bytes of one of the database files in the folder, or a row of its table.
    void damageSave(const std::filesystem::path& dataDir);

private:
    void damageFile(const std::filesystem::path& file);
    void damageRow(const std::filesystem::path& file);

    std::mt19937_64 random_;
};

}  // namespace tovaris
