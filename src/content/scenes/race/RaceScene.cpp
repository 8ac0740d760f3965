#include "characters/model/PrefabsController.h"
#include "content/art/people/Body.h"
#include "content/art/people/Figure.h"
#include "content/art/people/Person.h"
#include "content/scenes/Level.h"
#include "content/scenes/race/Race.h"
#include "engine/base/Time.h"
#include "engine/physics/Collider.h"

using namespace Engine;

namespace Content::Stadium {
namespace {

/// The outfit of each opponent's lane, since they share the player's growth stages for bodies.
constexpr std::array RivalLooks{2, 4, 6, 8, 10};

float ScaleOf(const HumanState& human) { return People::Stage(human._level).build.height / People::StandardHeight; }

/// Gives an opponent the outfit of his lane. Six runners fill the picture, so those further off are drawn coarser.
class Kit final : public Component {
public:
    TextureRef look;

private:
    void Start() override {
        HumanState& human = *Get<HumanState>();
        human.ChangeSkin(look);
        human.prefabsController->Get<People::Figure>()->Coarsen();
    }
};

/// Runs behind the player, as high and as far back as his size asks, and looks down the track past him.
class FollowsRunner final : public Component {
public:
    Ref<HumanState> runner;

private:
    void LateUpdate() override {
        const float scale = ScaleOf(*runner);
        const Vec3 at = runner->Position();
        // It keeps pace exactly, but drifts toward the middle of the track.
        sideways = Lerp(sideways.value_or(at.x), at.x * 0.6f, 3 * Time::Delta());
        // Short of the finish it stops, so that the arch stays in the picture.
        const float z = std::max(at.z + 5.6f * scale, 10 - RaceLength);
        SetPosition(Vec3(*sideways + 0.9f * scale, at.y + 2.3f * scale, z));
        Owner().LookAt(Vec3(*sideways, at.y + 1.2f * scale, at.z - 6 * scale));
    }

    std::optional<float> sideways;
};

/// What the finish line counts: tagged "Human", at the height of the chest.
void AddSensor(Ref<HumanState> runner) {
    ObjectRef chest = runner->Owner().AddChild("Chest", AxisY);
    chest->tag = "Human";
    Collider::AddSphere(chest, 0.3f)->isTrigger = true;
}

void AddCast(Level& level) {
    BrawnexManager& scene = *level.brawnex;
    AddSensor(level.AddPlayer({}, 180));
    for (int look : RivalLooks) {
        auto rival = level.AddOpponent({}, 180);
        rival->Owner().Add<Kit>()->look = People::TextureOf(People::Man(0, look).look);
        AddSensor(rival);
    }
    for (int lane = 0; lane < Lanes; ++lane) {
        scene.posRuns.push_back(level.root->AddChild("posRuns", {LaneX(lane), 0, 0}));
        scene.idPosRuns.push_back(lane);
    }
    scene.objStart = level.root->AddChild("objStart");
    scene.objEnd = level.root->AddChild("objEnd", -AxisZ * RaceLength);
}

void AddCameras(Level& level) {
    CinemachineCameraController& cameras = *level.cameras;
    cameras.camCooldown2 = level.AddShot("camCooldown2", {3.6f, 3.2f, -14.5f}, {0, 1.3f, 0}, 40, true);
    cameras.camFollowRun = level.AddShot("camFollowRun", {0, 3, 6}, -AxisZ * 6.0f, 52);
    cameras.camFollowRun->Owner().Add<FollowsRunner>()->runner = level.brawnex->characterState;
}

}  // namespace

void BuildRaceScene(ObjectRef root) {
    Level level(root, TypeMode::Run);
    AddCast(level);
    AddCameras(level);
}

}  // namespace Content::Stadium
