/*
 * Typed access to the run's PrefStore, where int is widened to 64 bits and float to double.
 * Setters and deletions change the values in memory; nothing here commits them to disk.
 */
#include "engine/storage/Prefs.h"

#include "engine/base/Run.h"
#include "engine/storage/PrefStore.h"

#include <cmath>

namespace Engine::Prefs {

namespace {

PrefStore& Store() { return Service<PrefStore>(); }

}  // namespace

int GetInt(std::string_view key, int fallback) {
    // get_if gives null for a null pointer as well as for another type, so a missing key and a
    // mismatched one both lead to the fallback.
    const auto* value = std::get_if<std::int64_t>(Store().Find(key));
    return value && std::in_range<int>(*value) ? int(*value) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const auto* value = std::get_if<double>(Store().Find(key));
    // NaN fails this comparison, and so do infinity and values beyond float such as 1e300; all
    // give the fallback.
    return value && std::abs(*value) <= std::numeric_limits<float>::max() ? float(*value) : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const auto* value = std::get_if<std::string>(Store().Find(key));
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Store().Set(key, std::int64_t(value)); }
void SetFloat(std::string_view key, float value) { Store().Set(key, double(value)); }
void SetString(std::string_view key, std::string_view value) { Store().Set(key, std::string(value)); }
bool Has(std::string_view key) { return Store().Find(key) != nullptr; }
void Delete(std::string_view key) { Store().Delete(key); }

// Each key is copied before Delete, because erasing the entry destroys the string it came from.
void DeleteAll() {
    while (!Store().All().empty()) Store().Delete(std::string(Store().All().begin()->first));
}

}  // namespace Engine::Prefs
