#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

namespace Engine {

using PrefValue = std::variant<std::int64_t, double, std::string>;

/// The database behind Prefs: "prefs.db" in a folder.
///
/// An unreadable file is set aside, and the copy made at the last good start takes its place. When a write
/// fails, the values stay in memory and go out with a later commit. Both are reported as notices.
class PrefStore {
public:
    using Values = std::map<std::string, PrefValue, std::less<>>;

    /// An empty path keeps everything in memory.
    explicit PrefStore(const std::filesystem::path& folder);
    ~PrefStore();

    const Values& All() const { return values; }
    const PrefValue* Find(std::string_view key) const;
    void Set(std::string_view key, PrefValue value);
    void Delete(std::string_view key);
    /// Writes all changes as one transaction; false if they are still unsaved.
    bool Commit();

private:
    class Database;
    void Load();
    bool LoadSnapshot(const std::filesystem::path& source);
    void Recover(std::string_view cause);

    std::filesystem::path file;
    std::unique_ptr<Database> database;
    Values values;
    std::set<std::string, std::less<>> changed;
    bool failing = false;
};

}  // namespace Engine
