#pragma once

#include <exception>
#include <string>

/// Notes for the crash log.
namespace Logger {

void Log(const std::string& message);
void LogError(const std::exception& exception);

}  // namespace Logger
