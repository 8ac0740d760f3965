/*
 * Keeps one JSON tree of settings per run and answers typed reads from it by dotted path. Load
 * empties the tree, then lays the shipped file and the one in the data folder over it through
 * Overlay and Merge. The getters look values up through At, which gives a null for a missing path,
 * so one type check covers both absence and a wrong type. What At returns points into the tree, so
 * it must not be kept across a Load or an Overlay.
 */
#include "engine/storage/Settings.h"

#include "engine/base/Log.h"
#include "engine/base/Run.h"
#include "engine/storage/Files.h"

#include <nlohmann/json.hpp>

namespace Engine::Settings {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* FileName = "settings.json";

struct Document {
    Json root = Json::object();
};

// Objects are joined member by member; anything else, arrays included, is replaced whole. A value
// already there fixes the type for later layers, but whole and fractional numbers share the type
// name "number", so 2.5 may replace 3. Null cannot replace an existing value.
void Merge(Json& base, const Json& overlay, const std::string& path) {
    if (!base.is_null() && std::string_view(base.type_name()) != overlay.type_name())
        throw std::runtime_error(fmt::format("{} must be of type {}, not {}", path.empty() ? "the whole" : path,
                                             base.type_name(), overlay.type_name()));
    if (!base.is_object()) {
        base = overlay;
        return;
    }
    // For a new name, base[name] adds a null, which then accepts a value of any type.
    for (const auto& [name, value] : overlay.items())
        Merge(base[name], value, path.empty() ? name : fmt::format("{}.{}", path, name));
}

void OverlayFile(const std::string& text, const std::string& path) {
    try {
        Overlay(text);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{} is malformed: {}", path, error.what()));
    }
}

/// Null when there is none.
const Json& At(std::string_view path) {
    static const Json missing;
    const Json* value = &PerRun<Document>().root;
    // For "ads.seconds" the first turn finds "ads" and the second "seconds". On anything but an
    // object, find gives end, so a path that leads through a plain value counts as missing.
    for (;;) {
        const std::size_t dot = path.find('.');
        const auto member = value->find(std::string(path.substr(0, dot)));
        if (member == value->end()) return missing;
        if (dot == path.npos) return *member;
        value = &*member;
        path.remove_prefix(dot + 1);
    }
}

}  // namespace

void Load() {
    // Emptied first, so nothing from an earlier Load or Overlay remains.
    PerRun<Document>() = {};
    if (!Files::AssetPath(FileName).empty()) OverlayFile(Files::ReadAsset(FileName), Files::AssetPath(FileName));
    if (const auto own = Files::ReadData(FileName)) OverlayFile(*own, Files::DataPath(FileName));
}

void Overlay(std::string_view json) { Merge(PerRun<Document>().root, Json::parse(json), ""); }

bool Has(std::string_view path) { return !At(path).is_null(); }

bool GetBool(std::string_view path, bool fallback) { return At(path).is_boolean() ? At(path).get<bool>() : fallback; }

int GetInt(std::string_view path, int fallback) {
    const Json& value = At(path);
    // The range is checked as a double before narrowing: 3e9 gives the fallback, while 2.7 is cut
    // to 2.
    return value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<int>::max() ? value.get<int>()
                                                                                                 : fallback;
}

float GetFloat(std::string_view path, float fallback) {
    return At(path).is_number() ? At(path).get<float>() : fallback;
}

std::string GetString(std::string_view path, std::string_view fallback) {
    return At(path).is_string() ? At(path).get<std::string>() : std::string(fallback);
}

std::vector<std::string> GetStrings(std::string_view path) {
    std::vector<std::string> texts;
    if (!At(path).is_array()) return texts;
    for (const Json& item : At(path))
        if (item.is_string()) texts.push_back(item);
    return texts;
}

std::optional<std::string> GetText(std::string_view path) {
    if (!Has(path)) return {};
    return GetString(path, At(path).dump());
}

std::vector<std::string> Keys(std::string_view path) {
    std::vector<std::string> names;
    if (!At(path).is_object()) return names;
    // An ordered_json keeps insertion order, so names come as the files list them, with those
    // added by a later layer at the end.
    for (const auto& member : At(path).items()) names.push_back(member.key());
    return names;
}

}  // namespace Engine::Settings
