#pragma once

#include "engine/World.h"

#include <string>

namespace Platform {

/// "$XDG_DATA_HOME/brawnex", or its usual place in the home folder.
std::string DefaultDataFolder();

/// The assets, fonts and wall clock of this machine.
Engine::WorldOptions DeviceOptions(std::string dataFolder);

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
