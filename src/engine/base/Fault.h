#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A fault is an exception that escaped a callback. The game plays on, but it is always a bug.
namespace Faults {

void Record(std::string text);
/// Records the exception being handled; call it only inside a catch block.
void RecordCurrent(std::string_view where);
/// The faults of this run, oldest first.
const std::vector<std::string>& All();

}  // namespace Faults

/// Runs `action` so that an exception ends only that action.
template <class Action> void Guard(std::string_view where, Action&& action) {
    try {
        action();
    } catch (...) {
        Faults::RecordCurrent(where);
    }
}

}  // namespace Engine
