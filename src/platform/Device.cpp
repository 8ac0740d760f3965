/*
 * Finds the folders, fonts and local time that the engine needs on a Linux machine, and locks the
 * data folder against a second instance. The lock belongs to an open descriptor, so it lasts as
 * long as the FolderLock object.
 */
#include "platform/Device.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace Platform {

namespace fs = std::filesystem;

namespace {

constexpr const char* TextFont = "/usr/share/fonts/opentype/mplus/Mplus1-Black.otf";
constexpr const char* EmojiFont = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";

Engine::DateTime LocalNow() {
    const std::chrono::duration<double> now = std::chrono::system_clock::now().time_since_epoch();
    const auto whole = std::time_t(now.count());
    std::tm local{};
    localtime_r(&whole, &local);
    // The zone's offset is added to the seconds since 1970, so they read as local time: two hours
    // east of UTC adds 7200.
    return {now.count() + double(local.tm_gmtoff)};
}

}  // namespace

std::string DefaultDataFolder() {
    // A relative path is passed over, as is an empty one.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "brawnex";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/brawnex";
}

std::string ShippedPath(const std::string& name, const std::string& installedIn) {
    // Resolving the running program makes the result independent of the working directory. For a
    // program in /usr/bin, "assets" is sought in /usr/bin and then in /usr/share/brawnex.
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    return fs::exists(programs / name) ? programs / name : programs.parent_path() / installedIn / name;
}

Engine::WorldOptions DeviceOptions(std::string dataFolder) {
    return {.assetFolder = ShippedPath("assets", "share/brawnex"),
            .dataFolder = std::move(dataFolder),
            .textFont = TextFont,
            .emojiFont = EmojiFont,
            .clock = LocalNow};
}

FolderLock::FolderLock(const std::string& folder) {
    // The folder itself is locked, which works even when it is read-only. One that cannot be opened has
    // nothing to protect, and the store reports it.
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The attempt does not wait for the lock. Only EWOULDBLOCK means that another holder exists;
    // after any other error the game goes on without a lock.
    if (descriptor < 0 || flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    // The destructor does not run when the constructor throws, so the descriptor is closed here.
    close(descriptor);
    throw std::runtime_error("another instance of the game is already using " + folder);
}

FolderLock::~FolderLock() {
    if (descriptor >= 0) close(descriptor);
}

}  // namespace Platform
