#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The game's two folders. Paths are relative and use '/'; one that would leave its folder names nothing.
namespace Engine::Files {

/// A shipped file. Throws, naming it, when it cannot be read.
std::string ReadAsset(std::string_view path);
std::string AssetPath(std::string_view path);

/// A file in the player's data folder.
std::optional<std::string> ReadData(std::string_view path);
/// Makes missing folders, and replaces the file whole or not at all.
bool WriteData(std::string_view path, std::string_view bytes);
bool DeleteData(std::string_view path);
bool HasData(std::string_view path);
/// The names of the files in a folder, sorted.
std::vector<std::string> ListData(std::string_view folder);
/// The full path, for libraries that open files themselves; empty if it would leave the folder.
std::string DataPath(std::string_view path);

/// The World calls it.
void SetFolders(std::string assets, std::string data);

}  // namespace Engine::Files
