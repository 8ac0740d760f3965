#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The asset "settings.json", overlaid by the file of that name in the data folder. A path joins member
/// names with dots, as in "ads.seconds". A missing value, or one of another type, reads as the default.
namespace Engine::Settings {

/// Throws, naming the file and the mistake, when one is malformed or changes the type of a shipped value.
void Load();

bool Has(std::string_view path);
bool GetBool(std::string_view path, bool fallback = false);
int GetInt(std::string_view path, int fallback = 0);
float GetFloat(std::string_view path, float fallback = 0);
std::string GetString(std::string_view path, std::string_view fallback = "");
std::vector<std::string> GetStrings(std::string_view path);
/// Any value as text: a string as it is, and all else as JSON.
std::optional<std::string> GetText(std::string_view path);
/// The member names of an object.
std::vector<std::string> Keys(std::string_view path);

/// Lays more JSON over the settings for the rest of this run.
void Overlay(std::string_view json);

}  // namespace Engine::Settings
