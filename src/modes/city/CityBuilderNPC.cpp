/*
 * Switches a citizen between resting and jogging, and separately picks which child models an
 * object shows. isStop selects the branch in Update: at rest, timeIdle runs down and Wander
 * follows; on the move, coming near currentDestination leads to Idle. Those two methods set the
 * flag, the agent and the animation together, and the three must stay in step.
 */
#include "modes/city/CityBuilderNPC.h"

#include "characters/AnimParams.h"
#include "characters/Surroundings.h"
#include "characters/model/PrefabsController.h"
#include "core/base/VarnelExtensions.h"
#include "core/data/GymData.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "modes/city/CityBuilderManager.h"

#include <algorithm>

using namespace Engine;
using VarnelExtensions::GetRandom;

namespace {

constexpr float ArrivalDistance = 2;
constexpr float ShortestRest = 1.5f;
constexpr float LongestRest = 3;

bool TossCoin() { return Random::Value() < 0.5f; }

}  // namespace

void CityBuilderNPC::Start() {
    agent = Get<NavAgent>();
    Init();
}

void CityBuilderNPC::Init() {
    const DataHuman& humans = *Manager().DataHuman;
    const bool isGirl = TossCoin();
    const auto& look = isGirl ? GetRandom(humans.prefabsGirlGyms) : GetRandom(humans.dataHumanUps).prefabsController;
    const auto model = look.Instantiate(objCreate);
    if (!isGirl) model->UseController(AnimSlot::CityWalker);
    animator = model->animator ? model->animator : Owner().GetInChildren<Animator>();
    // He counts as arrived at once, so the first Update calls Idle and his first run begins after
    // a random rest.
    currentDestination = Position();
}

void CityBuilderNPC::Update() {
    if (isStop) {
        if (Time::CountDownPast0(timeIdle)) Wander();
    } else if (glm::distance(Position(), currentDestination) < ArrivalDistance) {
        Idle();
    }
}

void CityBuilderNPC::Idle() {
    isStop = agent->isStopped = true;
    animator->SetBool(AnimParams::RUN_STATE, false);
    timeIdle = Random::Range(ShortestRest, LongestRest);
}

void CityBuilderNPC::Wander() {
    const auto& waypoints = CityBuilderManager::Instance()->waypoints;
    // Leaves before anything changes, so he stays at rest on a map without waypoints.
    if (waypoints.empty()) return;
    isStop = agent->isStopped = false;
    animator->SetBool(AnimParams::RUN_STATE, true);
    // The draw may give the waypoint where he stands; Update then finds him arrived, and he rests
    // again.
    currentDestination = GetRandom(waypoints);
    agent->SetDestination(currentDestination);
}

void RandomizeModel::Awake() {
    for (ObjectRef child : Owner().Children())
        if (std::ranges::find(ignoreTransform, child) == ignoreTransform.end()) models.push_back(child);
}

void RandomizeModel::OnEnable() {
    // Without simultaneousActive this turns every model off, and the next line shows one. With it,
    // each has even odds, so none may show at all.
    for (ObjectRef model : models) model->SetActive(simultaneousActive && TossCoin());
    if (!simultaneousActive && !models.empty()) GetRandom(models)->SetActive(true);
}
