#pragma once

#include <string>

/// Values that can be tuned from afar. Ask each time you need one: it may arrive at any moment of a run.
namespace TorvikRemoteConfig {

void RemoteConfigFirebaseInit();
/// Fetches, at most once in three hours, and activates what came.
void FetchData();

// Each gives the default until the key is active, and for a value that is not of its type.
int GetIntConfig(const std::string& key, int defaultValue);
bool GetBoolConfig(const std::string& key, bool defaultValue);
float GetFloatConfig(const std::string& key, float defaultValue);
std::string GetStringConfig(const std::string& key, const std::string& defaultValue);

}  // namespace TorvikRemoteConfig
