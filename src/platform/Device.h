#pragma once

#include "engine/World.h"

#include <string>

namespace Platform {

/// "$XDG_DATA_HOME/brawnex", or its usual place in the home folder.
std::string DefaultDataFolder();

/// The assets, fonts and wall clock of this machine.
Engine::WorldOptions DeviceOptions(std::string dataFolder);

/// A file or folder that ships with the game: beside the program in a build folder, or else below `installedIn`
/// of the installation.
std::string ShippedPath(const std::string& name, const std::string& installedIn);

/// Keeps other instances of the game out of a data folder for as long as it lives.
class FolderLock {
public:
    /// Makes the folder if need be; throws when another instance has it.
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    int descriptor = -1;
};

}  // namespace Platform
