/*
 * Filters messages and writes them to standard error through spdlog. Info, Warning and Error pass
 * through WriteIfWanted, which weighs the process-wide verbosity against the switch kept per run,
 * while Notice goes straight to Write. TypeName stands apart and makes a type's mangled name
 * readable.
 */
#include "engine/base/Log.h"

#include "engine/base/Run.h"

#include <cxxabi.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace Engine {

namespace {

Log::Verbosity verbosity = Log::Verbosity::Quiet;

struct GameSwitch {
    bool on = true;
};

void Write(spdlog::level::level_enum level, std::string_view message) {
    // Made once, at the first message, and then kept: spdlog throws if a logger name is registered
    // twice.
    static const auto logger = [] {
        auto made = spdlog::stderr_color_mt("game");
        made->set_pattern("%^%l%$: %v");
        return made;
    }();
    logger->log(level, message);
}

void WriteIfWanted(spdlog::level::level_enum level, std::string_view message) {
    // The comparison is strict, so Info messages appear only under Verbose.
    const bool normal = verbosity == Log::Verbosity::Normal && level > spdlog::level::info && PerRun<GameSwitch>().on;
    if (normal || verbosity == Log::Verbosity::Verbose) Write(level, message);
}

}  // namespace

void Log::Info(std::string_view message) { WriteIfWanted(spdlog::level::info, message); }
void Log::Warning(std::string_view message) { WriteIfWanted(spdlog::level::warn, message); }
void Log::Error(std::string_view message) { WriteIfWanted(spdlog::level::err, message); }
void Log::Notice(std::string_view message) { Write(spdlog::level::warn, message); }
void Log::SetEnabled(bool enabled) { PerRun<GameSwitch>().on = enabled; }
void Log::SetVerbosity(Verbosity wanted) { verbosity = wanted; }

std::string TypeName(const std::type_info& type) {
    // The demangler allocates its result with malloc, so it must go back through free. It returns
    // null on failure, and the raw name is used then.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return name ? name.get() : type.name();
}

}  // namespace Engine
