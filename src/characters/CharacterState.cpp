/*
 * Sets up the player for each mode and routes his taps. Most Init methods follow one pattern:
 * return if already initialised, run the HumanState set-up, enter the mode's state, load the
 * stored name, body and hat through LoadCharacter, then prepare the contest and announce it. Once
 * set up, he is driven by OnUpdate each frame and by OnClick for each tap, which gameActionId
 * sends to the right action.
 */
#include "characters/CharacterState.h"

#include "characters/Surroundings.h"
#include "characters/gym/UiInfoHuman.h"
#include "characters/model/PrefabsController.h"
#include "core/data/GymData.h"
#include "core/data/LookData.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "meta/lobby/CheckUnlock.h"
#include "modes/slap/PowerATK.h"
#include "services/ads/VarnelAdManager.h"
#include "services/analytics/Analytics.h"

using namespace Engine;

namespace {

constexpr float HubWalkSpeed = 7;
constexpr float BriskWalkSpeed = 10;
constexpr float RaceSpeedScale = 0.05f;

// Matches that keep the lobby music, the race and the balloon, call this directly; the fights go
// through AnnounceFight, which also stops the music.
void AnnounceMatch(const char* event) {
    Analytics::LogEventByName(event);
    Manager().SetMoveToGym(false);
}

void AnnounceFight(const char* event) {
    AnnounceMatch(event);
    SoundManager::Instance()->StopSound(GameSound::Lobby);
}

}  // namespace

Ref<CharacterState> CharacterState::Current() {
    auto scene = BrawnexManager::Current();
    return scene ? scene->characterState : nullptr;
}

void CharacterState::LoadCharacter() {
    _name = PlayerDataManager::GetDataNameYou();
    SetInfoHuman();
    CreateModelLevel();
}

void CharacterState::CreateModelLevel() {
    HumanState::CreateModelLevel();
    // The base call has to come first, because ChangeHat can only dress a body that exists.
    ChangeHat(PlayerDataManager::Instance()->GetIdEquipSkin(TypeEquipment::Hat));
}

void CharacterState::ChangeHat(int index) {
    indexHat = index;
    // A prize may be worn at a moment when he has no body; the body that he is given next wears what is stored.
    if (prefabsController) prefabsController->Hat(index);
}

void CharacterState::InitLobby() {
    if (isInit) return;
    HumanState::InitLobby();
    fsmGameAction.AddState(CharacterLobbyState);
    fsmGameAction.AddState(CharacterGymState);
    // AddState only registers a state; this call enters one. InitIdle registers the same two but
    // enters neither itself.
    fsmGameAction.ChangeState(GameActionId::Lobby);
    LoadCharacter();
    brawnex->IsInGame = isMove = isInit = true;
    speedMove = HubWalkSpeed;
    // Has to stay below LoadCharacter, as do the other uses of _level here, so that the check sees
    // the loaded player.
    Manager().CheckUnlock->CheckLevelUnlock(_level);
    StartHubTutorial();
    PlaySound(GameSound::Lobby);
    if (_level >= LEVEL_UNLOCK_ISLAND) Hints().TutSelectMap();

    // The exchange clears the request before the action runs, so one request calls it once, even
    // if the action leads back here.
    if (std::exchange(Manager().IsTutMoveModeUnlock, false)) {
        Log::Error(fmt::format("dang co invoke action ne {}", bool(Manager().actionModeUnlock)));
        Manager().actionModeUnlock();
    }
}

void CharacterState::InitIdle() {
    if (isInit) return;
    HumanState::InitIdle();
    fsmGameAction.AddState(CharacterLobbyState);
    fsmGameAction.AddState(CharacterGymState);
    LoadCharacter();
    brawnex->IsInGame = isInit = true;
    speedMove = BriskWalkSpeed;
}

void CharacterState::InitBoxing() {
    if (isInit) return;
    HumanState::InitBoxing();
    BeginAction(CharacterBoxingState);
    LoadCharacter();
    SetOpponent();
    TakeBoxingCounts();
    isInit = true;
    // Needs the body that LoadCharacter has just made.
    prefabsController->ShowGloves();
    PlaySound(OtherSound::SlapMega);
    AnnounceFight("OnEnter_Boxing");
    VarnelAdManager::ShowBannerCollab();
}

void CharacterState::InitSlap() {
    if (isInit) return;
    HumanState::InitSlap();
    BeginAction(CharacterSlapState);
    LoadCharacter();
    SetOpponent();
    // Copied once LoadCharacter is done, so the power meter works with the strength of the loaded
    // player.
    Manager().PowerATK->atk = _atk;
    TakeSlapCounts();
    timeSlap = SlapTurnSeconds;
    isInit = true;
    PlaySound(OtherSound::SlapMega);
    AnnounceFight("OnEnter_Slap");
    Hints().CheckTutNotShowBuff();
    // The tutorial step is stored only if the check on the line above has left the flag set.
    if (Hints().IsTutNotShowBuff) StoreStep(TutorialStep::FirstSlap);
    VarnelAdManager::ShowBannerForLevel(_level);
}

void CharacterState::InitRun() {
    if (isInit) return;
    HumanState::InitRun();
    BeginAction(CharacterRunState);
    LoadCharacter();
    Screens().UiInfoHuman->Show(false);
    isMove = isInit = true;
    // AiState::GetSpeedRun multiplies this same base speed by a random share, so the rivals scale
    // with the player. With SP_RUN at 0.05, a base speed of 100 counts as 5.
    speedRunning = RaceBaseSpeed();
    brawnex->SP_RUN = RaceSpeedScale;
    TakeStartingLine();
    AnnounceMatch("OnEnter_Run");
    VarnelAdManager::ShowBannerCollab();
}

void CharacterState::InitBalloon() {
    if (isInit) return;
    HumanState::InitBalloon();
    fsmGameAction.AddState(CharacterPumpState);
    BeginAction(CharacterMatchingState);
    speedMove = BriskWalkSpeed;
    LoadCharacter();
    isInit = true;
    // When matchmaking leads to the race, the list must hold only this room's rivals, so it is
    // emptied before they add their levels in AiState::InitBalloon.
    if (Manager().isRunning) Manager().idModelAis.clear();
    AnnounceMatch("OnEnter_Balloon");
    VarnelAdManager::ShowBannerCollab();
}

void CharacterState::InitTakePhoto() {
    if (isInit) return;
    HumanState::InitTakePhoto();
    _name = PlayerDataManager::GetDataNameYou();
    SetInfoHuman();
    // Used in place of LoadCharacter: he gets the posed figure that matches his _gymStatus, and no
    // hat is put on here.
    CreateHumanPose();
}

void CharacterState::CreateHumanPose() {
    Manager().dataIKPose->GetPoseIK(_gymStatus).iKController.Template::Instantiate(this);
}

void CharacterState::InitSumo() {
    HumanState::InitSumo();
    // A tap means nothing until he has walked into the ring.
    fsmGameAction.AddState(CharacterSumoState);
    // Enters the state without BeginAction, which the other contests use and which would let his
    // taps count at once.
    fsmGameAction.ChangeState(GameActionId::Sumo);
    LoadCharacter();
    SetOpponent();
    SetForce();
    CountWin = Manager().DataMotion->COUNT_WIN;
    CountLose = Manager().DataMotion->COUNT_LOSE;
    AnnounceFight("OnEnter_Sumo");
    VarnelAdManager::ShowBannerCollab();
}

void CharacterState::OnUpdate() {
    HumanState::OnUpdate();
    UpdateGymWalk();
    UpdateHubTimers();
}

// Serves both real taps and those of BuffController's auto-tap. A tap in a state not listed here
// is ignored, which is how taps are kept from counting before a contest has begun.
void CharacterState::OnClick() {
    switch (gameActionId) {
    case GameActionId::Gym_Dumbbell:
    case GameActionId::Gym_Barbell:
    case GameActionId::Gym_Treadmill: TapMachine(); break;
    case GameActionId::Punching_Champion: SetSpeedClick(); break;
    case GameActionId::Slap:
        SlapClick();
        // Each slap tap gives the turn its full time again, the same value that InitSlap starts
        // with.
        timeSlap = SlapTurnSeconds;
        break;
    case GameActionId::Boxing: BoxingClick(); break;
    case GameActionId::Run: RunClick(); break;
    case GameActionId::Sumo: ClickSumo(); break;
    default: break;
    }
}
