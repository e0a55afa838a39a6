#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tovaris::bake {

std::string_view trimmed(std::string_view text);
// Every piece, the empty ones too.
std::vector<std::string_view> split(std::string_view text, char separator);
// The non-empty pieces between white space and commas.
std::vector<std::string_view> words(std::string_view text);
// Nothing unless the whole text is a finite number.
std::optional<double> toNumber(std::string_view text);

// Throws a Fault if the file cannot be read.
std::string readSource(const std::filesystem::path& file);
// Leaves a file that already holds these bytes untouched.
void writeOutput(const std::filesystem::path& file, std::string_view bytes);

}  // namespace tovaris::bake
