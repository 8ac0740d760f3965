#pragma once

#include "drive/Driver.h"

#include <iosfwd>

namespace Drive {

/// Runs one command a line and answers each with one line of JSON, then pauses the app as closing it does.
/// True if no command failed and no fault was recorded.
bool RunScript(Driver& driver, std::istream& commands, std::ostream& answers);

}  // namespace Drive
