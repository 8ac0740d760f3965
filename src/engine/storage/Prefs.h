#pragma once

#include <string>
#include <string_view>

/// The saved values. Reads come from memory, and all writes of one step are saved together or not at all.
/// A value of another type reads as the default.
namespace Engine::Prefs {

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
bool Has(std::string_view key);
void Delete(std::string_view key);
void DeleteAll();

}  // namespace Engine::Prefs
