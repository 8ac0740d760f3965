/*
 * Casts a level scene by adding humans, bodies and cameras below the root that the Level was made
 * with. The constructor creates the managers and then calls Connect, on whose camera controller
 * AddShot relies. A human passes through Prepare before he can be given a body.
 */
#include "content/scenes/Level.h"

#include "characters/model/PrefabsController.h"
#include "content/art/clips/Controllers.h"
#include "content/art/effects/Fx.h"
#include "content/art/people/Figure.h"
#include "content/art/people/Models.h"

using namespace Engine;

namespace Content {

void Level::Connect(TypeMode mode) {
    cameras = root->AddChild<CinemachineCameraController>("Cameras");
    manager->brawnex = brawnex;
    brawnex->TypeMode = mode;
    brawnex->camDollyTrack = cameras;
}

// Makes the empty child that Dress and AddExtra put a body under, so both need a human who has
// been through here.
void Level::Prepare(HumanState& human, float yaw) {
    human.Owner().SetYaw(yaw);
    human.posCreateModel = human.Owner().AddChild("posCreateModel");
}

// The manager holds one player, so a second call would replace the first in characterState.
void Level::MakePlayer(Ref<CharacterState> player) {
    constexpr float Radius = 0.45f;
    player->Owner().tag = "Player";
    player->Owner().Add<CharacterController>(Radius);
    player->fxSmoke = Fx::Smoke(player, "fxSmoke", AxisY);
    brawnex->characterState = player;
}

void Level::Dress(HumanState& human, const People::Person& person) {
    human.prefabsController = People::Model(person).Instantiate(human.posCreateModel);
}

Ref<AiState> Level::AddExtra(std::string name, const People::Person& person, Vec3 position, float yaw) {
    auto extra = AddHuman(std::move(name), position, yaw);
    auto figure = People::Embody(extra->posCreateModel, person);
    figure->MakeExtra();
    extra->animator = figure->animator;
    extra->animator->SetController(Clips::HubController());
    return extra;
}

// The camera is turned towards `focus` once, from where it stands at `eye`.
CinemachineCameraController::Shot Level::AddShot(std::string name, Vec3 eye, Vec3 focus, float fieldOfView, bool isOn) {
    auto shot = cameras->Owner().AddChild<VirtualCamera>(std::move(name), eye);
    shot->Owner().LookAt(focus);
    shot->fieldOfView = fieldOfView;
    shot->SetActive(isOn);
    return shot;
}

}  // namespace Content
