/*
 * Keeps the clean-ups that PerRun registers and runs them newest first when the run ends; posted
 * callbacks wait in a mailbox that is itself per-run.
 */
#include "engine/base/Run.h"

namespace Engine {

namespace {

std::vector<void (*)()> cleanUps;

struct RunOwner : Tracked {};

struct Mailbox {
    std::vector<Callback<>> posted;
};

}  // namespace

void Detail::AtRunEnd(void (*cleanUp)()) { cleanUps.push_back(cleanUp); }

void Detail::EndRun() {
    while (!cleanUps.empty()) {
        const auto cleanUp = cleanUps.back();
        cleanUps.pop_back();
        cleanUp();
    }
}

void Detail::DeliverPosted() {
    // The list is taken out first, so a callback that posts again adds to the next delivery.
    for (const auto& callback : std::exchange(PerRun<Mailbox>().posted, {})) callback();
}

Lifetime WholeRun() { return &PerRun<RunOwner>(); }

void Post(Callback<> callback) { PerRun<Mailbox>().posted.push_back(std::move(callback)); }

}  // namespace Engine
