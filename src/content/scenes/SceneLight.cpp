#include "content/scenes/SceneLight.h"

#include "content/scenes/Master.h"

#include <stdexcept>

using namespace Engine;

namespace Content {

namespace {

struct Pose {
    ObjectRef GameManager::*marker;
    std::string_view name;
    Vec3 toSun;  ///< Shadows fall the other way.
};

const Pose Poses[] = {
    {&GameManager::lightLobby, "lightLobby", {0.32f, 0.72f, 0.62f}},       // morning, behind the camera's right
    {&GameManager::lightIsland, "lightIsland", {-0.36f, 0.72f, 0.6f}},     // a high tropical noon, from the left
    {&GameManager::lightRun, "lightRun", {-0.45f, 0.75f, 0.35f}},          // afternoon over the back straight
    {&GameManager::lightInHouse, "lightInHouse", {0.25f, 0.75f, 0.62f}},   // through the windows
    {&GameManager::lightMatching, "lightMatching", {0.3f, 0.8f, -0.55f}},  // over the big top, on the faces
    {&GameManager::lightKickChampion, "lightKickChampion", {-0.36f, 0.72f, 0.6f}},
    {&GameManager::lightPunchingChampion, "lightPunchingChampion", {-0.5f, 0.6f, 0.62f}},  // low and warm
};

/// Where the sun stands, as seen from the middle of a place.
constexpr float SunDistance = 100;

void PutInPose(ObjectRef object, const Pose& pose) {
    const Vec3 toSun = glm::normalize(pose.toSun);
    object->SetLocalPose(toSun * SunDistance, LookRotation(-toSun));
}

const Pose& PoseNamed(std::string_view name) {
    for (const Pose& pose : Poses)
        if (pose.name == name) return pose;
    throw std::invalid_argument("no light pose is named " + std::string(name));
}

}  // namespace

void AddSceneLight(const Master& master) {
    GameManager& game = *master.game;
    ObjectRef lights = master.root->AddChild("Lights");
    for (const Pose& pose : Poses) PutInPose(game.*pose.marker = lights->AddChild(std::string(pose.name)), pose);
    auto sun = lights->AddChild<Sun>("lightGame");
    game.lightGame = &sun->Owner();
    PutInPose(game.lightGame, Poses[0]);
}

Ref<Sun> AddSunAt(ObjectRef parent, std::string_view marker) {
    auto sun = parent->AddChild<Sun>("Sun");
    PutInPose(&sun->Owner(), PoseNamed(marker));
    return sun;
}

}  // namespace Content
