#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <typeinfo>

namespace Engine {

/// The game's log, on standard error.
namespace Log {

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
/// Something the player must know, such as a save that cannot be written; shown even when the log is off.
void Notice(std::string_view message);

/// The game's own switch; each run starts with it on.
void SetEnabled(bool enabled);

enum class Verbosity {
    Quiet,   ///< Notices only.
    Normal,  ///< Also warnings and errors, while the game's switch is on.
    Verbose  ///< Everything, whatever the game's switch says.
};
void SetVerbosity(Verbosity verbosity);

}  // namespace Log

/// The name of a type as written in source.
std::string TypeName(const std::type_info& type);

}  // namespace Engine
