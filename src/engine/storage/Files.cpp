/*
 * Relative paths are resolved against the asset or data folder, and a refused path becomes an
 * empty string. That empty string names no file, so reads, writes and deletions fail in their
 * ordinary way without a separate check for bad paths. The folders are held per run and must be
 * set first, as an unset folder refuses every path.
 */
#include "engine/storage/Files.h"

#include "engine/base/Run.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Engine::Files {

namespace fs = std::filesystem;

namespace {

struct Folders {
    std::string assets;
    std::string data;
};

std::string Inside(const std::string& folder, std::string_view path) {
    const fs::path relative(path);
    // Any ".." part is refused, even in "a/../b" which would stay inside; a name such as "a..b"
    // passes.
    const bool escapes = relative.has_root_path() || std::ranges::count(relative, fs::path("..")) > 0;
    // System calls end a path at a NUL character, so one inside it would name a different file
    // from the one checked.
    return folder.empty() || escapes || path.find('\0') != path.npos ? "" : (folder / relative).string();
}

bool IsFile(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::optional<std::string> Read(const std::string& path) {
    if (!IsFile(path)) return {};
    std::ifstream stream(path, std::ios::binary);
    if (!stream) return {};
    std::ostringstream bytes;
    // Inserting an empty file sets the failure bit on `bytes`, which is not tested, so the result
    // is an empty string and not a missing value.
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

}  // namespace

void SetFolders(std::string assets, std::string data) { PerRun<Folders>() = {std::move(assets), std::move(data)}; }

std::string AssetPath(std::string_view path) { return Inside(PerRun<Folders>().assets, path); }

std::string DataPath(std::string_view path) { return Inside(PerRun<Folders>().data, path); }

std::string ReadAsset(std::string_view path) {
    if (auto bytes = Read(AssetPath(path))) return *std::move(bytes);
    throw std::runtime_error("cannot read the asset " + std::string(path) + " in " + PerRun<Folders>().assets);
}

std::optional<std::string> ReadData(std::string_view path) { return Read(DataPath(path)); }

bool WriteData(std::string_view path, std::string_view bytes) {
    const std::string target = DataPath(path);
    if (target.empty()) return false;
    // The draft lies beside the target, so the rename stays within one folder and swaps the file
    // in one step.
    const std::string draft = target + ".new";
    std::error_code error;
    fs::create_directories(fs::path(target).parent_path(), error);

    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    // Buffered bytes may fail to reach the disk only at the close, so the stream is tested after
    // it.
    stream.close();
    if (stream) fs::rename(draft, target, error);
    if (stream && !error) return true;
    fs::remove(draft, error);
    return false;
}

bool DeleteData(std::string_view path) {
    std::error_code ignored;
    // fs::remove would also delete an empty folder; HasData limits this to regular files.
    return HasData(path) && fs::remove(DataPath(path), ignored);
}

bool HasData(std::string_view path) { return IsFile(DataPath(path)); }

std::vector<std::string> ListData(std::string_view folder) {
    std::vector<std::string> names;
    std::error_code ignored;
    // With an error code, a missing folder gives an end iterator, and so an empty list.
    for (const auto& entry : fs::directory_iterator(DataPath(folder), ignored))
        if (entry.is_regular_file(ignored)) names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

}  // namespace Engine::Files
