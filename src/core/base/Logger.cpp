/*
 * Passes messages and the texts of exceptions to the crash log service, and drops them when none
 * is found.
 */
#include "core/base/Logger.h"

#include "engine/base/Run.h"
#include "services/ports/Reporting.h"

void Logger::Log(const std::string& message) {
    if (auto* crashLog = Engine::FindService<ICrashLog>()) crashLog->Log(message);
}

void Logger::LogError(const std::exception& exception) {
    if (auto* crashLog = Engine::FindService<ICrashLog>()) crashLog->RecordException(exception.what());
}
