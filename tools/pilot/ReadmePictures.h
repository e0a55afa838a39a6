#pragma once

#include <filesystem>

namespace tovaris {

class GameDriver;

/// The two pictures that the README shows, drawn by the game itself so that they stay true to it:
/// screenshots.jpg, a first visit on the device played (title, talk, search, room select), and tenants.jpg,
/// the share pictures of eight tenants.
void drawReadmePictures(GameDriver& game, const std::filesystem::path& folder);

}  // namespace tovaris
