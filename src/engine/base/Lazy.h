#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

namespace Engine {

/// Background threads that build meshes and textures. They exist only in a run that draws.
namespace Workers {

void Start();
bool AreRunning();
/// Dropped unless the workers are running. `job` must not touch the scene. A job that a frame waits for goes `first`,
/// before every one that waits, so that what is on screen now is not held up by all that was asked for ahead of need.
void Submit(std::function<void()> job, bool first = false);
/// Whether every job submitted so far has finished; a held one has not.
bool AreIdle();
/// From now on in this run, jobs wait for CatchUp() instead of starting at once, so that what is built at any point
/// between two calls of it does not depend on how fast the machine is.
void Hold();
/// Runs the jobs that wait, and those that they submit, and returns once all have finished.
void CatchUp();

}  // namespace Workers

/// A costly value that is built only when first needed, or ahead of need on a worker thread.
/// The builder must be pure: no scene, no Ref, no Random. Hold a Lazy by shared_ptr.
template <class Value> class Lazy : public std::enable_shared_from_this<Lazy<Value>> {
public:
    explicit Lazy(std::function<Value()> builder) : build(std::move(builder)) {}

    /// Builds the value here and now unless a worker has.
    const Value& Get() const {
        if (!IsBuilt()) {
            std::scoped_lock lock(building);
            if (!IsBuilt()) value = build();
            built = true;
        }
        return value;
    }
    bool IsBuilt() const { return built; }

    /// Frees the value if the builder can make it again, as the next Get() then does; Prefetch() no longer does, since
    /// whoever let it go keeps what it needs elsewhere. Only for the thread that draws; it returns whether it went.
    bool Release() const {
        std::scoped_lock lock(building);
        if (!built || !build || replaced) return false;
        value = Value();
        built = false;
        queued = urged = true;
        return true;
    }

    /// Starts building in the background; does nothing in a run that does not draw. What a frame is `waiting` for
    /// goes before all that was only asked for ahead of need, once, even when it is queued already.
    void Prefetch(bool waiting = false) const {
        bool& asked = waiting ? urged : queued;
        if (IsBuilt() || !Workers::AreRunning() || std::exchange(asked, true)) return;
        queued = true;
        Workers::Submit([self = this->shared_from_this()] { self->Get(); }, waiting);
    }

protected:
    void Replace(Value replacement) {
        std::scoped_lock lock(building);
        value = std::move(replacement);
        built = true;
        replaced = true;
    }

private:
    std::function<Value()> build;
    mutable std::mutex building;
    mutable std::atomic<bool> built = false;
    mutable bool queued = false;
    mutable bool urged = false;  ///< Queued before the rest.
    bool replaced = false;       ///< The value came from outside, so the builder cannot make it again.
    mutable Value value;
};

}  // namespace Engine
