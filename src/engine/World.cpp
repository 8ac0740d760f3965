#include "engine/World.h"

#include "engine/animation/Animator.h"
#include "engine/base/Lazy.h"
#include "engine/base/Random.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/navigation/NavAgent.h"
#include "engine/net/Http.h"
#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneSystem.h"
#include "engine/storage/Files.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Pointer.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Engine {

namespace {

constexpr int StepsBetweenSaveRetries = 60;
/// Pictures, meshes and the driver's buffers come and go with scenes. Blocks this large get pages of their own,
/// which go back to the system when freed instead of staying in the heap as room that nothing else fits in.
constexpr int OwnPagesFrom = 256 * 1024;

}  // namespace

World::World(WorldOptions options) {
    // Whatever was touched outside a run must not leak into this one.
    Detail::EndRun();
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, OwnPagesFrom);
#endif
    Files::SetFolders(options.assetFolder, options.dataFolder);
    Settings::Load();
    Font::SetFiles(options.textFont, options.emojiFont);
    Provide(std::make_shared<PrefStore>(options.dataFolder));
    Random::Seed(options.seed);
    Clock::SetSource(std::move(options.clock));
    Screen::SetPixelSize(options.screenPixels);
    SceneSystem::Get().loadsWaitForWorkers = options.loadsWaitForWorkers;
    if (options.workersKeepToSteps) Workers::Hold();
}

World::~World() {
    SceneSystem::Get().DestroyAll();
    Save();
    Detail::EndRun();
}

void World::Step() {
    SceneSystem& scenes = SceneSystem::Get();
    // Before anything in this step can ask them for more.
    const bool workersWereIdle = Workers::AreIdle();
    Time::Advance();

    Input::Advance();
    Pointer::Dispatch();

    Detail::DeliverPosted();
    Http::Advance();
    scenes.RunNextRequest(workersWereIdle);

    scenes.FixedUpdate();
    Physics::FinishStep();
    scenes.Update();
    Routines::ResumeDue();
    Tweens::Advance();
    NavAgent::AdvanceAll();
    Animator::AdvanceAll();
    scenes.LateUpdate();
    CameraBrain::AdvanceAll();
    Canvas::LayOutAll();
    Routines::ResumeEndOfFrame();

    scenes.DestroyDoomed();
    if (--stepsUntilSaveRetry <= 0) Save();
    Physics::StartStep();
}

void World::BeforeDraw() { Physics::RunAside(); }

void World::CatchUpWorkers() { Workers::CatchUp(); }

void World::SetPaused(bool paused) {
    if (std::exchange(isPaused, paused) == paused) return;
    SceneSystem::Get().NotifyPause(paused);
    Save();
}

int World::ObjectCount() const {
    int count = 0;
    for (ObjectRef root : Scenes::Roots()) root->Visit([&](const Object&) { ++count; });
    return count;
}

void World::Save() { stepsUntilSaveRetry = Service<PrefStore>().Commit() ? 0 : StepsBetweenSaveRetries; }

}  // namespace Engine
