/*
 * Hands out the places of the running race and turns runners to their win or lose pose. Places
 * fill from the front of humanStates, either as runners enter the trigger or, in CheckRank, by
 * distance for those still without one. For the player both paths lead through SetEndGame to
 * TurnAndPose, which opens his result screen after the turn. Opponents turn and pose only when
 * they cross the line themselves.
 */
#include "modes/race/RacingCheckPoint.h"

#include <algorithm>

#include "characters/BrawnexManager.h"
#include "characters/CharacterState.h"
#include "characters/Surroundings.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "meta/lobby/UiMainLobby.h"
#include "modes/match/UiBooster.h"
#include "modes/race/UiRace.h"
#include "modes/result/UiGymLose.h"
#include "modes/result/UiGymWin.h"

using namespace Engine;

namespace {

constexpr int Winners = 3;
constexpr float TurnSeconds = 0.5f;

}  // namespace

void RacingCheckPoint::OnEnable() {
    brawnex = BrawnexManager::Current();
    CountWin = brawnex->characterState->CountWin;
    CountLose = brawnex->characterState->CountLose;
    humanStates = {};
}

bool RacingCheckPoint::HasPlace(Ref<HumanState> runner) const { return std::ranges::count(humanStates, runner) > 0; }

void RacingCheckPoint::OnTriggerEnter(Collider& other) {
    const auto runner = other.HasTag("Human") ? other.Owner().GetInParents<HumanState>() : nullptr;
    const auto open = std::ranges::find(humanStates, Ref<HumanState>());
    // One runner can bring several tagged colliders through the line, so a later entry must not
    // earn him a second place. Once all six places are taken, further runners are ignored.
    if (!runner || HasPlace(runner) || open == humanStates.end()) return;

    *open = runner;
    const int place = int(open - humanStates.begin());
    if (runner->isCharacter)
        SetEndGame(runner, place);
    else
        TurnAndPose(runner, place);
}

void RacingCheckPoint::CheckRank() {
    // A player who has crossed the line has had his result.
    const bool isDecided = HasPlace(brawnex->characterState);

    auto runners = brawnex->Cast();
    std::erase_if(runners, [this](auto runner) { return HasPlace(runner); });
    const float start = brawnex->objStart->Position().z;
    std::ranges::stable_sort(runners, std::greater(),
                             [&](auto runner) { return std::abs(runner->Position().z - start); });

    // Runners who crossed keep their places and the rest fill the gaps, farthest first: with
    // places 0 and 1 taken, the longest distance gets 2. isDecided has to be read before this
    // loop, since filling the places makes HasPlace true for the player as well.
    auto next = runners.begin();
    for (int place = 0; place < std::ssize(humanStates); ++place) {
        if (!humanStates[place] && next != runners.end()) humanStates[place] = *next++;
        if (humanStates[place] && !isDecided) SetEndGame(humanStates[place], place);
    }
}

// Returns at once for an opponent, so CheckRank can pass it every placed runner.
void RacingCheckPoint::SetEndGame(Ref<HumanState> humanState, int place) {
    if (!humanState->isCharacter) return;
    TurnAndPose(humanState, place);
    Screens().UiRace->Show(false);
    Screens().UiMainLobby->btnGym->SetActive(false);
    // A speed or a finger bought now would have nothing left to run.
    Screens().UiBooster->Show(false);
}

void RacingCheckPoint::TurnAndPose(Ref<HumanState> runner, int place) {
    runner->fsmGameAction.ChangeState(GameActionId::None);
    runner->animator->SetBool(HumanState::RUN_STATE, false);
    // Leaving the run brings the joystick back, but there is nowhere to walk while he turns to take his place.
    if (runner->isCharacter) Screens().ShowJoystick(false);

    const bool hasWon = place < Winners;
    // The pose and the result wait for the half-second turn to end. Places 0 to 2 win, so the
    // fourth runner is the first to lose.
    Tweens::Rotate(runner, Vec3(0), TurnSeconds).OnComplete(this, [this, runner, hasWon] {
        if (hasWon)
            runner->PlayVariant(HumanState::WIN_STATE, HumanState::WIN_TYPE, CountWin);
        else
            runner->PlayVariant(HumanState::LOSE_STATE, HumanState::LOSE_TYPE, CountLose);
        if (!runner->isCharacter) return;

        if (hasWon)
            Screens().UiGymWin->Show(true);
        else
            Screens().UiGymLose->Show(true);
        Screens().ShowJoystick(false);
    });
}
