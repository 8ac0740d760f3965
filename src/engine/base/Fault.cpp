/*
 * Turns exceptions into texts that are kept per run, and logs each distinct text once.
 * RecordCurrent words the exception and hands it to Record, which drops repeats.
 */
#include "engine/base/Fault.h"

#include "engine/base/Log.h"
#include "engine/base/Run.h"

#include <algorithm>

namespace Engine::Faults {

namespace {

struct Recorded {
    std::vector<std::string> texts;
};

}  // namespace

void Record(std::string text) {
    // A fault in an update comes back in every step.
    auto& texts = PerRun<Recorded>().texts;
    if (std::ranges::find(texts, text) != texts.end()) return;
    Log::Notice("fault in " + text);
    texts.push_back(std::move(text));
}

void RecordCurrent(std::string_view where) {
    try {
        // Throwing again lets the handlers below sort the exception by type; with none being
        // handled, this would end the program.
        throw;
    } catch (const std::exception& error) {
        Record(fmt::format("{}: {}", where, error.what()));
    } catch (...) {
        Record(fmt::format("{}: unknown exception", where));
    }
}

const std::vector<std::string>& All() { return PerRun<Recorded>().texts; }

}  // namespace Engine::Faults
