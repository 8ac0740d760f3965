/*
 * Runs submitted jobs on background threads, with one Pool for each run. Workers take jobs from
 * the front of the live queue; while the pool is on hold, new jobs gather in a second queue.
 * CatchUp releases those and blocks until nothing is unfinished. The mutex guards both queues and
 * the hold flag.
 */
#include "engine/base/Lazy.h"
#include "engine/base/Run.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <thread>

namespace Engine::Workers {

namespace {

class Pool {
public:
    // Eight cores give six threads, and an unknown count (0) gives one. A second call adds none.
    void Start() {
        // One core stays with the frame.
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, 7u) - 1;
        while (threads.size() < count) threads.emplace_back([this](std::stop_token stop) { Work(stop); });
    }

    void Submit(std::function<void()> job, bool first) {
        // Counted before it is queued, so the pool does not look idle while the job waits or runs.
        ++unfinished;
        std::scoped_lock lock(mutex);
        auto& queue = isHolding ? held : jobs;
        if (first)
            queue.push_front(std::move(job));
        else
            queue.push_back(std::move(job));
        if (!isHolding) wake.notify_one();
    }

    bool IsRunning() const { return !threads.empty(); }
    bool IsIdle() const { return unfinished == 0; }

    void Hold() {
        std::scoped_lock lock(mutex);
        isHolding = true;
    }

    void CatchUp() {
        std::unique_lock lock(mutex);
        // The hold is lifted during the wait: a job submitted meanwhile would otherwise land in
        // the held queue, and the count could not reach 0.
        const bool wasHolding = std::exchange(isHolding, false);
        std::ranges::move(held, std::back_inserter(jobs));
        held.clear();
        wake.notify_all();
        finished.wait(lock, [this] { return unfinished == 0; });
        isHolding = wasHolding;
    }

private:
    void Work(std::stop_token stop) {
        for (;;) {
            std::unique_lock lock(mutex);
            wake.wait(lock, stop, [this] { return !jobs.empty(); });
            if (stop.stop_requested()) return;
            const auto job = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();
            try {
                job();
            } catch (...) {  // NOLINT(bugprone-empty-catch): the main thread meets the same error and records it
                // The value stays unbuilt, so building it again on the main thread fails the same way.
            }
            // Counting down under the lock keeps the notification from slipping in between
            // CatchUp's check and its sleep.
            lock.lock();
            if (--unfinished == 0) finished.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable_any wake;
    std::condition_variable finished;
    std::deque<std::function<void()>> jobs;
    std::deque<std::function<void()>> held;
    bool isHolding = false;
    std::atomic<int> unfinished = 0;
    // Declared last and so destroyed first: the threads are stopped and joined while the mutex and
    // queues still exist.
    std::vector<std::jthread> threads;
};

}  // namespace

void Start() { PerRun<Pool>().Start(); }
bool AreRunning() { return PerRun<Pool>().IsRunning(); }
bool AreIdle() { return PerRun<Pool>().IsIdle(); }
void Hold() { PerRun<Pool>().Hold(); }
void CatchUp() { PerRun<Pool>().CatchUp(); }

void Submit(std::function<void()> job, bool first) {
    if (AreRunning()) PerRun<Pool>().Submit(std::move(job), first);
}

}  // namespace Engine::Workers
