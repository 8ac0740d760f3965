/*
 * Stages the balloon mode from the matching walk to the start of the race. Balloon sets up the
 * cast and scatters balloons, InitBalloonPump moves the active humans to their pumps, and
 * StartMove walks them to the start line. UpdateDollytrack watches for the player's arrival and
 * opens the racing screen; Racing and StartRacing then line the balloons up and release them. The
 * slot drawn in CreatePosPump ties the stages together, as it fixes each human's pump, his place
 * on the line and the player's camera path.
 */
#include <numeric>

#include "characters/AiState.h"
#include "characters/BrawnexManager.h"
#include "characters/CharacterState.h"
#include "characters/Surroundings.h"
#include "characters/camera/CinemachineCameraController.h"
#include "core/base/VarnelExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/tween/Tween.h"
#include "openmap/balloon/Balloon.h"
#include "openmap/balloon/CharacterRacing.h"
#include "openmap/balloon/PumpBalloon.h"
#include "openmap/balloon/Staging.h"
#include "openmap/walkers/PointArea.h"

using namespace Engine;

namespace {

constexpr float SetUpSeconds = 1.1f;
constexpr int PlayersSlots = 4;
constexpr float DownTheCourse = 180;
constexpr float WalkSeconds = 3;
constexpr float TurnSeconds = 0.5f;

}  // namespace

void BrawnexManager::Balloon() {
    GameManager& game = Manager();
    IsInGame = true;
    // These lists belong to the game manager and outlast a match, so the last one's entries have
    // to go before the cast is set up.
    game.sizeBalloon.clear();
    game.indexsize = 0;
    game.skins.clear();

    SetUpCast(&HumanState::InitBalloon);
    CreateBalloon();
    Screens().OpenFakeMatching(true);
    MoveLightTo(game.lightMatching);
    objEndGame->SetActive(!game.isRunning);
    Screens().UnBubble();
    Screens().UnCooldown();
}

Vec3 BrawnexManager::PointOther() const { return PointAreaBalloon->PointCircle(); }

void BrawnexManager::CreateBalloon() {
    if (Manager().isRunning) return;
    objBalloons = Staging::ScatterBalloons(objBalloon, this, textureBalloons, {2, 4}, [this] { return PointOther(); });
}

void BrawnexManager::ClearBalloon() {
    // The member is emptied before anything is destroyed, so a second call finds no balloons and
    // does nothing.
    for (ObjectRef balloon : std::exchange(objBalloons, {})) balloon->Destroy();
}

void BrawnexManager::InitBalloonPump() {
    CinemachineCameraController::BRAIN_CAMERA()->blendStyle = BlendStyle::EaseInOut;
    Screens().OpenLoadingTime(SetUpSeconds, {this, [] { Screens().OpenUiShowBuff(true); }});
    isPump = true;
    for (auto human : Cast()) {
        // Inactive humans get no pump and no change of action, though CreatePosPump may still give
        // them a slot.
        if (!human->IsActive()) continue;
        human->pumpBalloon->Init();
        human->fsmGameAction.ChangeState(GameActionId::Balloon_Pump);
    }
    // Has to follow the switch to the pump action, whose OnEnter resets the rotation that the
    // placing then sets.
    CreatePosPump();
    ClearBalloon();
}

void BrawnexManager::CreatePosPump() {
    // One slot for each opponent and one for the player. With 3 opponents the list is 0, 1, 2, 3;
    // if the player draws 2, the opponents share out 0, 1 and 3 at random, each slot once.
    std::vector<int> free(PlayerDataManager::GetDataNumberAiBattle() + 1);
    std::iota(free.begin(), free.end(), 0);
    auto place = [this](HumanState& human, int slot) {
        human.SetPosition(posPumps.at(slot)->Position());
        human.Owner().SetYaw(DownTheCourse);
        human.PosRacing = posRacings.at(slot);
    };

    indexPath = Random::Range(0, PlayersSlots);
    std::erase(free, indexPath);
    place(*characterState, indexPath);
    for (int i = 0; !free.empty(); ++i) place(*aiStates.at(i), VarnelExtensions::GetRandomAndRemove(free));
}

void BrawnexManager::Revive() { characterState->pumpBalloon->Revive(); }

void BrawnexManager::StartMove() { StartRoutine(DelayMove()); }

Routine BrawnexManager::DelayMove() {
    // Needs the indexPath and PosRacing that CreatePosPump chose.
    dolly.Begin(camDollyTrack->camFollow, path.at(indexPath), characterState, characterState->PosRacing.pos);
    camDollyTrack->camMainBalloon->SetActive(false);
    for (auto human : Cast())
        if (human->IsActive()) human->pumpBalloon->SetBeforeWalk();

    co_await Wait(Staging::PauseBeforeWalk);
    StartMoveRacing();
    characterRacing->CreateModel(characterState->_level);
    // Each racing figure copies the growth stage of the opponent at the same index, so aiStates
    // must be at least as long as aiRacings.
    for (std::size_t i = 0; i < aiRacings.size(); ++i) aiRacings[i]->CreateModel(aiStates.at(i)->_level);
}

void BrawnexManager::StartMoveRacing() {
    isUpdate = true;
    for (auto human : Cast()) {
        human->IsMoveRacing = true;
        // An inactive human is moved like the rest, but his walking flag stays off.
        human->animator->SetBool(HumanState::WALK_STATE, human->IsActive());
        Tweens::Move(human, human->PosRacing.pos->Position(), WalkSeconds)
            .SetEase(Ease::Linear)
            .OnComplete(human, [human] {
                human->animator->SetBool(HumanState::WALK_STATE, false);
                // The turn waits for the end of the walk, and brings him round to face down the
                // course.
                Tweens::Rotate(human, AxisY * DownTheCourse, TurnSeconds);
            });
    }
}

void BrawnexManager::UpdateDollytrack() {
    if (!isUpdate) return;
    dolly.Follow();
    if (!characterState->IsAtPosRacing()) return;
    // Cleared on arrival so that the racing screen opens once and the camera stops following; the
    // next StartMoveRacing sets it again.
    isUpdate = false;
    Screens().OpenUiRacing(true);
}

void BrawnexManager::Racing() {
    isPump = false;
    camDollyTrack->camFollow->SetActive(false);
    camDollyTrack->camRacing->SetActive(true);

    std::vector<std::string> names;
    names.reserve(aiStates.size());
    for (auto opponent : aiStates) names.push_back(opponent->_name);
    // The names go in the order of aiStates.
    Staging::LineUp(*characterBalloon, aiBalloons, names, posRacings);
}

void BrawnexManager::StartRacing() {
    characterBalloon->StartRacing();
    for (auto balloon : aiBalloons) balloon->StartRacing();
}
